/*
 * Edits a private copy of the decode entries through a grid of texts, one cell at a time.
 * openEditor loads the cell into the editor state, setEditorText or chooseAck changes that, and
 * commit writes it to both cell and entry. Opening another cell does not commit the previous one,
 * so the caller must call commit first or the edit never reaches its entry.
 */
#include "twotonedecodelist.h"

#include "core/services/convert.h"
#include "core/services/language.h"

#include <algorithm>

namespace hrx {

QString TwoToneText(double hz) {
    return FormatFixed(hz, 1);
}

bool ClampTwoTone(const QString& text, double* hz) {
    double v = 0;
    if (!IsNumericText(text, &v)) return false;
    *hz = std::clamp(v, TwoToneMin, TwoToneMax);
    return true;
}

// Built on the first call and then kept, so the texts do not follow a later change of language.
const QStringList& TwoToneDecodeList::ackItems() {
    static const QStringList items = [] {
        QStringList texts;
        for (int key = 60057; key <= 60059; ++key)
            texts << OptionText(key);
        return texts;
    }();
    return items;
}

TwoToneDecodeList::TwoToneDecodeList(const std::array<Tone2_Decode, Rows>& entries)
    : entries_(entries) {
    for (int row = 1; row <= Rows; ++row) {
        cells_[size_t(row)][NumberColumn] = QString::number(row);
        // Fills the cells first, because the shown text is read back from them just below.
        showRow(row);
        Tone2_Decode& e = entries_[size_t(row - 1)];
        // The copy keeps the shown text in its space-padded form; OK writes it back so.
        if (e.Valid >= 1) e.ToneShow = cells_[size_t(row)][NameColumn];
    }
}

void TwoToneDecodeList::showRow(int row) {
    const Tone2_Decode& e = entries_[size_t(row - 1)];
    auto& cells = cells_[size_t(row)];
    if (e.Valid < 1) {
        for (int c = FirstColumn; c < Columns; ++c)
            cells[size_t(c)].clear();
        return;
    }
    cells[FirstColumn] = TwoToneText(e.FirstTone);
    cells[SecondColumn] = e.SecondTone < 1.0 ? QString() : TwoToneText(e.SecondTone);
    // A stored value without a matching text shows the first one; the entry itself is not changed.
    cells[AckColumn] = ackItems().value(e.Decode_ACK, ackItems().value(0));
    cells[NameColumn] = e.ToneShow.text();
}

int TwoToneDecodeList::openEditor(int row, int column) {
    // The number column has no editor; an editor still open stays so.
    if (row < 1 || row > Rows || column < FirstColumn || column >= Columns) return 0;
    editRow_ = row;
    const auto& cells = cells_[size_t(row)];
    // A row without a first tone is not in use, so asking for its name cell opens the first-tone
    // editor instead.
    if (column >= SecondColumn && cells[FirstColumn].isEmpty()) column = FirstColumn;
    editCol_ = column;
    open_ = column;
    // indexOf gives -1 for a text not in the list; that becomes position 0.
    if (column == AckColumn)
        ack_ = std::max(0, int(ackItems().indexOf(cells[AckColumn])));
    else
        editorText_[size_t(column)] = cells[size_t(column)];
    return open_;
}

void TwoToneDecodeList::setEditorText(const QString& text) {
    if (open_ != 0 && open_ != AckColumn) editorText_[size_t(open_)] = text;
}

void TwoToneDecodeList::commit() {
    // After a commit open_ is 0 while editCol_ keeps its column, so a second call does nothing.
    if (editRow_ < 1 || editCol_ < FirstColumn || open_ != editCol_) return;
    const int column = open_;
    open_ = 0;
    Tone2_Decode& e = entries_[size_t(editRow_ - 1)];
    auto& cells = cells_[size_t(editRow_)];
    const QString& text = editorText_[size_t(column)];
    double hz = 0;
    switch (column) {
    case FirstColumn:
        if (ClampTwoTone(text, &hz)) {
            e.Valid = 1;
            e.FirstTone = hz;
            cells[FirstColumn] = TwoToneText(hz);
            // Going out of use blanked this cell, so a row that returns to use needs its stored
            // acknowledge shown again.
            cells[AckColumn] = ackItems().value(e.Decode_ACK, ackItems().value(0));
        } else {
            // Out of use; the tones, acknowledge and text stay stored for a later use.
            e.Valid = 0;
            for (int c = FirstColumn; c < Columns; ++c)
                cells[size_t(c)].clear();
        }
        break;
    case SecondColumn:
        if (!IsNumericText(text, &hz)) hz = 0;
        // Below 1.0 means no second tone and skips the limits: "0.5" is stored as 0.5 with an
        // empty cell, while "50" is raised to 288.0.
        if (hz < 1.0) {
            e.SecondTone = hz;
            cells[SecondColumn].clear();
        } else {
            e.SecondTone = std::min(std::max(hz, TwoToneMin), TwoToneMax);
            cells[SecondColumn] = TwoToneText(e.SecondTone);
        }
        break;
    case AckColumn:
        cells[AckColumn] = ackItems().value(ack_);
        e.Decode_ACK = uint8_t(ack_);
        break;
    case NameColumn:
        cells[NameColumn] = CutNull(text);
        e.ToneShow = cells[NameColumn];
        break;
    default:
        break;
    }
}

} // namespace hrx

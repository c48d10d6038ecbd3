/*
 * Edits copies of the 2Tone settings and decode entries, and writes them to the codeplug only in
 * ok(), so the codeplug must outlive this object. showData loads the control state from the copy
 * once; saveData and saveEncodeCell carry it back. In the encode grid, editPos_ names the cell the
 * text buffers belong to, and it can outlast the visible editor, so that cell must be saved before
 * editPos_ moves.
 */
#include "twotoneeditor.h"

#include "core/lists/refrepair.h"
#include "core/records/codeplug.h"
#include "core/services/convert.h"
#include "core/services/language.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The field a list edits and the list row of a stored value, with the row shown for a value
// the list has no row for; in the order of TwoToneEditor::Combo.
struct ComboRule {
    uint8_t Tone2Data::*field;
    int offset; // row = value - offset
    int defaultRow;
};
// With offset 5 a stored 5 is row 0, "0.5". The defaults are rows, not values: row 5 of LongTone
// is "1.0" and row 10 of Interval is "1000".
constexpr ComboRule ComboRules[TwoToneEditor::ComboCount] = {{&Tone2Data::Tone1, 5, 0},
                                                             {&Tone2Data::Tone2, 5, 0},
                                                             {&Tone2Data::LongTone, 5, 5},
                                                             {&Tone2Data::Interval, 0, 10},
                                                             {&Tone2Data::ResetTime, 0, 0}};

// Returns a reference, so the same lookup serves loading in showData and storing in saveData.
uint8_t& comboField(Tone2Data& t, int combo) {
    return t.*ComboRules[combo].field;
}

// The number in its shortest form (300, 321.5).
QString shortest(double v) {
    return QString::number(v, 'g', 15);
}

} // namespace

const QStringList& TwoToneEditor::comboItems(int combo) {
    static const std::array<QStringList, ComboCount> items = [] {
        std::array<QStringList, ComboCount> lists;
        // Counts in whole tenths so that no rounding error builds up: 96 rows from 0.5 to 10.0.
        for (int i = 5; i <= 100; ++i)
            lists[Tone1Combo] << FormatFixed(i / 10.0, 1);
        lists[Tone2Combo] = lists[Tone1Combo];
        lists[LongToneCombo] = lists[Tone1Combo];
        for (int i = 0; i <= 20; ++i)
            lists[GapCombo] << QString::number(i * 100);
        for (int i = 0; i <= 250; ++i)
            lists[ResetCombo] << QString::number(i);
        return lists;
    }();
    return items[size_t(combo)];
}

TwoToneEditor::TwoToneEditor(Codeplug& cp)
    : cp_(cp), edit_(cp.CodeplugSettings.Tone2Data), decode_([&cp] {
          std::array<Tone2_Decode, TwoToneDecodeList::Rows> entries{};
          // Takes the first 16 entries; the codeplug's array must hold at least that many.
          std::copy_n(cp.Tone2_Decode.begin(), entries.size(), entries.begin());
          return entries;
      }()) {
    showData();
}

void TwoToneEditor::showData() {
    for (int row = 1; row <= Rows; ++row) {
        auto& cells = cells_[size_t(row)];
        cells[NumberColumn] = QString::number(row);
        const tone2inf& e = edit_.tone2inf[size_t(row - 1)];
        if (e.Valid < 1) continue;
        cells[FirstColumn] = TwoToneText(e.FirstTone);
        cells[SecondColumn] = e.SecondTone < 1.0 ? QString() : TwoToneText(e.SecondTone);
        cells[NameColumn] = e.ToneShow.text();
    }
    for (int i = 0; i < ComboCount; ++i) {
        // A stored 3 with offset 5 gives row -2, so the default row is shown. saveData later
        // writes the shown row back, which turns that 3 into 5.
        const int row = comboField(edit_, i) - ComboRules[i].offset;
        combo_[size_t(i)] = row >= 0 && row < comboItems(i).size() ? row : ComboRules[i].defaultRow;
    }
    if (edit_.Beep > 1) edit_.Beep = 0;
    sideTone_ = edit_.Beep >= 1;
    // An acknowledge outside the list shows as row 0, but the stored value survives OK unless the
    // user chooses one.
    decodeAck_ = edit_.Decode_ACK < TwoToneDecodeList::ackItems().size() ? edit_.Decode_ACK : 0;
    decodeTone_[0] = TwoToneText(edit_.Decode_FirstTone);
    decodeTone_[1] = TwoToneText(edit_.Decode_SecondTone);
}

// ---- Settings ----

void TwoToneEditor::setDecodeTone(int k, const QString& text) {
    // Setting the text already shown is not an edit, so the stored tone keeps its exact value.
    if (text == decodeTone_[size_t(k)]) return;
    decodeTone_[size_t(k)] = text;
    decodeToneEdited_[size_t(k)] = true;
}

void TwoToneEditor::leaveDecodeTone(int k) {
    if (!decodeToneEdited_[size_t(k)]) return;
    QString& text = decodeTone_[size_t(k)];
    double hz = 0;
    if (ClampTwoTone(text.isEmpty() ? u"0"_s : text, &hz)) text = shortest(hz);
}

void TwoToneEditor::chooseDecodeAck(int position) {
    decodeAck_ = position;
    decodeAckEdited_ = true;
}

void TwoToneEditor::saveData() {
    for (int i = 0; i < ComboCount; ++i)
        comboField(edit_, i) = uint8_t(combo_[size_t(i)] + ComboRules[i].offset);
    edit_.Beep = uint8_t(BoolToFlag(sideTone_));
    if (decodeAckEdited_) edit_.Decode_ACK = uint8_t(decodeAck_);
    // The decode tones change only when edited: a value read from the radio stays as it is.
    for (int k = 0; k < 2; ++k) {
        if (!decodeToneEdited_[size_t(k)]) continue;
        QString& text = decodeTone_[size_t(k)];
        // Stays in force when the text holds no number, as ClampTwoTone then leaves hz alone.
        double hz = 2000.0;
        ClampTwoTone(text, &hz);
        text = shortest(hz);
        (k == 0 ? edit_.Decode_FirstTone : edit_.Decode_SecondTone) = hz;
    }
}

// ---- Encode grid ----

TwoToneEditor::Cell TwoToneEditor::enterCell(int row, int column) {
    if (row < 1 || row > Rows || column < FirstColumn || column >= Columns) return current_;
    if (column >= SecondColumn && cells_[size_t(row)][FirstColumn].isEmpty()) {
        // A first tone typed into this row's open editor is committed below and fills the
        // cell; otherwise the row's first tone is entered instead.
        const bool typedFirst = editPos_ == Cell{row, FirstColumn} && IsNumericText(text1_);
        if (!typedFirst) return enterCell(row, FirstColumn);
    }
    // Must run before editPos_ moves, or the old text would land in the new cell. Entering the
    // same cell again reloads its text as limited and formatted by the save.
    saveEncodeCell();
    editPos_ = current_ = {row, column};
    open_ = column;
    (column == NameColumn ? text3_ : text1_) = cells_[size_t(row)][size_t(column)];
    return current_;
}

void TwoToneEditor::setEditorText(const QString& text) {
    if (open_ == 0) return;
    (open_ == NameColumn ? text3_ : text1_) = text;
}

TwoToneEditor::Cell TwoToneEditor::enterKey() {
    const int row = current_.row;
    // Wraps from the last row to the first: 5 gives 6, and 24 gives 1.
    const int next = row % Rows + 1;
    switch (open_) {
    case FirstColumn:
        if (text1_.isEmpty()) return enterCell(next, FirstColumn);
        // Saving first settles the first-tone cell. If the text was no number the cell is now
        // empty, and enterCell leads back to it instead of the second tone.
        saveEncodeCell();
        return enterCell(row, SecondColumn);
    case SecondColumn:
        return enterCell(row, NameColumn);
    case NameColumn:
        return enterCell(next, FirstColumn);
    default:
        return current_;
    }
}

// The text editor stays open. editPos_ is kept, so the next save repeats the same text with the
// same result.
void TwoToneEditor::scrolled() {
    if (open_ != FirstColumn && open_ != SecondColumn) return;
    saveEncodeCell();
    open_ = 0;
}

void TwoToneEditor::saveEncodeCell() {
    const auto [row, column] = editPos_;
    // Before the first cell is entered editPos_ is row 0, which has no entry.
    if (row < 1 || column < FirstColumn) return;
    tone2inf& e = edit_.tone2inf[size_t(row - 1)];
    auto& cells = cells_[size_t(row)];
    if (column == NameColumn) {
        cells[NameColumn] = CutNull(text3_);
        e.ToneShow = cells[NameColumn];
        return;
    }
    double hz = 0;
    if (ClampTwoTone(text1_, &hz)) {
        cells[size_t(column)] = TwoToneText(hz);
    } else {
        // A valid tone is at least 288.0, so 0 can mark "no number" for the tests below.
        hz = 0;
        cells[size_t(column)].clear();
        if (column == FirstColumn) {
            cells[SecondColumn].clear();
            cells[NameColumn].clear();
        }
    }
    if (column == SecondColumn) {
        e.SecondTone = hz;
    } else if (hz == 0) {
        // Out of use; the tones stay stored.
        e.Valid = 0;
        e.ToneShow.clear();
    } else {
        e.Valid = 1;
        e.FirstTone = hz;
    }
}

// ---- OK ----

void TwoToneEditor::ok(ViewSet* redraw) {
    // Open edits go into the copies before these are written back, and the references are repaired
    // last because that works on the updated codeplug.
    saveData();
    saveEncodeCell();
    decode_.commit();
    cp_.CodeplugSettings.Tone2Data = edit_;
    std::copy(decode_.entries().begin(), decode_.entries().end(), cp_.Tone2_Decode.begin());
    const ViewSet views = UpdateToneRefs(cp_);
    if (redraw) *redraw = views;
}

} // namespace hrx

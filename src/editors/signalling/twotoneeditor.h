#pragma once
// The 2Tone dialog without its widgets. It works on copies of the 2Tone settings and of the
// decode list; OK stores the controls into the copies, writes both back whole and repairs
// the tone references; Cancel drops the copies.
//
// The decode settings (first and second tone, acknowledge) sit on a tab the user cannot
// open: they pass through unchanged unless edited. The encode grid (rows 1-24, columns
// 0 number, 1 first tone, 2 second tone, 3 shown text) opens an editor on every cell it
// enters and commits the previous cell then; `Cell` results say where the grid stands.

#include "twotonedecodelist.h"

#include "core/lists/viewset.h"
#include "core/records/settings.h"

#include <QString>
#include <QStringList>

#include <array>

namespace hrx {

struct Codeplug;

class TwoToneEditor {
public:
    enum Combo { Tone1Combo, Tone2Combo, LongToneCombo, GapCombo, ResetCombo, ComboCount };
    static constexpr int Rows = 24;
    static constexpr int Columns = 4;
    enum Column { NumberColumn = 0, FirstColumn, SecondColumn, NameColumn };
    static constexpr int ToneLength = 6;
    static constexpr int NameLength = 7;
    struct Cell {
        int row = 0;
        int column = 0;
        bool operator==(const Cell&) const = default;
    };

    explicit TwoToneEditor(Codeplug& cp);

    const Tone2Data& edit() const { return edit_; }
    TwoToneDecodeList& decodeList() { return decode_; }
    const TwoToneDecodeList& decodeList() const { return decode_; }

    // ---- Settings ----
    static const QStringList& comboItems(int combo);
    int combo(int i) const { return combo_[size_t(i)]; }
    void chooseCombo(int i, int position) { combo_[size_t(i)] = position; }
    bool sideTone() const { return sideTone_; }
    void setSideTone(bool on) { sideTone_ = on; }
    // The decode tones (0 first, 1 second) and acknowledge.
    const QString& decodeTone(int k) const { return decodeTone_[size_t(k)]; }
    void setDecodeTone(int k, const QString& text);
    // Leaving a decode-tone box: an empty box counts as 0; a number is limited to the tone
    // range and shown in its shortest form; other text stays as typed.
    void leaveDecodeTone(int k);
    int decodeAck() const { return decodeAck_; }
    void chooseDecodeAck(int position);

    // ---- Encode grid ----
    const QString& cell(int row, int column) const { return cells_[size_t(row)][size_t(column)]; }
    Cell current() const { return current_; }
    // The grid enters the cell (a click, a key, the program): the cell that was edited is
    // committed and the cell's editor opens; a tone or text cell of a row without a first
    // tone sends the grid to that row's first tone instead. Returns the cell now current.
    Cell enterCell(int row, int column);
    // The column whose editor is shown (the tone editor for 1 and 2, the text editor for 3);
    // 0 for none.
    int openEditor() const { return open_; }
    const QString& editorText() const { return open_ == NameColumn ? text3_ : text1_; }
    void setEditorText(const QString& text);
    // Enter in the open editor: moves the grid on (and so commits). Returns the new cell.
    Cell enterKey();
    // The grid scrolled: an open tone editor is committed and hidden.
    void scrolled();

    // OK: stores everything into the working codeplug and repairs the tone references.
    void ok(ViewSet* redraw = nullptr);

private:
    void showData();
    void saveData();
    void saveEncodeCell();

    Codeplug& cp_;
    Tone2Data edit_{};
    TwoToneDecodeList decode_;
    std::array<int, ComboCount> combo_{};
    bool sideTone_ = false;
    std::array<QString, 2> decodeTone_;
    std::array<bool, 2> decodeToneEdited_{};
    int decodeAck_ = 0;
    bool decodeAckEdited_ = false;
    std::array<std::array<QString, Columns>, Rows + 1> cells_;
    Cell current_;
    Cell editPos_;
    int open_ = 0;
    QString text1_;
    QString text3_;
};

} // namespace hrx

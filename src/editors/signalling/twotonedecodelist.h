#pragma once
// The 2Tone dialog's decode list without its widgets: a copy of the 16 decode entries shown
// in a grid (rows 1-16: entry row - 1; columns 0 number, 1 first tone, 2 second tone,
// 3 acknowledge, 4 shown text) and edited in place by one editor at a time. A double click
// or Enter opens the editor of the current cell; clicking the grid, its focus, the tab's
// focus and OK commit the open editor into the copy. Tones are limited to TwoToneMin ..
// TwoToneMax; a second tone below 1.0 means none.

#include "core/records/settings.h"

#include <QString>
#include <QStringList>

#include <array>

namespace hrx {

inline constexpr double TwoToneMin = 288.0;
inline constexpr double TwoToneMax = 3106.0;

// The tone in the grid's form ("#0.0").
QString TwoToneText(double hz);
// The number the text holds limited to TwoToneMin .. TwoToneMax; nothing for no number.
bool ClampTwoTone(const QString& text, double* hz);

class TwoToneDecodeList {
public:
    static constexpr int Rows = 16;
    static constexpr int Columns = 5;
    enum Column { NumberColumn = 0, FirstColumn, SecondColumn, AckColumn, NameColumn };
    static constexpr int NameLength = 7;

    explicit TwoToneDecodeList(const std::array<Tone2_Decode, Rows>& entries);

    const std::array<Tone2_Decode, Rows>& entries() const { return entries_; }
    const QString& cell(int row, int column) const { return cells_[size_t(row)][size_t(column)]; }
    // The three acknowledge texts (section "OPTION" 60057-60059).
    static const QStringList& ackItems();

    // Double click or Enter on the cell: opens its editor (the first-tone editor of a row
    // not in use). Returns the column whose editor is open, 0 for none.
    int openEditor(int row, int column);
    int editRow() const { return editRow_; }
    int openColumn() const { return open_; }
    const QString& editorText() const { return editorText_[size_t(open_)]; }
    void setEditorText(const QString& text);
    int ackEditor() const { return ack_; }
    void chooseAck(int position) { ack_ = position; }
    // Writes the open editor into its cell and entry and hides it; nothing without one.
    void commit();

private:
    void showRow(int row);

    std::array<Tone2_Decode, Rows> entries_;
    std::array<std::array<QString, Columns>, Rows + 1> cells_;
    int editRow_ = 0;
    int editCol_ = 0;
    int open_ = 0;
    std::array<QString, Columns> editorText_; // per column: the texts survive hiding
    int ack_ = 0;
};

} // namespace hrx

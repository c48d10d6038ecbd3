#pragma once
// The MDC1200 call list as the settings page's grid edits it in place: 100 rows over the
// page copy's call list, one column per field, and one in-cell editor at a time. An edit
// lives in its editor until the current cell moves on or OK is pressed; that commit writes
// the entry and its cells, and decides when an entry comes into use. Emptying an ID takes the
// entry out of use; nothing else does.

#include "core/records/nxdnmdc.h"

#include <QString>
#include <QStringList>

#include <array>

namespace hrx {

class MdcCallList {
public:
    static constexpr int Rows = MdcListCount; // grid rows 1..100, row 0 the header
    static constexpr int Columns = 7;         // column 0 the row number
    enum Column {
        Number = 0,
        CallType = 1,
        PrivateId = 2,
        GroupId = 3,
        Function = 4,
        Ack = 5,
        Name = 6
    };
    static constexpr int PrivateIdChars = 4;
    static constexpr int GroupIdChars = 3;
    static constexpr int NameChars = 12;

    explicit MdcCallList(std::array<mdc_list, MdcListCount>& entries);

    static QString header(int column);
    // The call-type and acknowledge texts (read from the language file alone) and the seven
    // function texts.
    static QStringList CallTypeTexts();
    static QStringList AckTexts();
    static QStringList FunctionTexts();
    // The functions a call type offers: all seven for call type 0, else those of codes 0, 2, 5.
    static QStringList OfferedFunctions(int callType);

    // Fills the cells of the entries in use from the entries, the others empty; no editor open.
    void show();
    // Column 0 holds the row numbers; rows 1..Rows.
    const QString& cell(int row, int column) const { return cells_[row - 1][column]; }

    // The editor open over a cell: nothing (column 0), a list or a text box.
    struct Editor {
        int row = 0; // 0 when none is open
        int column = 0;
        bool list = false;
        QStringList items; // a list's entries
        int chosen = 0;    // a list's chosen entry
        QString text;      // a box's text
        int maxLength = 0;
    };
    // The current cell moved to (row, column): the open editor is committed, then the new
    // cell's editor opens when its cell can be edited. Returns whether one opened.
    bool enterCell(int row, int column);
    const Editor& editor() const { return editor_; }
    bool editing() const { return editor_.row > 0; }
    // The user's input into the open editor. A box's text comes back through the key rules of
    // its column (hexadecimal digits for the IDs, at most their lengths).
    void chooseItem(int row);
    void editText(const QString& text);
    // The ID box of the open editor was left: padded, DEEE at most.
    void leaveEditor();
    // Commits the open editor into its entry and cell and closes it (OK runs it too).
    void commit();

private:
    void showRow(int row);
    void emptyRow(int row);
    void markPrivateSide(mdc_list& e);

    std::array<mdc_list, MdcListCount>& entries_;
    std::array<std::array<QString, Columns>, Rows> cells_{};
    Editor editor_;
};

} // namespace hrx

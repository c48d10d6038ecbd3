#pragma once
// The 5Tone dialog without its widgets. It works on its own copy of the 5Tone settings:
// showing them fills the controls' values here, every edit reaches only the copy, OK checks
// the information codes and replaces the working settings whole, Cancel drops the copy.
//
// Controls keep the dialog's numbering: combo1(1..12) the settings lists, the own ID, the
// PTT-ID begin (0) and end (1) codes with their standard and tone-length lists, the encode
// grid's cells (rows 1-100, columns 0-5) with one in-cell editor at a time, and the panel of
// the 16 information codes. A list position of -1 stands for a stored value the list has no
// entry for; it is stored back as it was unless the user chooses an entry.

#include "core/lists/viewset.h"
#include "core/records/settings.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace hrx {

struct Codeplug;

class FiveToneEditor {
public:
    static constexpr int Combo1Count = 13; // 1..12 used
    static constexpr int Rows = 100;
    static constexpr int Columns = 6;
    static constexpr int CodeBoxLength = 24;
    enum Column {
        NumberColumn = 0,
        LabelColumn,
        CodeColumn,
        StandardColumn,
        LengthColumn,
        NameColumn
    };

    // Copies the working 5Tone settings and shows them.
    explicit FiveToneEditor(Codeplug& cp);

    const Tone5Data& edit() const { return edit_; }
    // The user tone set, which the tone-set dialog edits in place.
    std::array<int16_t, 16>& userTones() { return edit_.CurTone5DefineTS; }

    void showData();
    void saveData();

    // ---- Settings lists and boxes ----
    const QStringList& combo1Items(int i) const { return combo1Items_[size_t(i)]; }
    int combo1(int i) const { return combo1_[size_t(i)]; }
    // The user's choice, with its reaction: the decode standard shows its table and sets the
    // decode tone length; the stop code enables the stop time.
    void chooseCombo1(int i, int position);
    bool stopTimeEnabled() const { return combo1_[10] != 0; }
    bool decodeUnit(int k) const { return decodeUnits_[size_t(k)]; }
    void setDecodeUnit(int k, bool on) { decodeUnits_[size_t(k)] = on; }
    bool sideTone() const { return sideTone_; }
    void setSideTone(bool on) { sideTone_ = on; }
    bool anyId() const { return anyId_; }
    void setAnyId(bool on) { anyId_ = on; }

    const QString& ownId() const { return ownId_; }
    void setOwnId(const QString& text) { ownId_ = text; }
    // Leaving the own-ID box: the codes that carry the own ID take the new one and the whole
    // dialog is shown again.
    void leaveOwnId();

    // The PTT-ID begin (0) and end (1) codes.
    const QString& code(int i) const { return code_[size_t(i)]; }
    void setCode(int i, const QString& text) { code_[size_t(i)] = text; }
    // Leaving the box: the grid's open editor is committed and the box takes the repeat form.
    void leaveCode(int i);
    int codeStandard(int i) const { return codeStandard_[size_t(i)]; }
    void chooseCodeStandard(int i, int position);
    int codeLength(int i) const { return codeLength_[size_t(i)]; } // position in the 30..100 list
    void chooseCodeLength(int i, int position) { codeLength_[size_t(i)] = position; }

    // The reference table of the standard chosen last.
    const QString& standardTable() const { return table_; }
    // After the user tone set changed: the table of the decode standard.
    void refreshDecodeTable();

    static const QStringList& standardItems();
    static const QStringList& toneLengthItems(); // "30".."100"

    // ---- Encode grid ----
    const QString& cell(int row, int column) const { return cells_[size_t(row)][size_t(column)]; }
    // Opens the editor of the cell. `askReset` is asked before a special call's code is
    // opened; false keeps the call. Returns the column whose editor is open, or 0.
    int doubleClick(int row, int column, const std::function<bool()>& askReset);
    int editRow() const { return editRow_; }
    int editColumn() const { return editCol_; }
    int openEditor() const { return openEditor_; } // the column of the shown editor, 0 for none
    const QString& editorText() const { return editorText_; }
    void setEditorText(const QString& text) { editorText_ = text; }
    int cellStandard() const { return cellStandard_; }
    // The in-cell standard list: the row takes the standard's tone length at once.
    void chooseCellStandard(int position);
    int cellLength() const { return cellLength_; }
    void chooseCellLength(int position) { cellLength_ = position; }
    // Writes the open editor into its cell and record; the editor stays shown.
    void commitEditor();
    // Leaving the editor, scrolling the grid: commit and hide.
    void leaveEditor();

    // ---- Information codes ----
    int infoSelector() const { return infoSelector_; }
    void chooseInfo(int position);
    int codeType() const { return codeType_; }
    void chooseCodeType(int position);
    const QStringList& ackItems() const { return ackItems_; }
    int infoAck() const { return infoAck_; }
    void chooseInfoAck(int position) { infoAck_ = position; }
    bool infoAckEnabled() const { return infoAckEnabled_; }
    const QString& infoTones() const { return infoTones_; }
    void setInfoTones(const QString& text) { infoTones_ = text; }
    const QString& infoName() const { return infoName_; }
    void setInfoName(const QString& text) { infoName_ = text; }
    bool infoNameEnabled() const { return infoNameEnabled_; }
    static QStringList codeTypeItems();

    // ---- Special calls ----
    // Before the encode list's special-call dialog opens: an open code editor is committed
    // and closed.
    void prepareSpecialCall();
    // The special-call dialog's result for encode entry `row`.
    void applySpecialCall(int row, const QString& code, const QString& label,
                          const QString& readable);
    void setAniInterChar(int value) { edit_.ANI_InterChar = int16_t(value); }

    // OK: stores, checks the information codes (their messages are reported) and on success
    // replaces the working 5Tone settings, repairs the tone references, gives the views to
    // redraw in *redraw and returns true; false when the dialog must stay open.
    bool ok(ViewSet* redraw = nullptr);

private:
    void showCombo1(int i, int position);
    void clickCombo1(int i);
    void showRow(int row);
    void storeRow(int row);
    void saveGridCell(int row, int column);
    void showInfoCode();
    void saveInfoCode(int number);
    void setCodeTypePosition(int position);

    Codeplug& cp_;
    Tone5Data edit_{};
    std::array<QStringList, Combo1Count> combo1Items_;
    std::array<int, Combo1Count> combo1_{};
    std::array<bool, 7> decodeUnits_{};
    bool sideTone_ = false;
    bool anyId_ = false;
    QString ownId_;
    std::array<QString, 2> code_;
    std::array<int, 2> codeStandard_{};
    std::array<int, 2> codeLength_{};
    QString table_;
    std::array<std::array<QString, Columns>, Rows + 1> cells_;
    int editRow_ = 0;
    int editCol_ = 0;
    int openEditor_ = 0;
    QString editorText_;
    int cellStandard_ = 0;
    int cellLength_ = 0;
    int infoSelector_ = -1;
    int infoNumber_ = 0;
    int codeType_ = -1;
    QStringList ackItems_;
    int infoAck_ = -1;
    bool infoAckEnabled_ = true;
    QString infoTones_;
    QString infoName_;
    bool infoNameEnabled_ = true;
    bool ready_ = false;
};

} // namespace hrx

/*
 * Holds the state of the 5-tone settings dialog and moves it between control values and one edit
 * copy. The constructor fills the choice lists, copies the settings and shows them; user actions
 * then change control values, grid cells or the copy itself, and saveData and saveInfoCode gather
 * the rest into the copy. The encode grid shares one in-cell editor, tracked by editRow_, editCol_
 * and openEditor_, whose text reaches a record when it is committed. ok stores everything, checks
 * the information codes and then replaces the codeplug's settings.
 */
#include "fivetoneeditor.h"

#include "fivetonecodes.h"
#include "fivetonestandards.h"

#include "core/lists/refrepair.h"
#include "core/records/codeplug.h"
#include "core/services/convert.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr int UserToneSet = 15;
constexpr int MessageCallCaption = 60073;
constexpr int MessageTextKey = 60084;

// Position p holds first + p * step, and last is included. saveData relies on this where it stores
// a position instead of the item's number.
QStringList toneNumbers(int first, int last, int step) {
    QStringList items;
    for (int v = first; v <= last; v += step)
        items << QString::number(v);
    return items;
}

QStringList ackTexts(int count) {
    QStringList items;
    for (int k = 0; k < count; ++k)
        items << OptionText(60057 + k);
    return items;
}

// The first item equal to the text; the first item when none is.
int firstPositionOf(const QStringList& items, const QString& text) {
    const int i = int(items.indexOf(text));
    return i < 0 ? 0 : i;
}

// A stored position the list has no entry for stays -1, stored back unchanged.
int listedOrKeep(const QStringList& items, int position) {
    return position >= 0 && position < items.size() ? position : -1;
}

// Position in the 30..100 list: 30 gives 0 and 100 gives 70. A length outside the range counts as
// 70, which is position 40.
int toneLengthPosition(int value) {
    return (value >= 30 && value <= 100 ? value : 70) - 30;
}

// The shown name of a record's standard; the user-defined tone set has no list entry.
QString standardName(int toneSet) {
    if (toneSet == UserToneSet) return GetLanguageText("OTHER", 3102);
    return FiveToneEditor::standardItems().value(toneSet, FiveToneEditor::standardItems().first());
}

int standardOfName(const QString& name) {
    if (name == GetLanguageText("OTHER", 3102)) return UserToneSet;
    return firstPositionOf(FiveToneEditor::standardItems(), name);
}

template <class T> void keepOr(T& field, int position) {
    if (position >= 0) field = T(position);
}

} // namespace

const QStringList& FiveToneEditor::standardItems() {
    static const QStringList items = FiveToneStandardNames();
    return items;
}

const QStringList& FiveToneEditor::toneLengthItems() {
    static const QStringList items = toneNumbers(30, 100, 1);
    return items;
}

// The order of the keys is the stored CodeType 0 to 6, so positions 3, 4 and 5 must stay InfoKill,
// InfoStun and InfoWakeUp.
QStringList FiveToneEditor::codeTypeItems() {
    QStringList items;
    for (const int key : {60098, 60075, 60074, 60069, 60093, 60082, 60099})
        items << OptionText(key);
    return items;
}

FiveToneEditor::FiveToneEditor(Codeplug& cp) : cp_(cp) {
    const QString none = GetLanguageText("OTHER", 1755);
    // The lists come before showData, which looks stored values up in them. Entry 0 stays empty
    // because the lists are numbered from 1.
    combo1Items_[1] = standardItems();
    combo1Items_[2] = ackTexts(3);
    combo1Items_[3] = toneLengthItems();
    combo1Items_[4] = toneNumbers(10, 2550, 10);
    combo1Items_[5] = toneNumbers(0, 250, 1);
    combo1Items_[6] = combo1Items_[4];
    combo1Items_[7] = QStringList{none} + toneNumbers(5, 75, 1);
    combo1Items_[8] = combo1Items_[4];
    combo1Items_[9] = toneNumbers(0, 2550, 10);
    combo1Items_[10] = QStringList{none, u"B"_s, u"C"_s, u"D"_s, u"F"_s};
    combo1Items_[11] = toneNumbers(0, 2000, 10);
    combo1Items_[12] = toneNumbers(0, 2500, 10);
    ackItems_ = ackTexts(3);
    edit_ = cp_.CodeplugSettings.Tone5Data;
    showData();
    ready_ = true;
}

// ---- Show and store ----

void FiveToneEditor::showCombo1(int i, int position) {
    combo1_[size_t(i)] = position;
    clickCombo1(i);
}

void FiveToneEditor::clickCombo1(int i) {
    if (i == 1) {
        const QString name = combo1Items_[1].value(combo1_[1]);
        table_ = FiveToneStandardTable(name, edit_.CurTone5DefineTS);
        combo1_[3] = toneLengthPosition(FiveToneStandardLength(name));
    }
}

void FiveToneEditor::chooseCombo1(int i, int position) {
    showCombo1(i, position);
}

void FiveToneEditor::showData() {
    Tone5Data& t = edit_;
    ownId_ = t.UncodeTones2.text();

    // These values are stored in tens: EncodeDelay 5 looks for "50", which is position 4 in the
    // list from 10, and saveData stores 4 + 1. A value without an item shows the first one.
    const auto timesTen = [this](int i, int value) {
        return firstPositionOf(combo1Items_[size_t(i)], QString::number(value * 10));
    };
    // The standard must be shown before the tone length, because its reaction puts the standard's
    // own length into list 3; the stored length then replaces it.
    showCombo1(1, listedOrKeep(combo1Items_[1], t.UncodeToneSet));
    showCombo1(2, listedOrKeep(combo1Items_[2], t.UncodeAck));
    if (t.UncodeToneLong < 30 || t.UncodeToneLong > 100) t.UncodeToneLong = 70;
    showCombo1(3, toneLengthPosition(t.UncodeToneLong));
    showCombo1(4, timesTen(4, t.EncodeDelay));
    showCombo1(5, firstPositionOf(combo1Items_[5], QString::number(t.UncodeResetTime)));
    showCombo1(6, timesTen(6, t.EndTM));
    // Position 0 means none and the numbers begin at 5, so smaller values become 0 in the edit
    // copy.
    if (t.LockOutTM < 5) t.LockOutTM = 0;
    showCombo1(
        7, t.LockOutTM == 0 ? 0 : firstPositionOf(combo1Items_[7], QString::number(t.LockOutTM)));
    showCombo1(8, timesTen(8, t.FirstDelay));
    showCombo1(9, timesTen(9, t.StopTime));
    // The items are hexadecimal digits: stored 11 becomes "B", position 1, and saveData reads it
    // back with base 16.
    showCombo1(
        10, t.StopTimeCode == 0
                ? 0
                : firstPositionOf(combo1Items_[10], QString::number(t.StopTimeCode, 16).toUpper()));
    // These two show the item at the stored position, the first one when it has none.
    showCombo1(11, std::max(listedOrKeep(combo1Items_[11], t.DecodeTime), 0));
    showCombo1(12, std::max(listedOrKeep(combo1Items_[12], t.FirstDelayAfterStop), 0));
    for (int k = 0; k < 7; ++k)
        decodeUnits_[size_t(k)] = (t.R5toneDecUnits >> k & 1) != 0;
    sideTone_ = t.Beep >= 1;
    anyId_ = t.R5toneDecAnyId >= 1;

    // On a repeated show this first saves the panel of the code selected so far, then goes back to
    // the first code. On the first show infoNumber_ is 0 and nothing is saved.
    chooseInfo(0);

    for (int row = 1; row <= Rows; ++row) {
        cells_[size_t(row)][NumberColumn] = QString::number(row);
        showRow(row);
    }

    for (int i = 0; i < 2; ++i) {
        Tone5Info& c = i == 0 ? t.Tone5InfoStart : t.Tone5InfoEnd;
        if (c.ToneCount > 40) c.ToneCount = 0;
        if (c.ToneSet > UserToneSet) c.ToneSet = 0;
        code_[size_t(i)] = FitFiveToneCode(c.Tones.text().trimmed(), c.ToneCount);
        // This also presets the tone length, so the stored length has to follow.
        chooseCodeStandard(i, listedOrKeep(standardItems(), c.ToneSet));
        codeLength_[size_t(i)] = toneLengthPosition(c.ToneLong);
    }
}

void FiveToneEditor::saveData() {
    Tone5Data& t = edit_;
    // Stored first, because storeRow puts this field into the codes that carry the own ID.
    SetFixedText(t.UncodeTones2, ownId_);
    t.UncodeToneCount = uint8_t(std::min<qsizetype>(ownId_.size(), 7));

    const auto number = [this](int i) {
        return combo1Items_[size_t(i)].value(combo1_[size_t(i)]).toInt();
    };
    keepOr(t.UncodeToneSet, combo1_[1]);
    keepOr(t.UncodeAck, combo1_[2]);
    t.UncodeToneLong = uint8_t(number(3));
    t.EncodeDelay = uint8_t(combo1_[4] + 1);
    t.UncodeResetTime = uint8_t(combo1_[5]);
    t.EndTM = uint8_t(combo1_[6] + 1);
    t.LockOutTM = uint8_t(combo1_[7] == 0 ? 0 : number(7));
    t.FirstDelay = int16_t(combo1_[8] + 1);
    t.StopTimeCode =
        int16_t(combo1_[10] == 0 ? 0 : combo1Items_[10].value(combo1_[10]).toInt(nullptr, 16));
    t.StopTime = int16_t(combo1_[9]);
    t.DecodeTime = int16_t(combo1_[11]);
    t.FirstDelayAfterStop = int16_t(combo1_[12]);
    int units = 0;
    for (int k = 0; k < 7; ++k)
        if (decodeUnits_[size_t(k)]) units |= 1 << k;
    t.R5toneDecUnits = int16_t(units);
    t.Beep = sideTone_ ? 1 : 0;
    t.R5toneDecAnyId = anyId_ ? 1 : 0;

    for (int i = 0; i < 2; ++i) {
        Tone5Info& c = i == 0 ? t.Tone5InfoStart : t.Tone5InfoEnd;
        const QString s = GetFiveToneRepeatCode(code_[size_t(i)], ownId_);
        SetFixedText(c.Tones, s);
        // The field keeps 40 characters; a count beyond them would drop the code when shown.
        c.ToneCount = uint8_t(std::min<qsizetype>(s.size(), 40));
        keepOr(c.ToneSet, codeStandard_[size_t(i)]);
        c.ToneLong = uint8_t(toneLengthItems().value(codeLength_[size_t(i)]).toInt());
    }

    for (int row = 1; row <= Rows; ++row)
        storeRow(row);
}

void FiveToneEditor::showRow(int row) {
    Tone5Info& rec = edit_.Tone5Info[size_t(row - 1)];
    auto& cells = cells_[size_t(row)];
    if (rec.Valid < 1) {
        // A record out of use shows nothing of its own and is left as it is.
        cells[LabelColumn].clear();
        cells[CodeColumn].clear();
        cells[StandardColumn] = standardItems().first();
        cells[LengthColumn] = u"70"_s;
        cells[NameColumn].clear();
        return;
    }
    // These repairs are made in the edit copy, not just in the cells: a count above 40 becomes 0,
    // a length outside 30..100 becomes 70.
    if (rec.ToneCount > 40) rec.ToneCount = 0;
    if (rec.ToneSet > UserToneSet) rec.ToneSet = 0;
    if (rec.ToneLong < 30 || rec.ToneLong > 100) rec.ToneLong = 70;
    const QString c = rec.Tones.text().trimmed();
    // The label follows the code on every show, so a row that stopped being a special call
    // loses its label and with it the reset question.
    switch (SpecialCallOf(c)) {
    case SpecialCall::Message:
        cells[LabelColumn] = OptionText(MessageCallCaption);
        cells[CodeColumn] = MessageCallText(c, OptionText(MessageTextKey));
        break;
    case SpecialCall::PttId:
        // doubleClick tests this exact label to open the standard, length and name cells although
        // the code cell is empty.
        cells[LabelColumn] = u"PTTID"_s;
        cells[CodeColumn].clear();
        break;
    case SpecialCall::None:
        cells[LabelColumn].clear();
        cells[CodeColumn] = FitFiveToneCode(c, rec.ToneCount);
        break;
    }
    cells[StandardColumn] = standardName(rec.ToneSet);
    cells[LengthColumn] = QString::number(rec.ToneLong);
    cells[NameColumn] = rec.ToneShow.text();
}

void FiveToneEditor::storeRow(int row) {
    Tone5Info& rec = edit_.Tone5Info[size_t(row - 1)];
    // A record out of use is left as it is. Its row holds no input: it shows placeholders
    // (the first standard, 70, no name), its other cells open no editor while it has no
    // code, and a code typed into it brings it into use. Storing the placeholders would only
    // overwrite fields of a record that counts as absent (the views, the radio write and the
    // exports skip it) and make an OK without edits change the codeplug.
    if (rec.Valid < 1) return;
    const auto& cells = cells_[size_t(row)];
    // Works on the record's tones, since the code cell may hold a message call's readable text or,
    // for a PTT-ID call, nothing.
    StoreFiveToneCode(rec, edit_.UncodeTones2);
    rec.ToneSet = uint8_t(standardOfName(cells[StandardColumn]));
    bool numeric = false;
    int length = cells[LengthColumn].toInt(&numeric);
    if (!numeric || length < 30 || length > 100) length = 70;
    rec.ToneLong = uint8_t(length);
    SetFixedText(rec.ToneShow, CutNull(cells[NameColumn]).left(8));
}

// The new own ID goes into the copy and an open code editor is committed before saveData rewrites
// the codes; showData then rebuilds the controls from the result. Clearing openEditor_ and
// editRow_ keeps the old editor text from being written again.
void FiveToneEditor::leaveOwnId() {
    SetFixedText(edit_.UncodeTones2, ownId_);
    if (openEditor_ == CodeColumn) {
        commitEditor();
        openEditor_ = 0;
        editRow_ = 0;
    }
    saveData();
    showData();
}

void FiveToneEditor::leaveCode(int i) {
    commitEditor();
    code_[size_t(i)] = GetFiveToneRepeatCode(code_[size_t(i)], ownId_);
}

void FiveToneEditor::chooseCodeStandard(int i, int position) {
    codeStandard_[size_t(i)] = position;
    const QString name = standardItems().value(position);
    codeLength_[size_t(i)] = toneLengthPosition(FiveToneStandardLength(name));
    table_ = FiveToneStandardTable(name, edit_.CurTone5DefineTS);
}

void FiveToneEditor::refreshDecodeTable() {
    table_ = FiveToneStandardTable(combo1Items_[1].value(combo1_[1]), edit_.CurTone5DefineTS);
}

// ---- Encode grid ----

int FiveToneEditor::doubleClick(int row, int column, const std::function<bool()>& askReset) {
    if (row < 1 || row > Rows) return 0;
    auto& cells = cells_[size_t(row)];
    if (!cells[LabelColumn].isEmpty() && column == CodeColumn && askReset && askReset()) {
        Tone5Info& rec = edit_.Tone5Info[size_t(row - 1)];
        // Emptying label and code makes the row an ordinary one, so the test below lets the code
        // editor open with no text. Valid is untouched until that editor is committed.
        rec.ToneCount = 0;
        rec.Tones = QString();
        cells[LabelColumn].clear();
        cells[CodeColumn].clear();
    }
    if (!ready_ || (!cells[LabelColumn].isEmpty() && column == CodeColumn)) return 0;
    // Must come before editRow_ and editCol_ move, because saveGridCell writes to the cell they
    // name.
    commitEditor();
    // A row without a code has no standard, length or name to edit; a PTT-ID call has a code that
    // its cell doesn't show.
    if (column >= StandardColumn && cells[CodeColumn].isEmpty() && cells[LabelColumn] != u"PTTID"_s)
        return 0;
    if (column < CodeColumn) return 0;
    editRow_ = row;
    editCol_ = column;
    openEditor_ = column;
    switch (column) {
    case CodeColumn:
    case NameColumn:
        editorText_ = cells[column];
        break;
    case StandardColumn: {
        const int position =
            cells[column].isEmpty() ? 0 : int(standardItems().indexOf(cells[column]));
        // Moving the list to the row's standard is a choice like the user's. The user tone
        // set has no entry: the list shows none and the row keeps it unless one is chosen.
        if (position < 0)
            cellStandard_ = -1;
        else if (position != cellStandard_)
            chooseCellStandard(position);
        break;
    }
    case LengthColumn:
        cellLength_ =
            cells[column].isEmpty() ? 0 : firstPositionOf(toneLengthItems(), cells[column]);
        break;
    default:
        break;
    }
    return openEditor_;
}

// Writes the standard's tone length to the record and the cell at once; the standard itself
// follows in saveGridCell. Without a row being edited, just the list position changes.
void FiveToneEditor::chooseCellStandard(int position) {
    cellStandard_ = position;
    if (editRow_ < 1 || position < 0) return;
    const QString name = standardItems().value(position);
    table_ = FiveToneStandardTable(name, edit_.CurTone5DefineTS);
    const int length = FiveToneStandardLength(name);
    edit_.Tone5Info[size_t(editRow_ - 1)].ToneLong = uint8_t(length);
    cells_[size_t(editRow_)][LengthColumn] = QString::number(length);
}

void FiveToneEditor::commitEditor() {
    saveGridCell(editRow_, editCol_);
}

void FiveToneEditor::leaveEditor() {
    commitEditor();
    openEditor_ = 0;
}

// The check against openEditor_ makes a commit without an open editor do nothing, so leaveEditor
// and others must commit before they clear it.
void FiveToneEditor::saveGridCell(int row, int column) {
    if (row < 1 || row > Rows || column < CodeColumn || openEditor_ != column) return;
    Tone5Info& rec = edit_.Tone5Info[size_t(row - 1)];
    auto& cells = cells_[size_t(row)];
    switch (column) {
    case CodeColumn: {
        // An empty text takes the record out of use and showRow then shows placeholders; otherwise
        // showRow derives label and code cell from the stored tones, so a typed code can become a
        // special call.
        const QString s = GetFiveToneRepeatCode(editorText_, ownId_);
        rec.Tones = s;
        rec.ToneCount = uint8_t(std::min<qsizetype>(s.size(), 40));
        rec.Valid = s.isEmpty() ? 0 : 1;
        showRow(row);
        break;
    }
    case StandardColumn:
        if (cells[LengthColumn].isEmpty()) cells[LengthColumn] = u"70"_s;
        rec.ToneLong = uint8_t(cells[LengthColumn].toInt());
        if (cellStandard_ < 0) break;
        rec.ToneSet = uint8_t(cellStandard_);
        cells[StandardColumn] = standardItems().value(cellStandard_);
        break;
    case LengthColumn:
        rec.ToneLong = uint8_t(toneLengthItems().value(cellLength_).toInt());
        cells[LengthColumn] = toneLengthItems().value(cellLength_);
        break;
    case NameColumn:
        rec.ToneShow = CutNull(editorText_);
        cells[NameColumn] = rec.ToneShow.text();
        break;
    default:
        break;
    }
}

// ---- Information codes ----

void FiveToneEditor::chooseInfo(int position) {
    // infoNumber_ counts from 1, with 0 for no code shown yet. The panel is saved under the old
    // number before the new one is taken.
    if (infoNumber_ > 0) saveInfoCode(infoNumber_);
    infoSelector_ = position;
    infoNumber_ = position + 1;
    showInfoCode();
}

void FiveToneEditor::showInfoCode() {
    const Tone5Infomation2& rec = edit_.Tone5Infomation2[size_t(infoNumber_ - 1)];
    const int type = rec.CodeType <= 6 ? rec.CodeType : -1;
    // The type comes before the acknowledgement, because setCodeTypePosition chooses the matching
    // list and may preset infoAck_, which the stored value then replaces.
    if (type != codeType_) setCodeTypePosition(type);
    infoAck_ = listedOrKeep(ackItems_, rec.UncodeAck);
    infoTones_ = rec.ToneCount > 0 ? InfoCodeText(rec) : QString();
    infoName_ = codeType_ == 0 || codeType_ == 6 ? QString() : rec.ToneShow.text();
}

void FiveToneEditor::chooseCodeType(int position) {
    setCodeTypePosition(position);
}

// Rebuilds the acknowledgement list for the type, keeping the choice where the type leaves it
// free. Position -1, a type without an entry, changes nothing further.
void FiveToneEditor::setCodeTypePosition(int position) {
    codeType_ = position;
    if (position < 0) return;
    const int kept = infoAck_;
    ackItems_ = ackTexts(3);
    infoAck_ = listedOrKeep(ackItems_, kept);
    switch (position) {
    case 2:
    case 6:
        infoAck_ = 0;
        infoAckEnabled_ = false;
        break;
    case 1:
        infoAckEnabled_ = true;
        ackItems_ = ackTexts(2);
        infoAck_ = 0;
        break;
    case InfoKill:
    case InfoStun:
    case InfoWakeUp:
        // Kill, stun and wake-up codes are tied to the third acknowledgement.
        infoAck_ = 2;
        infoAckEnabled_ = false;
        break;
    default:
        infoAckEnabled_ = true;
        break;
    }
    // Types 0 and 6 carry no name; the cleared text also empties the stored name at the next
    // saveInfoCode.
    infoNameEnabled_ = position != 0 && position != 6;
    if (!infoNameEnabled_) infoName_.clear();
}

void FiveToneEditor::saveInfoCode(int number) {
    Tone5Infomation2 rec = edit_.Tone5Infomation2[size_t(number - 1)];
    keepOr(rec.CodeType, codeType_);
    keepOr(rec.UncodeAck, infoAck_);
    // An unchanged code keeps its stored tones and count; a changed one is counted up to 13
    // characters.
    if (InfoCodeText(rec) != infoTones_) {
        rec.Tones = infoTones_;
        rec.ToneCount = uint8_t(std::min<qsizetype>(infoTones_.size(), 13));
    }
    SetFixedText(rec.ToneShow, CutNull(infoName_).left(16));
    edit_.Tone5Infomation2[size_t(number - 1)] = rec;
}

// ---- Special calls ----

void FiveToneEditor::prepareSpecialCall() {
    if (openEditor_ == CodeColumn) {
        commitEditor();
        openEditor_ = 0;
        editRow_ = 0;
    }
}

void FiveToneEditor::applySpecialCall(int row, const QString& code, const QString& label,
                                      const QString& readable) {
    if (row < 1 || row > Rows) return;
    Tone5Info& rec = edit_.Tone5Info[size_t(row - 1)];
    // Counts the code as handed over, limited to what the byte can hold; storeRow counts again
    // from the stored tones.
    rec.ToneCount = uint8_t(std::min<qsizetype>(code.size(), 255));
    rec.Tones = EncodeFiveToneRepeat(code);
    rec.Valid = 1;
    cells_[size_t(row)][LabelColumn] = label;
    cells_[size_t(row)][CodeColumn] = readable;
}

// ---- OK ----

bool FiveToneEditor::ok(ViewSet* redraw) {
    // The open editor goes first, since saveData works on the records it writes to. The
    // information code panel has to be saved before the check reads edit_.
    leaveEditor();
    saveData();
    if (infoNumber_ > 0) saveInfoCode(infoNumber_);
    const InfoCodeCheck check = CheckInfoCodes(edit_);
    if (check.ownIdUsed) {
        Report(OptionText(60350));
        return false;
    }
    if (check.noWakeUp) Report(OptionText(60300));
    if (check.twice) Report(OptionText(60301));
    if (!check.ok()) return false;
    // A refused OK returns before this and leaves the codeplug as it was, though edit_ keeps the
    // stored input. The references are repaired after the replacement because UpdateToneRefs works
    // on the codeplug.
    cp_.CodeplugSettings.Tone5Data = edit_;
    const ViewSet views = UpdateToneRefs(cp_);
    if (redraw) *redraw = views;
    return true;
}

} // namespace hrx

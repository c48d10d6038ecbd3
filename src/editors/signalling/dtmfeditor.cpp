/*
 * Converts the DTMF settings between stored numbers and the list positions and texts that the user
 * edits. The constructor fills the lists, derives the positions and ends by remembering the texts
 * as shown. choose() marks a list as touched and starts any follow-up: a new interval character
 * rewrites codes, a new auto reset time rebuilds the pauses. ok() compares the kill and stun
 * codes, store() then writes only what was touched or differs from the remembered texts, and
 * UpdateToneRefs() runs last because it has to see the updated record.
 */
#include "dtmfeditor.h"

#include "core/lists/refrepair.h"
#include "core/records/codeplug.h"
#include "core/services/convert.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The smallest pause the list offers. Position 0 is the "none" item, so 5 stands at position 1,
// and a smaller stored pause shows as none.
constexpr int PauseListFirst = 5;

QStringList numbers(int first, int last, int step, const QString& unit = {}) {
    QStringList items;
    for (int v = first; v <= last; v += step)
        items << QString::number(v) + unit;
    return items;
}

// An empty text does not count as digits, and only "0" to "9" are accepted.
bool allDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The item equal to the text; the first item when none is.
int positionOf(const QStringList& items, const QString& text) {
    return std::max(0, int(items.indexOf(text)));
}

int inRangeOr(int value, int low, int high, int fallback) {
    return value >= low && value <= high ? value : fallback;
}

// The record a code box edits.
DTMFEncInfo& codeRecord(DTMFData& d, int box) {
    switch (box) {
    case DtmfEditor::StartCode:
        return d.DTMFEncStart;
    case DtmfEditor::StartCode + 1:
        return d.DTMFEncEnd;
    case DtmfEditor::KillCode:
        return d.DTMFKill;
    case DtmfEditor::StunCode:
        return d.DTMFStun;
    // The encode codes, whose box number is the index. The result is a reference into the record,
    // so store() writes through it.
    default:
        return d.DTMFEncInfo[size_t(box)];
    }
}

} // namespace

// "7" becomes "700" at width 3; a text that is already long enough is returned uncut.
QString PadRightZeros(const QString& text, int width) {
    return text.size() >= width ? text : text + QString(width - text.size(), u'0');
}

DtmfEditor::DtmfEditor(Codeplug& cp) : cp_(cp) {
    const QString none = OtherText(1755);
    const QString ms = OtherText(1780);
    items_[SpeedList] =
        QStringList{u"50"_s + ms, u"100"_s + ms, u"200"_s + ms, u"300"_s + ms, u"500"_s + ms};
    items_[IntervalList] = QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"*"_s, u"#"_s};
    // The extra first item shifts the characters by one against the interval list. "A" is stored
    // as 10 in both fields, so a group code is position + 9 and an interval code position + 10.
    items_[GroupList] = QStringList{none} + items_[IntervalList];
    items_[AckList] = QStringList{OtherText(1650), OtherText(1651), OtherText(1653)};
    items_[FirstDigitList] = numbers(0, 2500, 10);
    items_[PretimeList] = numbers(10, 2500, 10);
    items_[AutoResetList] = numbers(0, 250, 1);
    items_[TimeLapseList] = items_[PretimeList];
    items_[PauseList] = QStringList{none} + numbers(PauseListFirst, 75, 1);
    items_[DCodeList] = QStringList{none} + numbers(1, 16, 1, OtherText(1781));

    // Showing reads the record; the repairs of out-of-range values reach only the controls.
    const DTMFData& d = cp_.CodeplugSettings.DTMFData;
    position_[SpeedList] = inRangeOr(d.DTMFSpeed, 0, 4, 0);
    const QString id = CutNull(d.DTMFID.raw());
    // A longer ID is cut to three digits and a shorter one is filled; a text that is not numeric
    // shows as empty.
    ownId_ = IsNumericText(id) ? PadRightZeros(id.left(OwnIdLength), OwnIdLength) : QString();
    // 14 stands for "*", which an out-of-range value also shows. In the next line the fallback 9
    // gives position 0, the "none" item, while 12 gives position 3, "C".
    position_[IntervalList] = inRangeOr(d.InterCode, 10, 15, 14) - 10;
    position_[GroupList] = inRangeOr(d.GroupCode, 10, 15, 9) - 9;
    for (int box = 0; box < CodeCount; ++box) {
        // codeRecord() needs the writable record, but it is only read here. Length decides how
        // much of the stored code is shown, and a negative one counts as 0.
        DTMFEncInfo& c = codeRecord(cp_.CodeplugSettings.DTMFData, box);
        codes_[size_t(box)] = DtmfToShow(c.Code.raw().left(std::max<int>(c.Length, 0)));
    }
    position_[AckList] = inRangeOr(d.UncodeAck, 0, 2, 0);
    position_[FirstDigitList] = inRangeOr(d.EncodeDelay, 0, 250, 0);
    // The field counts in tens while the items show the full number: 10 is looked up as "100" and
    // found at position 9. This list starts at 10, which is why store() adds 1 to the position.
    position_[PretimeList] = positionOf(items_[PretimeList], QString::number(d.DTMF_TM * 10));
    position_[AutoResetList] = positionOf(items_[AutoResetList], QString::number(d.DTMF_DECTM));
    // The pause list follows the auto reset time before the stored pause is looked up, so a
    // pause the rebuilt list holds is shown whatever the list held before.
    rebuildPauseList();
    position_[PauseList] = d.DTMF_LOCKOUTTM >= PauseListFirst
                               ? positionOf(items_[PauseList], QString::number(d.DTMF_LOCKOUTTM))
                               : 0;
    position_[TimeLapseList] =
        positionOf(items_[TimeLapseList], QString::number(d.DTMF_ENDTM * 10));
    position_[DCodeList] = inRangeOr(d.D_Code, 0, int(items_[DCodeList].size()) - 1, 0);
    sideTone_ = d.DTMF_Beep < 2 && FlagToBool(d.DTMF_Beep);
    pttId_ = d.PTTID < 2 && FlagToBool(d.PTTID);

    // Taken after the ID has been filled or cut, so the repair alone does not count as a change in
    // store().
    shownOwnId_ = ownId_;
    shownCodes_ = codes_;
}

void DtmfEditor::choose(int list, int position) {
    // Numbers in the gaps of the list numbering, such as 3, 4 and 13, are refused, as is a
    // position without an item.
    if (!IsList(list) || position < 0 || position >= items(list).size()) return;
    position_[size_t(list)] = position;
    touched_[size_t(list)] = true;
    if (list == IntervalList) rewriteInterval();
    if (list == AutoResetList) {
        rebuildPauseList();
        // Rebuilding can move the pause to none, so it must be stored even though the user did not
        // choose it.
        touched_[PauseList] = true;
    }
}

void DtmfEditor::rebuildPauseList() {
    // The text is taken before the items are replaced, because positions lose their meaning then.
    // If "60" was chosen and the auto reset time drops to 40, the list ends at 40 and the pause
    // becomes none. Below 5 only the "none" item remains.
    const QString kept = text(PauseList);
    QStringList& items = items_[PauseList];
    items = QStringList{items.value(0)};
    const int last = text(AutoResetList).toInt();
    for (int v = PauseListFirst; v <= last; ++v)
        items << QString::number(v);
    position_[PauseList] = positionOf(items, kept);
}

// Two shapes carry an interval character: three digits, the character and the own ID, or the
// character and the own ID. With own ID 123 and new interval "A", "456*123" becomes "456A123" and
// "*123" becomes "A123". A digit in the character's place leaves the code alone, as does a
// different ID at the end. Kill and stun lie outside the loop.
void DtmfEditor::rewriteInterval() {
    const QString interval = text(IntervalList);
    for (int box = 0; box < KillCode; ++box) {
        QString& t = codes_[size_t(box)];
        if (t.size() == 7 && allDigits(QStringView(t).left(3)) &&
            allDigits(QStringView(t).right(3)) && t.right(3) == ownId_ && !allDigits(t.mid(3, 1)))
            t = t.left(3) + interval + t.right(3);
        else if (t.size() == 4 && allDigits(QStringView(t).right(3)) && t.right(3) == ownId_ &&
                 !allDigits(t.left(1)))
            t = interval + t.right(3);
    }
}

void DtmfEditor::leaveOwnId() {
    // Filled first, so the codes below receive a complete ID.
    ownId_ = PadRightZeros(ownId_, OwnIdLength);
    const QString interval = text(IntervalList);
    for (int box = 0; box < KillCode; ++box) {
        QString& t = codes_[size_t(box)];
        // The previous ID has already been overwritten, so codes are recognised by the current
        // interval character instead. With interval "*" and own ID "700", "456*123" becomes
        // "456*700", while "456A123" stays.
        if (t.size() == 7 && allDigits(QStringView(t).left(3)) &&
            allDigits(QStringView(t).right(3)) && t.mid(3, 1) == interval)
            t = t.left(4) + ownId_;
        else if (t.size() == 4 && allDigits(QStringView(t).right(3)) && t.left(1) == interval)
            t = t.left(1) + ownId_;
    }
}

void DtmfEditor::applySpecialCall(const QString& called) {
    if (!canOpenSpecialCall()) return;
    // "45" called with interval "*" and own ID "123" gives "450*123", the seven-character shape
    // that rewriteInterval() and leaveOwnId() recognise later.
    codes_[size_t(currentCodeIndex_)] =
        PadRightZeros(called, OwnIdLength) + text(IntervalList) + ownId_;
}

bool DtmfEditor::ok(ViewSet* redraw) {
    const QString kill = CutNull(codes_[KillCode]);
    // Compared before anything is stored, so a refusal leaves the record and `redraw` unchanged.
    // Two empty codes are allowed.
    if (!kill.isEmpty() && kill == CutNull(codes_[StunCode])) {
        Report(OtherText(3001));
        return false;
    }
    store();
    const ViewSet views = UpdateToneRefs(cp_);
    if (redraw) *redraw = views;
    return true;
}

void DtmfEditor::store() {
    DTMFData& d = cp_.CodeplugSettings.DTMFData;
    const auto changed = [this](int list) { return touched_[size_t(list)]; };
    const auto at = [this](int list) { return position_[size_t(list)]; };
    if (changed(SpeedList)) d.DTMFSpeed = int16_t(at(SpeedList));
    if (ownId_ != shownOwnId_) d.DTMFID = PadRightZeros(ownId_, OwnIdLength);
    if (changed(IntervalList)) d.InterCode = int16_t(at(IntervalList) + 10);
    // "None" is stored as 255; position 3, "C", is stored as 12.
    if (changed(GroupList)) d.GroupCode = int16_t(at(GroupList) == 0 ? 255 : at(GroupList) + 9);
    if (changed(AckList)) d.UncodeAck = int16_t(at(AckList));
    if (changed(FirstDigitList)) d.EncodeDelay = int16_t(at(FirstDigitList));
    if (changed(PretimeList)) d.DTMF_TM = int16_t(at(PretimeList) + 1);
    if (changed(AutoResetList)) d.DTMF_DECTM = int16_t(at(AutoResetList));
    if (changed(TimeLapseList)) d.DTMF_ENDTM = int16_t(at(TimeLapseList) + 1);
    // The pause is read from the item text, since the list starts at 5 and its positions are not
    // the values.
    if (changed(PauseList))
        d.DTMF_LOCKOUTTM = int16_t(at(PauseList) == 0 ? 0 : text(PauseList).toInt());
    if (changed(DCodeList)) d.D_Code = int16_t(at(DCodeList));
    if (sideToneTouched_) d.DTMF_Beep = BoolToFlag(sideTone_);
    if (pttIdTouched_) d.PTTID = BoolToFlag(pttId_);
    for (int box = 0; box < CodeCount; ++box) {
        const QString& t = codes_[size_t(box)];
        // An unchanged code is skipped, which leaves its stored Length and characters exactly as
        // they were.
        if (t == shownCodes_[size_t(box)]) continue;
        DTMFEncInfo& c = codeRecord(d, box);
        c.Length = int16_t(t.size());
        c.Code = ShowToDtmf(t);
    }
}

} // namespace hrx

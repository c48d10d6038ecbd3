/*
 * Carries the APRS settings between the codeplug record and the page's controls. show() copies the
 * record into arrays indexed by control number, edits change those arrays, and store() runs the
 * leave checks, turns texts back into numbers and writes the record. Receive-filter edits and
 * position names go straight to the record instead. The height unit lives in the program state, so
 * the altitude text has to be converted whenever that unit changes.
 */
#include "aprspage.h"

#include "aprsconvert.h"
#include "aprspagelists.h"
#include "core/lists/lookups.h"
#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/services/cellformat.h"
#include "core/services/convert.h"
#include "core/services/language.h"
#include "core/services/mysetup.h"
#include "core/services/reporter.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The fields of one fixed position (1 to 8) in the record.
struct PositionFields {
    int16_t *latDegree, *latMinInt, *latMinMark, *latKind;
    int16_t *lonDegree, *lonMinInt, *lonMinMark, *lonKind;
};

// Position 1 has fields of its own, positions 2 to 5 are elements 0 to 3 of the `_1` arrays and 6
// to 8 are elements 0 to 2 of the `_2` arrays. Position 7, for example, is element 1 of `_2`. n is
// not checked and must be 1 to 8.
PositionFields positionFields(APRS_Information& a, int n) {
    if (n == 1)
        return {&a.LatiDegree,   &a.LatiMinInt,   &a.LatiMinMark,   &a.LatiKind,
                &a.LongtiDegree, &a.LongtiMinInt, &a.LongtiMinMark, &a.LongtiKind};
    if (n <= 5) {
        const size_t k = size_t(n - 2);
        return {&a.LatiDegree_1[k],    &a.LatiMinInt_1[k],   &a.LatiMinMark_1[k],
                &a.LatiKind_1[k],      &a.LongtiDegree_1[k], &a.LongtiMinInt_1[k],
                &a.LongtiMinMark_1[k], &a.LongtiKind_1[k]};
    }
    const size_t k = size_t(n - 6);
    return {&a.LatiDegree_2[k],   &a.LatiMinInt_2[k],   &a.LatiMinMark_2[k],   &a.LatiKind_2[k],
            &a.LongtiDegree_2[k], &a.LongtiMinInt_2[k], &a.LongtiMinMark_2[k], &a.LongtiKind_2[k]};
}

bool isFrequencyBox(int i) {
    return i == 0 || (i >= 19 && i <= 26);
}
bool isLatitudeBox(int i) {
    // Must agree with latitudeBox(): position 4 gives 27 + 2 * 2 = 31, an odd number in this
    // range. The longitude box is the even number after it.
    return i == 9 || (i >= 27 && i <= 39 && i % 2 == 1);
}
bool isLongitudeBox(int i) {
    return i == 10 || (i >= 28 && i <= 40 && i % 2 == 0);
}

// The combo boxes whose row is the field's value, with their fields.
template <class Fn> void forEachRowField(APRS_Information& a, Fn&& fn) {
    // show() reads and store() writes through this one list, so a pair added here is both filled
    // and stored. The fields differ in integer type, which is why the callback takes them
    // generically.
    fn(1, a.AprsTxDelay);
    fn(2, a.AprsTxCdt);
    fn(3, a.AprsCtc);
    fn(4, a.AprsDcs);
    fn(5, a.AprsTxSpace);
    fn(6, a.AprsFixTime);
    fn(7, a.AprsBeep);
    fn(8, a.FixPoinsion);
    fn(13, a.DestId);
    fn(14, a.SourceId);
    fn(15, a.AprsTxPower);
    fn(16, a.AprsPrewave);
    fn(23, a.AprsRoamSet);
    fn(24, a.AprsBsEnWait);
    for (size_t n = 0; n < 8; ++n)
        fn(27 + int(n), a.DigiUpAttr1[n]);
    fn(35, a.AnaAprsTxWn);
    fn(36, a.AprsDisTime);
    fn(38, a.AprsPassAll);
    fn(53, a.DigiAprsSwitch); // the digital APRS frame choice
    fn(54, a.AprsUpDate);
}

uint8_t* filterBit(APRS_Information& a, int i) {
    // The switches are separate members and not an array, so this table gives them an index. i
    // must be 0 to 8.
    uint8_t* bits[] = {&a.AprsRecFilter_bit_0, &a.AprsRecFilter_bit_1, &a.AprsRecFilter_bit_2,
                       &a.AprsRecFilter_bit_3, &a.AprsRecFilter_bit_4, &a.AprsRecFilter_bit_5,
                       &a.AprsRecFilter_bit_6, &a.AprsRecFilter_bit_7, &a.AprsRecFilter_bit_8};
    return bits[i];
}

QString frequencyText(double mhz) {
    return FormatFre5Dec(mhz);
}

// A text field takes a new value only when its value changes, so that an unedited field
// keeps its bytes (blanks or NULs after the text) and the codeplug stays unchanged.
template <int N> void storeText(FixedText<N>& field, const QString& value) {
    // The value is cut to the field's length before it is compared; otherwise a text too long for
    // the field would count as changed at each store.
    if (field.text() != CutNull(value.left(N))) field = value;
}

double numberOf(const QString& text) {
    double v = 0;
    IsNumericText(text, &v);
    return v;
}

} // namespace

AprsPageState::AprsPageState(Codeplug& cp, ProgramState& program) : cp_(cp), program_(program) {
    // The row lists have to exist before show(), since showCombo() checks values against their
    // size.
    for (int i = 0; i < Combo1Count; ++i)
        combo1Items_[size_t(i)] = AprsComboItems(i);
}

APRS_Information& AprsPageState::record() const {
    return cp_.APRS_Information;
}

void AprsPageState::showCombo(int i, int value) {
    const int count = int(combo1Items_[size_t(i)].size());
    // A value without a row shows row 0, and OK then stores that 0. Combo box 23 has two rows, so
    // a field holding 5 comes back as 0.
    combo1_[size_t(i)] = value >= 0 && value < count ? value : 0;
}

void AprsPageState::show() {
    APRS_Information& a = record();
    // Built before the report rows below, because channelRow_ holds places in this list.
    channels_ = AprsChannelChoices(cp_);
    idCheck_ = a.AnaAprsIdCheck != 0;
    forEachRowField(a, [this](int i, auto value) { showCombo(i, int(value)); });
    // The unit comes from the program state, not from the record's highunit, and has to be set
    // before the altitude text is made from combo1(37).
    showCombo(37, program_.HeightUnit);

    // The feet are kept beside the text because later conversions of the altitude need the value
    // the page was opened with.
    shownFeet_ = a.AprsHighData;
    altitude_ = AprsAltitudeText(a.AprsHighData, combo1(37));

    // One value serves the leave checks of all nine frequency boxes, starting from the main
    // frequency.
    lastFreq_ = a.AprsTxFreq;
    text1_[0] = frequencyText(a.AprsTxFreq);
    text1_[1] = a.DestAdd.text();
    text1_[2] = a.SourceAdd.text();
    // The path is kept in two record fields but edited in one box; store() splits it again.
    text1_[3] = AprsPathText(a.GateAdd.raw(), a.GateAdd1.raw());
    text1_[4] = a.GpsTable.text();
    text1_[5] = a.GpsIcon.text();
    text1_[6] = a.AprsTxText.text();
    for (int n = 1; n <= Positions; ++n) {
        const PositionFields p = positionFields(a, n);
        showCombo(latitudeKindCombo(n), *p.latKind);
        showCombo(longitudeKindCombo(n), *p.lonKind);
        text1_[size_t(latitudeBox(n))] =
            AprsCoordinateText({*p.latDegree, *p.latMinInt, *p.latMinMark});
        text1_[size_t(longitudeBox(n))] =
            AprsCoordinateText({*p.lonDegree, *p.lonMinInt, *p.lonMinMark});
    }
    for (size_t n = 0; n < 8; ++n) {
        text1_[19 + n] = frequencyText(a.ANA_AprsTxFreq1[n]);
        text1_[11 + n] = IntText(a.DigiUpId1[n]);
        // The slot list has three rows, so a stored value above 2 shows row 0.
        slotRow_[n] = a.DigiAprsSlot[n] < 3 ? a.DigiAprsSlot[n] : 0;
        // The row of the channel by its ID and name; a channel no longer in the list, or
        // not in use, shows the no-channel row.
        const int id = a.DigiUpChan[n];
        // The record counts channels from 1 and the lookup from 0: channel 5 is looked up as 4.
        const QString name = GetChannelName(cp_, id - 1, GetLanguageText("OTHER", 10320));
        channelRow_[n] = 0;
        for (int r = 0; r < channels_.size(); ++r)
            if (channels_[r].value == id && channels_[r].text == name) {
                channelRow_[n] = r;
                break;
            }
    }
    for (size_t n = 0; n < 8; ++n)
        text2_[n] = a.FixPositionName[n].text();
}

bool AprsPageState::isDegreeBox(int i) {
    return isLatitudeBox(i) || isLongitudeBox(i);
}

QString AprsPageState::degreeMessage() {
    return u"Only 0-9 and decimal point can be entered"_s;
}

int AprsPageState::firstBadDegreeBox() const {
    // Box 9 is the lowest degree box. The talk-group and frequency boxes among the higher numbers
    // are passed over by isDegreeBox().
    for (int i = 9; i < Text1Count; ++i)
        if (isDegreeBox(i) && !IsNumericText(text1_[size_t(i)])) return i;
    return -1;
}

namespace {
constexpr int TalkGroupNotNumberKey = 2999801;
}

bool AprsPageState::store() {
    // A position typed wrong is not stored as 0.
    if (firstBadDegreeBox() >= 0) {
        Report(degreeMessage());
        return false;
    }
    // Every checked box once more, so that a box still holding the focus is checked too.
    leaveText1(0);
    // Boxes 1 to 8 have no leave check, so the loop goes on at 9.
    for (int i = 9; i < Text1Count; ++i)
        leaveText1(i);
    // The key the page's own table gives this message is the scan-list dialog's "select a
    // list first" text; the talk-group message has a key of its own.
    if (!IsNumericText(text1_[11])) {
        Report(GetLanguageText("OTHER", TalkGroupNotNumberKey));
        return false;
    }
    // Both refusals lie above this line, so a false result means that store() has written nothing
    // to the record.
    APRS_Information& a = record();

    const int unit = combo1(37);
    // The unit is kept in three places: the setup key, the program state and the record. All are
    // written from the same row so that they agree.
    WriteMySetupKey(u"highunit"_s, QString::number(unit));
    a.AprsHighData = AprsAltitudeFeet(altitude_, unit, shownFeet_);
    program_.HeightUnit = unit;
    a.highunit = uint8_t(unit);

    forEachRowField(a, [this](int i, auto& field) {
        // Each row is converted to the field's own integer type.
        field = std::remove_reference_t<decltype(field)>(combo1(i));
    });
    // The fixed-position choice is held a second time in the optional settings; forEachRowField()
    // has just written the same row to FixPoinsion.
    cp_.Optional_Ex.SateLocalKind = uint8_t(combo1(8));
    a.AnaAprsIdCheck = idCheck_ ? 1 : 0;

    a.AprsTxFreq = numberOf(text1_[0]);
    for (size_t n = 0; n < 8; ++n)
        a.ANA_AprsTxFreq1[n] = numberOf(text1_[19 + n]);

    const QString dest = CutNull(CutNull(text1_[1]).left(6));
    // An emptied destination box does not store an empty address but this default.
    storeText(a.DestAdd, dest.isEmpty() ? u"APKX51"_s : dest);
    storeText(a.SourceAdd, CutNull(text1_[2]).left(6));
    QString gate, gate1;
    AprsSplitPath(text1_[3], gate, gate1);
    storeText(a.GateAdd, gate);
    storeText(a.GateAdd1, gate1);
    storeText(a.GpsTable, CutNull(text1_[4]).left(1));
    storeText(a.GpsIcon, CutNull(text1_[5]).left(1));
    storeText(a.AprsTxText, CutNull(text1_[6]).left(60));

    for (int n = 1; n <= Positions; ++n) {
        const PositionFields p = positionFields(a, n);
        const AprsCoordinate lat = AprsCoordinateFromText(text1_[size_t(latitudeBox(n))]);
        const AprsCoordinate lon = AprsCoordinateFromText(text1_[size_t(longitudeBox(n))]);
        *p.latDegree = lat.degree;
        *p.latMinInt = lat.minInt;
        *p.latMinMark = lat.minMark;
        *p.latKind = int16_t(combo1(latitudeKindCombo(n)));
        *p.lonDegree = lon.degree;
        *p.lonMinInt = lon.minInt;
        *p.lonMinMark = lon.minMark;
        *p.lonKind = int16_t(combo1(longitudeKindCombo(n)));
    }

    for (size_t n = 0; n < 8; ++n) {
        const int row = channelRow_[n];
        // The channel's number is stored, not its row, since rows shift when the channel list
        // changes. A row outside the list stores 0.
        a.DigiUpChan[n] = int16_t(row >= 0 && row < channels_.size() ? channels_[row].value : 0);
        a.DigiAprsSlot[n] = uint8_t(slotRow_[n]);
        const QString id = text1_[11 + n].trimmed();
        // An empty box, or a number that cannot be rounded to 32 bits, stores 0.
        a.DigiUpId1[n] = id.isEmpty() ? 0 : RoundToInt32(numberOf(id)).value_or(0);
    }

    // A name box that still has the focus has not been left yet, so the names are stored once more
    // here.
    for (int n = 0; n < Positions; ++n)
        leavePositionName(n);
    for (int n = 1; n <= Positions; ++n) {
        const PositionFields p = positionFields(a, n);
        // The value is capped, not carried into the whole minutes: 100 becomes 99 and minInt stays
        // as it is.
        if (*p.latMinMark > 99) *p.latMinMark = 99;
        if (*p.lonMinMark > 99) *p.lonMinMark = 99;
    }
    // An entry without call sign is off and has no SSID.
    for (APRS_Information_ANA_APRS& e : a.ANA_APRS)
        if (e.ID.text().isEmpty()) {
            e.RecAllow = 0;
            // 16 is the "Off" row of the SSID list, after 0 to 15.
            e.SSID = 16;
        }
    return true;
}

void AprsPageState::chooseCombo1(int i, int row) {
    if (i == 37 && row != program_.HeightUnit) {
        // The text is converted from the old unit to the new one, so this must run before
        // HeightUnit is overwritten. The program state changes at once, not at OK; choosing the
        // same unit again leaves the text alone.
        altitude_ = AprsConvertAltitudeText(altitude_, program_.HeightUnit, row, shownFeet_);
        program_.HeightUnit = row;
    }
    combo1_[size_t(i)] = row;
}

void AprsPageState::leaveText1(int i) {
    QString& t = text1_[size_t(i)];
    if (isFrequencyBox(i)) {
        t = AprsFrequencyLeaveText(t, lastFreq_, program_);
    } else if (isLatitudeBox(i)) {
        t = AprsDegreesLeaveText(t, 90);
    } else if (isLongitudeBox(i)) {
        t = AprsDegreesLeaveText(t, 180);
    } else if (i >= 11 && i <= 18) {
        // Talk-group boxes 11 to 18 belong to call-type combo boxes 27 to 34, hence the offset of
        // 16 below: box 13 sets combo box 29.
        t = AprsTalkGroupLeaveText(t);
        // The all-call ID makes the row's call an all call.
        if (t == u"16777215"_s) combo1_[size_t(i + 16)] = 2;
    }
}

void AprsPageState::leavePositionName(int n) {
    QString name = text2_[size_t(n)];
    // The cut at the NUL comes first, so that blanks standing before it are at the end and are
    // removed too: "Home", two blanks, a NUL and leftovers become "Home".
    if (const qsizetype nul = name.indexOf(QChar(u'\0')); nul >= 0) name.truncate(nul);
    while (name.endsWith(u' '))
        name.chop(1);
    storeText(record().FixPositionName[size_t(n)], name);
}

void AprsPageState::leaveAltitude() {
    altitude_ = AprsAltitudeLeaveText(altitude_, combo1(37));
}

bool AprsPageState::filterSwitch(int i) const {
    // A stored value other than 1 reads as off.
    return *filterBit(record(), i) == 1;
}

void AprsPageState::setFilterSwitch(int i, bool on) {
    *filterBit(record(), i) = on ? 1 : 0;
}

bool AprsPageState::filterShown() const {
    return program_.ExtendedFlags[9] != 0;
}

QString AprsPageState::filterCell(int row, int column) const {
    // Grid row 1 is entry 0. Row 0, the captions, must not be asked for, as the index would wrap
    // round.
    const APRS_Information_ANA_APRS& e = record().ANA_APRS[size_t(row - 1)];
    const bool hasCall = !e.ID.text().isEmpty();
    switch (column) {
    case 0:
        return QString::number(row);
    case 1:
        return hasCall && e.RecAllow != 0 ? u"On"_s : u"Off"_s;
    case 2:
        return e.ID.text();
    default:
        // Without a call sign the stored SSID is ignored and 16, the value for none, is shown.
        return AprsSsidText(hasCall ? e.SSID : 16);
    }
}

bool AprsPageState::canEditFilterCell(int row, int column) const {
    // The row is checked first, because the last line uses it as an index into the record.
    if (row < 1 || row > FilterRows) return false;
    if (column == 2) return true;
    return (column == 1 || column == 3) && !record().ANA_APRS[size_t(row - 1)].ID.text().isEmpty();
}

void AprsPageState::setFilterAllow(int row, int allowRow) {
    // The rows of AprsAllowItems() are "Off" and "On", so the row is itself the stored flag.
    record().ANA_APRS[size_t(row - 1)].RecAllow = int16_t(allowRow);
}

void AprsPageState::setFilterCall(int row, const QString& text) {
    APRS_Information_ANA_APRS& e = record().ANA_APRS[size_t(row - 1)];
    e.ID = text;
    // The field is read back, so what it kept decides and not the text passed in. A new call sign
    // leaves the allow flag as it was; it does not switch the entry on.
    if (e.ID.text().isEmpty()) {
        e.RecAllow = 0;
        e.SSID = 16;
    }
}

void AprsPageState::setFilterSsid(int row, int ssidRow) {
    // Row and SSID are the same number, 0 to 15, with 16 for "Off".
    record().ANA_APRS[size_t(row - 1)].SSID = int16_t(ssidRow);
}

} // namespace hrx

/*
 * Turns the alarm record into list positions, texts and flags, applies the rules that tie the
 * controls together, and packs the result back into a record. The constructor fills the item
 * lists, then derives positions from the stored values, then runs the rules, since each step reads
 * what the one before it set up. Later choices go through choose(), which sets a position and
 * calls applyRules() for that list. The FieldLists table drives both reading and storing of the
 * plain fields, so the two directions share one offset. The codeplug itself stays unchanged until
 * ok() has accepted the NXDN ID.
 */
#include "alarmeditor.h"

#include "fivetonecodes.h"

#include "core/lists/lookups.h"
#include "core/records/codeplug.h"
#include "core/services/convert.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

using Ed = AlarmEditor;

QStringList keyTexts(std::initializer_list<int> keys) {
    QStringList texts;
    for (const int key : keys)
        texts << OtherText(key);
    return texts;
}

// Both ends are included, so the item at position p reads first + p: numberTexts(1, 255) puts "1"
// at position 0 and "255" at position 254.
QStringList numberTexts(int first, int last, const QString& unit = {}) {
    QStringList items;
    for (int v = first; v <= last; ++v)
        items << QString::number(v) + unit;
    return items;
}

// A list that shows and stores a field of the record: position = value - offset.
struct FieldList {
    int list;
    int offset;
    int (*get)(const alert_Information&);
    void (*set)(alert_Information&, int);
};

// Builds one table row from a field name, so the getter and setter cannot name different fields.
// The lambdas capture nothing and therefore convert to the plain function pointers of FieldList;
// the setter casts the int to the field's own type.
#define HRX_ALARM_FIELD(list, offset, field)                                                       \
    FieldList {                                                                                    \
        list, offset, [](const alert_Information& a) -> int { return a.field; },                   \
            [](alert_Information& a, int v) { a.field = decltype(a.field)(v); }                    \
    }

// ToneId, the two channel lists and ManDownDelay are absent because their positions are not a
// fixed offset from a field of this record; the constructor and store() or ok() handle them
// separately. Another plain list needs a row here and its items in the constructor.
const FieldList FieldLists[] = {
    HRX_ALARM_FIELD(Ed::AnaKind, 0, AnaKind),
    HRX_ALARM_FIELD(Ed::ToneType, 0, ToneType),
    HRX_ALARM_FIELD(Ed::AnaTimes, 1, Time),
    HRX_ALARM_FIELD(Ed::AnaTxTime, 1, Tx_Time),
    HRX_ALARM_FIELD(Ed::AnaRxTime, 1, Rx_Time),
    HRX_ALARM_FIELD(Ed::AnaMode, 0, Set1),
    HRX_ALARM_FIELD(Ed::AnaCycle, 0, Cycle),
    HRX_ALARM_FIELD(Ed::AnaSignalType, 0, AlarmExByte1),
    HRX_ALARM_FIELD(Ed::CallKind, 0, AlarmExByte2),
    HRX_ALARM_FIELD(Ed::DigiKind, 0, DigiKind),
    HRX_ALARM_FIELD(Ed::Ring, 0, alert_Information_contact.Ring),
    HRX_ALARM_FIELD(Ed::CallType, 0, alert_Information_contact.Call_Type),
    HRX_ALARM_FIELD(Ed::DigiTimes, 1, Digi_Time),
    HRX_ALARM_FIELD(Ed::DigiTxTime, 1, Digi_Tx_Time),
    HRX_ALARM_FIELD(Ed::DigiRxTime, 1, Digi_Rx_Time),
    HRX_ALARM_FIELD(Ed::DigiMode, 0, Digi_Set),
    HRX_ALARM_FIELD(Ed::DigiCycle, 0, Digi_Cycle),
    HRX_ALARM_FIELD(Ed::NxdnSignalType, 0, AlarmExByte3),
    HRX_ALARM_FIELD(Ed::NxdnIdType, 0, AlarmExByte4),
    HRX_ALARM_FIELD(Ed::AloneTime, 0, AloneTime),
    HRX_ALARM_FIELD(Ed::AloneProTime, 0, AloneProTime),
    HRX_ALARM_FIELD(Ed::AloneAck, 0, AloneAck),
};

#undef HRX_ALARM_FIELD

QStringList channelTexts(const QList<ChannelChoice>& channels) {
    QStringList texts;
    for (const ChannelChoice& c : channels)
        texts << c.text;
    return texts;
}

// The channel item that matches the stored row by number and name; the first item when
// none does, none in an empty list.
int channelPosition(const Codeplug& cp, const QList<ChannelChoice>& channels, int row) {
    // The stored row counts from 0 while the value of a choice counts from 1, so row 4 matches the
    // choice with value 5. Comparing the name as well rejects a choice whose number fits but whose
    // text differs.
    const QString name = GetChannelName(cp, row);
    for (int i = 0; i < channels.size(); ++i)
        if (channels[i].value == row + 1 && channels[i].text == name) return i;
    return channels.isEmpty() ? -1 : 0;
}

int channelRow(const QList<ChannelChoice>& channels, int position) {
    // The way back from channelPosition(): a choice with value 5 gives row 4. A position outside
    // the list, such as the -1 of an empty list, gives row 0.
    return (position >= 0 && position < channels.size() ? channels[position].value : 1) - 1;
}

// Upper-case hexadecimal, filled with "0" on the left to `width` digits; a longer value is
// shown in full.
QString hexText(int32_t value, int width) {
    // The unsigned cast keeps a minus sign out of the text: -1 becomes "FFFFFFFF". With width 3,
    // the value 31 becomes "01F".
    return QString::number(uint32_t(value), 16).toUpper().rightJustified(width, u'0');
}

} // namespace

QString AlarmEditor::NxdnIdText(int position) {
    // The first and last items are language texts; between them the position is the ID itself, so
    // position 7 reads "7". typeNxdnId() relies on this.
    if (position == 0) return OtherText(30095);
    if (position == NxdnIdCount - 1) return OtherText(30096);
    return QString::number(position);
}

AlarmEditor::AlarmEditor(Codeplug& cp) : cp_(cp), edit_(cp.CodeplugSettings.alert_Information) {
    const QStringList times = numberTexts(1, 255);
    const QStringList modes = keyTexts({2634, 2635});
    // The extra first item shifts the numbers by one, so position 7 reads "7" and the cycle fields
    // need no offset, unlike the times lists, where position 7 reads "8".
    const QStringList cycles = QStringList{OtherText(2636)} + times;
    items_[AnaKind] = keyTexts({2630, 2631, 2632, 2633});
    items_[ToneType] = QStringList{OtherText(2436), u"DTMF"_s, u"5Tone"_s, u"KTC1200"_s};
    items_[AnaTimes] = items_[AnaTxTime] = items_[AnaRxTime] = times;
    items_[AnaMode] = modes;
    // The choices are kept beside their item texts because store() needs their values to get a
    // row. Both lists must stay in the same order, as one position indexes both.
    anaChannels_ = FillChannelList(cp, 0, QString(), 0);
    items_[AnaChannel] = channelTexts(anaChannels_);
    items_[AnaCycle] = cycles;
    items_[AnaSignalType] = QStringList{OtherText(30081), u"DTMF"_s, u"5TONE"_s, u"MDC1200"_s};
    items_[CallKind] = keyTexts({23050, 23051, 23052});
    items_[DigiKind] = keyTexts({2630, 2631, 30234, 30235});
    digiChannels_ = FillChannelList(cp, 1, QString(), 0);
    items_[DigiChannel] = channelTexts(digiChannels_);
    items_[Ring] = keyTexts({20553, 20554, 20555, 20556});
    items_[CallType] = keyTexts({20550, 20551, 20552});
    items_[DigiTimes] = items_[DigiTxTime] = items_[DigiRxTime] = times;
    items_[DigiMode] = modes;
    items_[DigiCycle] = cycles;
    items_[NxdnSignalType] = QStringList{OtherText(30081), u"NXDN"_s};
    items_[NxdnIdType] = keyTexts({30093, 30094});
    items_[AloneTime] = numberTexts(1, 256, OtherText(30230));
    items_[AloneProTime] = numberTexts(1, 256, OtherText(30231));
    items_[AloneAck] = keyTexts({30232, 30233});
    items_[ManDownDelay] = numberTexts(0, 255);
    // The rules below only set the controls they govern, so the others keep this value.
    enabled_.fill(true);

    const alert_Information& a = edit_;
    for (const FieldList& f : FieldLists) {
        // A value with no matching item falls back to the first one, and OK then stores that
        // item's value. A Time of 0, for example, gives position -1, shows as "1" and is stored as
        // 1.
        const int p = f.get(a) - f.offset;
        position_[size_t(f.list)] = p >= 0 && p < items(f.list).size() ? p : 0;
    }
    position_[AnaChannel] = channelPosition(cp, anaChannels_, a.AnaChan);
    position_[DigiChannel] = channelPosition(cp, digiChannels_, a.DigiChan);
    position_[ManDownDelay] = cp.CodeplugSettings.option.ManDownWait;
    // Runs after the positions are known because the rules read them and may change them, as
    // CallType does with Ring. ToneType must be among these lists, since its rule is what fills
    // the ToneId items.
    for (const int list :
         {int(ToneType), int(AnaKind), int(AnaMode), int(CallKind), int(CallType), int(DigiMode)})
        applyRules(list);

    texts_[0] = QString::number(a.alert_Information_contact.Code);
    texts_[1] = a.alert_Information_contact.Name.text();
    texts_[2] = a.alert_Information_contact.City.text();
    texts_[3] = a.SMS_Str.text();
    texts_[4] = a.D_Stun_Str.text();
    texts_[5] = a.D_Kill_Str.text();
    texts_[6] = a.D_Awake_Str.text();
    hexId_[0] = hexText(a.AlarmExLong1, HexIdLength(0));
    hexId_[1] = hexText(a.AlarmExLong2, HexIdLength(1));
    manDown_ = FlagToBool(cp.CodeplugSettings.option.FailAlarm);
    receiveAlarm_ = FlagToBool(a.DigiAlarmRevEn);
    // A stored ID outside the list shows as the first item, so the dialog opens with an ID that
    // ok() accepts.
    nxdnId_ = a.AlarmExLong3 >= 0 && a.AlarmExLong3 < NxdnIdCount ? int(a.AlarmExLong3) : 0;
}

void AlarmEditor::choose(int list, int position) {
    // A position of -1 is refused here, so it arises only where the lists are filled, when a list
    // has no items.
    if (list < 0 || list >= ListCount || position < 0 || position >= items(list).size()) return;
    position_[size_t(list)] = position;
    applyRules(list);
}

// Lists the 1-based numbers of the filled entries only, so a position is not an entry number. With
// entries 1 and 4 filled, the items are "1" and "4", and a Tone_ID of 3 is looked up as "4" and
// found at position 1. The other tone types leave the list empty.
void AlarmEditor::fillToneIds() {
    QStringList ids;
    const CodeplugSettings& s = cp_.CodeplugSettings;
    if (position_[ToneType] == DtmfTone) {
        for (int n = 1; n <= int(s.DTMFData.DTMFEncInfo.size()); ++n)
            if (s.DTMFData.DTMFEncInfo[size_t(n - 1)].Length > 0) ids << QString::number(n);
    } else if (position_[ToneType] == FiveTone) {
        for (int n = 1; n <= int(s.Tone5Data.Tone5Info.size()); ++n)
            if (s.Tone5Data.Tone5Info[size_t(n - 1)].Valid > 0) ids << QString::number(n);
    }
    items_[ToneId] = ids;
    // The lookup uses the Tone_ID in the copy, which changes only in store(). Switching the tone
    // type therefore drops an unsaved choice in this list and starts again from the stored number.
    const int listed = int(ids.indexOf(QString::number(edit_.Tone_ID + 1)));
    position_[ToneId] = ids.isEmpty() ? -1 : std::max(listed, 0);
}

// AnaTimes is enabled for the first alarm kind alone, the tone type and the transmit and receive
// times for the others. ToneId depends on both the kind and the tone type, so applyRules() calls
// this for a change of either.
void AlarmEditor::applyKindRule() {
    const bool first = position_[AnaKind] == 0;
    enabled_[AnaTimes] = first;
    enabled_[ToneType] = enabled_[AnaTxTime] = enabled_[AnaRxTime] = !first;
    // KTC1200 calls no encode entry, whatever the alarm kind.
    enabled_[ToneId] = !first && position_[ToneType] != KtcTone;
}

void AlarmEditor::applyRules(int list) {
    switch (list) {
    case AnaKind:
        applyKindRule();
        break;
    case ToneType:
        fillToneIds();
        ktcEnabled_ = position_[ToneType] == KtcTone;
        applyKindRule();
        break;
    case AnaMode:
        enabled_[AnaChannel] = position_[AnaMode] == 0;
        break;
    case DigiMode:
        enabled_[DigiChannel] = position_[DigiMode] == 0;
        break;
    case CallKind:
        // At most one ID box is enabled: call kind 0 opens the private ID (index 1), kind 1 the
        // group ID (index 0), and kind 2 neither.
        hexIdEnabled_[1] = position_[CallKind] == 0;
        hexIdEnabled_[0] = position_[CallKind] == 1;
        break;
    case CallType:
        enabled_[Ring] = position_[CallType] == 0;
        // The ring choice applies to the first call type only. Resetting it here makes store()
        // write 0 for the others, and going back to the first type does not restore the earlier
        // choice.
        if (position_[CallType] > 0) position_[Ring] = 0;
        break;
    default:
        break;
    }
}

void AlarmEditor::leaveHexId(int k) {
    QString& t = hexId_[size_t(k)];
    // "12" becomes "0012" for the private ID and "012" for the group ID. rightJustified() does not
    // cut a longer text, so the limit below checks the size itself.
    t = t.rightJustified(HexIdLength(k), u'0');
    if (k == 1 && t.size() == 4 && t.toUInt(nullptr, 16) > 0xDEEE) t = u"DEEE"_s;
}

void AlarmEditor::chooseNxdnId(int position) {
    // A position outside the list becomes -1, which makes ok() refuse until an item is chosen or
    // typed.
    nxdnId_ = position >= 0 && position < NxdnIdCount ? position : -1;
}

void AlarmEditor::typeNxdnId(const QString& text) {
    bool numeric = false;
    const int n = text.toInt(&numeric);
    // Converting the number back and comparing it accepts only the exact item text: "7" selects
    // position 7, while "007" and "+7" select nothing. The range leaves out 0 and the last
    // position, whose items are words.
    if (numeric && n >= 1 && n < NxdnIdCount - 1 && QString::number(n) == text)
        nxdnId_ = n;
    else if (text == NxdnIdText(0))
        nxdnId_ = 0;
    else if (text == NxdnIdText(NxdnIdCount - 1))
        nxdnId_ = NxdnIdCount - 1;
    else
        nxdnId_ = -1;
}

bool AlarmEditor::ok() {
    // Checked before store(), so a refusal leaves both the copy and the codeplug unchanged, and -1
    // never reaches AlarmExLong3.
    if (nxdnId_ < 0) {
        Report(OtherText(2637));
        return false;
    }
    store();
    // The whole record is replaced, so fields without a control return with the values copied at
    // opening. The man-down switch and delay belong to the optional settings and are written
    // separately below.
    cp_.CodeplugSettings.alert_Information = edit_;
    cp_.CodeplugSettings.option.FailAlarm = BoolToFlag(manDown_);
    cp_.CodeplugSettings.option.ManDownWait = uint8_t(std::max(position_[ManDownDelay], 0));
    return true;
}

void AlarmEditor::store() {
    alert_Information& a = edit_;
    // Adds back the offset the constructor subtracted: position 0 of AnaTimes stores 1.
    for (const FieldList& f : FieldLists)
        f.set(a, std::max(position_[size_t(f.list)], 0) + f.offset);
    // The item text, not the position, carries the entry number: "4" is stored as 3. value() gives
    // an empty text for the position -1 of an empty list instead of reading out of range.
    a.Tone_ID = int16_t(ValOrDefault(items(ToneId).value(position_[ToneId]), 1) - 1);
    a.AnaChan = int16_t(channelRow(anaChannels_, position_[AnaChannel]));
    a.DigiChan = int16_t(channelRow(digiChannels_, position_[DigiChannel]));
    Contacts& c = a.alert_Information_contact;
    c.Code = ValOrDefault(texts_[0], 0);
    // Each text is cut to the size of its field before it is written.
    SetFixedText(c.Name, CutNull(texts_[1]).left(c.Name.Size));
    SetFixedText(c.City, CutNull(texts_[2]).left(c.City.Size));
    SetFixedText(a.SMS_Str, CutNull(texts_[3]).left(a.SMS_Str.Size));
    SetFixedText(a.D_Stun_Str, CutNull(texts_[4]).left(a.D_Stun_Str.Size));
    SetFixedText(a.D_Kill_Str, CutNull(texts_[5]).left(a.D_Kill_Str.Size));
    SetFixedText(a.D_Awake_Str, CutNull(texts_[6]).left(a.D_Awake_Str.Size));
    a.AlarmExLong1 = int32_t(hexId_[0].toUInt(nullptr, 16));
    a.AlarmExLong2 = int32_t(hexId_[1].toUInt(nullptr, 16));
    a.DigiAlarmRevEn = BoolToFlag(receiveAlarm_);
    a.AlarmExLong3 = nxdnId_;
}

} // namespace hrx

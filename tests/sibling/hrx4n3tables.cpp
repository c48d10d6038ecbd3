/*
 * Builds the body of an HRX_4N3 or HRX_4N3Pro file at a chosen tag, together with a record of the
 * values written. The tables list the fields of a row in file order, with the first and, where
 * there is one, the last tag that carries them. One TableWriter appends row after row, so the
 * order of calls is the file layout. BuildHRX4N3Body writes from the header to the tone tips and
 * GPS part, then writeLater adds the rest. Named rows go into the Fixture on the way, and the
 * finished bytes at the end.
 */
#include "hrx4n3tables.h"

#include <algorithm>

namespace hrx::test::tables {

namespace {

// The decode tones: at most six bytes at every tag.
inline constexpr Field DecodeText[] = {{"UncodeTones", 6, Z}};
// Kept apart from the other option tables because its byte falls between OptionHead and
// OptionMiddle.
inline constexpr Field OptionWanderWait[] = {{"WanderEffectWait", 1, U, 1241}};

// The length does not simply grow with the tag, because Spare1245 exists at tag 1245 alone: the
// tail has 14 bytes at 1244, 18 at 1245, 14 again at 1246, and 18 at 1247, where Spare6 to Spare9
// come in.
inline constexpr Field ChannelTail[] = {
    {"Spare3", 1, U, 1233},         {"Spare4", 1, U, 1233},        {"Spare5_0", 1, U, 1233},
    {"Spare5_1", 1, U, 1233},       {"Spare5_2", 1, U, 1233},      {"Spare5_3", 1, U, 1233},
    {"Spare5_4", 1, U, 1233},       {"Spare5_5", 1, U, 1233},      {"Spare5_6", 1, U, 1233},
    {"Spare5_7", 1, U, 1233},       {"link_measure", 1, U, 1235},  {"simplex", 1, U, 1237},
    {"DigiAprsUpDate", 1, U, 1243}, {"DigiAprsUpNum", 1, U, 1243}, {"Spare1245", 4, U, 1245, 1245},
    {"Spare6", 1, U, 1247},         {"Spare7", 1, U, 1247},        {"Spare8", 1, U, 1247},
    {"Spare9", 1, U, 1247},         {"Spare10", 1, U, 1251},       {"Spare11", 1, U, 1251},
    {"Spare12", 1, U, 1251},        {"Spare13", 1, U, 1252},       {"Spare14", 1, U, 1255},
    {"Spare15", 1, U, 1255}};
inline constexpr Field ProChannelTail[] = {{"Spare16", 1, U, 1259}, {"Spare17", 1, U, 1259}};

inline constexpr Field ShortNameRadioId[] = {{"Code", 3, U}, {"Name", 16, Z}};
inline constexpr Field ZoneSpare[] = {{"Spare1", 1, U, 1256}};
// Differs from ZoneSpare in its first tag, 1258 against 1256, and in its place: this byte is
// written after the whole zone list, not inside each entry.
inline constexpr Field ProZoneSpare[] = {{"Spare1", 1, U, 1258}};

inline constexpr Field HrxBandLimits[] = {{"BandLimit0", 4, U, 1240},
                                          {"BandLimit1", 4, U, 1240},
                                          {"BandLimit2", 4, U, 1240},
                                          {"BandLimit3", 4, U, 1240}};
// The option fields of later tags. Tags 1235 to 1237 carry the speaker gain as three bytes
// b, c and d (b + 2c + 8d) where later tags carry BhtSpkGain, ChanNumDisKind and
// MenuDisWorkContact.
inline constexpr Field OptionTail[] = {
    {"BlueToothOn", 1, U, 1232},    {"MicInBlueTooth", 1, U, 1233},
    {"SpkInBlueTooth", 1, U, 1233}, {"WtRecordNote", 1, U, 1234},
    {"MeasurePeriod", 1, U, 1234},  {"BhtMicGain", 1, U, 1235},
    {"GainB", 1, U, 1235, 1237},    {"BhtSpkGain", 1, U, 1238},
    {"GainC", 1, U, 1235, 1237},    {"ChanNumDisKind", 1, U, 1238},
    {"GainD", 1, U, 1235, 1237},    {"MenuDisWorkContact", 1, U, 1238},
    {"WanderPerod", 1, U, 1236},    {"Ext_Opt1", 1, U, 1239}};
inline constexpr Field ShortCode[] = {{"Code", 3, Z}, {"Value", 1, U}, {"Name", 16, Z}};
// The two Code rows have adjoining tag ranges, so an entry gets exactly one of them: 25 bytes up
// to tag 1234, 26 from 1235.
inline constexpr Field LongCode[] = {{"Code", 6, Z, Always, 1234},
                                     {"Code", 7, Z, 1235},
                                     {"Value1", 1, U},
                                     {"Value2", 1, U},
                                     {"Value3", 1, U},
                                     {"Name", 16, Z}};
// Starts at tag 1242, and older tags get nothing from it. Skipped holds three bytes at tag 1246
// only, so the block is 8 bytes at 1245, 11 at 1246 and 24 at 1247. The numbers in the Spare names
// do not give offsets; the order of the rows does.
inline constexpr Field OptionalEx[] = {
    {"BookOwnId", 1, U, 1242},        {"StartChUse", 1, U, 1242},    {"StartZone1", 1, U, 1242},
    {"StartZone2", 1, U, 1242},       {"StartCurChan1", 1, U, 1242}, {"StartCurChan2", 1, U, 1242},
    {"LastHeardChanSet", 1, U, 1243}, {"RxDimWait", 1, U, 1244},     {"Skipped", 3, U, 1246, 1246},
    {"Spare1", 1, U, 1247},           {"Spare2", 1, U, 1247},        {"Spare3", 1, U, 1247},
    {"Spare4", 1, U, 1247},           {"Spare5", 1, U, 1247},        {"CurRoamZone", 1, U, 1247},
    {"TimeRoamOn", 1, U, 1247},       {"BsModeCheck", 1, U, 1247},   {"OutRepNote", 1, U, 1247},
    {"Spare6", 1, U, 1247},           {"TimeBsCheck", 1, U, 1247},   {"BsCheckTimes", 1, U, 1247},
    {"FixRomanStartOp", 1, U, 1247},  {"Spare7", 1, U, 1247},        {"Spare8", 1, U, 1247},
    {"Spare9", 1, U, 1247},           {"Spare10", 1, U, 1248},       {"Spare11", 1, U, 1249},
    {"Spare12", 1, U, 1249},          {"Spare13", 1, U, 1249},       {"Spare14", 1, U, 1250},
    {"Spare15", 1, U, 1251},          {"Spare16", 1, U, 1253},       {"Spare17", 1, U, 1253},
    {"Spare18", 1, U, 1253},          {"Spare19", 1, U, 1253}};
// Grows from 1 byte at tag 1254 to 4 at 1256, while the Pro table starts with 13 at 1254 and
// reaches 20 at 1261.
inline constexpr Field OptionalExEnd[] = {{"Spare20", 1, U, 1254},
                                          {"Spare21", 1, U, 1256},
                                          {"Spare22", 1, U, 1256},
                                          {"Spare23", 1, U, 1256}};
// HRX_4N3Pro files: groups a to e in place of the last two.
inline constexpr Field ProOptionalExEnd[] = {{"GroupA", 13, T, 1254},
                                             {"GroupB", 2, U, 1256},
                                             {"GroupC", 1, U, 1258},
                                             {"GroupD", 1, U, 1260},
                                             {"GroupE", 3, U, 1261}};
// The extension settings: 33 bytes in this order.
inline constexpr Field ExtSettings[] = {
    {"Spare1", 1, U},       {"Spare2", 1, U},       {"Spare12", 1, U},      {"Spare3", 1, U},
    {"Spare4", 1, U},       {"Spare5", 1, U},       {"Spare6", 1, U},       {"Spare7", 1, U},
    {"Spare8", 1, U},       {"Spare9", 1, U},       {"Spare10", 1, U},      {"Spare11", 1, U},
    {"Spare14", 1, U},      {"Spare15", 1, U},      {"Spare13", 3, U},      {"ChannelSlot0", 2, W},
    {"ChannelSlot1", 2, W}, {"ChannelSlot2", 2, W}, {"ChannelSlot3", 2, W}, {"ChannelSlot4", 2, W},
    {"ChannelSlot5", 2, W}, {"ChannelSlot6", 2, W}, {"ChannelSlot7", 2, W}};
// The APRS settings after the beacon text: the two bytes the other families keep with the
// roaming channels, then the digital ones.
inline constexpr Field AprsPower[] = {{"AprsTxPower", 1, U}, {"AprsPrewave", 1, U}};
// Has no tag bounds of its own, so it is always 79 bytes; the caller decides from which tag it is
// written.
inline constexpr Field AprsRest[] = {
    {"AprsUpKind", 1, U},    {"DigiAprsUpDate", 1, U}, {"DigiUpNum", 1, U},
    {"DigiUpAttr", 1, U},    {"DigiUpId", 3, U},       {"DigiUpChan0", 2, W},
    {"DigiUpChan1", 2, W},   {"DigiUpChan2", 2, W},    {"DigiUpChan3", 2, W},
    {"DigiUpChan4", 2, W},   {"DigiUpChan5", 2, W},    {"DigiUpChan6", 2, W},
    {"DigiUpChan7", 2, W},   {"AprsRoamSet", 1, U},    {"DigiAprsSlot0", 1, U},
    {"DigiAprsSlot1", 1, U}, {"DigiAprsSlot2", 1, U},  {"DigiAprsSlot3", 1, U},
    {"DigiAprsSlot4", 1, U}, {"DigiAprsSlot5", 1, U},  {"DigiAprsSlot6", 1, U},
    {"DigiAprsSlot7", 1, U}, {"AprsBsEnWait", 1, U},   {"Spare1", 1, U},
    {"Spare2", 4, U},        {"Spare3", 1, U},         {"Spare4_0", 4, U},
    {"Spare4_1", 4, U},      {"Spare4_2", 4, U},       {"Spare4_3", 4, U},
    {"Spare4_4", 4, U},      {"Spare4_5", 4, U},       {"Spare4_6", 4, U},
    {"Spare4_7", 4, U},      {"Spare5_0", 1, U},       {"Spare5_1", 1, U},
    {"Spare5_2", 1, U},      {"Spare5_3", 1, U},       {"Spare5_4", 1, U},
    {"Spare5_5", 1, U},      {"Spare5_6", 1, U},       {"Spare5_7", 1, U}};
// One row of eight bytes, written seven times for a block of 56 bytes.
inline constexpr Field SevenRowsRow[] = {{"Col1", 1, U}, {"Col2", 1, U}, {"Col3", 1, U},
                                         {"Col4", 1, U}, {"Col5", 1, U}, {"Col6", 1, U},
                                         {"Col7", 1, U}, {"Col8", 1, U}};
// The HRX_4N3Pro APRS extension (its receive list and the two further bytes follow).
inline constexpr Field ProAprsExtension[] = {
    {"Byte", 1, U},  {"Text", 36, Z}, {"Long", 4, U},  {"Byte0", 1, U}, {"Byte1", 1, U},
    {"Byte2", 1, U}, {"Byte3", 1, U}, {"Byte4", 1, U}, {"Byte5", 1, U}, {"Byte6", 1, U},
    {"Byte7", 1, U}, {"Byte8", 1, U}, {"Byte9", 1, U}};
inline constexpr Field ProAprsEntry[] = {{"Integer", 1, U}, {"Text", 6, T}};
inline constexpr Field ProAprsEntrySecond[] = {{"Integer2", 1, U}};
inline constexpr Field ProAprsFurther[] = {{"Further1", 1, U, 1256}, {"Further2", 1, U, 1257}};
inline constexpr Field RoamingChannel[] = {
    {"RX_Freq", 4, U}, {"TX_Freq", 4, U}, {"CC", 1, U}, {"Slot", 1, U}, {"WCName", 16, Z}};
inline constexpr Field HrxKey32[] = {{"EMG_Key", 64, T}, {"key_id", 1, U}, {"aes_key_num", 1, U}};
inline constexpr Field ProEndEntry[] = {{"First", 1, U},    {"Second", 1, U},   {"Integer0", 1, U},
                                        {"Integer1", 1, U}, {"Integer2", 1, U}, {"Integer3", 1, U},
                                        {"Integer4", 1, U}, {"Integer5", 1, U}, {"Integer6", 1, U},
                                        {"Integer7", 1, U}, {"Long", 2, U}};

template <class Fn> void hrxTimes(int n, Fn fn) {
    for (int i = 0; i < n; ++i)
        fn();
}

// Writes everything after the tone tips and GPS part. A row whose fields all start at a later tag
// adds no bytes, so rows with bounds in their tables are written unconditionally, while lists,
// repeated blocks and tables without bounds need the tag checks here. The kept and unkept text
// blocks stand between fixed neighbours, and moving one shifts all that follows.
void writeLater(TableWriter& w, Fixture& f, const Shape& s, bool pro, GainBytes gain) {
    const int tag = w.tag();
    UnkeptTexts(w, s);
    w.row(HrxBandLimits);
    KeptTexts(w);
    // The three gains replace the table's own values by name. They matter only at tags 1235 to
    // 1237; from 1238 their places belong to BhtSpkGain, ChanNumDisKind and MenuDisWorkContact.
    // With b, c and d all 1 the gain is 1 + 2 + 8 = 11.
    f.rows["option tail"] =
        w.row(OptionTail, {{"GainB", gain.b}, {"GainC", gain.c}, {"GainD", gain.d}});
    UnkeptTexts(w, s);
    if (tag >= 1233) {
        w.list(1, Indexes(s, "short codes", 4, 249), 1, [&](int) { w.row(ShortCode); });
        w.list(1, Indexes(s, "long codes", 5, 249), 1, [&](int) { w.row(LongCode); });
    }
    KeptTexts(w);
    // The object of a member call is evaluated before its arguments, so OptionalEx is written
    // ahead of the end table. The Table conversions give both branches one type that keeps the
    // length; the bare arrays differ in size and would decay to pointers.
    f.rows["extended options"] =
        w.row(OptionalEx).merge(w.row(pro ? Table(ProOptionalExEnd) : Table(OptionalExEnd)));
    if (tag >= 1243) w.row(ExtSettings);
    if (tag >= 1247) {
        f.rows["APRS"] = w.row(AprsHead);
        f.rows["roaming"] = w.row(AprsPower);
        f.rows["APRS digital"] = w.row(AprsRest);
    }
    UnkeptTexts(w, s);
    // The Pro entries are split over two passes: 32 rows of 7 bytes, then one second value for
    // each. Counting from the first entry, entry 1 starts at byte 7 but its second value is at 224
    // + 1 = 225. Joining the loops would change the layout.
    if (pro && tag >= 1254) {
        w.row(ProAprsExtension);
        hrxTimes(32, [&] { w.row(ProAprsEntry); });
        hrxTimes(32, [&] { w.row(ProAprsEntrySecond); });
        w.row(ProAprsFurther);
        if (tag >= 1261) hrxTimes(7, [&] { w.row(SevenRowsRow); });
    }
    // The same seven rows as in the Pro branch, but from tag 1256 here and 1261 there.
    if (!pro && tag >= 1256) hrxTimes(7, [&] { w.row(SevenRowsRow); });
    KeptTexts(w);
    if (tag >= 1247) {
        // Every channel is written, but all share one key in the fixture, so at most one of their
        // rows is recorded there. The zones below work the same way.
        w.list(2, Indexes(s, "roaming channels", 14, 249), 2,
               [&](int) { f.rows.emplace("roaming channel", w.row(RoamingChannel)); });
        w.list(2, Indexes(s, "roaming zones", 15, 63), 2, [&](int) {
            Values v = w.row(RoamingZoneName);
            // This count goes into RomaCH_Count and also drives the loop below, one byte per
            // member. The two must agree, or a reader would take the next zone's bytes for
            // members.
            const int count = MemberCount(s, "roaming zone members", 64);
            v.merge(w.row(RoamingZoneCount, {{"RomaCH_Count", count}}));
            for (int k = 0; k < count; ++k)
                w.number(RoamingZoneMember(k), 1);
            f.rows.emplace("roaming zone", v);
        });
    }
    UnkeptTexts(w, s);
    // These closing tables have a fixed number of entries and no count in front, so all are
    // written whatever the shape asks for: 255 rows of 66 bytes here, then 32 rows of 12 for Pro.
    if (tag >= 1251) hrxTimes(255, [&] { w.row(HrxKey32); });
    if (pro && tag >= 1258) hrxTimes(32, [&] { w.row(ProEndEntry); });
    // Each entry's first byte is isshowdata in these bodies.
    if (tag >= (pro ? 1259 : 1255)) hrxTimes(255, [&] { w.row(Arc4Key); });
}

} // namespace

// The tag picks the fields, pro picks the family's tables and model name, and the shape sets how
// the lists are filled. The gain reaches only the option tail.
Fixture BuildHRX4N3Body(bool pro, int tag, const Shape& s, GainBytes gain) {
    TableWriter w(tag);
    w.setSmallNumbers(s.smallNumbers);
    Fixture f;
    f.tag = tag;
    f.rows["header"] = w.row(Header, Values{{"Band", 3}}
                                         .setText("Model", pro ? "K4N3TR2" : "K4N3TR")
                                         .setText("Version", "V101"));
    WriteSignalling(w, f, s, DecodeText, {}, false);
    // The chained merges write head, wander wait and middle in that order and record them as a
    // single row.
    f.rows["option"] = w.row(OptionHead).merge(w.row(OptionWanderWait)).merge(w.row(OptionMiddle));
    f.rows["alert"] = w.row(Alert);
    WriteOneTouch(w, f, s);
    if (pro)
        WriteChannels(w, f, s, {{ChannelTail}, {ProChannelTail}});
    else
        WriteChannels(w, f, s, {{ChannelTail}});
    WriteRadioIds(w, f, s, ShortNameRadioId);
    // The returned indexes are needed for Pro, whose spare bytes follow the list. Scanning 0 to
    // 255 makes their order independent of the order of the entries: zones 5 and 2 give the byte
    // for 2 first. Before tag 1258 the rows are empty.
    const std::vector<int> zones = WriteZones(w, f, s, pro ? Table{} : Table(ZoneSpare));
    // HRX_4N3Pro files keep each zone's spare byte after the entries, in ascending index.
    if (pro)
        for (int z = 0; z < 256; ++z)
            if (std::find(zones.begin(), zones.end(), z) != zones.end()) w.row(ProZoneSpare);
    WriteScans(w, f, s, {}, 50);
    WriteUnits(w, f, s);
    WriteContacts(w, f, s, true);
    WriteRxContacts(w, f, s, 3, HRX4N3RxCapacity);
    // Friends exist from tag 1234; below that the small lists follow the receive contacts
    // directly.
    if (tag >= 1234) WriteFriends(w, f, s, HRX4N3RxCapacity);
    WriteSmallLists(w, f, s);
    WriteToneTipsAndGps(w, f, false);
    writeLater(w, f, s, pro, gain);
    f.body = w.bytes();
    return f;
}

} // namespace hrx::test::tables

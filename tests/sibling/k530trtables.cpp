/*
 * Writes whole K530TR and K512TRII bodies from field tables, for tests that parse the bytes and
 * compare the result with what was written. A table lists fields in byte order with their width,
 * kind and, where needed, the tag range that holds them. BuildK530TRBody makes one pass with a
 * single TableWriter, so the order of its calls is the layout of the body. Values a test checks
 * later are also put in the Fixture under a section name. Sections whose presence or length
 * depends on the tag as a whole are gated by conditions in the code, not in the tables.
 */
#include "k530trtables.h"

#include <algorithm>

namespace hrx::test::tables {

namespace {

// The fourth value is the first tag that holds the field, and a fifth, as in K530Key32, is the
// last. The two families differ by one step here: at tag 1294 a K530TR body has both fields, a
// K512TRII body just the first.
inline constexpr Field K530TRDecodeTail[] = {{"R5toneDecUnits", 1, U, 1283},
                                             {"R5toneDecAnyId", 1, U, 1294}};
inline constexpr Field K512TRIIDecodeTail[] = {{"R5toneDecUnits", 1, U, 1283},
                                               {"R5toneDecAnyId", 1, U, 1295}};

// K530TR alone has these: 6 bytes more from tag 1302 (1+2+2+1) and another 4 from 1310 (1+1+2).
inline constexpr Field K530TRAlertTail[] = {{"Ext1302a", 1, U, 1302}, {"Ext1302b", 2, U, 1302},
                                            {"Ext1302c", 2, U, 1302}, {"Ext1302d", 1, U, 1302},
                                            {"Ext1310a", 1, U, 1310}, {"Ext1310b", 1, U, 1310},
                                            {"Ext1310c", 2, U, 1310}};

// The channel entry after the shared tail fields.
inline constexpr Field K530TRChannelExtras[] = {
    {"Ext1278", 1, U, 1278},  {"Ext1280", 1, U, 1280},  {"Ext1282a", 1, U, 1282},
    {"Ext1282b", 1, U, 1282}, {"Ext1288", 1, U, 1288},  {"Ext1289", 1, U, 1289},
    {"Ext1291", 1, U, 1291},  {"Ext1292", 1, U, 1292},  {"Ext1293", 1, U, 1293},
    {"Ext1297a", 1, U, 1297}, {"Ext1297b", 1, U, 1297}, {"Ext1299", 1, U, 1299},
    {"Ext1301a", 1, U, 1301}, {"Ext1301b", 1, U, 1301}, {"Ext1301c", 1, U, 1301},
    {"Ext1301d", 1, U, 1301}, {"Ext1302a", 1, U, 1302}, {"Ext1302b", 1, U, 1302},
    {"Ext1302c", 1, U, 1302}, {"Ext1302d", 1, U, 1302}, {"Ext1302e", 1, U, 1302},
    {"Ext1303a", 1, U, 1303}, {"Ext1303b", 1, U, 1303}, {"Ext1303c", 1, U, 1303},
    {"Ext1303d", 1, U, 1303}, {"Ext1303e", 1, U, 1303}, {"Ext1303f", 1, U, 1303},
    {"Ext1303g", 1, U, 1303}, {"Ext1303h", 1, U, 1303}, {"Ext1303i", 1, U, 1303},
    {"Ext1303j", 2, W, 1303}, {"Ext1303k", 1, U, 1303}, {"Ext1307", 1, U, 1307}};
// K512TRII entries: later steps from Ext1288 on, and no field after Ext1299.
inline constexpr Field K512TRIIChannelExtras[] = {
    {"Ext1278", 1, U, 1278},  {"Ext1280", 1, U, 1280},  {"Ext1282a", 1, U, 1282},
    {"Ext1282b", 1, U, 1282}, {"Ext1288", 1, U, 1289},  {"Ext1289", 1, U, 1291},
    {"Ext1291", 1, U, 1292},  {"Ext1292", 1, U, 1293},  {"Ext1293", 1, U, 1294},
    {"Ext1297a", 1, U, 1299}, {"Ext1297b", 1, U, 1299}, {"Ext1299", 1, U, 1303}};

// No tag is given, so the row itself would be written at any tag; BuildK530TRBody decides from
// which tag a zone has it.
inline constexpr Field ZoneHide[] = {{"hide", 1, U}};
inline constexpr Field ZoneRoamingCount[] = {{"count", 2, W}};
// K530TR only; K512TRII passes an empty Table in its place.
inline constexpr Field ScanHolds[] = {{"ScanDigiGroupHold", 1, U, 1306},
                                      {"ScanDigiPriHold", 1, U, 1306},
                                      {"ScanAnaHold", 1, U, 1306}};
// Written just before packed contacts in K530TR bodies. The tag limit sits in the table, so below
// 1321 the row adds no bytes and the caller needs no check of its own.
inline constexpr Field ContactsPrefix[] = {{"Prefix", 2, U, 1321}};
inline constexpr Field FmName[] = {{"Name", 16, Z, 1314}};

// The APRS settings after the shared ones.
inline constexpr Field K530TRAprsTailEnd[] = {{"AprsPassAll", 1, U, 1302},
                                              {"AprsExSet", 1, U, 1302}};
// After the two position tables.
inline constexpr Field K530TRAprsTexts[] = {
    {"AprsExText0", 16, Z, 1302}, {"AprsExText1", 16, Z, 1302}, {"AprsExText2", 16, Z, 1302},
    {"AprsExText3", 16, Z, 1302}, {"AprsExText4", 16, Z, 1302}, {"AprsExText5", 16, Z, 1302},
    {"AprsExText6", 16, Z, 1302}, {"AprsExText7", 16, Z, 1302}};
// K512TRII has these steps at other tags than K530TR: AprsPassAll starts at 1296 here and at 1302
// there. The eight AprsTxFreq1 fields come together at 1294 and add 32 bytes.
inline constexpr Field K512TRIIAprsTail[] = {
    {"GateAdd1", 36, T, 1285},           {"AprsDisTime", 1, U, 1286},
    {"AprsHighData", 4, U, 1286},        {"AprsRecFilter_bit_0", 1, U, 1288},
    {"AprsRecFilter_bit_1", 1, U, 1288}, {"AprsRecFilter_bit_2", 1, U, 1288},
    {"AprsRecFilter_bit_3", 1, U, 1288}, {"AprsRecFilter_bit_4", 1, U, 1288},
    {"AprsRecFilter_bit_5", 1, U, 1288}, {"AprsRecFilter_bit_6", 1, U, 1288},
    {"AprsRecFilter_bit_7", 1, U, 1288}, {"AprsRecFilter_bit_8", 1, U, 1288},
    {"AnaAprsTxWn", 1, U, 1289},         {"highunit", 1, U, 1291},
    {"AprsTxFreq1_0", 4, U, 1294},       {"AprsTxFreq1_1", 4, U, 1294},
    {"AprsTxFreq1_2", 4, U, 1294},       {"AprsTxFreq1_3", 4, U, 1294},
    {"AprsTxFreq1_4", 4, U, 1294},       {"AprsTxFreq1_5", 4, U, 1294},
    {"AprsTxFreq1_6", 4, U, 1294},       {"AprsTxFreq1_7", 4, U, 1294},
    {"AprsPassAll", 1, U, 1296},         {"AprsFurther", 1, U, 1300}};

// The extended options after the shared ones.
inline constexpr Field K530TROptionExTail[] = {{"ChanDisCtr", 1, U, 1288},
                                               {"AnaSqOnVoice", 1, U, 1288},
                                               {"DateDisFormat", 1, U, 1288},
                                               {"AnaMic", 1, U, 1288},
                                               {"ZoneBarsEn", 1, U, 1291},
                                               {"VcallRpheader", 1, U, 1298},
                                               {"RepMode", 1, U, 1299},
                                               {"RepCcLimit", 1, U, 1299},
                                               {"RepSlotPathA", 1, U, 1299},
                                               {"RepSlotPathB", 1, U, 1299},
                                               {"ToneDecPath", 1, U, 1299},
                                               {"DcsSte", 1, U, 1299},
                                               {"Drc", 1, U, 1299},
                                               {"DmrRasEn", 1, U, 1299},
                                               {"RxNr", 1, U, 1299},
                                               {"TxNr", 1, U, 1299},
                                               {"NightMode", 1, U, 1300},
                                               {"CurWxChan", 1, U, 1302},
                                               {"AmChanVfo", 1, U, 1302},
                                               {"CurAmChan", 1, U, 1302},
                                               {"AmOffset", 1, U, 1302},
                                               {"AmSqLevel", 1, U, 1302},
                                               {"BtNrBefore", 1, U, 1303},
                                               {"BtNrAfter", 1, U, 1303},
                                               {"SateLocalKind", 1, U, 1303},
                                               {"SateTxPower", 1, U, 1303},
                                               {"SateAnaSql", 1, U, 1303},
                                               {"SateAosLimit", 1, U, 1303},
                                               {"DigiProtocal", 1, U, 1303},
                                               {"NxdnMic", 1, U, 1311},
                                               {"ResetDigiProtocal", 1, U, 1311},
                                               {"VolType", 1, U, 1313},
                                               {"MinVolData", 1, U, 1313},
                                               {"WxMoni", 1, U, 1317},
                                               {"WxScan", 1, U, 1317},
                                               {"isNXDN", 1, U, 1318},
                                               {"AmFreqStep", 1, U, 1319},
                                               {"RepIdLimit", 1, U, 1319},
                                               {"SubSpkInTx", 1, U, 1320}};
// The same ten names in the same order as the start of the K530TR table, but mostly with later
// tags: RepCcLimit comes at 1302 instead of 1299, while VcallRpheader is at 1298 in both. K512TRII
// has nothing after RepSlotPathB.
inline constexpr Field K512TRIIOptionExTail[] = {
    {"ChanDisCtr", 1, U, 1289},  {"AnaSqOnVoice", 1, U, 1289}, {"DateDisFormat", 1, U, 1289},
    {"AnaMic", 1, U, 1289},      {"ZoneBarsEn", 1, U, 1292},   {"VcallRpheader", 1, U, 1298},
    {"RepMode", 1, U, 1300},     {"RepCcLimit", 1, U, 1302},   {"RepSlotPathA", 1, U, 1302},
    {"RepSlotPathB", 1, U, 1303}};

// The sections no later step uses.
inline constexpr Field K530Key32[] = {{"EMG_Key", 32, T, 1261, 1270},
                                      {"EMG_Key", 64, T, 1271},
                                      {"key_id", 1, U},
                                      {"aes_key_num", 1, U}};
// One record is 12 bytes: ten single bytes and a 2-byte Radius. How many records a body holds
// depends on the tag and on the family, so the callers choose it.
inline constexpr Field ZoneBar[] = {
    {"OnOff", 1, U},         {"Zone", 1, U},       {"LatiDegree", 1, U},   {"LatiMinInt", 1, U},
    {"LatiMinMark", 1, U},   {"LatiKind", 1, U},   {"LongtiDegree", 1, U}, {"LongtiMinInt", 1, U},
    {"LongtiMinMark", 1, U}, {"LongtiKind", 1, U}, {"Radius", 2, U}};
inline constexpr Field MdcSettings[] = {
    {"DEC_Beep", 1, U},     {"DEC_PreTm", 1, U},    {"DEC_DECTM", 1, U}, {"DEC_PRI_ID", 4, U},
    {"DEC_GROUP_ID", 4, U}, {"DEC_ACK_WAIT", 1, U}, {"DEC_COUNT", 1, U}, {"MdcKillEn", 1, U},
    {"MdcRemoteEn", 1, U},  {"MdcMoniTime", 1, U}};
inline constexpr Field MdcListEntry[] = {
    {"ID", 1, U},           {"ENC_Valid", 1, U},   {"Enc_Type", 1, U},
    {"ENC_KIND", 1, U},     {"ENC_MDC_ACK", 1, U}, {"ID again", 1, U},
    {"ENC_GROUP_ID", 4, U}, {"ENC_PRI_ID", 4, U},  {"ENC_MDC_ENC_NAME", 24, Z}};
inline constexpr Field AmChannel[] = {{"Scan", 1, U}, {"RxFre", 4, U}, {"Name", 16, Z}};
inline constexpr Field MdcContact[] = {{"Type", 1, U},     {"Attr", 1, U},   {"Ack", 1, U},
                                       {"GROUP_ID", 2, U}, {"PRI_ID", 2, U}, {"name", 16, Z}};
// The order is that of the bytes, not of the tags. TxAliasName1 (from 1315) stands before NxdnMoni
// (from 1309), so a 1309 body has NxdnMoni right after ShutState and a 1315 body has six alias
// bytes between them. Sorting the rows by tag would shift every field behind them.
inline constexpr Field NxdnSettings[] = {{"OwnId", 2, U},
                                         {"StationId", 2, U},
                                         {"StationType", 1, U},
                                         {"OwnIdAbleMin", 2, U},
                                         {"OwnIdAbleMax", 2, U},
                                         {"TxAliasEn", 1, U},
                                         {"TxAliasName", 8, Z},
                                         {"NxdnRemoteAck", 1, U},
                                         {"SecondCallBeep", 1, U},
                                         {"BeppInGroupCall", 1, U},
                                         {"GroupInPriCall", 1, U},
                                         {"ReTryTimes", 1, U},
                                         {"TxBusyWait", 1, U},
                                         {"DataAckWait", 1, U},
                                         {"MicEnhance", 1, U},
                                         {"ResetTime", 1, U},
                                         {"SoundMode", 1, U},
                                         {"PriConfirm", 1, U},
                                         {"TxModuDelay", 1, U},
                                         {"TxPreTime", 1, U},
                                         {"PriConfirmBeep", 1, U},
                                         {"PriProBeeo", 1, U},
                                         {"PriCallBeepDelay", 1, U},
                                         {"SelCallAck", 1, U},
                                         {"PriCallBeep", 1, U},
                                         {"GroupCallBeep", 1, U},
                                         {"PriCallLed", 1, U},
                                         {"GroupCallLed", 1, U},
                                         {"StateMsg1", 1, U},
                                         {"StateMsg2", 1, U},
                                         {"DefaultState", 1, U},
                                         {"StartState", 1, U},
                                         {"RemoteKillState", 1, U},
                                         {"ShutState", 1, U, 1304},
                                         {"TxAliasName1", 6, Z, 1315},
                                         {"NxdnMoni", 1, U, 1309},
                                         {"NxdnMoniRan", 1, U, 1309},
                                         {"NxdnMoniId", 1, U, 1309},
                                         {"TxAliasName2", 14, Z, 1316},
                                         {"NxdnExSet", 1, U, 1322}};
inline constexpr Field NxdnCodeKind[] = {{"EmgType", 1, U}};
inline constexpr Field NxdnCode[] = {{"EMGCode", 2, U}, {"KeyId", 1, U}, {"Valid", 1, U}};
inline constexpr Field NxdnStatus[] = {{"ID", 1, U},       {"Valid", 1, U}, {"StateNum", 1, U},
                                       {"TxForbid", 1, U}, {"name", 16, Z}, {"Beep", 1, U}};
inline constexpr Field NxdnContact[] = {
    {"Code", 2, U}, {"Attr", 1, U}, {"TxForbid", 1, U}, {"name", 16, Z}, {"ID", 2, U}};
// Kept apart from NxdnContact because the two are laid out in two ways: as separate blocks for the
// NXDN contacts, and side by side in each record for the received ones.
inline constexpr Field NxdnContactMore[] = {{"Ring", 1, U},      {"City", 16, Z},
                                            {"CallSign", 12, Z}, {"Prov", 17, Z},
                                            {"Country", 17, Z},  {"Remarks", 17, Z}};
inline constexpr Field K530TRMasterId[] = {{"Code", 3, U}, {"Name", 16, Z}, {"Valid", 1, U}};
// The name is 26 wide here against 16 for K530TR, so the two families can't share one table.
inline constexpr Field K512TRIIMasterId[] = {{"Code", 3, U}, {"Name", 26, Z}, {"Valid", 1, U}};
// Both counts are overwritten with the same member count when a zone is written.
inline constexpr Field AmZone[] = {
    {"CurWorkCH", 2, W}, {"count", 2, W}, {"count1", 2, W}, {"ZoneName", 16, Z}};
inline constexpr Field RelayEntry[] = {{"Code", 2, U}, {"Call_Type", 1, U}};

template <class Fn> void k530Times(int n, Fn fn) {
    for (int i = 0; i < n; ++i)
        fn();
}

// `n` records of one table, written once and repeated (the long lists).
void repeated(TableWriter& w, Table table, int n) {
    // The scratch writer takes the tag of `w`, so fields that depend on the tag come out as they
    // would in the body. The record is built once and its bytes are copied, which makes all `n`
    // records identical and keeps lists of many thousands cheap.
    TableWriter one(w.tag());
    one.row(table);
    for (int i = 0; i < n; ++i)
        w.raw(one.bytes());
}

// The zones in use in ascending index, as the passes after the zone list visit them.
std::vector<int> ascending(std::vector<int> zones) {
    // std::unique drops only neighbouring duplicates, so the sort has to come first: {5, 2, 5}
    // becomes {2, 5, 5} and then {2, 5}. A zone named twice thus gets one hide byte and one
    // roaming list.
    std::sort(zones.begin(), zones.end());
    zones.erase(std::unique(zones.begin(), zones.end()), zones.end());
    return zones;
}

// The K530TR sections after the talk alias, in body order. Each tag check marks where a section
// enters the layout; the AM channel list has none and is written at every tag. Of all these rows
// only the master ID goes into the fixture.
void writeUnkept(TableWriter& w, Fixture& f, const Shape& s, const K530TRCounts& n) {
    UnkeptTexts(w, s);
    const int tag = w.tag();
    if (tag >= 1261) k530Times(255, [&] { w.row(K530Key32); });
    // 16 records for tags 1291 to 1293 and 32 from 1294 on.
    if (tag >= 1291) k530Times(tag >= 1294 ? 32 : 16, [&] { w.row(ZoneBar); });
    if (tag >= 1297) k530Times(255, [&] { w.row(Arc4Key); });
    if (tag >= 1299) {
        w.row(MdcSettings);
        k530Times(100, [&] { w.row(MdcListEntry); });
    }
    // The AM channels: count and indexes one byte up to 1310, 2 bytes from 1311.
    const int amWidth = tag >= 1311 ? 2 : 1;
    // The list is brought to exactly n.amChannels entries: resize cuts it to two or fewer, and the
    // loop below adds the rest. A count of 0 leaves an empty list.
    std::vector<int> am = Indexes(s, "AM channels", 20, 256);
    am.resize(std::size_t(std::min(n.amChannels, 2)));
    // With 257 channels k runs from 2 to 256 and adds the indexes 0 to 254. The list can so hold
    // more than 256 entries while the added indexes stay below 256.
    for (int k = 2; k < n.amChannels; ++k)
        am.push_back(k - 2);
    w.list(amWidth, am, amWidth, [&](int) { w.row(AmChannel); });
    if (tag >= 1302) {
        w.list(1, Indexes(s, "MDC1200 contacts", 21, 127), 1, [&](int) { w.row(MdcContact); });
        w.row(NxdnSettings);
        w.row(NxdnCodeKind);
        k530Times(32, [&] { w.row(NxdnCode); });
        k530Times(50, [&] { w.row(NxdnStatus); });
        w.list(1, Indexes(s, "NXDN group lists", 22, 249), 1, [&](int) {
            w.row(GroupListName);
            // The count in the row and the number of 2-byte members after it must agree, or
            // everything behind this list is read from the wrong place.
            const int count = MemberCount(s, "NXDN group members", 64);
            w.row(GroupCount, {{"G_Count", count}});
            for (int k = 0; k < count; ++k)
                w.number(GroupMember(k), 2);
        });
    }
    if (tag >= 1303) {
        // More than 32767 NXDN contacts is an overflow; the count is written alone.
        w.number(n.nxdnContacts, tag >= 1312 ? 2 : 1);
        // 0x7FFF is 32767. With 0x8000 the body holds the 2-byte count and goes straight on to the
        // next section, so a test of the limit needs no records.
        if (n.nxdnContacts <= 0x7FFF) {
            // All first parts come before all second parts: two contacts at tag 1311 give contact,
            // contact, more, more. The count is still one byte at 1311 and becomes two at 1312, so
            // the two steps must stay separate.
            repeated(w, NxdnContact, n.nxdnContacts);
            if (tag >= 1311) repeated(w, NxdnContactMore, n.nxdnContacts);
        }
    }
    if (tag >= 1308) f.rows["master ID"] = w.row(K530TRMasterId);
    if (tag >= 1311)
        w.list(1, Indexes(s, "AM zones", 3, 15), 1, [&](int) {
            // Each member takes two 2-byte numbers, hence the loop to 2 * count: two members give
            // the four values 40 to 43, 8 bytes in all.
            const int count = MemberCount(s, "AM zone members", 32);
            w.row(AmZone, {{"count", count}, {"count1", count}});
            for (int k = 0; k < 2 * count; ++k)
                w.number(40 + k, 2);
        });
    if (tag >= 1312) {
        w.number(n.nxdnRxContacts, 2);
        if (n.nxdnRxContacts <= 64000) {
            // Here the two parts of a contact stand together in each record, unlike the NXDN
            // contacts above. `repeated` takes one table, so the joined record is built by hand.
            TableWriter one(tag);
            one.row(NxdnContact);
            one.row(NxdnContactMore);
            for (int k = 0; k < n.nxdnRxContacts; ++k)
                w.raw(one.bytes());
        }
    }
    // Each list has its own 2-byte count, directly followed by its records. A count above 1000 is
    // written alone, so with relayBlack at 1001 the next bytes are already the count of the second
    // list.
    if (tag >= 1313)
        for (int count : {n.relayBlack, n.relayRxBlack}) {
            w.number(count, 2);
            if (count <= 1000) repeated(w, RelayEntry, count);
        }
}

} // namespace

// Every step appends to the same writer, so moving a call moves its bytes. `n` matters for K530TR
// only: the K512TRII path never reads it.
Fixture BuildK530TRBody(bool k512trii, int tag, const Shape& s, const K530TRCounts& n) {
    TableWriter w(tag);
    w.setSmallNumbers(s.smallNumbers);
    Fixture f;
    f.tag = tag;
    Values header = w.row(Header, Values{{"Band", 3}}
                                      .setText("Model", k512trii ? "K512TRII" : "K530TR")
                                      .setText("Version", "V101"));
    // The edition byte is merged into the header entry because the choice between packed and plain
    // contacts further down reads EditionFlag from there.
    f.rows["header"] = header.merge(w.row(EditionByte, {{"EditionFlag", s.edition}}));
    // The arrays are wrapped in Table because a conditional over two bare arrays can turn them
    // into plain pointers, which carry no length.
    WriteSignalling(w, f, s, Tone5DecodeText,
                    k512trii ? Table(K512TRIIDecodeTail) : Table(K530TRDecodeTail), false);
    // Three consecutive rows are kept as one entry. The chain writes them in the order shown
    // because C++17 evaluates the object of a call before its arguments.
    f.rows["option"] = w.row(OptionHead).merge(w.row(OptionMiddle)).merge(w.row(OptionLater));
    // Only the chosen side of the conditional runs, so a K512TRII body gets no bytes here, not
    // just no values.
    f.rows["alert"] = w.row(Alert).merge(k512trii ? Values{} : w.row(K530TRAlertTail));
    WriteOneTouch(w, f, s);
    if (k512trii)
        WriteChannels(
            w, f, s,
            {{ChannelTailHead}, {OffsetExUnsigned}, {ChannelTailMiddle}, {K512TRIIChannelExtras}});
    else
        WriteChannels(
            w, f, s,
            {{ChannelTailHead}, {OffsetExSigned}, {ChannelTailMiddle}, {K530TRChannelExtras}});
    WriteRadioIds(w, f, s, RadioId);
    // The later passes go by zone index and visit each zone once, whatever order or repeats the
    // zone list has.
    const std::vector<int> zones = ascending(WriteZones(w, f, s, {}));
    // This pass and the next can't be joined in one loop: the body holds the hide bytes of all
    // zones first, then the roaming lists of all zones.
    if (tag >= (k512trii ? 1292 : 1291))
        for (int z : zones) {
            (void)z;
            w.row(ZoneHide);
        }
    if (!k512trii && tag >= 1305)
        for (int z : zones) {
            (void)z;
            const int count = MemberCount(s, "zone roaming channels", 250);
            w.row(ZoneRoamingCount, {{"count", count}});
            for (int k = 0; k < count; ++k)
                w.number(ZoneMember(k), 2);
        }
    WriteScans(w, f, s, k512trii ? Table{} : Table(ScanHolds), k512trii ? 50 : 100);
    WriteUnits(w, f, s);
    // Edition 1 means packed contacts; other editions have the plain form and no prefix.
    const bool packed = f["header"].n("EditionFlag") == 1;
    if (packed && !k512trii) w.row(ContactsPrefix);
    WriteContacts(w, f, s, packed);
    // Bodies that carry no count of their own use the fixed capacity. K530TR bodies from 1323 take
    // it from `n` and store it in 3 bytes before the records. It must be settled here, since both
    // the received contacts and the friends are written against it.
    int rxCapacity = K530TRRxCapacity;
    if (!k512trii && tag >= 1323) {
        rxCapacity = n.rxContacts;
        w.number(rxCapacity, 3);
    }
    // The condition groups as (k512trii && tag >= 1287) ? 4 : 3, so K530TR passes 3 at every tag.
    WriteRxContacts(w, f, s, k512trii && tag >= 1287 ? 4 : 3, rxCapacity);
    if (tag >= 1236) WriteFriends(w, f, s, rxCapacity);
    WriteSmallLists(w, f, s, k512trii ? Table{} : Table(FmName));
    WriteToneTipsAndGps(w, f, tag >= (k512trii ? 1297 : 1295));
    f.rows["APRS"] = w.row(AprsHead);
    WriteRoaming(w, f, s);
    f.rows["APRS digital"] = w.row(AprsDigital);
    // Nothing of the rest of the APRS settings is kept.
    UnkeptTexts(w, s);
    // The check row lies before the analog list in the body, but belongs to the same entry as the
    // fields behind the list. `tail` holds its values until those are written.
    Values tail = w.rowFrom(1284, AnaAprsCheck);
    WriteAnaAprsList(w, f, 1284, 1285);
    if (k512trii) {
        f.rows["APRS tail"] = tail.merge(w.row(K512TRIIAprsTail));
    } else {
        tail.merge(w.row(AprsTailHead));
        f.rows["APRS tail"] = tail.merge(w.row(K530TRAprsTailEnd));
    }
    if (k512trii) {
        WriteAprsPositions(w, f, 1301, 1302);
    } else {
        WriteAprsPositions(w, f, 1302, 1302);
        // These texts follow the position tables, so they can't be written with the rest of the
        // tail and are merged into the entry stored above.
        f.rows["APRS tail"].merge(w.row(K530TRAprsTexts));
    }
    KeptTexts(w);
    f.rows["option extension"] =
        w.row(OptionExHead)
            .merge(w.row(k512trii ? Table(K512TRIIOptionExTail) : Table(K530TROptionExTail)));
    f.rows["talk alias"] = w.row(TalkAlias);
    // K512TRII ends with a shorter run of the same kind of sections, each at its own tags: the
    // zone bars start at 1292 instead of 1291 and grow to 32 at 1295 instead of 1294. It has no
    // AM, MDC or NXDN sections.
    if (k512trii) {
        UnkeptTexts(w, s);
        if (tag >= 1261) k530Times(255, [&] { w.row(K530Key32); });
        if (tag >= 1292) k530Times(tag >= 1295 ? 32 : 16, [&] { w.row(ZoneBar); });
        if (tag >= 1299) k530Times(255, [&] { w.row(Arc4Key); });
        if (tag >= 1302) f.rows["master ID"] = w.row(K512TRIIMasterId);
    } else {
        writeUnkept(w, f, s, n);
    }
    // Taken after the last write, so that the fixture holds the complete body.
    f.body = w.bytes();
    return f;
}

} // namespace hrx::test::tables

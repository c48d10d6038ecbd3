/*
 * Builds whole K512TR and K106TR file bodies for the tests out of tables that give each field a
 * name, a width, a kind and, where needed, the tags it exists at. One TableWriter, made for the
 * tag, goes from section to section, so the order of the calls is the order of the bytes in the
 * body. The values written are kept by section name in a Fixture, which the tests hold against
 * what the readers return. The tables here cover the places where a family departs from the shared
 * sections. The closing tables come last, and their values are not kept.
 */
#include "k512trtables.h"

#include <algorithm>

namespace hrx::test::tables {

namespace {

// By these first tags a K512TR body of 1282 has neither byte, one of 1283 to 1293 has
// R5toneDecUnits alone, and one from 1294 has both. The table is handed to WriteSignalling for
// both families, together with the family flag.
inline constexpr Field K512TRDecodeTail[] = {{"R5toneDecUnits", 1, U, 1283},
                                             {"R5toneDecAnyId", 1, U, 1294}};

// Six bytes K106TR files carry after the alarm contact from tag 1280 (read, not used).
inline constexpr Field K106TRAlertTail[] = {{"AlertByte1", 1, U, 1280},
                                            {"AlertNumber1", 2, U, 1280},
                                            {"AlertNumber2", 2, U, 1280},
                                            {"AlertByte2", 1, U, 1280}};

// The channel entry after the shared tail fields: each field from its tag.
inline constexpr Field K512TRChannelExtras[] = {
    {"Extra1", 1, U, 1278},  {"Extra5", 1, U, 1280},  {"Extra3", 1, U, 1282},
    {"Extra4", 1, U, 1282},  {"Extra2", 1, U, 1288},  {"Extra6", 1, U, 1289},
    {"Extra7", 1, U, 1291},  {"Extra8", 1, U, 1292},  {"Extra9", 1, U, 1293},
    {"Extra10", 1, U, 1297}, {"Extra11", 1, U, 1297}, {"Extra12", 1, U, 1302}};
// K106TR entries carry the whole tail, its last two bytes from tag 1291.
inline constexpr Field K106TRChannelExtras[] = {
    {"Extra1", 1, U},  {"Extra2", 1, U},        {"Extra3", 1, U},       {"Extra4", 1, U},
    {"Extra5", 1, U},  {"Extra6", 1, U},        {"Extra7", 1, U},       {"Extra8", 1, U},
    {"Extra9", 1, U},  {"Extra10", 1, U},       {"Extra11", 1, U},      {"Extra12", 1, U},
    {"Extra13", 1, U}, {"Extra14", 1, U},       {"Extra15", 1, U},      {"Extra16", 1, U},
    {"Extra17", 1, U}, {"Extra18", 1, U, 1291}, {"Extra19", 1, U, 1291}};

// The byte has no tag of its own because BuildK512TRBody decides where and when it is written:
// K106TR hands the table to WriteZones, K512TR writes it as separate rows after the zones.
inline constexpr Field ZoneExtra[] = {{"ZoneExtra", 1, U}};

// The APRS tail after its shared fields (which follow the receive list: K512TR from 1284,
// its SSIDs from 1285; K106TR always).
inline constexpr Field K512TRAprsTailEnd[] = {{"AprsPassAll", 1, U, 1296},
                                              {"AprsExtra", 1, U, 1299}};
// Without a first tag, AprsPassAll is in K106TR bodies of every tag, where K512TR bodies get it
// from 1296. There is no AprsExtra in this family's table.
inline constexpr Field K106TRAprsTailEnd[] = {{"AprsPassAll", 1, U}};

// The extended option block after its shared fields.
inline constexpr Field K512TROptionExTail[] = {{"ZoneBarsEn", 1, U, 1291},
                                               {"VcallRpheader", 1, U, 1298},
                                               {"RepMode", 1, U, 1299},
                                               {"RepCcLimit", 1, U, 1301},
                                               {"RepSlotPathA", 1, U, 1301},
                                               {"RepSlotPathB", 1, U, 1302},
                                               // Added at 1288, but last in the body.
                                               {"ChanDisCtr", 1, U, 1288},
                                               {"AnaSqOnVoice", 1, U, 1288},
                                               {"DateDisFormat", 1, U, 1288},
                                               {"AnaMic", 1, U, 1288}};
// K106TR files carry their block in record order at every tag, with a tail of their own.
inline constexpr Field K106TROptionEx[] = {{"AutoRepeaterB", 1, U},
                                           {"AutoRepFreq0", 4, U},
                                           {"AutoRepFreq1", 4, U},
                                           {"AutoRepFreq2", 4, U},
                                           {"AutoRepFreq3", 4, U},
                                           {"BookOwnId", 1, U},
                                           {"AprsDistanceDis", 1, U},
                                           {"StartChUse", 1, U},
                                           {"StartZone1", 1, U},
                                           {"StartZone2", 1, U},
                                           {"StartCurChan1", 1, U},
                                           {"StartCurChan2", 1, U},
                                           {"MenuLowPower", 1, U},
                                           {"BsModeCheck", 1, U},
                                           {"TimeBsCheck", 1, U},
                                           {"BsCheckTimes", 1, U},
                                           {"FixRomanStartOp", 1, U},
                                           {"TxDimWait", 1, U},
                                           {"DiviDisEn", 1, U},
                                           {"LastHeardChanSet", 1, U},
                                           {"ChanNameColour", 1, U},
                                           {"OutRepNote", 1, U},
                                           {"RxDimWait", 1, U},
                                           {"TimeRoamOn", 1, U},
                                           {"CurRoamZone", 1, U},
                                           {"RoamEffectChanDis", 1, U},
                                           {"FixTimeMute", 1, U},
                                           {"ComVersion", 1, U},
                                           {"OutNoteTimes", 1, U},
                                           {"StartTestGps", 1, U},
                                           {"StartResetEn", 1, U},
                                           {"BhtHoldTime", 1, U},
                                           {"BhtHoldDelay", 1, U},
                                           {"WxAlarmSign", 1, U},
                                           {"BhtPttHold", 1, U},
                                           {"UhfAutoRep2", 1, U},
                                           {"VhfAutoRep2", 1, U},
                                           {"CurUhfAutoRep", 1, U},
                                           {"CurVhfAutoRep", 1, U},
                                           {"PttSleepTime", 1, U},
                                           {"GpsMode", 1, U},
                                           {"SteTime", 1, U},
                                           {"CallSignColour", 1, U},
                                           {"AutoRepMinFreqV2", 4, U},
                                           {"AutoRepMaxFreqV2", 4, U},
                                           {"AutoRepMinFreqU2", 4, U},
                                           {"autoRepMaxFreqU2", 4, U},
                                           {"DialGroupHold", 1, U},
                                           {"DialPrivateHold", 1, U},
                                           {"ChanNameColourB", 1, U},
                                           {"DigiEmgKind", 1, U},
                                           {"WorkCharDisColour", 1, U},
                                           {"bkpic", 1, U},
                                           {"TotPreEn", 1, U},
                                           {"TxAgcCon", 1, U},
                                           {"ZoneNameColourA", 1, U},
                                           {"ZoneNameColourB", 1, U},
                                           {"ApoKind", 1, U},
                                           {"SmsFormat", 1, U},
                                           {"ChanDisCtr", 1, U},
                                           {"AnaSqOnVoice", 1, U},
                                           {"DateDisFormat", 1, U},
                                           {"AnaMic", 1, U},
                                           {"ZoneBarsEn", 1, U},
                                           {"VcallRpheader", 1, U},
                                           {"RepMode", 1, U},
                                           {"RepCcLimit", 1, U},
                                           {"RepSlotPathA", 1, U},
                                           {"RepSlotPathB", 1, U},
                                           {"ToneDecPath", 1, U},
                                           {"DcsSte", 1, U},
                                           {"ExtraByte0", 1, U, 1287},
                                           {"ExtraByte1", 1, U, 1287},
                                           {"ExtraByte2", 1, U, 1287},
                                           {"ExtraByte3", 1, U, 1290},
                                           {"ExtraByte4", 1, U, 1290},
                                           {"ExtraByte5", 1, U, 1291},
                                           {"ExtraByte6", 1, U, 1292},
                                           {"ExtraByte7", 1, U, 1292},
                                           {"ExtraByte8", 1, U, 1292},
                                           {"ExtraByte9", 1, U, 1292},
                                           {"ExtraText0", 16, Z, 1292},
                                           {"ExtraText1", 16, Z, 1292},
                                           {"ExtraText2", 16, Z, 1292},
                                           {"ExtraText3", 16, Z, 1292},
                                           {"ExtraText4", 16, Z, 1292},
                                           {"ExtraText5", 16, Z, 1292},
                                           {"ExtraText6", 16, Z, 1292},
                                           {"ExtraText7", 16, Z, 1292}};

// The tables newer files end with; nothing is imported from them.
inline constexpr Field LongText[] = {
    {"Text", 32, T, 1261, 1270}, {"Text", 64, T, 1271}, {"Byte1", 1, U}, {"Byte2", 1, U}};
// Used by both families, but not in the same number: K512TR starts with 16 rows and goes to 32,
// K106TR has 32 from the start.
inline constexpr Field TenBytes[] = {{"Bytes", 10, T}, {"Number", 2, U}};
// Both families write 255 of these, K512TR after its TenBytes rows and K106TR before them.
inline constexpr Field ShortText[] = {{"Byte", 1, U}, {"Text", 10, T}};
// Written once, as the very last row of a body: from tag 1301 in K512TR and from 1290 in K106TR.
inline constexpr Field ClosingRecord[] = {{"Number", 3, U}, {"Text", 26, Z}, {"Byte", 1, U}};
// Stands once before the 100 block entries of a K106TR body. It grows with the tag: 1280 to 1285
// end with Run2, 1286 adds Byte1 and 1288 adds Byte2.
inline constexpr Field BlockHead[] = {{"Run1", 3, T}, {"Number1", 2, U},     {"Number2", 2, U},
                                      {"Run2", 5, T}, {"Byte1", 1, U, 1286}, {"Byte2", 1, U, 1288}};
// No field has a tag limit, so the entries keep one layout at every tag that has the block, even
// where the head before them grows.
inline constexpr Field BlockEntry[] = {
    {"Run", 4, T}, {"Number1", 2, U}, {"Number2", 2, U}, {"Text", 24, T}};
// The index of an entry is not among these fields; the writer's list call gets the indexes
// separately and this row follows for each.
inline constexpr Field IndexedEntry[] = {
    {"Run", 3, T}, {"Number1", 2, U}, {"Number2", 2, U}, {"Text", 16, Z}};

// Calls `fn` n times without telling it which round it is, so it suits tables with a fixed number
// of rows. It writes nothing itself, neither a count nor an index, and an n of zero calls nothing.
template <class Fn> void k512Times(int n, Fn fn) {
    for (int i = 0; i < n; ++i)
        fn();
}

// Writes what follows the talk alias. Both families begin with the long texts and then part, and
// the conditions add up, so a newer tag keeps the earlier tables. K512TR at 1302 gives 255
// LongText, 32 TenBytes, 255 ShortText and one ClosingRecord. K106TR at 1292 gives 255 LongText,
// the block head with 100 entries, 255 ShortText, 32 TenBytes, the indexed list and one
// ClosingRecord. Below 1261 no row is written.
void writeClosing(TableWriter& w, const Shape& s, bool k106) {
    // Comes before the first closing row, as the rows below go through this same writer.
    UnkeptTexts(w, s);
    const int tag = w.tag();
    // The number of rows stays 255 while the text in each changes from 32 to 64 at tag 1271.
    if (tag >= 1261) k512Times(255, [&] { w.row(LongText); });
    if (!k106) {
        // Tags 1291, 1292 and 1293 have 16 rows; 1294 and later have 32.
        if (tag >= 1291) k512Times(tag <= 1293 ? 16 : 32, [&] { w.row(TenBytes); });
        if (tag >= 1297) k512Times(255, [&] { w.row(ShortText); });
        if (tag >= 1301) w.row(ClosingRecord);
        // K512TR must leave here. Its newer tags would also pass the K106TR conditions below, and
        // a body of 1302 would get the short texts, the ten-byte rows and the closing record a
        // second time.
        return;
    }
    // The head, its entries and the short texts all arrive at the same tag, so a K106TR body of
    // 1279 ends after the long texts.
    if (tag >= 1280) {
        w.row(BlockHead);
        k512Times(100, [&] { w.row(BlockEntry); });
        k512Times(255, [&] { w.row(ShortText); });
    }
    if (tag >= 1284) k512Times(32, [&] { w.row(TenBytes); });
    // The name is what a test puts in Shape::over to get an entry past the last index, which is
    // 127.
    if (tag >= 1285)
        w.list(1, Indexes(s, "indexed list", 5, 127), 1, [&](int) { w.row(IndexedEntry); });
    if (tag >= 1290) w.row(ClosingRecord);
}

} // namespace

// Each call appends its section, so moving a call moves bytes and the readers would no longer find
// their fields. `k106` picks the tables, while `tag` picks the fields within them. The keys given
// to `f.rows` are the names the tests look the sections up by, and a section written in several
// pieces is merged under one key.
Fixture BuildK512TRBody(bool k106, int tag, const Shape& s) {
    TableWriter w(tag);
    // Set before the first row so that it holds for the whole body.
    w.setSmallNumbers(s.smallNumbers);
    Fixture f;
    f.tag = tag;
    Values header = w.row(Header, Values{{"Band", 3}}
                                      .setText("Model", k106 ? "K106TR" : "K512TR")
                                      .setText("Version", "V101"));
    // The edition has to be in the fixture before the contacts are written, because WriteContacts
    // is told their form from this stored value.
    f.rows["header"] = header.merge(w.row(EditionByte, {{"EditionFlag", s.edition}}));
    WriteSignalling(w, f, s, Tone5DecodeText, K512TRDecodeTail, k106);
    // The three pieces land in the order they read: since C++17 the object a member function is
    // called on is evaluated before the arguments, so OptionHead is written before OptionMiddle,
    // and that before OptionLater.
    f.rows["option"] = w.row(OptionHead).merge(w.row(OptionMiddle)).merge(w.row(OptionLater));
    // K512TR merges an empty set here and writes no extra bytes. For K106TR the tail table's own
    // first tag still decides whether the six bytes appear.
    f.rows["alert"] = w.row(Alert).merge(k106 ? w.row(K106TRAlertTail) : Values{});
    WriteOneTouch(w, f, s);
    // The families differ in the offset table, signed for K106TR and unsigned for K512TR, and in
    // the extras. K106TRChannelExtras goes without the mark its shared neighbours have, as its
    // last two bytes still depend on the tag.
    if (k106)
        WriteChannels(w, f, s,
                      {{ChannelTailHead, true},
                       {OffsetExSigned, true},
                       {ChannelTailMiddle, true},
                       {K106TRChannelExtras}});
    else
        WriteChannels(
            w, f, s,
            {{ChannelTailHead}, {OffsetExUnsigned}, {ChannelTailMiddle}, {K512TRChannelExtras}});
    WriteRadioIds(w, f, s, RadioId);
    // The returned indexes drive the loop below. It runs over 0 to 255 and asks whether each index
    // is in the list, so the list's order and repeats do not matter: indexes 7, 2, 7 would give
    // two extra bytes, first for 2 and then for 7.
    const std::vector<int> zones = WriteZones(w, f, s, k106 ? Table(ZoneExtra) : Table{}, true);
    // K512TR files from 1291 keep each named zone's extra byte after the entries, in
    // ascending index.
    if (!k106 && tag >= 1291)
        for (int z = 0; z < 256; ++z)
            if (std::find(zones.begin(), zones.end(), z) != zones.end()) w.row(ZoneExtra);
    WriteScans(w, f, s, {}, 50);
    WriteUnits(w, f, s);
    // Edition 1 has the packed contacts; any other edition has the plain ones.
    WriteContacts(w, f, s, f["header"].n("EditionFlag") == 1);
    const int rxCapacity = k106 ? K106TRRxCapacity : K512TRRxCapacity;
    // The argument is 4 only for K106TR from tag 1279; older K106TR bodies and all K512TR bodies
    // use 3.
    WriteRxContacts(w, f, s, k106 && tag >= 1279 ? 4 : 3, rxCapacity);
    // The tests expect friend marks from this same tag, so the two have to change together.
    if (tag >= 1236) WriteFriends(w, f, s, rxCapacity);
    WriteSmallLists(w, f, s);
    // The same condition is passed to CheckLists in the tests and must stay equal to it.
    WriteToneTipsAndGps(w, f, k106 || tag >= 1295);
    f.rows["APRS"] = w.row(AprsHead);
    WriteRoaming(w, f, s);
    f.rows["APRS digital"] = k106 ? w.rowAlways(AprsDigital) : w.row(AprsDigital);
    // The tail is written in pieces around the analog list: the check field before it, the
    // remaining fields after it. They are merged into one "APRS tail" row, so the checks need not
    // know about the split.
    Values tail = w.rowFrom(k106 ? Always : 1284, AnaAprsCheck);
    WriteAnaAprsList(w, f, k106 ? Always : 1284, k106 ? Always : 1285);
    tail.merge(k106 ? w.rowAlways(AprsTailHead) : w.row(AprsTailHead));
    f.rows["APRS tail"] = tail.merge(k106 ? w.row(K106TRAprsTailEnd) : w.row(K512TRAprsTailEnd));
    // Each family has two first tags, one apart: K512TR at 1300 has reached only the first of
    // them, at 1301 both.
    WriteAprsPositions(w, f, k106 ? 1289 : 1300, k106 ? 1290 : 1301);
    // Field names agree between the K106TR table and the K512TR tail, so one check function serves
    // both although the bytes are in a different order.
    f.rows["option extension"] =
        k106 ? w.row(K106TROptionEx) : w.row(OptionExHead).merge(w.row(K512TROptionExTail));
    f.rows["talk alias"] = w.row(TalkAlias);
    writeClosing(w, s, k106);
    f.body = w.bytes();
    return f;
}

} // namespace hrx::test::tables

// Where a K512TRII body differs from a K530TR body (k530tr/k530trlayout.cpp): later steps
// for some channel, APRS and option fields, no roaming lists in the zones, no hold bytes and
// 50 members in the scan lists, a four-byte received-contact length from 1287, and none of
// the MDC1200, AM, NXDN and relay sections.
#include "k512triifamily.h"

namespace hrx {

namespace {

using S = K530TR_Skip;

// Ext1278 to Ext1299.
constexpr K530TR_Skip ChannelTail[] = {
    {1278, 1}, {1280, 1}, {1282, 2}, {1289, 1}, {1291, 1},
    {1292, 1}, {1293, 1}, {1294, 1}, {1299, 2}, {1303, 1},
};

// As the K530TR one up to the height unit; then the analog frequencies, AprsPassAll, one
// byte nothing keeps, and the two position sets.
constexpr K530TR_Skip AprsTail[] = {
    {1268, 5}, {1269, 40}, {1284, 225}, {1285, 68}, {1286, 5},  {1288, 9},  {1289, 1},
    {1291, 1}, {1294, 32}, {1296, 1},   {1300, 1},  {1301, 32}, {1302, 24},
};

// OutNoteTimes to WorkCharDisColour, at the K530TR steps.
constexpr K530TR_Skip OptionBeforeBkpic[] = {
    {1258, 1}, {1259, 1}, {1260, 1},  {1262, 1}, {1263, 1}, {1264, 1},
    {1265, 5}, {1266, 4}, {1267, 16}, {1270, 2}, {1273, 2}, {1274, 1},
};

// TotPreEn to RepSlotPathB.
constexpr K530TR_Skip OptionAfterBkpic[] = {
    {1277, 2}, {1279, 3}, {1281, 1}, {1289, 4}, {1292, 1},
    {1298, 1}, {1300, 1}, {1302, 2}, {1303, 1},
};

} // namespace

const K530TR_Layout K512TRII_BodyLayout{
    .model = "K512TRII",
    .newestTag = 1303,
    .r5toneDecAnyId = 1295,
    .alertExtras = false,
    .offsetExSigned = false,
    .channelTail = ChannelTail,
    .zoneHide = 1292,
    .zoneRoaming = K530TR_Never,
    .scanHolds = K530TR_Never,
    .scanMembers = 50,
    .contactsPrefix = K530TR_Never,
    .rxContactCount = K530TR_Never,
    .rxLength4 = 1287,
    .fmName = K530TR_Never,
    .toneTipsAB = 1297,
    .aprsTail = AprsTail,
    .optionBeforeBkpic = OptionBeforeBkpic,
    .optionAfterBkpic = OptionAfterBkpic,
    .zoneBars = 1292,
    .zoneBars32 = 1295,
    .arc4 = 1299,
    .k530trSections = false,
    .masterId = 1302,
    .masterNameMax = 26,
    .rxNumbered = true,
};

} // namespace hrx

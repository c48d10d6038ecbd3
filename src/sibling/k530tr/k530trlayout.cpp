#include "k530trlayout.h"

namespace hrx {

namespace {

using S = K530TR_Skip;

// Ext1278 to Ext1307.
constexpr K530TR_Skip ChannelTail[] = {
    {1278, 1}, {1280, 1}, {1282, 2}, {1288, 1}, {1289, 1}, {1291, 1}, {1292, 1},
    {1293, 1}, {1297, 2}, {1299, 1}, {1301, 4}, {1302, 5}, {1303, 9}, {1303, 2, S::Kind::U16},
    {1303, 1}, {1307, 1},
};

// The reserved values, the second report IDs, the analog receive list, the second gateway
// text, the display and filter settings, the height unit, the analog frequencies, the
// position sets and the eight further texts.
constexpr K530TR_Skip AprsTail[] = {
    {1268, 5}, {1269, 40}, {1284, 225}, {1285, 68}, {1286, 5},  {1287, 9},
    {1288, 1}, {1290, 1},  {1293, 32},  {1302, 2},  {1302, 56}, {1302, 16, S::Kind::Text, 8},
};

// OutNoteTimes to WorkCharDisColour.
constexpr K530TR_Skip OptionBeforeBkpic[] = {
    {1258, 1}, {1259, 1}, {1260, 1},  {1262, 1}, {1263, 1}, {1264, 1},
    {1265, 5}, {1266, 4}, {1267, 16}, {1270, 2}, {1273, 2}, {1274, 1},
};

// TotPreEn to SubSpkInTx.
constexpr K530TR_Skip OptionAfterBkpic[] = {
    {1277, 2}, {1279, 3}, {1281, 1}, {1288, 4}, {1291, 1}, {1298, 1}, {1299, 10}, {1300, 1},
    {1302, 5}, {1303, 7}, {1311, 2}, {1313, 2}, {1317, 2}, {1318, 1}, {1319, 2},  {1320, 1},
};

} // namespace

const K530TR_Layout K530TR_BodyLayout{
    .model = "K530TR",
    .newestTag = 1323,
    .r5toneDecAnyId = 1294,
    .alertExtras = true,
    .offsetExSigned = true,
    .channelTail = ChannelTail,
    .zoneHide = 1291,
    .zoneRoaming = 1305,
    .scanHolds = 1306,
    .scanMembers = 100,
    .contactsPrefix = 1321,
    .rxContactCount = 1323,
    .rxLength4 = K530TR_Never,
    .fmName = 1314,
    .toneTipsAB = 1295,
    .aprsTail = AprsTail,
    .optionBeforeBkpic = OptionBeforeBkpic,
    .optionAfterBkpic = OptionAfterBkpic,
    .zoneBars = 1291,
    .zoneBars32 = 1294,
    .arc4 = 1297,
    .k530trSections = true,
    .masterId = 1308,
    .masterNameMax = 16,
    .rxNumbered = false,
};

} // namespace hrx

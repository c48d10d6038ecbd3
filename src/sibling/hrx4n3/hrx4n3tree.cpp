/*
 * Turns loaded family data into the Standard tree that the import reads into a codeplug. One
 * TreeBuilder goes through the shared section helpers in a fixed order. The settings helper calls
 * back into the option builder here, which joins the option record and the extended options in one
 * section.
 */
#include "hrx4n3tree.h"
#include "hrx4n3family.h"

#include "sibling/shared/treesections.h"

#include <string_view>

namespace hrx {

namespace {

using namespace sibling;

// The option fields the family's files do not have.
constexpr std::string_view OptionLacks[] = {
    "PowerSave",       "VOX",        "VOX_Delay",  "FailAlarm",   "VoxHeadset",  "Voice_Note",
    "ContactOutSetEn", "AprsUpDate", "AprsTxFreq", "ManDownWait", "MsgOacsuSet", "EarMaxVol"};

void options(TreeBuilder& b, const option& o, const HRX_4N3_Optional_Ex& x) {
    TreeNode s = b.section("Option");
    treeOptionHead(s, o, HRX_4N3_GetKeyOptionName, OptionLacks);
    s.ints({{"MeasurePeriod", o.MeasurePeriod},
            {"MenuDisWorkContact", o.MenuDisWorkContact},
            {"BookOwnId", x.BookOwnId},
            {"StartChUse", x.StartChUse},
            {"StartZone1", x.StartZone1},
            {"StartZone2", x.StartZone2},
            {"StartCurChan1", x.StartCurChan1},
            {"StartCurChan2", x.StartCurChan2},
            {"BsModeCheck", x.BsModeCheck},
            {"TimeBsCheck", x.TimeBsCheck},
            {"BsCheckTimes", x.BsCheckTimes},
            {"FixRomanStartOp", x.FixRomanStartOp},
            {"LastHeardChanSet", x.LastHeardChanSet},
            {"OutRepNote", x.OutRepNote},
            {"RxDimWait", x.RxDimWait},
            {"TimeRoamOn", x.TimeRoamOn},
            {"CurRoamZone", x.CurRoamZone}});
}

} // namespace

bool HRX_4N3_DataToStandard(const HRX_4N3_Data& d, StandardTree& tree) {
    tree.clear();
    TreeBuilder b{tree};
    const HRX_4N3_Settings& s = d.Settings;
    // The family's tree carries no decode-tone text.
    treeSettings(b, s, HRX_4N3_GetBandText(s.Band), false,
                 [&](TreeBuilder& ob) { options(ob, s.Option, d.OptionalEx); });
    // Files up to tag 1242 lack both fields; the body walk has set them to 0.
    treeChannels(b, d.Channels, [](TreeNode it, const ChannelData& c) {
        it.ints({{"DigiAprsUpDate", c.DigiAprsUpDate}, {"DigiAprsUpNum", c.DigiAprsUpNum}});
    });
    treeIdsZonesScansUnits(b, d.RadioIds, d.Zones, d.Scans, d.CBs);
    treeContacts(b, "Contacts", "Contact", d.Contacts, int32_t(d.Contacts.size()));
    treeContacts(b, "RX_Contacts", "RX_Contact", d.RxContacts, int32_t(d.RxContacts.size()));
    treeSmallLists(b, d);
    treeToneTipsAndGps(b, d.ToneTips, d.GpsExampleText);
    // Up to tag 1246 a body has no roaming lists and no APRS record, so this call and the next
    // then work on all-zero data.
    treeRoaming(b, d.WanderChannels, d.RoamZones);
    treeAprs(b, d.Aprs, std::nullopt);
    // Failures are not tested after each call but gathered until here; on false, HRX_4N3_Import
    // refuses the file without reading the tree.
    return b.ok && !tree.failed();
}

} // namespace hrx

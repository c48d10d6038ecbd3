/*
 * Builds the tree from the family data by running the shared section builders one after another on
 * a single TreeBuilder; options and aprs add the two sections whose fields are the family's own.
 * The order of the calls in K506TR_DataToStandard shapes the tree, so a call cannot be moved
 * freely. No call tests the outcome of the one before it: failures gather in b.ok and in the tree
 * and are read once, at the end.
 */
#include "k506trtree.h"
#include "k506trfamily.h"

#include "sibling/shared/treesections.h"

namespace hrx {

namespace {

using namespace sibling;

// The option fields after CallModeDisKind are the family's own, kept in its option
// extension and its start settings.
void options(TreeBuilder& b, const option& o, const K506TR_OptionExtra& x, const K506TR_Start& st) {
    TreeNode s = b.section("Option");
    treeOptionHead(s, o, K506TR_GetKeyOptionName, {},
                   {{"AutoRepeaterB", x.AutoRepeaterB}, {"BookOwnId", x.BookOwnId}});
    s.ints({{"CallSignRedDis", x.CallSignRedDis},
            {"MeasurePeriod", x.MeasurePeriod},
            {"MenuDisWorkContact", x.MenuDisWorkContact},
            {"KeyVoiceSet", x.KeyVoiceSet},
            {"DisUnitSet", x.DisUnitSet},
            {"Knob_Lock", x.Knob_Lock},
            {"Keyboard_Lock", x.Keyboard_Lock},
            {"SideKey_Lock", x.SideKey_Lock},
            {"TxLastCallDis", x.TxLastCallDis},
            {"ForcedLock", x.ForcedLock},
            {"SmsFormat", x.SmsFormat},
            {"StartChUse", st.StartChUse},
            {"StartZone1", st.StartZone1},
            {"StartZone2", st.StartZone2},
            {"StartCurChan1", st.StartCurChan1},
            {"StartCurChan2", st.StartCurChan2},
            {"LastHeardChanSet", st.LastHeardChanSet}});
}

// The family's APRS record is its own, shorter than the others'.
void aprs(TreeBuilder& b, const K506TR_Aprs& a) {
    TreeNode s = b.section("APRS");
    s.ints({{"AprsTxSpace", a.AprsTxSpace},
            {"AprsFixTime", a.AprsFixTime},
            {"AprsTxPower", a.AprsTxPower}});
    aprsPositionItems(s, a);
    s.ints(
        {{"DigiUpAttr", a.DigiUpAttr}, {"DigiAprsSlot", a.DigiAprsSlot}, {"DigiUpId", a.DigiUpId}});
    digiUpChanItems(s, a.DigiUpChan);
}

} // namespace

bool K506TR_DataToStandard(const K506TR_Data& d, StandardTree& tree) {
    tree.clear();
    TreeBuilder b{tree};
    const K506TR_Settings& s = d.Settings;
    // The option section goes in as a callback because it also needs d.Start, which is not part of
    // the settings passed here.
    treeSettings(b, s, K506TR_GetBandText(s.Band), true,
                 [&](TreeBuilder& ob) { options(ob, s.Option, s.OptionExtra, d.Start); });
    treeChannels(b, d.Channels, [](TreeNode it, const ChannelData& c) {
        it.ints({{"DigiAprsUpDate", c.DigiAprsUpDate},
                 {"DigiAprsUpNum", c.DigiAprsUpNum},
                 {"rec_only", c.rec_only}});
    });
    treeIdsZonesScansUnits(b, d.RadioIds, d.Zones, d.Scans, d.CBs);
    // No received contacts: the load carries them over itself.
    treeContacts(b, "Contacts", "Contact", d.Contacts, int32_t(d.Contacts.size()));
    treeSmallLists(b, d);
    treeToneTipsAndGps(b, d.ToneTips, d.GpsExampleText);
    TreeNode rep = b.section("AutoRepFreq");
    for (int i = 0; i < 4; ++i)
        rep.add(num(i), dbl(d.AutoRepFreq[std::size_t(i)]));
    aprs(b, d.Aprs);
    // Either signal alone makes the result false: b.ok from the builder, failed() from the tree.
    // The tree is not cleared again in that case, so the caller has to test the result before
    // using it.
    return b.ok && !tree.failed();
}

} // namespace hrx

/*
 * Turns loaded family data into the Standard tree, one section after another through a single
 * TreeBuilder. With a reader, finished parts are read during the build, so the order of the calls
 * is also the order of reading.
 */
#include "k512trtree.h"
#include "k512trbody.h"
#include "k512trfamily.h"

#include "sibling/shared/treesections.h"

namespace hrx {

bool K512TR_DataToStandard(const K512TR_Data& d, StandardTree& tree, StandardPartReader* reader) {
    using namespace sibling;
    tree.clear();
    TreeBuilder b{.t = tree, .reader = reader};
    const K512TR_Settings& s = d.Settings;
    treeSettings(b, s, K512TR_GetBandText(s.Band), true, [&](TreeBuilder& ob) {
        treeLaterShapeOption(ob, s.Option, K512TR_GetKeyOptionName, d.OptionEx, d.TalkAlias);
    });
    treeChannels(b, d.Channels, channelLaterItem);
    treeIdsZonesScansUnits(b, d.RadioIds, d.Zones, d.Scans, d.CBs);
    treeContacts(b, "Contacts", "Contact", d.Contacts, int32_t(d.Contacts.size()));
    {
        // The file keeps only the received contacts it stores, each knowing its position.
        TreeNode rx = b.section("RX_Contacts");
        K512TR_ForEachRxContact(d.RxContacts, [&](const Contacts& r) {
            if (r.Valid > 0) {
                // Items are numbered by position, not by count: IDs 1 and 5 alone give items 0 and
                // 4.
                contactItem(rx.item("RX_Contact", r.ID - 1), r);
                b.itemDone();
            }
        });
    }
    treeSmallLists(b, d);
    treeToneTipsAndGps(b, d.ToneTips, d.GpsExampleText);
    treeRoaming(b, d.WanderChannels, d.RoamZones);
    treeAprs(b, d.Aprs, d.AnaAprsBusy);
    b.finish();
    // Checked after finish, so a failure recorded there also counts.
    return b.ok && !tree.failed();
}

} // namespace hrx

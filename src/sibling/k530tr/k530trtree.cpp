/*
 * Builds the tree in one pass over the loaded data, with a single TreeBuilder handed from section
 * to section so that its state reaches the final check. The order of the calls sets the order of
 * the sections.
 */
#include "k530trtree.h"
#include "k530trfamily.h"

#include "sibling/shared/treesections.h"

#include <algorithm>

namespace hrx {

bool K530TR_DataToStandard(const K530TR_Data& d, const K530TR_TreeForm& form, StandardTree& tree) {
    using namespace sibling;
    tree.clear();
    TreeBuilder b{tree};
    const K530TR_Settings& s = d.Settings;
    treeSettings(b, s, form.bandText, true, [&](TreeBuilder& ob) {
        treeLaterShapeOption(ob, s.Option, K530TR_GetKeyOptionName, d.OptionEx, d.TalkAlias);
    });
    treeChannels(b, d.Channels, channelLaterItem);
    treeIdsZonesScansUnits(b, d.RadioIds, d.Zones, d.Scans, d.CBs);
    treeContacts(b, "Contacts", "Contact", d.Contacts, int32_t(d.Contacts.size()));
    // Only the slots the family's list holds, from the first.
    treeContacts(b, "RX_Contacts", "RX_Contact", d.RxContacts,
                 std::min(form.rxVisit, d.RxCapacity));
    treeSmallLists(b, d);
    treeToneTipsAndGps(b, d.ToneTips, d.GpsExampleText);
    treeRoaming(b, d.WanderChannels, d.RoamZones);
    treeAprs(b, d.Aprs, d.AnaAprsBusy);
    // The calls above run on after a failure, so this is the only place where one is reported.
    return b.ok && !tree.failed();
}

} // namespace hrx

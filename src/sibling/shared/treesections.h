#pragma once
// The root sections the sibling families' Standard trees share, each written once. A
// family's tree builder calls these in its own order, passes what its files differ by (a
// field they lack or add, the list that holds the records) and writes what is its own.
//
// Values are texts: whole numbers in decimal, double-precision numbers in the general form
// of at most 15 significant digits, single-precision ones of at most 7, fixed texts cut at
// their end. A list section holds an item per record in use, named after the record and
// valued with its position.

#include "core/records/codeplug.h"
#include "sibling/shared/siblinglists.h"
#include "sibling/standard/standardreader.h"
#include "sibling/standard/standardtree.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace hrx::sibling {

QString num(int64_t v);
QString dbl(double v);
QString sgl(float v);
template <int N> QString txt(const FixedText<N>& t) {
    return t.text();
}

// The node names of the ten programmable keys the K506TR, K512TR and K530TR trees share
// ("PF1_S" ... "P2_L"); empty outside 0-9.
QString tenKeyName(int index);

using Ints = std::initializer_list<std::pair<const char*, int64_t>>;

// The children of one node, in the order added.
class TreeNode {
public:
    TreeNode(StandardTree& t, int32_t node) : t_(t), node_(node) {}
    int32_t add(const QString& name, const QString& value = {});
    int32_t add(const char* name, const QString& value = {});
    void ints(Ints fields);
    // A child named `name` valued `index`, to add a record's fields to.
    TreeNode item(const char* name, int64_t index) { return group(name, num(index)); }
    TreeNode group(const char* name, const QString& value = {}) {
        return TreeNode(t_, add(name, value));
    }

private:
    StandardTree& t_;
    int32_t node_;
};

// One build. `ok` turns false when a member count passes its table: the tree is then partial
// and the load refuses it.
//
// With a `reader` the build reads as it goes, so that the tree never holds a long list whole:
// each section is handed to the reader when the next one starts (the last one by finish()),
// and a long list section a run of items at a time (itemDone), the tree holding only the part
// being built. Sections are then built one after another, never added to once left. Nothing
// more is read once `ok` is false.
struct TreeBuilder {
    StandardTree& t;
    bool ok = true;
    StandardPartReader* reader = nullptr;
    bool continued = false; // the section being built has handed items over before

    TreeNode section(const char* name, const QString& value = {}) {
        handOver(false);
        return TreeNode(
            t, t.AddStandardNode(QString::fromLatin1(name), value, StandardTree::Relation::Root));
    }
    // After an item of a long list section: hands the items so far over once they are many.
    void itemDone() {
        if (reader && t.count() >= PartNodes) handOver(true);
    }
    // Ends a build that reads as it goes.
    void finish() { handOver(false); }
    // A node `name` valued `count` under `parent`, `member(node, k)` adding member k to it.
    template <class Member>
    void members(TreeNode parent, const char* name, int count, std::size_t capacity,
                 Member member) {
        TreeNode node = parent.group(name, num(count));
        for (int k = 0; k < count; ++k) {
            if (std::size_t(k) >= capacity) return void(ok = false);
            member(node, std::size_t(k));
        }
    }

private:
    // About two megabytes of nodes and texts.
    static constexpr int32_t PartNodes = 1 << 16;

    // Hands the tree over and empties it; with `more`, the section goes on in a new part that
    // starts with a copy of its node.
    void handOver(bool more);
};

// An item per record in use, in ascending position.
template <class L, class Fn>
void usedItems(TreeBuilder& b, const char* section, const char* item, const L& list, Fn fn) {
    TreeNode s = b.section(section);
    for (int i = 0; i < int(list.size()); ++i) {
        const auto& r = list[std::size_t(i)];
        if (r.Valid > 0) fn(s.item(item, i), r);
    }
}

// `withDecodeTones`: the tree carries the decode tones (UncodeTones2); one family's lacks them.
void treeTone5(TreeBuilder& b, const Tone5Data& f, bool withDecodeTones);
void treeDTMF(TreeBuilder& b, const DTMFData& f);
void treeTone2(TreeBuilder& b, const Tone2Data& f);
void treeAlert(TreeBuilder& b, const alert_Information& a);
void treeOneKey(TreeBuilder& b, const OneKeyData& k);

// Model, Band and Version, then the settings sections 5Tone, DTMF, 2Tone, Option, Alert and
// OneKey, as every family's tree starts. `s` is the family's settings block, `option(b)`
// writes its Option section; `withDecodeTones` as for treeTone5.
template <class S, class Option>
void treeSettings(TreeBuilder& b, const S& s, const QString& bandText, bool withDecodeTones,
                  Option option) {
    b.section("Model", txt(s.Model));
    b.section("Band", bandText);
    b.section("Version", txt(s.Version));
    treeTone5(b, s.Tone5, withDecodeTones);
    treeDTMF(b, s.DTMF);
    treeTone2(b, s.Tone2);
    option(b);
    treeAlert(b, s.Alert);
    treeOneKey(b, s.OneKey);
}

// The option fields from Beep to CallModeDisKind, the keys named by `keyName`. `lacks` names
// the fields the family's files have not; `afterAutoRepeater` are the family's own fields
// between AutoRepeater and DigiMoni.
void treeOptionHead(TreeNode s, const option& o, QString (*keyName)(int),
                    std::span<const std::string_view> lacks = {}, Ints afterAutoRepeater = {});
// The option fields after CallModeDisKind of K512TR- and K530TR-shaped trees, to KeyVoiceSet.
void treeOptionLater(TreeNode s, const option& o);

// The Option section of K512TR- and K530TR-shaped trees: the head, the later fields, then
// the family's option extension `x` and its talk alias.
template <class X>
void treeLaterShapeOption(TreeBuilder& b, const option& o, QString (*keyName)(int), const X& x,
                          const Talk_Alias& ta) {
    TreeNode s = b.section("Option");
    treeOptionHead(s, o, keyName);
    treeOptionLater(s, o);
    s.add("AutoRepeaterB", num(x.AutoRepeaterB));
    for (int i = 0; i < 4; ++i)
        s.add(QStringLiteral("AutoRepFreq") + num(i), dbl(x.AutoRepFreq[std::size_t(i)]));
    s.ints({{"BookOwnId", x.BookOwnId},
            {"AprsDistanceDis", x.AprsDistanceDis},
            {"StartChUse", x.StartChUse},
            {"StartZone1", x.StartZone1},
            {"StartZone2", x.StartZone2},
            {"StartCurChan1", x.StartCurChan1},
            {"StartCurChan2", x.StartCurChan2},
            {"MenuLowPower", x.MenuLowPower},
            {"BsModeCheck", x.BsModeCheck},
            {"TimeBsCheck", x.TimeBsCheck},
            {"BsCheckTimes", x.BsCheckTimes},
            {"FixRomanStartOp", x.FixRomanStartOp},
            {"TxDimWait", x.TxDimWait},
            {"DiviDisEn", x.DiviDisEn},
            {"LastHeardChanSet", x.LastHeardChanSet},
            {"ChanNameColour", x.ChanNameColour},
            {"OutRepNote", x.OutRepNote},
            {"RxDimWait", x.RxDimWait},
            {"TimeRoamOn", x.TimeRoamOn},
            {"CurRoamZone", x.CurRoamZone},
            {"RoamEffectChanDis", x.RoamEffectChanDis},
            {"FixTimeMute", x.FixTimeMute},
            {"ComVersion", x.ComVersion},
            {"bkpic", x.bkpic},
            {"SctTxTalkAliasEn", ta.SctTxTalkAliasEn},
            {"SctTxTalkAliasKind", ta.SctTxTalkAliasKind},
            {"SctRxTalkAliasDis", ta.SctRxTalkAliasDis},
            {"SctTalkAliasForm", ta.SctTalkAliasForm}});
    // The one text taken whole: the filler after the name stays in the value.
    s.add("ExTxTalkAliasName", ta.ExTxTalkAliasName.raw());
}

// A channel's fields from ID to simplex.
void channelItem(TreeNode it, const ChannelData& c);
// The channel fields after simplex of K512TR- and K530TR-shaped trees.
void channelLaterItem(TreeNode it, const ChannelData& c);

// The Channel section; `tail(item, channel)` adds the family's fields after simplex.
template <class L, class Tail> void treeChannels(TreeBuilder& b, const L& list, Tail tail) {
    usedItems(b, "Channel", "CH", list, [&](TreeNode it, const ChannelData& c) {
        channelItem(it, c);
        tail(it, c);
    });
}

void radioIdItem(TreeNode it, const SelfCodeData& r);
void zoneItem(TreeBuilder& b, TreeNode it, const zones& z);
void unitItem(TreeNode it, const CommunicationUnit& r);
void contactItem(TreeNode it, const Contacts& r);

// The scan lists, of the family's record type.
template <class L> void treeScans(TreeBuilder& b, const L& list) {
    usedItems(b, "Scans", "Scan", list, [&](TreeNode it, const auto& r) {
        it.ints({{"ID", r.ID}, {"Valid", r.Valid}});
        it.add("Name", txt(r.Name));
        it.group("ScanSet").ints({{"Scn_Mode", r.Scn_Mode},
                                  {"Scn_PriorityCh", r.Scn_PriorityCh},
                                  {"Scn_PriorityCH1", r.Scn_PriorityCH1},
                                  {"Scn_PriorityCH2", r.Scn_PriorityCH2},
                                  {"Scn_RevertCh", r.Scn_RevertCh},
                                  {"Scn_LookBackTimeA", r.Scn_LookBackTimeA},
                                  {"Scn_LookBackTimeB", r.Scn_LookBackTimeB},
                                  {"Scn_DropoutDelay", r.Scn_DropoutDelay},
                                  {"Scn_DwellTime", r.Scn_DwellTime}});
        b.members(it, "CHs", r.CH_Count, r.CH_Index.size(), [&](TreeNode chs, std::size_t k) {
            chs.add("CH_Index", num(r.CH_Index[k]));
            chs.add("Zone_Index", num(r.Zone_Index[k]));
        });
    });
}

// Person, Zones, Scans and CBs.
template <class I, class Z, class S, class U>
void treeIdsZonesScansUnits(TreeBuilder& b, const I& ids, const Z& zoneList, const S& scans,
                            const U& units) {
    usedItems(b, "Person", "PC", ids, radioIdItem);
    usedItems(b, "Zones", "Zone", zoneList,
              [&](TreeNode it, const zones& z) { zoneItem(b, it, z); });
    treeScans(b, scans);
    usedItems(b, "CBs", "CB", units, unitItem);
}

// The contacts in use among the first `visit` positions. A family's lists start all zero and
// its presets keep every record out of use, so the untouched chunks of a list of half a
// million hold none in use and are passed over.
template <class L>
void treeContacts(TreeBuilder& b, const char* section, const char* item, const L& list,
                  int32_t visit) {
    TreeNode s = b.section(section);
    list.forEachTouched([&](std::size_t i, const Contacts& r) {
        if (i >= std::size_t(std::max(visit, 0))) return true;
        if (r.Valid > 0) {
            contactItem(s.item(item, int64_t(i)), r);
            b.itemDone();
        }
        return false;
    });
}

void smsItem(TreeNode it, const SMSData& r);
void fmItem(TreeNode it, const Fmdata& r);
void groupItem(TreeBuilder& b, TreeNode it, const GCall_List& g);
void tone2DecodeItem(TreeNode it, const Tone2_Decode& r);

// The sections from PreSMSs to Tone2_Decodes.
void treeSmallLists(TreeBuilder& b, const SiblingLists& d);

// Opt_ToneTip (the S, E and O tables) and GpsExampleText.
void treeToneTipsAndGps(TreeBuilder& b, const ToneTip& t, const FixedText<32>& gps);

void wanderItem(TreeNode it, const Wander_Channel& w);
void roamZoneItem(TreeBuilder& b, TreeNode it, const Cur_RomaZones& z);

// Wander_CHs and RomaZones.
template <class W, class Z>
void treeRoaming(TreeBuilder& b, const W& wanderChannels, const Z& roamZones) {
    usedItems(b, "Wander_CHs", "Wander_CH", wanderChannels, wanderItem);
    usedItems(b, "RomaZones", "RomaZone", roamZones,
              [&](TreeNode it, const Cur_RomaZones& z) { roamZoneItem(b, it, z); });
}

// The fixed position of an APRS record (the family's own record or the shared one).
template <class A> void aprsPositionItems(TreeNode s, const A& a) {
    s.ints({{"FixPoinsion", a.FixPoinsion},
            {"LatiDegree", a.LatiDegree},
            {"LatiMinInt", a.LatiMinInt},
            {"LatiMinMark", a.LatiMinMark},
            {"LatiKind", a.LatiKind},
            {"LongtiDegree", a.LongtiDegree},
            {"LongtiMinInt", a.LongtiMinInt},
            {"LongtiMinMark", a.LongtiMinMark},
            {"LongtiKind", a.LongtiKind}});
}
// DigiUpChan0 to DigiUpChan7.
void digiUpChanItems(TreeNode s, const std::array<int16_t, 8>& chans);

// The APRS section; `anaAprsBusy` the family's analogue busy setting, where it has one.
void treeAprs(TreeBuilder& b, const APRS_Information& a, std::optional<int64_t> anaAprsBusy);

} // namespace hrx::sibling

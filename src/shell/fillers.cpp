/*
 * Reads the codeplug's record lists and makes the texts and numbered items that editors show. The
 * small templates at the top walk a list and keep the records in use, while the functions for the
 * single lists supply the test and the name. Stored indexes are 0-based and shown numbers 1-based,
 * so a step of one separates the two throughout. The member functions resolve the stored members
 * first and then offer remaining used records as available.
 */
#include "fillers.h"

#include "core/services/language.h"

#include <algorithm>

namespace hrx {

namespace {

// Numbers keep the record's place in the list, gaps included: with entries 0 and 2 in use the
// result is "1", "3".
template <class List, class Used> QList<QString> Numbers(const List& list, Used used) {
    QList<QString> items;
    for (int i = 0; i < int(std::size(list)); ++i)
        if (used(list[i])) items << QString::number(i + 1);
    return items;
}

template <class List, class Used, class Name>
QList<QString> Names(const List& list, Used used, Name name) {
    QList<QString> items;
    for (const auto& r : list)
        if (used(r)) items << name(r);
    return items;
}

// `count` bounds the walk and must not exceed the size of the list. Items come in list order, and
// Without keeps that order.
template <class List, class Name> QList<MemberItem> Items(const List& list, int count, Name name) {
    QList<MemberItem> items;
    for (int i = 0; i < count; ++i)
        if (list[i].Valid > 0) items.push_back({i + 1, name(list[i])});
    return items;
}

bool Has(const QList<MemberItem>& items, int number) {
    return std::any_of(items.begin(), items.end(),
                       [&](const MemberItem& m) { return m.number == number; });
}

// Compares by number and not by name, since two records may bear the same name. Each item is
// searched for in `members`, so the work grows with the product of both lengths.
QList<MemberItem> Without(const QList<MemberItem>& all, const QList<MemberItem>& members) {
    QList<MemberItem> rest;
    for (const MemberItem& m : all)
        if (!Has(members, m.number)) rest << m;
    return rest;
}

const auto ChannelName = [](const ChannelData& ch) { return ch.Name.text(); };
const auto AmName = [](const Amdata& a) { return a.Name.text(); };
const auto RoamName = [](const Wander_Channel& w) { return w.WCName.text(); };

// The range is tested before the record is read, so a stored -1 or an index beyond the list simply
// counts as unused.
bool UsedChannel(const Codeplug& cp, int p) {
    return p >= 0 && p < ChannelCount && cp.ChannelData[p].Valid > 0;
}
bool UsedAm(const Codeplug& cp, int p) {
    return p >= 0 && p < AmVfo && cp.Amdata[p].Valid > 0;
}
bool UsedRoam(const Codeplug& cp, int p) {
    return p >= 0 && p < cp.Wander_Channel.size() && cp.Wander_Channel[p].Valid > 0;
}

} // namespace

QList<QString> MdcEncNumbers(const Codeplug& cp) {
    return Numbers(cp.mdc.mdc_list, [](const mdc_list& e) { return e.ENC_Valid != 0; });
}
// DTMF entries are judged by their length and not by a Valid field: one of length 0 is left out.
QList<QString> DtmfIdNumbers(const Codeplug& cp) {
    return Numbers(cp.CodeplugSettings.DTMFData.DTMFEncInfo,
                   [](const DTMFEncInfo& e) { return e.Length > 0; });
}
QList<QString> TwoToneIdNumbers(const Codeplug& cp) {
    return Numbers(cp.CodeplugSettings.Tone2Data.tone2inf,
                   [](const tone2inf& e) { return e.Valid > 0; });
}
QList<QString> FiveToneIdNumbers(const Codeplug& cp) {
    return Numbers(cp.CodeplugSettings.Tone5Data.Tone5Info,
                   [](const Tone5Info& e) { return e.Valid > 0; });
}
// Both ends are included: 1 and 3 give "1", "2", "3". A `last` below `first` gives an empty list.
QStringList NumberTexts(int first, int last) {
    QStringList texts;
    for (int n = first; n <= last; ++n)
        texts << QString::number(n);
    return texts;
}

QList<QString> ZoneNames(const Codeplug& cp) {
    return Names(
        cp.zones, [](const zones& z) { return z.Valid > 0; },
        [](const zones& z) { return z.ZoneName.text(); });
}
QList<QString> RadioIdNames(const Codeplug& cp) {
    return Names(
        cp.SelfCodeData, [](const SelfCodeData& r) { return r.Valid > 0; },
        [](const SelfCodeData& r) { return r.Name.text(); });
}
QList<QString> ScanListNames(const Codeplug& cp) {
    return QList<QString>{GetLanguageText("OTHER", 20089)} +
           Names(
               cp.ScanList, [](const ScanList& s) { return s.Valid > 0; },
               [](const ScanList& s) { return s.Name.text(); });
}
QList<QString> GroupListNames(const Codeplug& cp) {
    return QList<QString>{GetLanguageText("OTHER", 20089)} +
           Names(
               cp.GCall_List, [](const GCall_List& g) { return g.Valid > 0 && g.G_Count > 0; },
               [](const GCall_List& g) { return g.G_Name.text(); });
}
QList<QString> RoamZoneNames(const Codeplug& cp, const QString& firstText) {
    QList<QString> items;
    if (!firstText.isEmpty()) items << firstText;
    return items + Names(
                       cp.RomaZoneList, [](const Cur_RomaZones& z) { return z.Valid > 0; },
                       [](const Cur_RomaZones& z) { return z.Name.text(); });
}

QList<MemberItem> ChannelItems(const Codeplug& cp) {
    return Items(cp.ChannelData, ChannelCount, ChannelName);
}
QList<MemberItem> AMChannelItems(const Codeplug& cp) {
    return Items(cp.Amdata, AmVfo, AmName);
}
QList<MemberItem> RoamChannelItems(const Codeplug& cp) {
    return Items(cp.Wander_Channel, cp.Wander_Channel.size(), RoamName);
}

MemberLists ScanChannelLists(const Codeplug& cp, const ScanList& list) {
    MemberLists r;
    // The stored count is not relied on: a negative one becomes 0, and one above ScanMemberCount
    // is cut to it.
    const int n = std::clamp<int>(list.CH_Count, 0, ScanMemberCount);
    for (int k = 0; k < n; ++k) {
        const int p = list.CH_Index[k];
        // The range test must come first, as the name is read by this index. Stored indexes 4, 4,
        // 9 give members 5 and 10 when both channels are in use; the first occurrence sets the
        // place.
        if (UsedChannel(cp, p) && !Has(r.members, p + 1))
            r.members.push_back({p + 1, cp.ChannelData[p].Name.text()});
    }
    r.available = Without(ChannelItems(cp), r.members);
    return r;
}

MemberLists ZoneChannelLists(const Codeplug& cp, const zones& zone) {
    MemberLists r;
    const int n = std::clamp<int>(zone.CH_Count, 0, ZoneMemberCount);
    for (int k = 0; k < n; ++k) {
        const int p = zone.CH_Index[k];
        if (UsedChannel(cp, p)) r.members.push_back({p + 1, cp.ChannelData[p].Name.text()});
    }
    r.available = Without(ChannelItems(cp), r.members);
    return r;
}

MemberLists AMZoneChannelLists(const Codeplug& cp, std::span<const int16_t> members, int count) {
    MemberLists r;
    // The count arrives apart from the span, so the smallest of the count, the span's size and
    // AmZoneMemberCount wins: a count of 20 over a span of 16 reads at most 16.
    const int n = std::clamp<int>(count, 0, std::min<int>(int(members.size()), AmZoneMemberCount));
    for (int k = 0; k < n; ++k)
        if (UsedAm(cp, members[k]))
            r.members.push_back({members[k] + 1, AmName(cp.Amdata[members[k]])});
    r.available = Without(AMChannelItems(cp), r.members);
    return r;
}

MemberLists RoamZoneChannelLists(const Codeplug& cp, std::span<const int16_t> members, int count) {
    MemberLists r;
    const int n = std::clamp<int>(count, 0, int(members.size()));
    for (int k = 0; k < n; ++k)
        if (UsedRoam(cp, members[k]))
            r.members.push_back({members[k] + 1, RoamName(cp.Wander_Channel[members[k]])});
    r.available = Without(RoamChannelItems(cp), r.members);
    return r;
}

// zone.roam_ch comes without a count, so all its slots are read and unused ones drop out through
// UsedChannel. Members are not put to the offset and type test, so one that no longer meets it
// stays listed as a member.
MemberLists ZoneRoamChannelLists(const Codeplug& cp, const QList<MemberItem>& source,
                                 const zones& zone) {
    MemberLists r;
    for (const int16_t p : zone.roam_ch)
        if (UsedChannel(cp, p)) r.members.push_back({p + 1, cp.ChannelData[p].Name.text()});
    for (const MemberItem& m : source) {
        const int p = m.number - 1;
        if (!UsedChannel(cp, p)) continue;
        const ChannelData& ch = cp.ChannelData[p];
        if (ch.Dup != 0 && ch.Type == 1 && !Has(r.members, m.number)) r.available << m;
    }
    return r;
}

// Changes the zone while filling the lists, so a call counts as an edit of the codeplug's data.
// With a source of items 3 and 8, slot value 2 becomes member 3, while slot value 4, if its AM
// channel is in use, turns into -1.
MemberLists AMZoneScanLists(const Codeplug& cp, const QList<MemberItem>& source,
                            AMZoneDatas& zone) {
    MemberLists r;
    for (int16_t& slot : zone.CH_Scan) {
        // A slot whose index is out of range or whose AM channel is unused is passed over and
        // keeps its value.
        if (!UsedAm(cp, slot)) continue;
        if (Has(source, slot + 1))
            r.members.push_back({slot + 1, AmName(cp.Amdata[slot])});
        else
            slot = -1; // no longer one of the zone's channels
    }
    for (const MemberItem& m : source)
        if (UsedAm(cp, m.number - 1) && !Has(r.members, m.number)) r.available << m;
    return r;
}

} // namespace hrx

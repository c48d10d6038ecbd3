// The after-import pass: imported buffers into the codeplug, names back to positions.
//
// References between lists are positions, so a list replaced whole would leave the
// references into it pointing at other records. Each reference is therefore carried across
// by name: a list read from a file brings its references as names; a list not imported
// whose references point into an imported list has them turned into names before the
// replacement. Afterwards those references are looked up again in the lists as they now
// are. A reference between two lists neither of which was imported is left alone.

#include "importapply.h"

#include "fieldtexts.h"
#include "importlookups.h"
#include "importvalues.h"

#include "core/lists/lookups.h"
#include "core/lists/memberclean.h"
#include "core/services/convert.h"
#include "core/services/language.h"

#include <QSet>

#include <utility>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Which references the run looks up again: those held by an imported list, and those
// pointing into one.
struct Touched {
    explicit Touched(const std::array<bool, ListKindCount>& imported) : in(imported) {}
    const std::array<bool, ListKindCount>& in;
    bool operator()(ListKind k) const { return in[size_t(KindNumber(k))]; }

    bool channelContact() const {
        return (*this)(ListKind::Channels) || (*this)(ListKind::Contacts);
    }
    bool channelRadioId() const {
        return (*this)(ListKind::Channels) || (*this)(ListKind::RadioIds);
    }
    bool channelScanList() const {
        return (*this)(ListKind::Channels) || (*this)(ListKind::ScanLists);
    }
    bool channelGroupList() const {
        return (*this)(ListKind::Channels) || (*this)(ListKind::GroupLists);
    }
    bool channelRoamZone() const {
        return (*this)(ListKind::Channels) || (*this)(ListKind::RoamZones);
    }
    bool channelDtmf() const {
        return (*this)(ListKind::Channels) || (*this)(ListKind::DtmfEncode);
    }
    bool channel2Tone() const {
        return (*this)(ListKind::Channels) || (*this)(ListKind::TwoToneEncode);
    }
    bool channel5Tone() const {
        return (*this)(ListKind::Channels) || (*this)(ListKind::FiveToneEncode);
    }
    bool channelNxdnContact() const {
        return (*this)(ListKind::Channels) || (*this)(ListKind::NxdnContacts);
    }
    bool anyChannelRef() const {
        return channelContact() || channelRadioId() || channelScanList() || channelGroupList() ||
               channelRoamZone() || channelDtmf() || channel2Tone() || channel5Tone() ||
               channelNxdnContact();
    }
    bool zoneMembers() const { return (*this)(ListKind::Zones) || (*this)(ListKind::Channels); }
    bool scanMembers() const { return (*this)(ListKind::ScanLists) || (*this)(ListKind::Channels); }
    bool groupMembers() const {
        return (*this)(ListKind::GroupLists) || (*this)(ListKind::Contacts);
    }
    bool nxdnGroupMembers() const {
        return (*this)(ListKind::NxdnGroupLists) || (*this)(ListKind::NxdnContacts);
    }
    bool hotKeys() const {
        return (*this)(ListKind::HotKeys) || (*this)(ListKind::QuickCalls) ||
               (*this)(ListKind::Contacts);
    }
    bool roamMembers() const {
        return (*this)(ListKind::RoamZones) || (*this)(ListKind::RoamChannels);
    }
};

KeptChannel keptChannel(const Codeplug& cp, int index) {
    if (index < 0 || index >= cp.ChannelData.size() || cp.ChannelData[size_t(index)].Valid <= 0)
        return {};
    return {GetChannelName(cp, index), GetChannelRxFre(cp, index), GetChannelTxFre(cp, index)};
}

KeptContact keptContact(const Codeplug& cp, int index) {
    if (index < 0 || index >= cp.Contacts.size() || cp.Contacts[size_t(index)].Valid <= 0)
        return {};
    const Contacts& c = cp.Contacts[size_t(index)];
    return {c.Name.text(), c.Call_Type, c.Code};
}

KeptChannelRefs keptChannelRefs(ListTexts& texts, const Codeplug& cp, const ChannelData& c) {
    KeptChannelRefs r;
    r.contact = keptContact(cp, c.Call_ID);
    r.radioId = GetRadioIdName(cp, c.Own_ID);
    r.scanList = columns::ScanListName(texts, cp, c.ScanList);
    r.groupList = columns::GroupListName(texts, cp, c.GroupID);
    r.roamZone =
        c.CurRoamZone > 0 ? GetRoamZoneName(cp, uint8_t(c.CurRoamZone - 1), {}) : QString();
    if (r.roamZone.isEmpty()) r.roamZone = texts.other(20050);
    r.nxdnContact = GetNxdnContactLabel(cp, c.NxdnIdNum);
    return r;
}

// Pass 1: the references of lists not imported, as names, from the lists before any is
// replaced.
void keepNames(const Codeplug& cur, ImportBuffers& b, ListTexts& texts, const Touched& t) {
    if (!t(ListKind::Channels) && t.anyChannelRef())
        for (int i = 0; i < cur.ChannelData.size(); ++i)
            if (cur.ChannelData[size_t(i)].Valid > 0)
                b.channelRefs[size_t(i)] = keptChannelRefs(texts, cur, cur.ChannelData[size_t(i)]);
    if (!t(ListKind::Zones) && t.zoneMembers())
        for (int z = 0; z < cur.zones.size(); ++z) {
            const zones& zone = cur.zones[size_t(z)];
            if (zone.Valid <= 0) continue;
            KeptZone& k = b.zoneMembers[size_t(z)];
            for (int m = 0; m < ZoneMemberCount; ++m)
                k.members[size_t(m)] = keptChannel(cur, zone.CH_Index[size_t(m)]);
            k.workA = keptChannel(cur, zone.CurWorkCH);
            k.workB = keptChannel(cur, zone.CurWorkCH_Sub);
        }
    if (!t(ListKind::ScanLists) && t.scanMembers())
        for (int s = 0; s < cur.ScanList.size(); ++s) {
            const ScanList& list = cur.ScanList[size_t(s)];
            if (list.Valid <= 0) continue;
            KeptScanList& k = b.scanMembers[size_t(s)];
            for (int m = 0; m < ScanMemberCount; ++m)
                k.members[size_t(m)] = keptChannel(cur, list.CH_Index[size_t(m)]);
            const int16_t priority[2] = {list.Scn_PriorityCH1, list.Scn_PriorityCH2};
            for (int p = 0; p < 2; ++p) {
                k.priority[size_t(p)] = keptChannel(cur, priority[p] - 2);
                k.priority[size_t(p)].name = columns::ScanPriorityText(texts, cur, priority[p]);
            }
        }
    if (!t(ListKind::GroupLists) && t.groupMembers())
        for (int g = 0; g < cur.GCall_List.size(); ++g) {
            const GCall_List& list = cur.GCall_List[size_t(g)];
            if (list.Valid <= 0) continue;
            for (int m = 0; m < GroupMemberCount; ++m) {
                const KeptContact c = keptContact(cur, list.G_Call[size_t(m)]);
                b.groupMembers[size_t(g)].names[size_t(m)] = c.name;
                b.groupMembers[size_t(g)].ids[size_t(m)] = c.id;
            }
        }
    if (!t(ListKind::NxdnGroupLists) && t.nxdnGroupMembers())
        for (int g = 0; g < cur.NxdnGCall_List.size(); ++g) {
            const GCall_List& list = cur.NxdnGCall_List[size_t(g)];
            if (list.Valid <= 0) continue;
            for (int m = 0; m < GroupMemberCount; ++m) {
                const int i = list.G_Call[size_t(m)];
                b.nxdnGroupMembers[size_t(g)].names[size_t(m)] = GetNxdnContactLabel(cur, i);
                b.nxdnGroupMembers[size_t(g)].ids[size_t(m)] =
                    GetNxdnContactLabel(cur, i).isEmpty() ? -1 : GetNxdnContactId(cur, i);
            }
        }
    if (!t(ListKind::HotKeys) && t.hotKeys()) {
        const OneKeyData& keys = cur.CodeplugSettings.OneKeyData;
        for (int k = 0; k < 18; ++k) {
            const OneKeys& key = keys.OneKeys[size_t(k)];
            KeptContact& target = b.hotKeyTargets[size_t(k)];
            target = {texts.other(30350), -1, -1};
            if (key.CallList <= 0) continue;
            if (key.CallAttr == 1 && key.CallList <= 4 &&
                keys.QiuckCall[size_t(key.CallList - 1)].Kind > 0)
                target.name = u"QuickCall "_s + QString::number(key.CallList);
            else if (key.CallAttr == 2)
                target = keptContact(cur, key.CallList - 1);
        }
    }
    if (!t(ListKind::RoamZones) && t.roamMembers())
        for (int z = 0; z < cur.RomaZoneList.size(); ++z)
            for (int m = 0; m < RoamZoneMemberCount; ++m)
                b.roamMembers[size_t(z)].names[size_t(m)] =
                    GetRoamChannelName(cur, cur.RomaZoneList[size_t(z)].RomaCH_Index[size_t(m)]);
}

// What a replacement would make meaningless, saved before it.
struct Saved {
    KeptChannel alarm[2];        // the analog and digital alarm channels
    QString workZone[2];         // the zones of sides A and B
    double autoRepeater[2] = {}; // the UHF and VHF offsets (MHz)
    QSet<QString> friends;       // the received contacts marked as friends
};

QString friendKey(const Contacts& c) {
    return c.Name.text() + u'\n' + QString::number(c.Code) + u'\n' + c.CallSign.text();
}

double autoRepeaterOffset(const Codeplug& cp, int number) {
    return number >= 1 && number <= cp.AutoRepFreqs.size() ? cp.AutoRepFreqs[size_t(number - 1)]
                                                           : 0.0;
}

Saved saveSettingsReferences(const Codeplug& cur, const ImportBuffers& b, const Touched& t) {
    Saved s;
    const alert_Information& alarm = cur.CodeplugSettings.alert_Information;
    const option& opt = cur.CodeplugSettings.option;
    if (t(ListKind::Channels)) {
        s.alarm[0] = keptChannel(cur, alarm.AnaChan);
        s.alarm[1] = keptChannel(cur, alarm.DigiChan);
    }
    if (t(ListKind::Zones)) {
        // Settings that came with the zones point into the zones they came with; else the
        // work zones are the codeplug's.
        const bool withSettings = t(ListKind::OptionalSettings);
        const Codeplug& from = withSettings ? b.lists : cur;
        const option& o = withSettings ? b.lists.CodeplugSettings.option : opt;
        s.workZone[0] = GetZoneName(from, o.Work_Zone1);
        s.workZone[1] = GetZoneName(from, o.Work_Zone2);
    }
    if (t(ListKind::AutoRepeaterOffsets)) {
        s.autoRepeater[0] = autoRepeaterOffset(cur, opt.UhfAutoRep);
        s.autoRepeater[1] = autoRepeaterOffset(cur, opt.VhfAutoRep);
    }
    // Records never touched are the list's defaults, none of them a friend: an unused half
    // million is not walked.
    if (t(ListKind::RxContacts) && cur.RxContacts.touchedRecords() > 0)
        for (const Contacts& c : cur.RxContacts)
            if (c.Valid > 0 && c.Call_Type == 0 && c.MyFriend != 0) s.friends.insert(friendKey(c));
    return s;
}

// Pass 2: every imported list replaced whole by its buffer.
void replaceLists(Codeplug& cur, ImportBuffers& b, ListTexts& texts, const Touched& t) {
    Codeplug& n = b.lists;
    CodeplugSettings& s = cur.CodeplugSettings;
    const CodeplugSettings& ns = n.CodeplugSettings;
    if (t(ListKind::Channels)) {
        // The VFO rows are replaced only when the file gives them; a VFO row kept keeps its
        // references, carried by name like those of a list not imported.
        for (int i = 0; i < cur.ChannelData.size(); ++i) {
            ChannelData& row = n.ChannelData[size_t(i)];
            if (i >= ChannelCount && row.Valid <= 0) {
                if (cur.ChannelData[size_t(i)].Valid > 0)
                    b.channelRefs[size_t(i)] =
                        keptChannelRefs(texts, cur, cur.ChannelData[size_t(i)]);
                continue;
            }
            if (i >= ChannelCount)
                for (size_t slot = 1; slot < row.ScanList2.size(); ++slot)
                    if (row.ScanList2[slot] == 0) row.ScanList2[slot] = 255;
            cur.ChannelData[size_t(i)] = row;
        }
    }
    const auto take = [&](ListKind kind, auto& into, const auto& from) {
        if (t(kind)) into = from;
    };
    take(ListKind::RadioIds, cur.SelfCodeData, n.SelfCodeData);
    take(ListKind::Zones, cur.zones, n.zones);
    take(ListKind::ScanLists, cur.ScanList, n.ScanList);
    take(ListKind::CommunicationUnits, cur.CommunicationUnit, n.CommunicationUnit);
    take(ListKind::Contacts, cur.Contacts, n.Contacts);
    take(ListKind::ShortMessages, cur.SMSData, n.SMSData);
    take(ListKind::FmChannels, cur.Fmdata, n.Fmdata);
    take(ListKind::GroupLists, cur.GCall_List, n.GCall_List);
    take(ListKind::FiveToneEncode, s.Tone5Data.Tone5Info, ns.Tone5Data.Tone5Info);
    take(ListKind::TwoToneEncode, s.Tone2Data.tone2inf, ns.Tone2Data.tone2inf);
    take(ListKind::DtmfEncode, s.DTMFData.DTMFEncInfo, ns.DTMFData.DTMFEncInfo);
    take(ListKind::QuickCalls, s.OneKeyData.QiuckCall, ns.OneKeyData.QiuckCall);
    take(ListKind::StateInformation, s.OneKeyData.StatusInformation,
         ns.OneKeyData.StatusInformation);
    take(ListKind::HotKeys, s.OneKeyData.OneKeys, ns.OneKeyData.OneKeys);
    // The received contacts are half a million records: moved, not copied. The buffers
    // serve one apply only.
    if (t(ListKind::RxContacts)) cur.RxContacts = std::move(n.RxContacts);
    take(ListKind::AutoRepeaterOffsets, cur.AutoRepFreqs, n.AutoRepFreqs);
    take(ListKind::RoamChannels, cur.Wander_Channel, n.Wander_Channel);
    take(ListKind::RoamZones, cur.RomaZoneList, n.RomaZoneList);
    take(ListKind::AprsSettings, cur.APRS_Information, n.APRS_Information);
    take(ListKind::ZoneSwitches, cur.STR_ZONE_BARS, n.STR_ZONE_BARS);
    take(ListKind::OptionalSettings, s.option, ns.option);
    take(ListKind::OptionalSettings, cur.Optional_Ex, n.Optional_Ex);
    take(ListKind::ToneTips, cur.ToneTip, n.ToneTip);
    take(ListKind::NxdnEncryptionCodes, cur.NXDN_EMG_Codes, n.NXDN_EMG_Codes);
    take(ListKind::NxdnStatusMessages, cur.nxdnStatus, n.nxdnStatus);
    take(ListKind::NxdnGroupLists, cur.NxdnGCall_List, n.NxdnGCall_List);
    take(ListKind::NxdnContacts, cur.PrivateContacts, n.PrivateContacts);
    take(ListKind::AmChannels, cur.Amdata, n.Amdata);
    take(ListKind::AesKeys, cur.EMG_Code32s, n.EMG_Code32s);
    take(ListKind::Arc4Keys, cur.ARC4s, n.ARC4s);
    take(ListKind::AmZones, cur.AMZoneDatas, n.AMZoneDatas);
    take(ListKind::NxdnRxContacts, cur.PrivateRxContacts, n.PrivateRxContacts);
    take(ListKind::RelayBlackList, cur.Relay_Black_contact, n.Relay_Black_contact);
    take(ListKind::RelayBlackRxList, cur.Relay_Black_Rxcontact, n.Relay_Black_Rxcontact);
    take(ListKind::NxdnSettings, cur.nxdxSetting, n.nxdxSetting);
    take(ListKind::MdcContacts, cur.Mdc_Contacts, n.Mdc_Contacts);
    take(ListKind::MdcCallList, cur.mdc.mdc_list, n.mdc.mdc_list);
    take(ListKind::EncryptionCodes, cur.EMG_Codes, n.EMG_Codes);
}

// The members of a group list from its kept names: `find(m)` gives the record that kept
// member m names (-1 for none); found records go in in order, each once.
template <class Find>
int16_t rebuildMembers(GCall_List& list, const KeptGroupList& kept, Find find) {
    int16_t count = 0;
    for (int m = 0; m < GroupMemberCount; ++m) {
        if (kept.names[size_t(m)].isEmpty()) continue;
        const int found = find(m);
        if (found < 0) continue;
        const auto end = list.G_Call.begin() + count;
        if (std::find(list.G_Call.begin(), end, found) != end) continue;
        list.G_Call[size_t(count++)] = found;
    }
    list.G_Count = count;
    return count;
}

// A receive group list: members are talk groups by name (and, where names need not be
// unique, their IDs).
int16_t rebuildGroupList(GCall_List& list, const KeptGroupList& kept, const ContactIndex& contacts,
                         bool sameName) {
    return rebuildMembers(list, kept, [&](int m) {
        return contacts.findTalkGroup(kept.names[size_t(m)], sameName ? kept.ids[size_t(m)] : -1);
    });
}

// The NXDN contacts by their "name,remarks" text, as channels and NXDN group lists name them.
NameIndex nxdnContactLabels(const Codeplug& cp) {
    return NameIndex(cp.PrivateContacts, [](const PrivateContacts& c) {
        return c.name.text() + u',' + c.Remarks.text();
    });
}

// The first NXDN contact of the text (and, where names need not be unique and an ID is
// given, of the ID); -1 for none.
int findNxdnContact(const Codeplug& cp, const NameIndex& labels, const QString& label, int32_t id,
                    bool sameName) {
    for (int i : labels.records(label))
        if (!sameName || id < 0 || cp.PrivateContacts[size_t(i)].Code == id) return i;
    return -1;
}

// An NXDN group list: members are NXDN contacts by their "name,remarks" text (and, where
// names need not be unique, their IDs).
int16_t rebuildNxdnGroupList(GCall_List& list, const KeptGroupList& kept, const Codeplug& cp,
                             const NameIndex& labels, bool sameName) {
    return rebuildMembers(list, kept, [&](int m) {
        return findNxdnContact(cp, labels, kept.names[size_t(m)], kept.ids[size_t(m)], sameName);
    });
}

// A member list of channels from its kept slots; the number of members found. A member whose
// name finds no channel is left out, with its name in `unfound`.
template <size_t N>
int16_t rebuildChannelMembers(std::array<int16_t, N>& members,
                              const std::array<KeptChannel, N>& kept, const ChannelIndex& channels,
                              bool sameName, QStringList& unfound) {
    int16_t count = 0;
    for (const KeptChannel& k : kept) {
        if (k.name.isEmpty()) continue;
        int found = -1;
        if (sameName) {
            if (k.rx <= 0.0 || k.tx <= 0.0) continue;
            found = channels.find(k.name, k.rx, k.tx);
        } else {
            found = channels.find(k.name);
        }
        if (found >= 0)
            members[size_t(count++)] = int16_t(found);
        else
            unfound << k.name;
    }
    return count;
}

// A zone's or scan list's members from its kept slots; one left without members is no
// longer in use (false). Each member that names no channel gets a line in `unresolved`, the
// list named by its `name` in the text of `key`, so that the import does not report itself
// complete when a renamed channel dropped out of the lists that named it.
template <class Record, class Kept>
bool rebuildChannelList(Record& list, const Kept& kept, const ChannelIndex& channels, bool sameName,
                        const QString& name, int key, QStringList& unresolved) {
    QStringList unfound;
    const int16_t count =
        rebuildChannelMembers(list.CH_Index, kept.members, channels, sameName, unfound);
    for (const QString& member : std::as_const(unfound))
        unresolved << ProgramText(key).arg(name, CutNull(member));
    if (count == 0) {
        list.Valid = 0;
        return false;
    }
    list.CH_Count = count;
    return true;
}

// The channel of a zone's members with the kept name (and frequencies); else the zone's
// first member: a work channel outside the zone would take the zone off the radio.
int zoneMember(const Codeplug& cp, const zones& zone, const KeptChannel& kept, bool sameName) {
    for (int m = 0; m < zone.CH_Count; ++m) {
        const int i = zone.CH_Index[size_t(m)];
        if (i < 0 || i >= cp.ChannelData.size()) continue;
        const ChannelData& c = cp.ChannelData[size_t(i)];
        if (c.Valid <= 0 || c.Name.text() != CutNull(kept.name)) continue;
        if (sameName && (GetChannelRxFreText(cp, i) != FormatFixed(kept.rx, 5) ||
                         GetChannelTxFreText(cp, i) != FormatFixed(kept.tx, 5)))
            continue;
        return i;
    }
    return zone.CH_Index[0];
}

// Pass 4: the references the run touches, looked up again in the lists as they now are.
void resolve(Codeplug& cur, ImportBuffers& b, ListTexts& texts, const Touched& t,
             const Saved& saved) {
    const ChannelIndex channels(cur);
    const ContactIndex contacts(cur);
    const NameIndex radioIds(cur.SelfCodeData, [](const SelfCodeData& r) { return r.Name.text(); });
    const NameIndex scanLists(cur.ScanList, [](const ScanList& s) { return s.Name.text(); });
    const NameIndex groupLists(cur.GCall_List, [](const GCall_List& g) { return g.G_Name.text(); });
    const NameIndex roamZones(cur.RomaZoneList,
                              [](const Cur_RomaZones& z) { return z.Name.text(); });
    const NameIndex nxdnLabels = nxdnContactLabels(cur);
    int firstRadioId = -1;
    for (int i = 0; i < cur.SelfCodeData.size() && firstRadioId < 0; ++i)
        if (cur.SelfCodeData[size_t(i)].Valid > 0) firstRadioId = i;

    if (t.anyChannelRef())
        for (int i = 0; i < cur.ChannelData.size(); ++i) {
            ChannelData& c = cur.ChannelData[size_t(i)];
            if (c.Valid <= 0) continue;
            const KeptChannelRefs& k = std::as_const(b.channelRefs)[size_t(i)];
            if (t.channelContact())
                c.Call_ID = contacts.find(k.contact.name, k.contact.callType,
                                          texts.settings().sameName ? k.contact.id : -1, true, 0);
            if (t.channelRadioId()) {
                const int found = radioIds.first(k.radioId);
                c.Own_ID = int16_t(found >= 0 ? found : std::max(firstRadioId, 0));
            }
            if (t.channelDtmf()) c.DTMFCode = int16_t(GetValidDtmfIndexOrFirst(cur, c.DTMFCode, 0));
            if (t.channel2Tone())
                c.RPGRCODE_2T = int16_t(GetValid2ToneIndexOrFirst(cur, c.RPGRCODE_2T, 0));
            if (t.channel5Tone())
                c.RPGRCODE_5T = int16_t(GetValid5ToneIndexOrFirst(cur, c.RPGRCODE_5T, 0));
            if (t.channelScanList()) {
                const int found = scanLists.first(k.scanList);
                c.ScanList = int16_t(found >= 0 ? found : 255);
            }
            if (t.channelGroupList()) c.GroupID = int16_t(groupLists.first(k.groupList) + 1);
            if (t.channelRoamZone()) {
                const int found = CutNull(k.roamZone).isEmpty() ? -1 : roamZones.last(k.roamZone);
                c.CurRoamZone = uint8_t(found + 1);
            }
            // A contact named and not found is none; a number stands as the file gave it.
            if (t.channelNxdnContact() && !k.nxdnContact.isEmpty())
                c.NxdnIdNum = int16_t(
                    std::max(findNxdnContact(cur, nxdnLabels, k.nxdnContact, -1, false), 0));
        }
    if (t(ListKind::Channels)) {
        alert_Information& alarm = cur.CodeplugSettings.alert_Information;
        alarm.AnaChan = int16_t(channels.findByMode(saved.alarm[0].name, texts.settings().sameName,
                                                    saved.alarm[0].rx, saved.alarm[0].tx, 0, 0));
        alarm.DigiChan = int16_t(channels.findByMode(saved.alarm[1].name, texts.settings().sameName,
                                                     saved.alarm[1].rx, saved.alarm[1].tx, 1, 0));
    }

    if (t.zoneMembers())
        for (int z = 0; z < cur.zones.size(); ++z) {
            zones& zone = cur.zones[size_t(z)];
            if (zone.Valid <= 0) continue;
            const KeptZone& k = std::as_const(b.zoneMembers)[size_t(z)];
            if (!rebuildChannelList(zone, k, channels, texts.settings().sameName,
                                    zone.ZoneName.text(), 8020, b.unresolved))
                continue;
            zone.CurWorkCH = int16_t(zoneMember(cur, zone, k.workA, texts.settings().sameName));
            zone.CurWorkCH_Sub = int16_t(zoneMember(cur, zone, k.workB, texts.settings().sameName));
        }
    if (t(ListKind::Zones)) {
        const NameIndex zoneNames(cur.zones, [](const zones& z) { return z.ZoneName.text(); });
        option& opt = cur.CodeplugSettings.option;
        opt.Work_Zone1 = int16_t(std::max(zoneNames.first(saved.workZone[0]), 0));
        opt.Work_Zone2 = int16_t(std::max(zoneNames.first(saved.workZone[1]), 0));
    }

    // Priority texts the scan-list file gave are in the file's language; those kept from the
    // codeplug in the current one.
    ListTexts fileTexts(texts.settings(), b.languages[size_t(KindNumber(ListKind::ScanLists))]);
    ListTexts& priorityTexts = t(ListKind::ScanLists) ? fileTexts : texts;
    if (t.scanMembers())
        for (int s = 0; s < cur.ScanList.size(); ++s) {
            ScanList& list = cur.ScanList[size_t(s)];
            if (list.Valid <= 0) continue;
            const KeptScanList& k = std::as_const(b.scanMembers)[size_t(s)];
            if (!rebuildChannelList(list, k, channels, texts.settings().sameName, list.Name.text(),
                                    8021, b.unresolved))
                continue;
            int16_t* priority[2] = {&list.Scn_PriorityCH1, &list.Scn_PriorityCH2};
            for (int p = 0; p < 2; ++p) {
                const KeptChannel& kp = k.priority[size_t(p)];
                if (kp.name == priorityTexts.other(2430))
                    *priority[p] = 0;
                else if (kp.name == priorityTexts.other(10320))
                    *priority[p] = 1;
                else if (texts.settings().sameName) {
                    const int found = channels.find(kp.name, kp.rx, kp.tx);
                    *priority[p] = int16_t(found >= 0 ? found + 2 : 0);
                } else {
                    *priority[p] = int16_t(channels.findByMode(kp.name, false, 0, 0, -1, 0) + 2);
                }
            }
        }

    if (t.groupMembers())
        for (int g = 0; g < cur.GCall_List.size(); ++g) {
            GCall_List& list = cur.GCall_List[size_t(g)];
            // An imported list without a member found is no longer in use; one not imported
            // stays in use.
            if (t(ListKind::GroupLists)) {
                list.Valid = rebuildGroupList(list, std::as_const(b.groupMembers)[size_t(g)],
                                              contacts, texts.settings().sameName) > 0
                                 ? 1
                                 : 0;
            } else if (list.Valid > 0) {
                rebuildGroupList(list, std::as_const(b.groupMembers)[size_t(g)], contacts,
                                 texts.settings().sameName);
            }
        }
    if (t.nxdnGroupMembers()) {
        const NameIndex& labels = nxdnLabels;
        for (int g = 0; g < cur.NxdnGCall_List.size(); ++g) {
            GCall_List& list = cur.NxdnGCall_List[size_t(g)];
            if (t(ListKind::NxdnGroupLists)) {
                list.Valid =
                    rebuildNxdnGroupList(list, std::as_const(b.nxdnGroupMembers)[size_t(g)], cur,
                                         labels, texts.settings().sameName) > 0
                        ? 1
                        : 0;
            } else if (list.Valid > 0) {
                rebuildNxdnGroupList(list, std::as_const(b.nxdnGroupMembers)[size_t(g)], cur,
                                     labels, texts.settings().sameName);
            }
        }
    }

    OneKeyData& keys = cur.CodeplugSettings.OneKeyData;
    // A quick call's entry is checked when the quick calls or its encode list came in.
    const bool allCalls = t(ListKind::QuickCalls);
    for (QiuckCall& q : keys.QiuckCall) {
        if (q.Kind == 1 && (allCalls || t(ListKind::DtmfEncode)))
            q.Call_ID = int16_t(GetValidDtmfIndex(cur, q.Call_ID));
        if (q.Kind == 2 && (allCalls || t(ListKind::TwoToneEncode)))
            q.Call_ID = int16_t(GetValid2ToneIndex(cur, q.Call_ID));
        if (q.Kind == 3 && (allCalls || t(ListKind::FiveToneEncode)))
            q.Call_ID = int16_t(GetValid5ToneIndex(cur, q.Call_ID));
    }
    if (t.hotKeys())
        for (int k = 0; k < 18; ++k) {
            OneKeys& key = keys.OneKeys[size_t(k)];
            // A key not imported is looked up again only when its target's list came in.
            const bool redo = t(ListKind::HotKeys) ||
                              (key.CallAttr == 1 && t(ListKind::QuickCalls)) ||
                              (key.CallAttr == 2 && t(ListKind::Contacts));
            if (!redo) continue;
            const KeptContact& target = b.hotKeyTargets[size_t(k)];
            key.CallList = 0;
            if (key.CallAttr == 1) {
                // "QuickCall n": the quick call's number, 0 to 4.
                const QString& text = target.name;
                if (text.size() > 10 && text.startsWith(u"QuickCall")) {
                    const std::optional<double> n = ImportNumber(text.mid(10));
                    if (n && *n >= 0.0 && *n <= 4.0) key.CallList = int32_t(RoundHalfEven(*n));
                }
            } else if (key.CallAttr == 2) {
                key.CallList =
                    contacts.find(target.name, target.callType,
                                  texts.settings().sameName ? target.id : -1, false, -1) +
                    1;
            }
        }

    if (t(ListKind::AutoRepeaterOffsets)) {
        option& opt = cur.CodeplugSettings.option;
        uint8_t* bytes[2] = {&opt.UhfAutoRep, &opt.VhfAutoRep};
        for (int side = 0; side < 2; ++side) {
            if (saved.autoRepeater[side] < 0.001) continue;
            *bytes[side] = 0;
            for (int e = 0; e < cur.AutoRepFreqs.size(); ++e)
                if (cur.AutoRepFreqs[size_t(e)] > 0 &&
                    cur.AutoRepFreqs[size_t(e)] == saved.autoRepeater[side]) {
                    *bytes[side] = uint8_t(e + 1);
                    break;
                }
        }
    }

    if (t.roamMembers()) {
        const NameIndex roamChannels(cur.Wander_Channel,
                                     [](const Wander_Channel& w) { return w.WCName.text(); });
        for (int z = 0; z < cur.RomaZoneList.size(); ++z) {
            Cur_RomaZones& zone = cur.RomaZoneList[size_t(z)];
            if (zone.Valid <= 0) continue;
            int16_t count = 0;
            for (const QString& name : std::as_const(b.roamMembers)[size_t(z)].names) {
                if (name.isEmpty()) continue;
                const int found = roamChannels.first(name);
                if (found < 0) continue;
                const auto end = zone.RomaCH_Index.begin() + count;
                if (std::find(zone.RomaCH_Index.begin(), end, found) != end) continue;
                zone.RomaCH_Index[size_t(count++)] = int16_t(found);
            }
            zone.RomaCH_Count = count;
            if (count == 0) zone.Valid = 0;
        }
    }

    // The new list holds no friend mark (its records start without one); the friends saved
    // before the replacement are marked again wherever the file put them.
    if (t(ListKind::RxContacts) && !saved.friends.isEmpty())
        for (Contacts& c : cur.RxContacts)
            c.MyFriend =
                c.Valid > 0 && c.Call_Type == 0 && saved.friends.contains(friendKey(c)) ? 1 : 0;

    if (t.zoneMembers() || t.scanMembers()) CheckListMembers(cur);
}

// The AM zones hold their AM channels by position, resolved when their own file is read.
// An AM-channel file alone keeps them on their channels by name.
struct AmZoneNames {
    QStringList members, scan;
    QString work;
};

std::vector<AmZoneNames> keepAmZoneNames(const Codeplug& cur) {
    std::vector<AmZoneNames> names(size_t(cur.AMZoneDatas.size()));
    for (int z = 0; z < cur.AMZoneDatas.size(); ++z) {
        const AMZoneDatas& zone = cur.AMZoneDatas[size_t(z)];
        if (zone.Valid <= 0) continue;
        for (int m = 0; m < std::min<int>(zone.count, AmZoneMemberCount); ++m)
            names[size_t(z)].members << GetAMChannelName(cur, zone.CH_Index[size_t(m)]);
        for (int m = 0; m < std::min<int>(zone.count1, AmZoneMemberCount); ++m)
            names[size_t(z)].scan << GetAMChannelName(cur, zone.CH_Scan[size_t(m)]);
        names[size_t(z)].work = GetAMChannelName(cur, zone.CurWorkCH);
    }
    return names;
}

void resolveAmZones(Codeplug& cur, const std::vector<AmZoneNames>& names) {
    const auto rebuild = [&](std::array<int16_t, AmZoneMemberCount>& table,
                             const QStringList& kept) {
        table.fill(-1);
        int16_t count = 0;
        for (const QString& name : kept) {
            const int found = name.isEmpty() ? -1 : FindAmChannelByName(cur.Amdata, name);
            if (found >= 0) table[size_t(count++)] = int16_t(found);
        }
        return count;
    };
    for (int z = 0; z < cur.AMZoneDatas.size(); ++z) {
        AMZoneDatas& zone = cur.AMZoneDatas[size_t(z)];
        if (zone.Valid <= 0) continue;
        zone.count = rebuild(zone.CH_Index, names[size_t(z)].members);
        zone.count1 = rebuild(zone.CH_Scan, names[size_t(z)].scan);
        const int work = FindAmChannelByName(cur.Amdata, names[size_t(z)].work);
        zone.CurWorkCH = int16_t(work >= 0 ? work : zone.count > 0 ? zone.CH_Index[0] : 0);
    }
}

// Kept-name stores of a run whose buffers were never reset start empty.
void sizeKeptStores(ImportBuffers& b) {
    const auto fit = [](auto& v, int n) {
        if (int(v.size()) != n) v.reset(size_t(n));
    };
    fit(b.channelRefs, b.lists.ChannelData.size());
    fit(b.zoneMembers, b.lists.zones.size());
    fit(b.scanMembers, b.lists.ScanList.size());
    fit(b.groupMembers, b.lists.GCall_List.size());
    fit(b.nxdnGroupMembers, b.lists.NxdnGCall_List.size());
    fit(b.roamMembers, b.lists.RomaZoneList.size());
}

} // namespace

void ApplyImportedLists(Codeplug& cur, ImportBuffers& buffers, ListTexts& texts) {
    if (std::none_of(buffers.imported.begin(), buffers.imported.end(), [](bool f) { return f; }))
        return;
    sizeKeptStores(buffers);
    const Touched touched(buffers.imported);
    keepNames(cur, buffers, texts, touched);
    const bool amZonesFollow = touched(ListKind::AmChannels) && !touched(ListKind::AmZones);
    const std::vector<AmZoneNames> amZones =
        amZonesFollow ? keepAmZoneNames(cur) : std::vector<AmZoneNames>();
    const Saved saved = saveSettingsReferences(cur, buffers, touched);
    replaceLists(cur, buffers, texts, touched);
    resolve(cur, buffers, texts, touched, saved);
    if (amZonesFollow) resolveAmZones(cur, amZones);
}

} // namespace hrx

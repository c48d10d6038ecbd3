// A list set exported from a codeplug whose lists are all filled and imported into a new
// codeplug: compared by position, field by field, the result differs from the source only
// where the README's section on what a CSV list set does not carry says it does.

#include "csvfixture.h"
#include "importrecorder.h"

#include "support/codeplugcompare.h"

#include "exchange/csv/importform.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// What the source sets beyond the round-trip codeplug: references that the packing of the
// NXDN contacts and the zones' replacement move, the lists no kind carries, the channel fields
// no column carries and values the channel's texts cannot state.
constexpr int ChannelOfNoColumn = 0;
constexpr int ChannelOfUnstatedValues = 6;

Codeplug ListSetSource(const Codeplug& populated) {
    Codeplug cp = RoundTripSource(populated);
    // The NXDN contact after the gap at position 1.
    cp.ChannelData[4].NxdnIdNum = 2;
    // Work zones on a zone after a zone not in use.
    zones& third = cp.zones[2];
    third.Valid = 1;
    third.ZoneName.set(u"Third"_s);
    third.CH_Count = 1;
    third.CH_Index[0] = 0;
    third.CurWorkCH = 0;
    third.CurWorkCH_Sub = 0;
    cp.CodeplugSettings.option.Work_Zone1 = 2;
    cp.CodeplugSettings.option.Work_Zone2 = 0;
    // Fields the import derives from others, agreeing with them.
    cp.RxContacts[0].ID = 1;
    cp.RxContacts[2].ID = 3;
    cp.CommunicationUnit[0].Num = 3;
    cp.CodeplugSettings.Tone5Data.Tone5Info[1].ToneCount = 5;
    cp.CodeplugSettings.DTMFData.DTMFEncInfo[0].Length = 4;
    cp.CodeplugSettings.DTMFData.DTMFEncInfo[2].Length = 3;
    // Gaps before the records of the lists that come back packed.
    cp.Relay_Black_Rxcontact[3] = {4, 4321, 1, 0};

    ChannelData& plain = cp.ChannelData[ChannelOfNoColumn];
    plain.Reserved_EMG_Code = 3;
    plain.Call_ID_Index = 5;
    plain.GroupID_Index = 6;
    plain.NormalEmgCode = 1;
    plain.mul_emg = 1;
    plain.random_emg = 1;
    plain.sms_rec = 1;
    plain.dif_slot = 1;
    plain.ScanList2 = {0, 1, 2, 3, 4, 5, 6, 7};
    ChannelData& unstated = cp.ChannelData[ChannelOfUnstatedValues];
    unstated = cp.ChannelData[2];
    unstated.ID = ChannelOfUnstatedValues + 1;
    unstated.Name.set(u"Unstated"_s);
    unstated.AprsUpKind = 3;
    unstated.WN = 2;
    // Values the radio's fields hold beyond the texts (four bits, two bits).
    unstated.Ptt_ID = 4;
    unstated.RPGA = 15;
    unstated.SQLCON = 5;
    unstated.RepLock = 3; // an analog channel's texts stop at 2
    unstated.AprsUpDate = 3;
    unstated.TDMA = 3;
    cp.ChannelData[4].RepLock = 3; // a digital channel's texts name 3

    CodeplugSettings& s = cp.CodeplugSettings;
    s.alert_Information.AnaKind = 2;
    s.alert_Information.SMS_Str.set(u"Help"_s);
    s.DTMFData.DTMFKill.Code.set(u"AB12"_s);
    s.DTMFData.DTMFSpeed = 3;
    s.Tone5Data.Ptt_ID = 2;
    s.Tone5Data.EncodeDelay = 7;
    s.Tone2Data.Decode_FirstTone = 1200.5;
    s.Tone2Data.Beep = 1;
    cp.Talk_Alias.SctTxTalkAliasKind = 1;
    cp.Talk_Alias.ExTxTalkAliasName.set(u"Me"_s);
    cp.GpsExampleText.set(u"Example position"_s);
    cp.MasterCodeData.Valid = 1;
    cp.MasterCodeData.Code = 1234567;
    cp.GroupContact[0].Valid = 1;
    cp.GroupContact[0].Code = 4444;
    cp.Tone2_Decode[0].Valid = 1;
    cp.Tone2_Decode[0].FirstTone = 900.0;
    cp.ARC4s[0].key_id = 2;
    cp.ARC4s[0].emg_key.set(u"0123456789"_s);
    cp.mdc.DEC_Beep = 1;
    cp.mdc.DEC_PRI_ID = 77;
    return cp;
}

// The used records of the list moved to its front in their order, as the import fills a list
// without row numbers; `moved` gets the old position of each new one.
template <class L> std::vector<int> PackToFront(L& list) {
    std::vector<int> moved;
    for (int i = 0; i < int(list.size()); ++i)
        if (std::as_const(list)[size_t(i)].Valid > 0) moved.push_back(i);
    for (int n = 0; n < int(moved.size()); ++n) {
        list[size_t(n)] = list[size_t(moved[size_t(n)])];
        list[size_t(n)].ID = decltype(list[size_t(n)].ID)(n + 1);
    }
    for (int i = int(moved.size()); i < int(list.size()); ++i)
        if (std::as_const(list)[size_t(i)].Valid > 0) list[size_t(i)].Valid = 0;
    return moved;
}

// The source as the import brings it back: the lists without row numbers packed, the NXDN
// contacts' references following them.
Codeplug PackedSource(const Codeplug& source) {
    Codeplug cp = source;
    const std::vector<int> moved = PackToFront(cp.PrivateContacts);
    const auto follow = [&moved](auto& ref) {
        for (int n = 0; n < int(moved.size()); ++n)
            if (moved[size_t(n)] == ref) {
                ref = n;
                return;
            }
    };
    for (ChannelData& c : cp.ChannelData)
        if (c.Valid > 0) follow(c.NxdnIdNum);
    for (GCall_List& g : cp.NxdnGCall_List)
        for (int m = 0; m < g.G_Count; ++m)
            follow(g.G_Call[size_t(m)]);
    PackToFront(cp.PrivateRxContacts);
    PackToFront(cp.Relay_Black_contact);
    PackToFront(cp.Relay_Black_Rxcontact);
    return cp;
}

// Member slots beyond a list's count: no file carries them.
template <class L, class Count, class Members>
void ClearBeyond(L& list, Count count, Members members) {
    for (int i = 0; i < int(list.size()); ++i) {
        if (std::as_const(list)[size_t(i)].Valid <= 0) continue;
        auto& r = list[size_t(i)];
        auto& table = r.*members;
        for (int m = std::max(0, int(r.*count)); m < int(table.size()); ++m)
            table[size_t(m)] = -1;
    }
}
void ClearSlotsBeyondCounts(Codeplug& cp) {
    ClearBeyond(cp.zones, &zones::CH_Count, &zones::CH_Index);
    ClearBeyond(cp.ScanList, &ScanList::CH_Count, &ScanList::CH_Index);
    ClearBeyond(cp.GCall_List, &GCall_List::G_Count, &GCall_List::G_Call);
    ClearBeyond(cp.NxdnGCall_List, &GCall_List::G_Count, &GCall_List::G_Call);
    ClearBeyond(cp.RomaZoneList, &Cur_RomaZones::RomaCH_Count, &Cur_RomaZones::RomaCH_Index);
    ClearBeyond(cp.AMZoneDatas, &AMZoneDatas::count, &AMZoneDatas::CH_Index);
    ClearBeyond(cp.AMZoneDatas, &AMZoneDatas::count1, &AMZoneDatas::CH_Scan);
}

// What a CSV list set does not carry, as the README names it: a list (all its fields, or one
// field) and, where only one record holds the value, that record.
struct Gap {
    const char* list;
    const char* field = nullptr; // every field
    int record = -1;             // every record
};
const Gap NotCarried[] = {
    // Lists of no kind.
    {"alert_Information"},
    {"DTMFData"},
    {"Tone5Data"},
    {"Tone2Data"},
    {"Talk_Alias"},
    {"GpsExampleText"},
    {"MasterCodeData"},
    {"GroupContact"},
    {"Tone2_Decode"},
    {"mdc"},
    // The key lists' files are headers only.
    {"EMG_Code32s"},
    {"ARC4s"},
    // Channel fields with no column.
    {"ChannelData", "Reserved_EMG_Code", ChannelOfNoColumn},
    {"ChannelData", "Call_ID_Index"},
    {"ChannelData", "GroupID_Index"},
    {"ChannelData", "NormalEmgCode", ChannelOfNoColumn},
    {"ChannelData", "mul_emg", ChannelOfNoColumn},
    {"ChannelData", "random_emg", ChannelOfNoColumn},
    {"ChannelData", "sms_rec", ChannelOfNoColumn},
    {"ChannelData", "dif_slot", ChannelOfNoColumn},
    {"ChannelData", "ScanList2", ChannelOfNoColumn},
    // A simplex channel's offset is its receive frequency; the squelch tones keep only the
    // kind of tone in use.
    {"ChannelData", "Offset_Fre"},
    {"ChannelData", "Dec_DCS"},
    {"ChannelData", "Enc_DCS"},
    // A VFO row the set does not hold stays as the codeplug has it.
    {"ChannelData", nullptr, VfoB},
    // Values the texts cannot state.
    {"ChannelData", "AprsUpKind", ChannelOfUnstatedValues},
    {"ChannelData", "WN", ChannelOfUnstatedValues},
    {"ChannelData", "Ptt_ID", ChannelOfUnstatedValues},
    {"ChannelData", "RPGA", ChannelOfUnstatedValues},
    {"ChannelData", "SQLCON", ChannelOfUnstatedValues},
    {"ChannelData", "RepLock", ChannelOfUnstatedValues},
    {"ChannelData", "AprsUpDate", ChannelOfUnstatedValues},
    {"ChannelData", "TDMA", ChannelOfUnstatedValues},
    {"ChannelData", "Slot", 4},
    {"Wander_Channel", "Slot", 0},
    {"OneKeys", "CallAttr", 4},
    {"OneKeys", "CallList", 4},
    {"tone2inf", "SecondTone", 0},
    // Fields of other lists with no column.
    {"zones", "roam_ch"},
    {"Amdata", "Scan"},
    {"OneKeys", "Call_ID_Index"},
    {"OneKeys", "Content_Index"},
};

// A difference as the README names it: the lists a settings record holds (the 5Tone codes,
// the one-key entries, ...) as lists of their own, a field by its name alone (a table or a
// record inside a record whole), a settings record at position 0.
struct Named {
    std::string list;
    int record = 0;
    std::string field;
};
std::string_view Head(std::string_view& path, int* index = nullptr) {
    std::string_view head = path.substr(0, path.find('.'));
    path.remove_prefix(std::min(path.size(), head.size() + 1));
    const std::size_t bracket = head.find('[');
    if (index) *index = bracket == head.npos ? 0 : std::atoi(head.data() + bracket + 1);
    return head.substr(0, bracket);
}
Named AsReadmeNames(const CodeplugDifference& d) {
    static const std::pair<std::string_view, std::string_view> ListsWithin[] = {
        {"Tone5Data", "Tone5Info"},  {"DTMFData", "DTMFEncInfo"},         {"Tone2Data", "tone2inf"},
        {"OneKeyData", "QiuckCall"}, {"OneKeyData", "StatusInformation"}, {"OneKeyData", "OneKeys"},
        {"mdc", "mdc_list"},         {"NXDN_EMG_Codes", "Codes"},
    };
    Named n{d.list, std::max(0, d.record), {}};
    std::string_view path = d.field;
    // A settings record's own records: Model, Band and Version are its fields.
    if (d.list == "CodeplugSettings" && path.find('.') != path.npos) n.list = Head(path);
    std::string_view rest = path;
    int index = 0;
    const std::string_view within = Head(rest, &index);
    for (const auto& [owner, list] : ListsWithin)
        if (n.list == owner && within == list) {
            n.list = owner == "NXDN_EMG_Codes" ? "NXDN_EMG_Codes.Codes" : std::string(list);
            n.record = index;
            path = rest;
            break;
        }
    n.field = Head(path);
    return n;
}

bool IsNamedGap(const CodeplugDifference& d) {
    // Records not in use come back as the import's start records.
    if (!d.inUse) return true;
    const Named n = AsReadmeNames(d);
    for (const Gap& g : NotCarried) {
        if (n.list != g.list) continue;
        if (g.field && n.field != g.field) continue;
        if (g.record >= 0 && n.record != g.record) continue;
        return true;
    }
    return false;
}

class ListSetGaps : public CsvFixture {};

TEST_F(ListSetGaps, AListSetInANewCodeplugDiffersOnlyWhereTheReadmeSays) {
    allColumns();
    const Codeplug source = ListSetSource(populated());
    const QString list = tempPath(u"all.LST"_s);
    const ListExportResult written = ExportList(source, BuildListSetTable(), list, settings);
    ASSERT_TRUE(written.ok()) << written.failedEntries.join(u'\n').toStdString();

    Codeplug result = defaults();
    ImportForm form(settings);
    ScriptedQuestions questions;
    CountingProgress progress;
    const ImportOutcome outcome = form.importListSet(result, list, questions, progress);
    ASSERT_TRUE(outcome.applied) << outcome.message.toStdString();

    Codeplug want = PackedSource(source);
    ClearSlotsBeyondCounts(want);
    ClearSlotsBeyondCounts(result);

    EXPECT_EQ(CompareCodeplugs(want, result, IsNamedGap, TextsBy::VisibleText), "")
        << "first difference no README line names";
}

} // namespace
} // namespace hrx::test

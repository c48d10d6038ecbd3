/*
 * Tests IsDataChanged from two directions, on a working copy (cur) and a file image (pre). A table
 * of single edits states for each whether it counts as a change, which covers both missed changes
 * and false alarms. A byte sweep then flips bits in whole records, writes the affected body
 * sections and demands that a flip which alters the written bytes is reported as a change. A third
 * test checks that comparing equal codeplugs creates no list storage. The two loops bring the
 * copies back together with cur() = pre() after each entry, so anything put into pre stays there
 * for later entries.
 */
#include "files/changes.h"

#include "files/bodyio.h"
#include "files/bodylayout.h"

#include "codeplugpair.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// The fixture base supplies cur() and pre(); the tests here add no state of their own to it.
class FilesChanges : public test::CodeplugPair {};

// The cases run one after another on the same pair: the working copy is put back to the file
// image after each, and each case sets up the records it looks at itself.
struct ChangeCase {
    // Printed with a failed expectation. The rows share one loop, so this text is what tells which
    // of them failed.
    const char* what;
    // Applied to both copies first: the state the file image and the working copy share.
    std::function<void(Codeplug&)> both;
    // Then to the working copy only (or, for a few cases, to the file image).
    std::function<void(Codeplug& cur, Codeplug& pre)> change;
    // The expected answer, which must hold whichever copy is passed first.
    bool changed;
};

// Puts channel 10 in use in one copy. The name is set again on each call because some cases leave
// another spelling of it in the file image, and the next case has to start from "Ten" in both
// copies.
void useChannel(Codeplug& cp) {
    cp.ChannelData[10].Valid = 1;
    cp.ChannelData[10].Name.set(u"Ten"_s);
}
// The counts fix which slots matter: with CH_Count 2, slots 0 and 1 are members and slot 2 is the
// first beyond; with count 1, only roam_ch[0] is a member. The cases change slots on both sides of
// these limits, so changing a count here changes what they test.
void useZone(Codeplug& cp) {
    zones& z = cp.zones[7];
    z.Valid = 1;
    z.CH_Count = 2;
    z.CH_Index[0] = 10;
    z.CH_Index[1] = 11;
    z.count = 1;
    z.roam_ch[0] = 10;
}
// Fills a record at a high index, 499999, so the comparison has to reach far into the list to see
// it. The cases pass 0 for a private call and 1 for a group call.
void useRxContact(Codeplug& cp, int16_t callType) {
    Contacts& c = cp.RxContacts[499999];
    c.ID = 500000;
    c.Valid = 1;
    c.Call_Type = callType;
    c.Name.set(u"Last"_s);
}
// Two members, 10 and 11, in slots 0 and 1. The repair case builds on exactly these values, so
// keep the two in step.
void useGroupList(Codeplug& cp) {
    GCall_List& g = cp.GCall_List[3];
    g.Valid = 1;
    g.G_Count = 2;
    g.G_Call[0] = 10;
    g.G_Call[1] = 11;
}

// Setup for entries that need no shared state first; both tables use it.
const auto none = [](Codeplug&) {};

// Rows that expect false matter as much as those that expect true: they pin down differences that
// a save would not carry and that must not be reported as changes.
TEST_F(FilesChanges, ComparesWhatTheFileKeeps) {
    // In the rows, c is the working copy and p the file image. Most rows touch only c; those that
    // need a particular value on both sides set p as well.
    const ChangeCase cases[] = {
        {"nothing", none, [](Codeplug&, Codeplug&) {}, false},
        // Texts compare by value.
        {"a name with blanks instead of a NUL", useChannel,
         [](Codeplug& c, Codeplug& p) {
             c.ChannelData[10].Name.set(u"Ten"_s);
             // The explicit length of 4 keeps the NUL as part of the string. Without a length,
             // fromUtf16 would stop at the NUL and both copies would get the same text.
             p.ChannelData[10].Name.set(QString::fromUtf16(u"Ten\0", 4));
         },
         false},
        {"a name changed", useChannel,
         [](Codeplug& c, Codeplug&) { c.ChannelData[10].Name.set(u"Tan"_s); }, true},
        {"a name that differs after its NUL", useChannel,
         [](Codeplug& c, Codeplug& p) {
             // Both strings are six characters long and agree up to the NUL, "Ten", then differ as
             // "xx" and "yy". The expected false means that a text's value ends at its NUL.
             c.ChannelData[10].Name.set(QString::fromUtf16(u"Ten\0xx", 6));
             p.ChannelData[10].Name.set(QString::fromUtf16(u"Ten\0yy", 6));
         },
         false},
        // Channels: the fields the file carries, and only for channels in use.
        {"channel TXCC", useChannel, [](Codeplug& c, Codeplug&) { c.ChannelData[10].TXCC = 3; },
         true},
        {"channel NXDN ID", useChannel,
         [](Codeplug& c, Codeplug&) { c.ChannelData[10].NxdnIdNum = 4; }, true},
        {"channel scan-list slot", useChannel,
         [](Codeplug& c, Codeplug&) { c.ChannelData[10].ScanList2[7] = 2; }, true},
        {"channel contact index of a read", useChannel,
         [](Codeplug& c, Codeplug&) { c.ChannelData[10].Call_ID_Index = 9; }, false},
        {"channel Valid 2 for 1", useChannel,
         [](Codeplug& c, Codeplug&) { c.ChannelData[10].Valid = 2; }, false},
        {"channel taken out of use", useChannel,
         [](Codeplug& c, Codeplug&) { c.ChannelData[10].Valid = 0; }, true},
        {"a channel not in use", none, [](Codeplug& c, Codeplug&) { c.ChannelData[20].TXCC = 5; },
         false},
        // Member tables as far as their counts.
        {"zone roaming member", useZone, [](Codeplug& c, Codeplug&) { c.zones[7].roam_ch[0] = 12; },
         true},
        {"zone roaming slot beyond the count", useZone,
         [](Codeplug& c, Codeplug&) { c.zones[7].roam_ch[1] = 12; }, false},
        {"zone member slot beyond the count", useZone,
         [](Codeplug& c, Codeplug&) { c.zones[7].CH_Index[2] = 12; }, false},
        {"zone hidden", useZone, [](Codeplug& c, Codeplug&) { c.zones[7].hide = 1; }, true},
        {"group list as the save repairs it", useGroupList,
         [](Codeplug& c, Codeplug&) {
             // The slots now read 10, 11, -1, 12, 13 with a count of 5, against 10, 11 with a
             // count of 2 in the file image. Equality is expected, so the list ends at the first
             // -1; closing the gap instead would give 10, 11, 12, 13 and a change.
             GCall_List& g = c.GCall_List[3];
             g.G_Count = 5;
             g.G_Call[2] = -1;
             g.G_Call[3] = 12;
             g.G_Call[4] = 13;
         },
         false},
        {"group list member", useGroupList,
         [](Codeplug& c, Codeplug&) { c.GCall_List[3].G_Call[1] = 12; }, true},
        {"group list without members is not in use", none,
         [](Codeplug& c, Codeplug&) { c.GCall_List[5].Valid = 1; }, false},
        {"NXDN group list", none,
         [](Codeplug& c, Codeplug&) {
             // One member whose value is 0. Zero is a real entry here, so the list is in use and
             // its appearance is a change; emptiness must not be judged by a zero slot.
             c.NxdnGCall_List[0].Valid = 1;
             c.NxdnGCall_List[0].G_Count = 1;
             c.NxdnGCall_List[0].G_Call[0] = 0;
         },
         true},
        // Lists an earlier comparison left out.
        {"AM zone", [](Codeplug& cp) { cp.AMZoneDatas[2].Valid = 1; },
         [](Codeplug& c, Codeplug&) { c.AMZoneDatas[2].ZoneName.set(u"Air"_s); }, true},
        {"MDC1200 call list", none,
         [](Codeplug& c, Codeplug&) { c.mdc.mdc_list[99].ENC_PRI_ID = 1234; }, true},
        {"MDC contact", [](Codeplug& cp) { cp.Mdc_Contacts[5].Valid = 1; },
         [](Codeplug& c, Codeplug&) { c.Mdc_Contacts[5].PRI_ID = 77; }, true},
        {"relay black list", [](Codeplug& cp) { cp.Relay_Black_Rxcontact[999].Valid = 1; },
         [](Codeplug& c, Codeplug&) { c.Relay_Black_Rxcontact[999].Code = 3100001; }, true},
        {"last NXDN received contact", [](Codeplug& cp) { cp.PrivateRxContacts[65999].Valid = 1; },
         [](Codeplug& c, Codeplug&) { c.PrivateRxContacts[65999].Remarks.set(u"x"_s); }, true},
        // Friends travel only in the database, and only for private calls.
        {"friend in the contact list", none,
         [](Codeplug& c, Codeplug&) { c.Contacts[0].MyFriend = 1; }, false},
        {"friend in the database", [](Codeplug& cp) { useRxContact(cp, 0); },
         [](Codeplug& c, Codeplug&) { c.RxContacts[499999].MyFriend = 1; }, true},
        {"friend flag 2 for 1",
         [](Codeplug& cp) {
             useRxContact(cp, 0);
             // Both copies start with the flag at 1 and the working copy then gets 2. The flag
             // counts only as set or not set, so the two are equal.
             cp.RxContacts[499999].MyFriend = 1;
         },
         [](Codeplug& c, Codeplug&) { c.RxContacts[499999].MyFriend = 2; }, false},
        {"friend of a group call", [](Codeplug& cp) { useRxContact(cp, 1); },
         [](Codeplug& c, Codeplug&) { c.RxContacts[499999].MyFriend = 1; }, false},
        {"database name", [](Codeplug& cp) { useRxContact(cp, 0); },
         [](Codeplug& c, Codeplug&) { c.RxContacts[499999].City.set(u"Bonn"_s); }, true},
        // Entries carried by their content.
        {"encryption code 65535/65535 both", none,
         [](Codeplug& c, Codeplug& p) {
             // The pair stays in the file image after this case, so the next one compares {1,
             // 65535} with {65535, 65535}, not with the default entry.
             c.EMG_Codes[1] = {65535, 65535};
             p.EMG_Codes[1] = {65535, 65535};
         },
         false},
        {"encryption code set", none,
         [](Codeplug& c, Codeplug&) {
             c.EMG_Codes[1] = {1, 65535};
         },
         true},
        {"auto-repeater offset 0 and negative", none,
         [](Codeplug& c, Codeplug&) { c.AutoRepFreqs[4] = -1.0; }, false},
        {"auto-repeater offset set", none, [](Codeplug& c, Codeplug&) { c.AutoRepFreqs[4] = 0.6; },
         true},
        // What no file keeps.
        {"key show flags", none,
         [](Codeplug& c, Codeplug&) {
             c.ARC4s[0].isshowdata = 1;
             c.EMG_Code32s[0].Spare = 1;
         },
         false},
        {"NXDN switch copy in the options", none,
         [](Codeplug& c, Codeplug&) { c.Optional_Ex.isNXDN = 1; }, false},
        {"file flags of the options", none,
         [](Codeplug& c, Codeplug&) { c.CodeplugSettings.option.Contact_Compression = 1; }, false},
        {"alarm message text", none,
         [](Codeplug& c, Codeplug&) { c.CodeplugSettings.alert_Information.SMS_Str.set(u"x"_s); },
         false},
        {"message attribute", [](Codeplug& cp) { cp.SMSData[0].Valid = 1; },
         [](Codeplug& c, Codeplug&) { c.SMSData[0].Attr = 3; }, false},
        {"NXDN group contacts", none, [](Codeplug& c, Codeplug&) { c.GroupContact[0].Code = 5; },
         false},
        {"one-touch key contact index", none,
         [](Codeplug& c, Codeplug&) { c.CodeplugSettings.OneKeyData.OneKeys[2].Call_ID_Index = 4; },
         false},
        {"unused NXDN settings field", none,
         [](Codeplug& c, Codeplug&) { c.nxdxSetting.SelCallBeep_nop = 1; }, false},
        {"5Tone information code with trailing blanks", none,
         [](Codeplug& c, Codeplug& p) {
             // Five characters against three: the two trailing blanks do not count as part of the
             // code.
             c.CodeplugSettings.Tone5Data.Tone5Infomation2[0].Tones.set(u"123  "_s);
             p.CodeplugSettings.Tone5Data.Tone5Infomation2[0].Tones.set(u"123"_s);
         },
         false},
        {"2Tone code not in use", none,
         [](Codeplug& c, Codeplug&) {
             // A tone value alone does not bring the entry into use, and an entry out of use
             // compares as equal whatever it holds.
             c.CodeplugSettings.Tone2Data.tone2inf[3].FirstTone = 1000.0;
         },
         false},
        {"number and in-use mark of a 5Tone code in use",
         [](Codeplug& cp) { cp.CodeplugSettings.Tone5Data.Tone5Info[3].Valid = 1; },
         [](Codeplug& c, Codeplug&) {
             // Valid goes from 1 to 2, so the entry remains in use on both sides, and its stored
             // number is not compared.
             c.CodeplugSettings.Tone5Data.Tone5Info[3].ID = 77;
             c.CodeplugSettings.Tone5Data.Tone5Info[3].Valid = 2;
         },
         false},
        // Settings the file keeps.
        {"state text of an entry in use",
         [](Codeplug& cp) { cp.CodeplugSettings.OneKeyData.StatusInformation[2].Valid = 1; },
         [](Codeplug& c, Codeplug&) {
             // The setup marks the entry as in use in both copies, which leaves the text as the
             // only difference.
             c.CodeplugSettings.OneKeyData.StatusInformation[2].Content.set(u"Busy"_s);
         },
         true},
        {"extended option", none,
         [](Codeplug& c, Codeplug&) { c.Optional_Ex.AutoRepFreq0 = 431.0; }, true},
        {"message ring", none,
         [](Codeplug& c, Codeplug&) { c.CodeplugSettings.option.MsgRing ^= 1; }, true},
        {"VFO scan limit", none,
         [](Codeplug& c, Codeplug&) { c.CodeplugSettings.option.VfoScanFreq0 += 1.0f; }, true},
        {"alarm NXDN group", none,
         [](Codeplug& c, Codeplug&) { c.CodeplugSettings.alert_Information.AlarmExLong3 = 9; },
         true},
        {"one-touch key", none,
         [](Codeplug& c, Codeplug&) { c.CodeplugSettings.OneKeyData.OneKeys[2].Kind = 3; }, true},
        {"APRS position name", none,
         [](Codeplug& c, Codeplug&) { c.APRS_Information.FixPositionName[7].set(u"Home"_s); },
         true},
        {"NXDN settings", none, [](Codeplug& c, Codeplug&) { c.nxdxSetting.OwnId += 1; }, true},
        {"talker alias", none,
         [](Codeplug& c, Codeplug&) { c.Talk_Alias.ExTxTalkAliasName.set(u"me"_s); }, true},
        {"master ID name", none,
         [](Codeplug& c, Codeplug&) { c.MasterCodeData.Name.set(u"Boss"_s); }, true},
        {"short message text", [](Codeplug& cp) { cp.SMSData[0].Valid = 1; },
         [](Codeplug& c, Codeplug&) { c.SMSData[0].Context.set(u"Hi"_s); }, true},
        {"NXDN status message", none, [](Codeplug& c, Codeplug&) { c.nxdnStatus[49].Beep = 1; },
         true},
        {"zone switch", none, [](Codeplug& c, Codeplug&) { c.STR_ZONE_BARS[31].Radius = 9; }, true},
        {"256-bit key", none,
         [](Codeplug& c, Codeplug&) { c.EMG_Code32s[254].EMG_Key.set(u"AB"_s); }, true},
        {"older-layout list", [](Codeplug& cp) { cp.OldList52[49999].Valid = 1; },
         [](Codeplug& c, Codeplug&) { c.OldList52[49999].Long3 = 1; }, true},
        {"band code", none, [](Codeplug& c, Codeplug&) { c.CodeplugSettings.Band = 3; }, true},
        {"model text, written from the program", none,
         [](Codeplug& c, Codeplug&) { c.CodeplugSettings.Model.set(u"X"_s); }, false},
    };
    // The expectations do not abort the test, so after a failed row the loop still restores the
    // working copy and goes on to the next row.
    for (const ChangeCase& c : cases) {
        c.both(cur());
        c.both(pre());
        c.change(cur(), pre());
        EXPECT_EQ(IsDataChanged(cur(), pre()), c.changed) << c.what;
        // The swapped call guards against a comparison that looks at only one side, for example
        // one that goes through the records in use in its first argument and so misses a channel
        // in use only in the second.
        EXPECT_EQ(IsDataChanged(pre(), cur()), c.changed) << c.what << " (reversed)";
        // This copies the file image as the case left it, not a fresh codeplug. Rows therefore
        // depend on their order wherever a setup does not set a field again.
        cur() = pre();
    }
}

// The bytes that sections of the body hold for a codeplug, as a save writes them. One writer
// serves every write: a fresh one would take its first large step of room each time.
class SectionWriter {
public:
    // Empty when the sections cannot be written.
    QByteArray write(Codeplug& cp, const std::vector<int>& numbers) {
        // The codeplug passed in is itself altered, here and by the two texts set below, so
        // callers must run both copies through write before they compare the results.
        PrepareImageForSave(cp, false);
        // The save writes the program's own model and version.
        cp.CodeplugSettings.Model.set(u"HRX"_s);
        cp.CodeplugSettings.Version.set(u"V1"_s);
        // Earlier calls have left their bytes in the shared writer. Remembering the position lets
        // the return below hand out only what this call added: with 300 bytes already there, the
        // result starts at byte 300.
        const qsizetype start = w_->pos();
        body::BodyOut out(*w_, cp, body::LatestTag, 1);
        // Bytes come out in the order of the section tables, not in the order of numbers. A number
        // that matches no section adds nothing, so a wrong one can end in the same empty result as
        // a failed write.
        for (auto group : {body::SettingsSections(), body::ListSections(), body::ExtraSections(),
                           body::NxdnSections()})
            for (const body::Section& s : group)
                for (int n : numbers)
                    if (s.number == n) s.write(out);
        // A failed writer is replaced at once, so one record that cannot be written does not
        // affect the calls after it.
        if (!w_->ok()) {
            w_.emplace("CP1252");
            return {};
        }
        return w_->bytes().mid(start);
    }

private:
    // Held in an optional so that emplace can destroy the writer and build a new one in its place,
    // without needing assignment.
    std::optional<BodyWriter> w_{std::in_place, "CP1252"};
};

// A view of the record's own memory, not a copy: writing through it changes the codeplug. It
// covers the full size of the object, including any padding, and must not outlive the record.
template <class T> std::span<std::byte> bytesOf(T& record) {
    return std::as_writable_bytes(std::span(&record, 1));
}

// The check of two equal codeplugs (as at start-up) reads the records in use where they are:
// it makes none of the chunks of a list that nobody touched (a list of defaults costs no
// memory until then), and a change in the last chunk is still found.
TEST_F(FilesChanges, TheCheckMakesNoUntouchedChunkOfZonesOrNxdnContacts) {
    for (Codeplug* cp : {&cur(), &pre()}) {
        cp->zones[249].Valid = 1;
        cp->PrivateContacts[999].Valid = 1;
    }
    const auto touched = [](const Codeplug& cp) {
        return std::pair(cp.zones.touchedRecords(), cp.PrivateContacts.touchedRecords());
    };
    // Counted after the setup above, so the chunks made by marking the two records are already
    // included and any growth from here on comes from the comparison.
    const auto curBefore = touched(cur());
    const auto preBefore = touched(pre());
    EXPECT_FALSE(IsDataChanged(cur(), pre()));
    EXPECT_EQ(touched(cur()), curBefore);
    EXPECT_EQ(touched(pre()), preBefore);

    cur().zones[249].hide = 1;
    EXPECT_TRUE(IsDataChanged(cur(), pre())) << "a zone of the last chunk";
    // Puts the zone back so that the next expectation can be met only by the contact; with the
    // zone still different it would pass without looking at contacts.
    cur().zones[249].hide = pre().zones[249].hide;
    cur().PrivateContacts[999].Code = 1234;
    EXPECT_TRUE(IsDataChanged(cur(), pre())) << "an NXDN contact of the last chunk";
}

// One record for the byte sweep: how to bring it into use, where its bytes lie and which body
// sections carry it.
struct Target {
    const char* what;
    // List every section that holds part of the record. A byte carried only by a section left out
    // here would seem not to be kept, and the sweep would pass over it without checking it.
    std::vector<int> sections;
    // Applied to both copies before the first write, so that the record is present in the
    // baseline.
    std::function<void(Codeplug&)> use;
    std::function<std::span<std::byte>(Codeplug&)> bytes;
};

// Whatever the body tables carry, the comparison sees: a byte of a record changed so that the
// body written from it differs must be a change. Tables and comparison cannot drift apart
// here, whatever field a table gains.
TEST_F(FilesChanges, EveryChangeThatTheBodyKeepsIsSeen) {
    const Target targets[] = {
        {"5Tone data",
         {1, 3, 5},
         none,
         [](Codeplug& cp) { return bytesOf(cp.CodeplugSettings.Tone5Data.Tone5InfoStart); }},
        {"5Tone code",
         {4},
         [](Codeplug& cp) { cp.CodeplugSettings.Tone5Data.Tone5Info[3].Valid = 1; },
         [](Codeplug& cp) { return bytesOf(cp.CodeplugSettings.Tone5Data.Tone5Info[3]); }},
        {"5Tone information code",
         {2},
         none,
         [](Codeplug& cp) { return bytesOf(cp.CodeplugSettings.Tone5Data.Tone5Infomation2[0]); }},
        {"DTMF code",
         {5},
         [](Codeplug& cp) { cp.CodeplugSettings.DTMFData.DTMFEncInfo[2].Length = 3; },
         [](Codeplug& cp) { return bytesOf(cp.CodeplugSettings.DTMFData.DTMFEncInfo[2]); }},
        {"DTMF kill code",
         {6},
         none,
         [](Codeplug& cp) { return bytesOf(cp.CodeplugSettings.DTMFData.DTMFKill); }},
        {"options", {8}, none, [](Codeplug& cp) { return bytesOf(cp.CodeplugSettings.option); }},
        {"alarm",
         {9},
         none,
         [](Codeplug& cp) { return bytesOf(cp.CodeplugSettings.alert_Information); }},
        {"one-touch key",
         {12},
         none,
         [](Codeplug& cp) { return bytesOf(cp.CodeplugSettings.OneKeyData.OneKeys[4]); }},
        {"channel", {13}, useChannel, [](Codeplug& cp) { return bytesOf(cp.ChannelData[10]); }},
        {"zone", {15, 16, 17}, useZone, [](Codeplug& cp) { return bytesOf(cp.zones[7]); }},
        {"scan list",
         {18},
         [](Codeplug& cp) { cp.ScanList[1].Valid = 1; },
         [](Codeplug& cp) { return bytesOf(cp.ScanList[1]); }},
        {"digital contact",
         {20},
         [](Codeplug& cp) { cp.Contacts[3].Valid = 1; },
         [](Codeplug& cp) { return bytesOf(cp.Contacts[3]); }},
        {"APRS", {31, 34}, none, [](Codeplug& cp) { return bytesOf(cp.APRS_Information); }},
        {"extended options", {35}, none, [](Codeplug& cp) { return bytesOf(cp.Optional_Ex); }},
        {"MDC1200 call", {40}, none, [](Codeplug& cp) { return bytesOf(cp.mdc.mdc_list[7]); }},
        {"NXDN settings", {43}, none, [](Codeplug& cp) { return bytesOf(cp.nxdxSetting); }},
        {"NXDN contact",
         {47, 48},
         [](Codeplug& cp) { cp.PrivateContacts[0].Valid = 1; },
         [](Codeplug& cp) { return bytesOf(cp.PrivateContacts[0]); }},
        {"AM zone",
         {50},
         [](Codeplug& cp) { cp.AMZoneDatas[2].Valid = 1; },
         [](Codeplug& cp) { return bytesOf(cp.AMZoneDatas[2]); }},
    };
    // Lists nobody has touched compare without a pass over their records, so a change costs
    // only the records the case uses.
    cur() = std::move(*std::make_unique<Codeplug>());
    // Built on the heap and moved in, so that no whole codeplug has to fit on the stack. Both
    // copies now hold the same defaults.
    pre() = std::move(*std::make_unique<Codeplug>());
    SectionWriter writer;
    for (const Target& t : targets) {
        t.use(cur());
        t.use(pre());
        // The baseline must not be empty, and the working copy must give the same bytes. Only then
        // can a later difference be put down to the flipped byte. These are assertions because the
        // sweep means nothing without them.
        const QByteArray before = writer.write(pre(), t.sections);
        ASSERT_FALSE(before.isEmpty()) << t.what;
        ASSERT_EQ(writer.write(cur(), t.sections), before) << t.what;
        const std::span<std::byte> bytes = t.bytes(cur());
        int seen = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // A low and a high bit: a count, a flag, a character and a number's sign or
            // exponent all change with them.
            const std::byte kept = bytes[i];
            // Flips bits 0 and 4, so no byte keeps its value: 0x00 becomes 0x11, 0x01 becomes 0x10
            // and the letter A (0x41) becomes P (0x50).
            bytes[i] = kept ^ std::byte{0x11};
            const QByteArray after = writer.write(cur(), t.sections);
            // The check runs one way only. A flip that cannot be written, or that leaves the body
            // the same, such as one in padding, says nothing about the comparison and is passed
            // over; the table of cases above covers differences that must be ignored.
            if (!after.isEmpty() && after != before) {
                ++seen;
                EXPECT_TRUE(IsDataChanged(cur(), pre())) << t.what << ", byte " << i;
            }
            // Put back before the next byte so that the flips do not add up.
            bytes[i] = kept;
        }
        // Without this, a target with the wrong section numbers or the wrong record would pass
        // without a single comparison.
        EXPECT_GT(seen, 0) << t.what;
        // Also discards whatever the writes of flipped records left behind in the working copy, so
        // the next target starts from equal copies.
        cur() = pre();
    }
}

} // namespace
} // namespace hrx

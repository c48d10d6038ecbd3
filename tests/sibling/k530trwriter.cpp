/*
 * Builds a recognisable set of family data and serialises it into a container body or a whole
 * container file. The body comes from the shared walk, which decides the order and the
 * tag-dependent presence of fields and calls back into a writing IO class for the parts whose
 * encoding needs more than a plain field. That class appends everything to one BodyWriter, so the
 * order of calls is the byte order of the body. The tag given for the body also goes into the
 * container's name, which keeps the two in step.
 */
#include "k530trwriter.h"

#include "siblingwriteio.h"

#include "files/bodystream.h"
#include "files/container.h"
#include "files/packedcontacts.h"
#include "sibling/k530tr/k530trbodywalk.h"

#include <span>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx::test {

namespace {

class K530trWriteIO : public SiblingWriteIO {
public:
    using SiblingWriteIO::SiblingWriteIO;

    // Fields nothing keeps: zeros, and empty texts.
    void skip(const K530TR_Skip& s) {
        // The unit is repeated s.times times: with times 3 and n 4 this writes 12 zero bytes, but
        // as Text only 3, one zero byte for each empty text.
        for (int k = 0; k < s.times; ++k)
            if (s.kind == K530TR_Skip::Kind::Text)
                w_.File_Set_Byte(0);
            else
                w_.File_Set_Bytes(QByteArray(s.n, '\0'));
    }
    // With u16 set the width is ignored and two bytes are written. The cast keeps the bit pattern
    // of values above 32767: 40000 becomes -25536, which has the same two bytes. The last
    // parameter has no use when writing.
    void tally(int32_t& n, int width, bool u16, int32_t) {
        if (u16)
            w_.File_Set_Int(int16_t(n), 2);
        else
            w_.File_Set_Long(n, width);
    }
    void slot(int k, int width, bool u16, int32_t) {
        // An entry's index is simply its position in the list; the local copy exists because tally
        // takes its number by reference.
        int32_t i = k;
        tally(i, width, u16, 0);
    }

    template <class L> void packedContacts(L& list, bool prefixed) {
        // The two-byte prefix is written as 0, not as the number of contacts; the block below
        // covers the whole list, slots out of use included.
        if (prefixed) w_.File_Set_Long(0, 2);
        WritePackedContactBlock(w_, std::span<const Contacts>(list.data(), list.size()));
    }
    // The leading count is the capacity in slots, while the block holds only the records in use,
    // closed up: the sample writes 1000 and packs two contacts, from slots 7 and 999. The block is
    // built in memory first because its length has to stand before it.
    void rxContacts(K530TR_Data& d, bool counted, int lengthWidth) {
        if (counted) w_.File_Set_Long(d.RxCapacity, 3);
        std::vector<Contacts> used;
        for (int32_t i = 0; i < std::min(d.RxCapacity, K530TR_RxContactMax); ++i)
            if (d.RxContacts[std::size_t(i)].Valid > 0)
                used.push_back(d.RxContacts[std::size_t(i)]);
        const QByteArray block = CompressContacts(used);
        w_.File_Set_Long(int32_t(block.size()), lengthWidth);
        w_.File_Set_Bytes(block);
    }
    // Friends are stored as zero-based slot numbers of three bytes each after a two-byte count, so
    // they are gathered before anything is written. The sample gives a count of 1 and the number
    // 7.
    void rxFriends(K530TR_Data& d) {
        std::vector<int32_t> marked;
        for (int32_t i = 0; i < std::min(d.RxCapacity, K530TR_RxContactMax); ++i)
            if (d.RxContacts[std::size_t(i)].MyFriend == 1) marked.push_back(i);
        w_.File_Set_Long(int32_t(marked.size()), 2);
        for (int32_t i : marked)
            w_.File_Set_Long(i, 3);
    }
};

} // namespace

std::unique_ptr<K530TR_Data> SampleK530TRData(const K530TR_Layout& layout) {
    auto d = std::make_unique<K530TR_Data>();
    K530TR_Settings& s = d->Settings;
    s.Model.set(QString::fromLatin1(layout.model));
    s.Band = 3;
    s.Version.set(u"V101"_s);
    s.Tone5.UncodeAck = 2;
    s.Tone5.UncodeTones2.set(u"12345"_s);
    s.Tone5.Tone5Info[4] = {5, 1, 1, 2, 5, 70, {}, {}};
    s.Tone5.Tone5Info[4].Tones.set(u"54321"_s);
    s.DTMF.DTMFEncInfo[3].Length = 4;
    s.DTMF.DTMFEncInfo[3].Code.set(u"1234"_s);
    s.DTMF.DTMFID.set(u"101"_s);
    s.Tone2.Tone1 = 7;
    s.Tone2.tone2inf[0] = {1, 1, 1000.0, 1500.5, {}};
    s.Tone2.tone2inf[0].ToneShow.set(u"T1"_s);
    option& o = s.Option;
    o.Beep = 1;
    o.TOT = 9;
    o.option_key[5].pf = 12;
    o.Start_Char.set(u"HELLO"_s);
    o.VfoScanFreq0 = 145.5f;
    // The same value the option table gives files older than tag 1235, which do not carry this
    // field.
    o.MeasurePeriod = 5;
    o.Ext_Opt1 = 0x81; // ForcedLock and WorkBackPic
    o.Ext_Opt2 = 0x31; // TxLastCallDis, KeyVoiceSet 3
    s.Alert.AnaChan = 300;
    s.Alert.Set1 = 3;
    s.Alert.alert_Information_contact.Code = 123456;
    s.OneKey.QiuckCall[1] = {3, 7};
    s.OneKey.StatusInformation[2] = {1, 3, {}};
    s.OneKey.StatusInformation[2].Content.set(u"Busy"_s);
    // The second value runs from 1 to 13 and starts over, so key 12 has 13 and key 13 has 1 again.
    for (int i = 0; i < 18; ++i)
        s.OneKey.OneKeys[std::size_t(i)] = {1, int16_t(i % 13 + 1), 1, 0, 0, 0, 0, 0};
    s.OneKey.OneKeys[4].CallList = 9;
    // These ranges and the 250 below equal what the tables give bodies too old to carry them;
    // 13600000 in units of 10 Hz is 136.0 MHz.
    d->OptionEx.AutoRepFreq = {136.0, 174.0, 400.0, 480.0};
    d->OptionEx.StartCurChan1 = d->OptionEx.StartCurChan2 = 250;

    // Each channel gets its slot number plus one as ID, in use or not; only the three slots below
    // are made valid.
    for (int i = 0; i < K530TR_ChannelCount; ++i)
        d->Channels[std::size_t(i)].ID = int16_t(i + 1);
    for (int i : {0, 17, 4001}) { // 4001: VFO B
        ChannelData& c = d->Channels[std::size_t(i)];
        c.Valid = 1;
        c.RX_Fre = i == 17 ? 146.52 : 450.0;
        c.Offset_Fre = 5.0;
        c.Dup = 1;
        c.Power = 2;
        c.Dec_DCS = 300;
        c.Call_ID = 5;
        c.Name.set(u"CH "_s + QString::number(i));
        c.simplex = 1;
        c.Offset_Fre_Ex = 12;
    }
    // Member lists are filled with -1 because 0 is a real channel slot. This has to run before the
    // records below are set, or it would wipe their members.
    for (std::size_t i = 0; i < 250; ++i) {
        d->RadioIds[i].ID = d->Zones[i].ID = d->Scans[i].ID = d->GCalls[i].ID = int16_t(i + 1);
        d->Zones[i].CH_Index.fill(-1);
        d->Scans[i].CH_Index.fill(-1);
        d->GCalls[i].G_Call.fill(-1);
    }
    // The braces replace the whole record, so the ID is given again and the name can only be set
    // afterwards.
    d->RadioIds[0] = {1, 1, 1234567, 0, {}, {}};
    d->RadioIds[0].Name.set(u"Me"_s);
    for (std::size_t at : {2, 7}) { // two zones, for the passes over the zones in use
        zones& z = d->Zones[at];
        z.Valid = 1;
        z.CH_Count = 3;
        z.CH_Index[0] = 0;
        z.CH_Index[1] = 17;
        z.CH_Index[2] = 4001;
        z.CurWorkCH_Sub = 1;
        z.ZoneName.set(at == 2 ? u"Zone C"_s : u"Zone H"_s);
    }
    K530TR_Scan& sc = d->Scans[1];
    sc.Valid = 1;
    sc.Name.set(u"Scan B"_s);
    sc.Scn_PriorityCH1 = 5;
    sc.Scn_LookBackTimeA = 20;
    sc.CH_Count = int16_t(layout.scanMembers); // the family's most
    // Members alternate between channels 0 and 17, both of which are in zone slot 2, so the zone
    // index matches the zone set above.
    for (int k = 0; k < sc.CH_Count; ++k) {
        sc.CH_Index[std::size_t(k)] = int16_t(k % 2 ? 17 : 0);
        sc.Zone_Index[std::size_t(k)] = 2;
    }
    for (std::size_t i = 0; i < 128; ++i)
        d->CBs[i].ID = int16_t(i + 1);
    CommunicationUnit& u = d->CBs[3];
    u.Valid = 1;
    u.Num = 4;
    u.CallID.set(u"1234"_s);
    u.CBName.set(u"Unit"_s);
    for (int i = 0; i < K530TR_ContactCount; ++i) {
        d->Contacts[std::size_t(i)].ID = i + 1;
        d->Contacts[std::size_t(i)].Code = i + 1;
    }
    // Makes slot 999 the last one within the capacity, so the contact placed there tests the upper
    // edge.
    d->RxCapacity = 1000;
    // Codes follow the slot, overriding the filler codes set above: slot 9 gets 2009 and slot 999
    // gets 2999.
    const auto contact = [](Contacts& c, int at, const QString& name) {
        c.ID = at + 1;
        c.Valid = 1;
        c.Call_Type = 1;
        c.Code = 2000 + at;
        c.Name.set(name);
        c.City.set(u"Town"_s);
        c.CallSign.set(u"AB1CD"_s);
    };
    contact(d->Contacts[0], 0, u"Alice"_s);
    contact(d->Contacts[9], 9, u"Bob"_s);
    contact(d->RxContacts[7], 7, u"Carol"_s);
    contact(d->RxContacts[999], 999, u"Dan"_s);
    d->RxContacts[7].MyFriend = 1;
    for (std::size_t i = 0; i < 100; ++i)
        d->SMSs[i].ID = int16_t(i + 1);
    d->SMSs[1].Valid = 1;
    d->SMSs[1].Context.set(u"On my way"_s);
    for (std::size_t i = 0; i < 101; ++i)
        d->FMs[i].ID = int16_t(i + 1);
    d->FMs[100] = {101, 1, 1, 98.5, {}};
    GCall_List& g = d->GCalls[150];
    g.Valid = 1;
    g.G_Name.set(u"Group"_s);
    g.G_Count = 3;
    g.G_Call[0] = 0;
    g.G_Call[1] = 40000; // a two-byte member with the top bit set
    g.G_Call[2] = 4;
    // The value 65535 fills the entries that are not set; only entry 3 differs.
    for (EMG_Codes& c : d->EmgCodes)
        c = {65535, 65535};
    d->EmgCodes[3] = {11, 22};
    d->AutoRepFreqs[2] = 5.0;
    // These IDs start at 0, unlike the lists above, whose IDs are the slot plus one.
    for (std::size_t i = 0; i < 16; ++i)
        d->Tone2Decodes[i].ID = int16_t(i);
    d->Tone2Decodes[5] = {5, 1, 600.0, 700.0, 1, {}};
    d->Tone2Decodes[5].ToneShow.set(u"Dec"_s);
    d->ToneTips.ToneTip_S[2] = {1000, 200};
    d->GpsExampleText.set(u"Example"_s);
    APRS_Information& a = d->Aprs;
    a.AprsTxFreq = 144.39;
    a.LatiDegree = 23;
    a.LongtiDegree = 113;
    a.AprsTxSpace = 30;
    a.SourceAdd.set(u"AB1CD"_s);
    a.GpsTable.set(u"/"_s);
    a.GpsIcon.set(u">"_s);
    a.DigiUpId = 1;
    a.DigiUpNum = 1;
    Wander_Channel& w = d->WanderChannels[3];
    w = {1, 438.5, 431.1, 16, 2, {}};
    w.WCName.set(u"Roam"_s);
    Cur_RomaZones& rz = d->RoamZones[1];
    rz.Valid = 1;
    rz.Name.set(u"Roaming"_s);
    rz.RomaCH_Count = 1;
    rz.RomaCH_Index.fill(-1);
    // Refers to the roaming channel filled in slot 3 above.
    rz.RomaCH_Index[0] = 3;
    d->TalkAlias.ExTxTalkAliasName.set(u"Alias"_s);
    d->Unkept = {2, 1, 1, 2, 1, 1, 2, 1};
    return d;
}

QByteArray WriteK530TRBody(const K530TR_Data& data, int tag, const K530TR_Layout& layout) {
    // The walk takes its data by reference for both directions; the writer changes nothing.
    auto copy = std::make_unique<K530TR_Data>(data);
    // Bodies below tag 1253 have no edition byte, and the tables give them the value 1. Setting it
    // on the copy leaves the caller's data alone.
    if (tag < 1253) copy->EditionFlag = 1;
    BodyWriter w("CP1252");
    K530trWriteIO io(w);
    k530tr::WalkBody(io, tag, layout, *copy, {});
    return w.take();
}

QByteArray WriteK530TRFile(const K530TR_Data& data, int tag, const K530TR_Layout& layout) {
    // The container is named for the tag, for example V1244, so the same number must be used for
    // the body.
    const QByteArray name = "V" + QByteArray::number(tag);
    return BuildContainer(name, WriteK530TRBody(data, tag, layout));
}

} // namespace hrx::test

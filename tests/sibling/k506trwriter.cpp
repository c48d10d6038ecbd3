/*
 * Builds K506TR files for the tests from data held in memory, so that the loaders can be checked
 * against known records. The sample data feeds two ways of writing: a body walked for a given
 * version tag and wrapped in a container, and the older whole-record file, whose form follows the
 * layout flags in the data's own settings. Both work on a copy, because the walks take their data
 * by reference. The whole-record writer appends every part to one byte array, so the order of its
 * calls is the order of the file.
 */
#include "k506trwriter.h"

#include "siblingwriteio.h"

#include "files/bodystream.h"
#include "files/container.h"
#include "files/packedcontacts.h"
#include "sibling/k506tr/k506trbodywalk.h"
#include "sibling/k506tr/k506trrecordwalk.h"
#include "sibling/k506tr/k506trrecordwrite.h"

#include <span>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx::test {

namespace {

class K506trWriteIO : public SiblingWriteIO {
public:
    using SiblingWriteIO::SiblingWriteIO;
};

// Texts in the code page the tests read with.
class RecordWriteIO : public k506tr::RecordWriteIO {
public:
    explicit RecordWriteIO(QByteArray& out) : k506tr::RecordWriteIO(out, "CP1252") {}
};

// Returns the slot after the last one in use, not the number in use, so gaps count. With channels
// 0, 17 and 4001 in use the result is 4002; an empty list gives 0.
template <class L> int32_t usedEnd(const L& list) {
    int32_t end = 0;
    for (int32_t i = 0; i < int32_t(list.size()); ++i)
        if (list[std::size_t(i)].Valid > 0) end = i + 1;
    return end;
}

// Writes the first n slots whether they are in use or not, which keeps each record at its slot's
// place in the file. n must not exceed the size of the list.
template <class L, class Walk> void put(RecordWriteIO& io, L& list, int32_t n, Walk walk) {
    for (int32_t i = 0; i < n; ++i)
        walk(io, list[std::size_t(i)]);
}

void putPacked(QByteArray& out, const Contacts* first, int32_t n) {
    QByteArray block;
    for (int32_t i = 0; i < n; ++i)
        SetContacts_Compression(block, first[i]);
    block.append('\0'); // one above the bytes the records use
    // The length is taken after the extra byte and so includes it: with no contacts at all the
    // block is one byte long and the length is 1.
    const auto length = int32_t(block.size());
    out.append(reinterpret_cast<const char*>(&length), 4);
    out.append(block);
}

// Writes the groups in the older record, which has room for 14 members. Only the first 14 are
// copied, while the count is taken over as it is, so a group meant for this form should have no
// more; the sample's group has 3.
void putOldGroups(RecordWriteIO& io, K506TR_Data& d, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        const GCall_List& g = d.GCalls[std::size_t(i)];
        k506tr::records::OldGroup old;
        old.ID = g.ID;
        old.Valid = g.Valid;
        old.G_Name.set(g.G_Name.text());
        old.G_Count = g.G_Count;
        for (int k = 0; k < 14; ++k)
            old.G_Call[std::size_t(k)] = g.G_Call[std::size_t(k)];
        k506tr::records::oldGroup(io, old);
    }
}

} // namespace

// Puts records into first, last and middle slots so that the readers meet gaps and list ends.
// Slots not in use still get an ID, as most lists number every slot from 1.
std::unique_ptr<K506TR_Data> SampleK506TRData() {
    auto d = std::make_unique<K506TR_Data>();
    K506TR_Settings& s = d->Settings;
    s.Model.set(u"K506TRE"_s);
    s.Band = 6;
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
    s.Option.Beep = 1;
    s.Option.TOT = 9;
    s.Option.option_key[5].pf = 12;
    s.Option.Start_Char.set(u"HELLO"_s);
    s.Option.VfoScanFreq0 = 145.5f;
    s.OptionExtra.Knob_Lock = 1;
    s.OptionExtra.KeyVoiceSet = 3;
    s.OptionExtra.MeasurePeriod = 5;
    s.Alert.AnaChan = 300;
    s.Alert.Set1 = 3;
    s.Alert.alert_Information_contact.Code = 123456;
    s.OneKey.QiuckCall[1] = {3, 7};
    s.OneKey.StatusInformation[2] = {1, 3, {}};
    s.OneKey.StatusInformation[2].Content.set(u"Busy"_s);
    // The second value runs from 1 to 13 and then starts again: key 0 gets 1, key 12 gets 13 and
    // key 13 gets 1.
    for (int i = 0; i < 18; ++i)
        s.OneKey.OneKeys[std::size_t(i)] = {1, int16_t(i % 13 + 1), 1, 0, 0, 0, 0, 0};
    s.OneKey.OneKeys[4].CallList = 9;

    for (int i = 0; i < K506TR_ChannelCount; ++i)
        d->Channels[std::size_t(i)].ID = int16_t(i + 1);
    // The first slot, one in the middle and the last; slot 4001 makes the channel list as long as
    // it can be in the counted form.
    for (int i : {0, 17, 4001}) {
        ChannelData& c = d->Channels[std::size_t(i)];
        c.Valid = 1;
        // Slot 17 lies in the 136 to 174 range set further down and the other two in the 400 to
        // 480 range, so both bands are in use.
        c.RX_Fre = i == 17 ? 146.52 : 450.0;
        c.Offset_Fre = 5.0;
        c.Dup = 1;
        c.Power = 2;
        c.Dec_DCS = 300;
        c.Call_ID = 5;
        c.Name.set(u"CH "_s + QString::number(i));
        c.simplex = 1;
        c.rec_only = 1;
    }
    for (std::size_t i = 0; i < 250; ++i) {
        d->RadioIds[i].ID = d->Zones[i].ID = d->Scans[i].ID = d->GCalls[i].ID = int16_t(i + 1);
        // All member places start at -1, as 0 is a real member, the first slot. This has to come
        // before the members of the single records are set below.
        d->Zones[i].CH_Index.fill(-1);
        d->Scans[i].CH_Index.fill(-1);
        d->GCalls[i].G_Call.fill(-1);
    }
    // The braces replace the whole record, including the ID from the loop above, so the ID is
    // given again.
    d->RadioIds[0] = {1, 1, 1234567, 0, {}, {}};
    d->RadioIds[0].Name.set(u"Me"_s);
    zones& z = d->Zones[2];
    z.Valid = 1;
    z.CH_Count = 3;
    // The members are slots counted from 0, and they are the three channels in use.
    z.CH_Index[0] = 0;
    z.CH_Index[1] = 17;
    z.CH_Index[2] = 4001;
    z.CurWorkCH_Sub = 1;
    z.ZoneName.set(u"Zone C"_s);
    ScanList& sc = d->Scans[1];
    sc.Valid = 1;
    sc.Name.set(u"Scan B"_s);
    // Above 0 on purpose: the whole-record writer lowers it to 4 unless the data says that
    // priorities are stored as they are.
    sc.Scn_PriorityCH1 = 5;
    sc.Scn_LookBackTimeA = 20;
    sc.CH_Count = 2;
    sc.CH_Index[0] = 0;
    sc.CH_Index[1] = 17;
    sc.Zone_Index[0] = 2;
    sc.Zone_Index[1] = 2;
    for (std::size_t i = 0; i < 128; ++i)
        d->CBs[i].ID = int16_t(i + 1);
    CommunicationUnit& u = d->CBs[3];
    u.Valid = 1;
    u.Num = 4;
    u.CallID.set(u"1234"_s);
    u.CBName.set(u"Unit"_s);
    CommunicationUnit& empty = d->CBs[4]; // a unit without digits
    empty.Valid = 1;
    empty.CBName.set(u"Blank"_s);
    for (int i = 0; i < K506TR_ContactCount; ++i) {
        d->Contacts[std::size_t(i)].ID = i + 1;
        d->Contacts[std::size_t(i)].Code = i + 1;
    }
    for (int i = 0; i < K506TR_RxContactCount; ++i) {
        d->RxContacts[std::size_t(i)].ID = i + 1;
        d->RxContacts[std::size_t(i)].Code = i + 1;
    }
    // Each entry gives the list, the slot and the name. The code is 2000 plus the slot, so Alice
    // has 2000, Bob 2009 and Carol 2007, while the IDs from the loops above stay.
    for (auto [list, at, name] :
         {std::tuple{&d->Contacts[0], 0, u"Alice"_s}, std::tuple{&d->Contacts[0], 9, u"Bob"_s},
          std::tuple{&d->RxContacts[0], 7, u"Carol"_s}}) {
        Contacts& c = list[at];
        c.Valid = 1;
        c.Call_Type = 1;
        c.Code = 2000 + at;
        c.Name.set(name);
        c.City.set(u"Town"_s);
        c.CallSign.set(u"AB1CD"_s);
    }
    d->RxContacts[7].MyFriend = 1;
    for (std::size_t i = 0; i < 100; ++i)
        d->SMSs[i].ID = int16_t(i + 1);
    d->SMSs[1].Valid = 1;
    d->SMSs[1].Context.set(u"On my way"_s);
    for (std::size_t i = 0; i < 101; ++i)
        d->FMs[i].ID = int16_t(i + 1);
    d->FMs[100] = {101, 1, 1, 98.5, {}};
    // Slot 150 makes the group list 151 records long although only one is in use.
    GCall_List& g = d->GCalls[150];
    g.Valid = 1;
    g.G_Name.set(u"Group"_s);
    g.G_Count = 3;
    g.G_Call[0] = 0;
    g.G_Call[1] = 9;
    g.G_Call[2] = 4;
    // Fills every pair with 65535 first, so that pair 3 stands out as the only one with other
    // values.
    for (EMG_Codes& c : d->EmgCodes)
        c = {65535, 65535};
    d->EmgCodes[3] = {11, 22};
    d->AutoRepFreqs[2] = 5.0;
    // These IDs count from 0, unlike those of the other lists, so entry 5 has ID 5.
    for (std::size_t i = 0; i < 16; ++i)
        d->Tone2Decodes[i].ID = int16_t(i);
    d->Tone2Decodes[5] = {5, 1, 600.0, 700.0, 1, {}};
    d->Tone2Decodes[5].ToneShow.set(u"Dec"_s);
    d->ToneTips.ToneTip_S[2] = {1000, 200};
    d->GpsExampleText.set(u"Example"_s);
    d->AutoRepFreq = {136.0, 174.0, 400.0, 480.0};
    d->Aprs.LatiDegree = 23;
    d->Aprs.LongtiDegree = 113;
    d->Aprs.AprsTxSpace = 30;
    d->Aprs.DigiUpId = 1;
    d->Aprs.DigiUpChan.fill(4002);
    d->Start.StartZone1 = 2;
    return d;
}

QByteArray WriteK506TRBody(const K506TR_Data& data, int tag) {
    // The walk takes its data by reference for both directions; the writer changes nothing.
    auto copy = std::make_unique<K506TR_Data>(data);
    // Tags up to 1241 are written with the flag at 1 whatever the data says; for later tags the
    // data's own value holds.
    if (tag <= 1241) copy->EditionFlag = 1;
    BodyWriter w("CP1252");
    K506trWriteIO io(w);
    k506tr::WalkBody(io, tag, *copy, {});
    return w.take();
}

QByteArray WriteK506TRFile(const K506TR_Data& data, int tag) {
    const QByteArray name = "V" + QByteArray::number(tag);
    return BuildContainer(name, WriteK506TRBody(data, tag));
}

// Gives the place of the contact block in a counted file: the settings, 100 counts of 4 bytes and
// the five lists before the contacts. For the sample these are 4002 channels, 1 radio ID, 3 zones,
// 2 scan lists and 5 units. It must follow the same order as the writer below.
qsizetype K506TRPackedBlockOffset(const K506TR_Data& d) {
    namespace rec = k506tr::records;
    return rec::SmallSettingsBytes + 400 + qsizetype(usedEnd(d.Channels)) * rec::ChannelBytes +
           usedEnd(d.RadioIds) * rec::RadioIdBytes + usedEnd(d.Zones) * rec::ZoneBytes +
           usedEnd(d.Scans) * rec::ScanBytes + usedEnd(d.CBs) * rec::CbBytes;
}

QByteArray WriteK506TRWholeRecordFile(const K506TR_Data& data, int surplusRxRecords) {
    namespace rec = k506tr::records;
    auto d = std::make_unique<K506TR_Data>(data);
    QByteArray out;
    RecordWriteIO io(out);
    rec::settings(io, d->Settings, false);
    const K506TR_OptionExtra& f = d->Settings.OptionExtra;
    // Without counts every list is written at its full size, so a reader can find each part by a
    // fixed offset.
    if (f.CountPrefixed != 1) {
        put(io, d->Channels, d->Channels.size(), rec::channel<RecordWriteIO>);
        put(io, d->RadioIds, d->RadioIds.size(), rec::radioId<RecordWriteIO>);
        put(io, d->Zones, d->Zones.size(), rec::zone<RecordWriteIO>);
        put(io, d->Scans, d->Scans.size(), rec::scan<RecordWriteIO>);
        put(io, d->CBs, d->CBs.size(), rec::cb<RecordWriteIO>);
        put(io, d->Contacts, d->Contacts.size(), rec::contact<RecordWriteIO>);
        put(io, d->RxContacts, d->RxContacts.size(), rec::contact<RecordWriteIO>);
        // The legacy lists have no records here but keep their room. It is split in two: 50000 *
        // 54 = 2,700,000 bytes come after the FM list, the rest in front of the messages.
        io.skip(rec::LegacyListBytes - 50000 * 54);
        put(io, d->SMSs, d->SMSs.size(), rec::sms<RecordWriteIO>);
        put(io, d->FMs, d->FMs.size(), rec::fm<RecordWriteIO>);
        io.skip(50000 * 54);
        putOldGroups(io, *d, 250);
        put(io, d->EmgCodes, 32, rec::emgCode<RecordWriteIO>);
        for (double& v : d->AutoRepFreqs)
            io.d(v);
        put(io, d->Tone2Decodes, 16, rec::tone2Decode<RecordWriteIO>);
        // This form ends with the 2Tone decode records; the tone tips, friends, limits and start
        // settings belong to the counted form only.
        return out;
    }
    // Places not set below stay 0, which tells a reader that the lists they stand for have no
    // records.
    std::array<int32_t, 100> counts{};
    counts[0] = usedEnd(d->Channels);
    counts[1] = usedEnd(d->RadioIds);
    counts[2] = usedEnd(d->Zones);
    counts[3] = usedEnd(d->Scans);
    counts[4] = usedEnd(d->CBs);
    counts[5] = usedEnd(d->Contacts);
    counts[6] = usedEnd(d->RxContacts);
    // States more received contacts than the family holds. With a surplus of 1 the count is
    // 200,001: the whole list is written, followed by one more record from the loop below.
    if (surplusRxRecords > 0) counts[6] = K506TR_RxContactCount + surplusRxRecords;
    counts[13] = usedEnd(d->SMSs);
    counts[14] = usedEnd(d->FMs);
    counts[16] = usedEnd(d->GCalls);
    for (int32_t& c : counts)
        io.l(c);
    put(io, d->Channels, counts[0], rec::channel<RecordWriteIO>);
    put(io, d->RadioIds, counts[1], rec::radioId<RecordWriteIO>);
    put(io, d->Zones, counts[2], rec::zone<RecordWriteIO>);
    // Where the flag is not 1, the file holds priorities one lower: 5 is written as 4, while 0 and
    // negative values stay. This must come before the scan lists are written, and it changes the
    // copy only.
    if (f.ScanPriorityAsStored != 1)
        for (ScanList& s : d->Scans)
            for (int16_t* p : {&s.Scn_PriorityCH1, &s.Scn_PriorityCH2})
                if (*p > 0) --*p;
    put(io, d->Scans, counts[3], rec::scan<RecordWriteIO>);
    put(io, d->CBs, counts[4], rec::cb<RecordWriteIO>);
    // A packed block is added to `out` directly, past the record writer. As both append to the
    // same array, the block still lands between the units and the next list.
    if (f.PackedContacts == 1)
        putPacked(out, d->Contacts.data(), counts[5]);
    else
        put(io, d->Contacts, counts[5], rec::contact<RecordWriteIO>);
    if (f.PackedRxContacts == 1)
        putPacked(out, d->RxContacts.data(), counts[6]);
    else
        put(io, d->RxContacts, std::min(counts[6], K506TR_RxContactCount),
            rec::contact<RecordWriteIO>);
    for (int k = 0; k < surplusRxRecords; ++k) {
        Contacts surplus;
        surplus.Valid = 1;
        rec::contact(io, surplus);
    }
    put(io, d->SMSs, counts[13], rec::sms<RecordWriteIO>);
    put(io, d->FMs, counts[14], rec::fm<RecordWriteIO>);
    if (f.CurrentGroupForm == 1)
        put(io, d->GCalls, counts[16], rec::group<RecordWriteIO>);
    else
        putOldGroups(io, *d, counts[16]);
    put(io, d->EmgCodes, 32, rec::emgCode<RecordWriteIO>);
    for (double& v : d->AutoRepFreqs)
        io.d(v);
    put(io, d->Tone2Decodes, 16, rec::tone2Decode<RecordWriteIO>);
    rec::toneTips(io, d->ToneTips);
    io.t(d->GpsExampleText, 32);
    std::vector<int32_t> friends;
    // Friends are named by slot here. That equals the place in the file, because the list is
    // written from slot 0 without closing gaps; the sample gives one friend, 7.
    for (int32_t i = 0; i < int32_t(d->RxContacts.size()); ++i)
        if (d->RxContacts[std::size_t(i)].MyFriend == 1) friends.push_back(i);
    auto n = int32_t(friends.size());
    io.l(n);
    for (int32_t& i : friends)
        io.l(i);
    // These are the four band limits, not the longer list of repeater frequencies written further
    // up.
    for (double& v : d->AutoRepFreq)
        io.d(v);
    rec::aprs(io, d->Aprs);
    rec::start(io, d->Start);
    return out;
}

} // namespace hrx::test

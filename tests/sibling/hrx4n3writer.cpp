/*
 * Makes HRX_4N3 family test data and turns it into file bytes. The sample builder fills one data
 * object with a few records per list, mostly at positions away from the start, so that a reader
 * mixing up indexes is noticed. The body writer copies the data it is given, puts a writing IO
 * over a byte writer, and lets the shared body walk decide from variant and tag which fields come
 * out and in what order. The file writer then wraps that body in a container named after the same
 * tag.
 */
#include "hrx4n3writer.h"

#include "siblingwriteio.h"

#include "files/bodystream.h"
#include "files/container.h"
#include "files/packedcontacts.h"
#include "sibling/hrx4n3/hrx4n3bodywalk.h"

#include <span>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx::test {

namespace {

class Hrx4n3WriteIO : public SiblingWriteIO {
public:
    using SiblingWriteIO::SiblingWriteIO;
    // Keeps the layout intact where the walk passes a field the data has no place for: an empty
    // text or a zero goes out in the field's own form, so that the fields after it stay where a
    // reader looks for them.
    void skip(FieldForm f) {
        if (f.isText())
            w_.put(f, QString());
        else
            w_.put(f, 0.0);
    }
};

} // namespace

std::unique_ptr<HRX_4N3_Data> SampleHRX4N3Data(HRX_4N3_Variant variant) {
    auto d = std::make_unique<HRX_4N3_Data>();
    HRX_4N3_Settings& s = d->Settings;
    // Only the model text depends on the variant here. The body writer takes its variant
    // separately and does not compare it with this text, so callers pass the same one to both.
    s.Model.set(variant == HRX_4N3_Variant::HRX_4N3 ? u"K4N3TR"_s : u"K4N3TR2"_s);
    s.Band = 10;
    s.Version.set(u"V101"_s);
    s.Tone5.UncodeAck = 2;
    s.Tone5.Tone5Info[4] = {5, 1, 1, 2, 5, 70, {}, {}};
    s.Tone5.Tone5Info[4].Tones.set(u"54321"_s);
    s.DTMF.DTMFEncInfo[3].Length = 4;
    s.DTMF.DTMFEncInfo[3].Code.set(u"1234"_s);
    s.DTMF.DTMFID.set(u"101"_s);
    s.Tone2.Tone1 = 7;
    s.Tone2.tone2inf[0] = {1, 1, 260.4, 1500.5, {}};
    s.Tone2.tone2inf[0].ToneShow.set(u"T1"_s);
    option& o = s.Option;
    o.Beep = 1;
    o.TOT = 9;
    // Each key gets its own value (key 0 gets 20, key 9 gets 29), which lets a shifted or swapped
    // key show up.
    for (int k = 0; k < 10; ++k)
        o.option_key[std::size_t(k)].pf = int16_t(20 + k);
    o.Start_Char.set(u"HELLO"_s);
    o.VfoScanFreq0 = 145.5f;
    o.MeasurePeriod = 5;
    o.MenuDisWorkContact = 1;
    o.SpkInBlueTooth = 2;
    s.Alert.AnaChan = 300;
    s.Alert.Set1 = 3;
    s.Alert.alert_Information_contact.Code = 123456;
    s.OneKey.QiuckCall[1] = {3, 7};
    s.OneKey.StatusInformation[2] = {1, 3, {}};
    s.OneKey.StatusInformation[2].Content.set(u"Busy"_s);
    // The menu type runs 1 to 13 and starts again: key 12 gets 13, key 13 gets 1, key 17 gets 5.
    for (int i = 0; i < 18; ++i)
        s.OneKey.OneKeys[std::size_t(i)] = {1, int16_t(i % 13 + 1), 1, 0, 0, 0, 0, 0};
    // Has to follow the loop, which assigns whole records and would reset the value to 0.
    s.OneKey.OneKeys[4].CallList = 9;

    // Positions count from 0 and IDs from 1, so position 4001 carries ID 4002.
    for (int i : {0, 17, 4001}) {
        ChannelData& c = d->Channels[std::size_t(i)];
        c.ID = int16_t(i + 1);
        c.Valid = 1;
        c.RX_Fre = i == 17 ? 146.52 : 438.5;
        c.Offset_Fre = 5.0;
        c.Dup = 1;
        c.Power = 2;
        c.Dec_DCS = 300;
        c.Call_ID = 5;
        c.Name.set(u"CH "_s + QString::number(i));
        c.simplex = 1;
    }
    d->RadioIds[0] = {1, 1, 1234567, 0, {}, {}};
    d->RadioIds[0].Name.set(u"Me"_s);
    // Zones 5 and 2, so that the HRX_4N3Pro zone spares come in position order.
    for (int i : {2, 5}) {
        zones& z = d->Zones[std::size_t(i)];
        z.ID = int16_t(i + 1);
        z.Valid = 1;
        z.CH_Count = 3;
        // Unused member slots hold -1, since 0 is a real member here: the channel at position 0.
        z.CH_Index.fill(-1);
        z.CH_Index[0] = 0;
        z.CH_Index[1] = 17;
        z.CH_Index[2] = 4001;
        z.CurWorkCH_Sub = 1;
        z.ZoneName.set(u"Zone "_s + QString::number(i));
    }
    ScanList& sc = d->Scans[1];
    sc.ID = 2;
    sc.Valid = 1;
    sc.Name.set(u"Scan B"_s);
    sc.Scn_PriorityCH1 = 5;
    sc.Scn_LookBackTimeA = 20;
    sc.CH_Count = 2;
    sc.CH_Index[0] = 0;
    sc.CH_Index[1] = 17;
    // Runs parallel to CH_Index: both scanned channels, 0 and 17, are members of the zone at
    // position 2 filled above.
    sc.Zone_Index[0] = 2;
    sc.Zone_Index[1] = 2;
    CommunicationUnit& u = d->CBs[3];
    u.ID = 4;
    u.Valid = 1;
    // Must equal the number of digits in CallID, here the four of "1234".
    u.Num = 4;
    u.CallID.set(u"1234"_s);
    u.CBName.set(u"Unit"_s);
    for (auto [list, at, name] :
         {std::tuple{&d->Contacts[0], 0, u"Alice"_s}, std::tuple{&d->Contacts[0], 9, u"Bob"_s},
          std::tuple{&d->RxContacts[0], 7, u"Carol"_s}}) {
        Contacts& c = list[at];
        c.ID = at + 1;
        c.Valid = 1;
        c.Call_Type = 1;
        // The code follows the position, so Bob at 9 gets 2009 and Carol at 7 gets 2007.
        c.Code = 2000 + at;
        c.Name.set(name);
        c.City.set(u"Town"_s);
        c.CallSign.set(u"AB1CD"_s);
    }
    d->RxContacts[7].MyFriend = 1;
    d->SMSs[1].ID = 2;
    d->SMSs[1].Valid = 1;
    d->SMSs[1].Context.set(u"On my way"_s);
    d->FMs[100] = {101, 1, 1, 98.5, {}};
    GCall_List& g = d->GCalls[150];
    g.ID = 151;
    g.Valid = 1;
    g.G_Name.set(u"Group"_s);
    g.G_Count = 3;
    g.G_Call = {0, 9, 4};
    for (EMG_Codes& c : d->EmgCodes)
        c = {65535, 65535};
    // Written after the fill above, which would otherwise overwrite it; all other slots keep the
    // 65535 pair.
    d->EmgCodes[3] = {11, 22};
    d->AutoRepFreqs[2] = 5.0;
    d->Tone2Decodes[5] = {5, 1, 600.0, 700.0, 1, {}};
    d->Tone2Decodes[5].ToneShow.set(u"Dec"_s);
    d->ToneTips.ToneTip_S[2] = {1000, 200};
    d->GpsExampleText.set(u"Example"_s);
    d->OptionalEx.BookOwnId = 1;
    d->OptionalEx.TimeRoamOn = 2;
    d->Aprs.AprsTxFreq = 144.39;
    d->Aprs.LatiDegree = 23;
    d->Aprs.SourceAdd.set(u"AB1CD"_s);
    d->Aprs.DigiUpChan[3] = 17;
    d->Aprs.DigiAprsSlot[7] = 1;
    Wander_Channel& w = d->WanderChannels[4];
    w.Valid = 1;
    w.RX_Freq = 439.1;
    w.TX_Freq = 431.5;
    w.WCName.set(u"Roam 4"_s);
    Cur_RomaZones& rz = d->RoamZones[1];
    rz.ID = 2;
    rz.Valid = 1;
    rz.Name.set(u"Roam zone"_s);
    rz.RomaCH_Count = 1;
    // Names the roaming channel by its position, the one filled at 4 above.
    rz.RomaCH_Index[0] = 4;
    return d;
}

QByteArray WriteHRX4N3Body(const HRX_4N3_Data& data, HRX_4N3_Variant variant, int tag) {
    // The walk takes its data by reference for both directions; the writer changes nothing.
    auto copy = std::make_unique<HRX_4N3_Data>(data);
    BodyWriter w("CP1252");
    Hrx4n3WriteIO io(w);
    hrx4n3::WalkBody(io, variant, tag, *copy);
    return w.take();
}

QByteArray WriteHRX4N3File(const HRX_4N3_Data& data, HRX_4N3_Variant variant, int tag) {
    return BuildContainer("V" + QByteArray::number(tag), WriteHRX4N3Body(data, variant, tag));
}

} // namespace hrx::test

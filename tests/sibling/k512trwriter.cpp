/*
 * Builds test bodies and container files from family data held in memory. SampleK512TRData fills
 * the data with recognisable values, WriteK512TRBody hands a copy of given data to
 * k512tr::WalkBody together with an IO object that appends to a BodyWriter, and WriteK512TRFile
 * wraps the finished body in a container. The walk settles the order of fields for a tag and the
 * IO object settles how a value becomes bytes, so the two must agree on the operations they share.
 * The sample data takes no tag, so one set of data can be written at several tags.
 */
#include "k512trwriter.h"

#include "siblingwriteio.h"

#include "files/bodystream.h"
#include "files/container.h"
#include "files/packedcontacts.h"
#include "sibling/k512tr/k512trbodywalk.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace hrx::test {

namespace {

// The writing side of the operations used on the walk's io argument. Everything here ends up in
// the inherited writer w_, so the order of calls is the order of bytes in the body.
class K512trWriteIO : public SiblingWriteIO {
public:
    using SiblingWriteIO::SiblingWriteIO;
    // Widening to int64_t keeps the sign for the test below: -5 in four bytes goes out as FB FF FF
    // FF. Other values, including negatives of other widths, go through File_Set_Long.
    template <class T> void un(T& f, int n) {
        const int64_t v = f;
        // Four bytes of a negative number are its two's complement, low byte first.
        if (n == 4 && v < 0)
            for (int i = 0; i < 4; ++i)
                w_.File_Set_Byte(uint8_t((uint64_t(v) >> (8 * i)) & 0xFF));
        else
            w_.File_Set_Long(int32_t(v), n);
    }
    // Zero bytes still take up the room, so whatever follows keeps its offset.
    void skip(qsizetype n) { w_.File_Set_Bytes(QByteArray(n, '\0')); }

    // Slots without Valid leave no trace in the block, so the number i + 1 has to tell where a
    // record belongs. Given the sample's Contacts array, slots 0 and 9999 are packed as 1 and
    // 10000.
    template <class L> void packed(L& list, int lengthWidth) {
        QByteArray block;
        for (int i = 0; i < list.size(); ++i)
            if (list[std::size_t(i)].Valid > 0) PackRecord(block, list[std::size_t(i)], i + 1);
        putBlock(block, lengthWidth);
    }
    // The stored list holds just the contacts present, so a position says nothing about the slot
    // and the number comes from ID: the sample's second entry goes out as 1000, not 2. The last
    // argument is ignored.
    void packedRx(K512TR_RxContacts& rx, int lengthWidth, int) {
        QByteArray block;
        for (const Contacts& c : rx.stored)
            PackRecord(block, c, c.ID);
        putBlock(block, lengthWidth);
    }
    // Friends are written as zero-based indexes while ID counts from 1. The sample's one friend
    // has ID 3, giving a count of 1 in two bytes and then 2 in three bytes.
    void friends(K512TR_RxContacts& rx, int) {
        // Collected first because the count stands before the indexes.
        std::vector<int32_t> marked;
        for (const Contacts& c : rx.stored)
            if (c.MyFriend == 1) marked.push_back(c.ID - 1);
        w_.File_Set_Long(int32_t(marked.size()), 2);
        for (int32_t i : marked)
            w_.File_Set_Long(i, 3);
    }
    // Takes no data: a single zero byte is written whatever the family data holds.
    void indexedList() { w_.File_Set_Byte(0); }

private:
    // The records, then the pad byte the length counts.
    void putBlock(QByteArray block, int lengthWidth) {
        // Appended before the size is taken, so a list without records gives length 1 and one zero
        // byte.
        block.append('\0');
        w_.File_Set_Long(int32_t(block.size()), lengthWidth);
        w_.File_Set_Bytes(block);
    }
};

// Valid is set here because packed() would otherwise skip the contact. Callers choose the ID, name
// and code; the other texts are the same for every contact.
Contacts contact(int32_t id, const QString& name, int32_t code) {
    Contacts c;
    c.ID = id;
    c.Valid = 1;
    c.Call_Type = 1;
    c.Code = code;
    c.Ring = 1;
    c.Name.set(name);
    c.City.set(u"Town"_s);
    c.CallSign.set(u"AB1CD"_s);
    c.Prov.set(u"Prov"_s);
    c.Country.set(u"Land"_s);
    c.Remarks.set(u"Note"_s);
    return c;
}

} // namespace

// Lists are first numbered throughout and then a few records are overwritten, often the last one,
// which a loop ending one entry early would miss. In this function the kind decides the model
// name, AprsExtra and RepSlotPathB.
std::unique_ptr<K512TR_Data> SampleK512TRData(K512TR_Kind kind) {
    auto d = std::make_unique<K512TR_Data>(kind);
    const bool k106 = kind == K512TR_Kind::K106TR;
    K512TR_Settings& s = d->Settings;
    s.Model.set(QString::fromLatin1(k106 ? "K106TR" : "K512TR"));
    s.Band = 15;
    s.Version.set(u"V101"_s);
    Tone5Data& t5 = s.Tone5;
    t5.UncodeAck = 2;
    t5.UncodeTones2.set(u"123456"_s);
    t5.UncodeTones_Reserved.set(u"123456"_s);
    t5.R5toneDecUnits = 3;
    t5.R5toneDecAnyId = 4;
    t5.Tone5InfoStart.ToneCount = 2;
    t5.Tone5InfoStart.Tones.set(u"12"_s);
    t5.Tone5InfoStart.ToneLong = 70;
    for (Tone5Infomation2& e : t5.Tone5Infomation2) {
        e.Tones.setNulEmpty();
        e.ToneShow.setNulEmpty();
    }
    t5.Tone5Infomation2[15].ToneCount = 3;
    t5.Tone5Infomation2[15].Tones.set(u"777"_s);
    for (std::size_t i = 0; i < 100; ++i) {
        t5.Tone5Info[i].ID = int16_t(i + 1);
        t5.Tone5Info[i].ToneLong = 70;
    }
    // The assignment replaces the whole record, its ID and texts included, so the texts have to be
    // set after it.
    t5.Tone5Info[99] = {100, 1, 1, 2, 5, 80, {}, {}};
    t5.Tone5Info[99].Tones.set(u"54321"_s);
    t5.Tone5Info[99].ToneShow.set(u"Last"_s);
    DTMFData& dt = s.DTMF;
    dt.DTMFEncInfo[15].Length = 4;
    dt.DTMFEncInfo[15].Code.set(u"12EF"_s);
    dt.DTMFKill.Length = 3;
    dt.DTMFKill.Code.set(u"999"_s);
    dt.DTMFID.set(u"101"_s);
    dt.D_Code = 5;
    Tone2Data& t2 = s.Tone2;
    t2.Tone1 = 7;
    for (std::size_t i = 0; i < 24; ++i)
        t2.tone2inf[i].ID = int16_t(i + 1);
    t2.tone2inf[23] = {24, 1, 123.4, 1050.5, {}};
    t2.tone2inf[23].ToneShow.set(u"T24"_s);
    option& o = s.Option;
    o.Beep = 1;
    o.TOT = 9;
    o.option_key[5].pf = 12;
    o.Start_Char.set(u"HELLO"_s);
    o.Password_Char.set(u"1234"_s);
    o.Start_Char2.set(u"WORLD"_s);
    o.VfoScanFreq0 = 176.32528f;
    o.MeasurePeriod = 5;
    o.BlueToothOn = 1;
    o.WanderPerod = 3;
    o.Ext_Opt1 = 0x81;
    o.Ext_Opt2 = 0xF1;
    alert_Information& a = s.Alert;
    a.AnaChan = 300;
    a.DigiChan = 4001;
    a.Set1 = 3;
    a.DigiAlarmRevEn = 1;
    a.alert_Information_contact.Call_Type = 2;
    a.alert_Information_contact.Code = 123456;
    OneKeyData& k = s.OneKey;
    k.QiuckCall[1] = {3, 7};
    for (std::size_t i = 0; i < 32; ++i)
        k.StatusInformation[i].ID = int16_t(i + 1);
    k.StatusInformation[31] = {1, 32, {}};
    k.StatusInformation[31].Content.set(u"Busy"_s);
    // Runs before key 17 is filled, so the values set below stand whatever the preset puts there.
    sibling::presetOneKeys(k);
    k.OneKeys[17].CallList = 9;
    k.OneKeys[17].CallAttr = 2;

    d->EditionFlag = 1;
    for (int i = 0; i < K512TR_ChannelCount; ++i)
        d->Channels[std::size_t(i)].ID = int16_t(i + 1);
    for (int i : {0, 17, 4001}) {
        ChannelData& c = d->Channels[std::size_t(i)];
        c.Valid = 1;
        // Channel 17 differs in frequency as well as name, so a mix-up with channel 0 or 4001
        // shows.
        c.RX_Fre = i == 17 ? 146.52 : 430.125;
        c.Offset_Fre = 5.0;
        c.Dup = 1;
        c.Power = 2;
        c.Dec_DCS = 300;
        c.Call_ID = 10000;
        c.Name.set(u"CH "_s + QString::number(i));
        c.link_measure = 1;
        c.simplex = 1;
        c.AprsUpDate = 2;
        c.DigiAprsUpDate = 1;
        c.AprsUpKind = 3;
        c.Offset_Fre_Ex = 7;
        c.random_emg = 1;
    }
    for (std::size_t i = 0; i < 250; ++i) {
        d->RadioIds[i].ID = d->Zones[i].ID = d->Scans[i].ID = d->GCalls[i].ID = int16_t(i + 1);
        // Unused members are -1, since 0 is a real index and means the first channel.
        d->Zones[i].CH_Index.fill(-1);
        d->Zones[i].CurWorkCH_Sub = 1;
        d->Scans[i].CH_Index.fill(-1);
        d->Scans[i].Scn_LookBackTimeA = 20;
        d->Scans[i].Scn_LookBackTimeB = 30;
        d->Scans[i].Scn_DropoutDelay = d->Scans[i].Scn_DwellTime = 31;
        d->GCalls[i].G_Call.fill(-1);
        d->WanderChannels[i] = {};
    }
    d->RadioIds[249] = {250, 1, 1234567, 0, {}, {}};
    d->RadioIds[249].Name.set(u"Me"_s);
    for (int i : {7, 3}) {
        zones& z = d->Zones[std::size_t(i)];
        z.Valid = 1;
        z.CH_Count = 3;
        z.CH_Index[0] = 0;
        z.CH_Index[1] = 17;
        z.CH_Index[2] = 4001;
        // A channel index, not a place in the zone: the list has three members and 17 is its
        // second.
        z.CurWorkCH = 17;
        z.ZoneName.set(u"Zone "_s + QString::number(i));
    }
    ScanList& sc = d->Scans[1];
    sc.Valid = 1;
    sc.Name.set(u"Scan B"_s);
    sc.Scn_PriorityCH1 = 5;
    sc.CH_Count = 2;
    sc.CH_Index[0] = 0;
    sc.CH_Index[1] = 17;
    // Zones 3 and 7 are the two made valid above.
    sc.Zone_Index[0] = 3;
    sc.Zone_Index[1] = 7;
    for (std::size_t i = 0; i < 128; ++i)
        d->CBs[i].ID = int16_t(i + 1);
    CommunicationUnit& u = d->CBs[127];
    u.Valid = 1;
    u.Num = 8;
    u.CallID.set(u"12345"_s);
    u.CBName.set(u"Unit"_s);

    // Empty slots carry their number in ID and Code but are not marked Valid here, so packed()
    // leaves them out.
    for (int i = 0; i < K512TR_ContactCount; ++i) {
        d->Contacts[std::size_t(i)].ID = i + 1;
        d->Contacts[std::size_t(i)].Code = i + 1;
    }
    d->Contacts[0] = contact(1, u"Alice"_s, 2000);
    // The code is the largest that three bytes hold, 0xFFFFFF.
    d->Contacts[9999] = contact(10000, u"Bob"_s, 16777215);
    d->RxContacts.stored = {contact(3, u"Carol"_s, 3003), contact(1000, u"Dave"_s, 1234567)};
    d->RxContacts.stored[0].MyFriend = 1;
    // The zero-based index of the highest stored ID, 1000 - 1. It must be changed along with the
    // list above.
    d->RxContacts.highestIndex = 999;

    for (std::size_t i = 0; i < 100; ++i)
        d->SMSs[i].ID = int16_t(i + 1);
    d->SMSs[99].Valid = 1;
    d->SMSs[99].Context.set(u"On my way"_s);
    for (std::size_t i = 0; i < 101; ++i)
        d->FMs[i].ID = int16_t(i + 1);
    d->FMs[100] = {101, 1, 1, 87.5, {}};
    GCall_List& g = d->GCalls[249];
    g.Valid = 1;
    g.G_Name.set(u"Group"_s);
    g.G_Count = 2;
    g.G_Call[0] = 0;
    g.G_Call[1] = 9999;
    // 65535 fills 16 bits and would come back as -1 if taken as signed.
    for (EMG_Codes& c : d->EmgCodes)
        c = {65535, 65535};
    d->EmgCodes[3] = {11, 22};
    d->AutoRepFreqs[2] = 0.6;
    // Numbered from 0, unlike the lists above, so entry 15 has ID 15.
    for (std::size_t i = 0; i < 16; ++i)
        d->Tone2Decodes[i].ID = int16_t(i);
    d->Tone2Decodes[15] = {15, 1, 467.6, 700.0, 1, {}};
    d->Tone2Decodes[15].ToneShow.set(u"Dec"_s);
    d->ToneTips.ToneTip_S[2] = {1000, 200};
    d->ToneTips.ToneTip_O[4] = {2500, 50};
    d->GpsExampleText.set(u"Example"_s);

    APRS_Information& p = d->Aprs;
    p.AprsTxFreq = 144.39;
    p.AprsDcs = 300;
    p.LatiDegree = 23;
    p.DestAdd.set(u"APRS01"_s);
    p.SourceAdd.set(u"ME"_s);
    p.GateAdd.set(u"WIDE1-1"_s);
    p.GpsTable.set(u"/"_s);
    p.GpsIcon.set(u">"_s);
    p.AprsTxText.set(u"Hello APRS"_s);
    p.AprsTxPower = 1;
    p.AprsPrewave = 2;
    p.DigiUpNum = 1;
    p.DigiUpId = 1;
    p.DigiUpChan[7] = 4001;
    p.DigiAprsSlot[7] = 1;
    p.AprsBsEnWait = 4;
    p.ANA_APRS[31].ID.set(u"CALL"_s);
    p.ANA_APRS[31].RecAllow = 255;
    p.ANA_APRS[31].SSID = 255;
    p.highunit = 1;
    p.AprsHighData = -1;
    p.ANA_AprsTxFreq1[7] = 144.39;
    d->AnaAprsBusy = 1;
    d->AprsExtra = k106 ? 0 : 1;
    Wander_Channel& wc = d->WanderChannels[249];
    wc = {1, 472.0, 462.0, 3, 1, {}};
    wc.WCName.set(u"Roam"_s);
    for (std::size_t i = 0; i < 64; ++i) {
        d->RoamZones[i].ID = int16_t(i + 1);
        d->RoamZones[i].RomaCH_Index.fill(-1);
    }
    Cur_RomaZones& rz = d->RoamZones[63];
    rz.Valid = 1;
    rz.Name.set(u"RZ"_s);
    rz.RomaCH_Count = 1;
    // Points at the roaming channel filled in above, by zero-based index.
    rz.RomaCH_Index[0] = 249;

    K512TR_OptionEx& x = d->OptionEx;
    x.AutoRepeaterB = 1;
    x.AutoRepFreq = {144.0, 146.0, 430.0, 440.0};
    x.StartCurChan1 = x.StartCurChan2 = 250;
    x.BookOwnId = 2;
    x.ComVersion = 9;
    x.bkpic = 4;
    x.AnaMic = 6;
    x.RepSlotPathB = k106 ? 0 : 1;
    d->TalkAlias.SctTxTalkAliasEn = 1;
    d->TalkAlias.SctTalkAliasForm = 2;
    d->TalkAlias.ExTxTalkAliasName.set(u"abc"_s + QChar(u'\0'));
    return d;
}

QByteArray WriteK512TRBody(const K512TR_Data& data, int tag) {
    // The walk takes its data by reference for both directions; the writer changes nothing.
    auto copy = std::make_unique<K512TR_Data>(data);
    // Up to tag 1252 the flag is fixed at 1, whatever the caller passed; from 1253 the data's own
    // value stays. The change is made on the copy, so the caller's data is untouched.
    if (tag <= 1252) copy->EditionFlag = 1;
    BodyWriter w("CP1252");
    K512trWriteIO io(w);
    const k512tr::Walk walk{tag, data.Kind == K512TR_Kind::K106TR, {}};
    k512tr::WalkBody(io, walk, *copy);
    return w.take();
}

QByteArray WriteK512TRFile(const K512TR_Data& data, int tag) {
    // The same tag names the container and shapes the body, so the two cannot disagree: 1252 gives
    // V1252.
    const QByteArray name = "V" + QByteArray::number(tag);
    return BuildContainer(name, WriteK512TRBody(data, tag));
}

} // namespace hrx::test

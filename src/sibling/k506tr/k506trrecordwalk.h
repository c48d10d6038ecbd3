/*
 * Fixes the byte order of each record in one template, so reading and writing cannot drift apart:
 * the IO passed in decides the direction. The settings walk chains the walks of its parts, and the
 * alert part uses the contact walk in turn; for the lists, the caller picks the records and calls
 * a walk once for each. The walks keep no state and check no values. The position lies in the IO,
 * so a changed width or a call out of order shifts everything after it.
 */
#pragma once
// The record layouts of the K506TR whole-record file: every record field by field with no
// gaps, numbers little-endian. Kinds: b byte, i 16-bit signed, l 32-bit signed, s 32-bit
// float, d 64-bit float, t fixed text of n bytes, skip bytes the import does not use.
//
// Each walk serves a reading IO (the loader) and a writing IO (k506trrecordwrite.h: the
// export, and the tests that synthesise files).

#include "k506trrecords.h"

#include "sibling/shared/optionlists.h"

namespace hrx::k506tr::records {

// The larger form adds the 400 bytes that `settings` skips after the version: 12642 + 400 = 13042.
// A width changed in a settings part changes both totals.
inline constexpr int SmallSettingsBytes = 12642;
inline constexpr int LargeSettingsBytes = 13042;
inline constexpr qsizetype LargeSettingsFileLength = 33032348;
// Bytes one record takes, skips included; a radio ID is 2 + 2 + 4 + 2 + 16 + 11 = 37. Nothing here
// ties these numbers to the walks, so a field added to a walk must come out of a skip or change
// its number too.
inline constexpr int ChannelBytes = 214, RadioIdBytes = 37, ZoneBytes = 611, ScanBytes = 298,
                     CbBytes = 52, ContactBytes = 172, SmsBytes = 306, FmBytes = 30,
                     GroupBytes = 297, OldGroupBytes = 82, Tone2DecodeBytes = 53;
// The own legacy lists the fixed layout holds, which nothing on this path uses.
inline constexpr qsizetype LegacyListBytes = 3 * 256 * 28 + 3 * 100 * 306 + 50000 * 46 + 50000 * 8;
inline constexpr int CountEntries = 100;

// An older receive group list: 14 members.
struct OldGroup {
    int16_t ID{}, Valid{};
    FixedText<20> G_Name{};
    int16_t G_Count{};
    std::array<int32_t, 14> G_Call{};
};

// The 214 bytes are 22 up to the offset, 28 for fourteen shorts, 4 for the call, 34 for seventeen
// shorts, 33 up to the last flag and 93 skipped.
template <class IO> void channel(IO& io, ChannelData& c) {
    io.i(c.ID);
    io.i(c.Valid);
    io.d(c.RX_Fre);
    io.i(c.Dup);
    io.d(c.Offset_Fre);
    // The order in the braces is the file order. Swapping two pointers exchanges their values but
    // leaves the size as it was, so a length check would not notice.
    for (int16_t* f :
         {&c.Type, &c.Power, &c.WN, &c.Invert, &c.OVIE, &c.OacsuSet, &c.TalkAround, &c.Dec_Type,
          &c.Dec_CTCSS, &c.Dec_DCS, &c.Enc_Type, &c.Enc_CTCSS, &c.Enc_DCS, &c.Define_CTCSS})
        io.i(*f);
    io.l(c.Call_ID);
    for (int16_t* f : {&c.Own_ID, &c.Ptt_ID, &c.RepLock, &c.SQLCON, &c.ScanList, &c.GroupID,
                       &c.RPGA, &c.RPGRCODE_2T, &c.RPGRCODE_5T, &c.DTMFCode, &c.CC, &c.Slot,
                       &c.TDMA, &c.TRUNK, &c.BS_Mode, &c.EMG_Key, &c.Alone})
        io.i(*f);
    io.skip(2);
    io.i(c.EMG_Kind);
    io.t(c.Name, 16);
    io.skip(6);
    io.i(c.R2ToneDecGroup);
    for (uint8_t* f :
         {&c.link_measure, &c.simplex, &c.DigiAprsUpDate, &c.DigiAprsUpNum, &c.rec_only})
        io.b(*f);
    io.skip(93);
}

template <class IO> void radioId(IO& io, SelfCodeData& r) {
    io.i(r.ID);
    io.i(r.Valid);
    io.l(r.Code);
    io.i(r.CC);
    io.t(r.Name, 16);
    io.skip(11);
}

template <class IO> void zone(IO& io, zones& z) {
    io.i(z.ID);
    io.i(z.Valid);
    io.i(z.CH_Count);
    // The whole list is moved whatever CH_Count says, which keeps the record at 611 bytes: 111
    // around the list and 500 for 250 slots.
    for (int16_t& m : z.CH_Index)
        io.i(m);
    io.i(z.CurWorkCH);
    io.i(z.CurWorkCH_Sub);
    io.skip(10);
    io.t(z.ZoneName, 16);
    io.skip(75);
}

template <class IO> void scan(IO& io, ScanList& s) {
    io.i(s.ID);
    io.i(s.Valid);
    io.t(s.Name, 16);
    io.skip(1);
    io.b(s.Scn_Mode);
    io.b(s.Scn_PriorityCh);
    // The two channels pass through unchanged; the settings flag ScanPriorityAsStored, which the
    // export sets to 1, tells their form.
    io.i(s.Scn_PriorityCH1);
    io.i(s.Scn_PriorityCH2);
    for (uint8_t* f : {&s.Scn_RevertCh, &s.Scn_LookBackTimeA, &s.Scn_LookBackTimeB,
                       &s.Scn_DropoutDelay, &s.Scn_DwellTime})
        io.b(*f);
    io.i(s.CH_Count);
    // Both lists are moved whole, Zone_Index first. Together they take 200 bytes: 34 before them +
    // 200 + 64 skipped = 298.
    for (int16_t& m : s.Zone_Index)
        io.i(m);
    for (int16_t& m : s.CH_Index)
        io.i(m);
    io.skip(64);
}

template <class IO> void cb(IO& io, CommunicationUnit& c) {
    io.i(c.ID);
    io.i(c.Valid);
    io.t(c.CallID, 14);
    io.i(c.Num);
    io.t(c.CBName, 15);
    io.skip(17);
}

// `alert` embeds this record too, so a change to its 172 bytes resizes the settings block as well
// as the contact lists. For packed lists the export bypasses this walk and writes a length and one
// block.
template <class IO> void contact(IO& io, Contacts& c) {
    io.l(c.ID);
    io.i(c.Valid);
    io.i(c.Call_Type);
    io.t(c.Name, 16);
    io.skip(2);
    io.t(c.City, 15);
    io.skip(1);
    io.l(c.Code);
    io.i(c.Ring);
    io.t(c.CallSign, 8);
    io.skip(1);
    io.t(c.Prov, 16);
    io.skip(1);
    io.t(c.Country, 16);
    io.skip(1);
    io.t(c.Remarks, 16);
    io.skip(1);
    io.b(c.MyFriend);
    io.skip(63);
}

template <class IO> void sms(IO& io, SMSData& s) {
    io.i(s.ID);
    io.i(s.Valid);
    io.skip(46);
    // The text lies between two skipped stretches: 4 + 46 + 200 + 56 = 306.
    io.t(s.Context, 200);
    io.skip(56);
}

template <class IO> void fm(IO& io, Fmdata& f) {
    io.i(f.ID);
    io.i(f.Valid);
    io.i(f.Scan);
    io.d(f.RxFre);
    io.skip(16);
}

// A group list and an older one differ only in their name's bytes and their member count.
template <class IO, class G> void groupOf(IO& io, G& g, int nameBytes) {
    io.i(g.ID);
    io.i(g.Valid);
    io.t(g.G_Name, nameBytes);
    io.i(g.G_Count);
    // Every slot is moved, filled or not, and G_Count is not consulted. The older form takes 4 +
    // 20 + 2 + 14 * 4 = 82 bytes, the current one 4 + 35 + 2 + 64 * 4 = 297.
    for (int32_t& m : g.G_Call)
        io.l(m);
}
// The form the export writes, with CurrentGroupForm set to 1 in the settings.
template <class IO> void group(IO& io, GCall_List& g) {
    groupOf(io, g, 35);
}
template <class IO> void oldGroup(IO& io, OldGroup& g) {
    groupOf(io, g, 20);
}

// The record has no ID or Valid field, so its place in the list is its only identity; the export
// therefore writes all of them.
template <class IO> void emgCode(IO& io, EMG_Codes& c) {
    io.l(c.Code_N);
    io.l(c.Code_E);
}

// The export writes unused entries too, so Valid is what tells them apart after reading.
template <class IO> void tone2Decode(IO& io, Tone2_Decode& e) {
    io.i(e.ID);
    io.i(e.Valid);
    io.d(e.FirstTone);
    io.d(e.SecondTone);
    io.b(e.Decode_ACK);
    io.t(e.ToneShow, 16);
    io.skip(16);
}

// Rows are known only by table and place, so all three tables go out whole, 8 bytes a row.
template <class IO> void toneTips(IO& io, ToneTip& t) {
    for (auto* table : {&t.ToneTip_S, &t.ToneTip_E, &t.ToneTip_O})
        for (ToneTipRow& r : *table) {
            io.l(r.Freq);
            io.l(r.Time);
        }
}

// Takes 22 + 1 + 16 + 4 + 1 + 1 + 100 = 145 bytes.
template <class IO> void aprs(IO& io, K506TR_Aprs& a) {
    for (int16_t* f : {&a.AprsTxSpace, &a.AprsFixTime, &a.FixPoinsion, &a.LatiDegree, &a.LatiMinInt,
                       &a.LatiMinMark, &a.LatiKind, &a.LongtiDegree, &a.LongtiMinInt,
                       &a.LongtiMinMark, &a.LongtiKind})
        io.i(*f);
    io.b(a.AprsTxPower);
    for (int16_t& c : a.DigiUpChan)
        io.i(c);
    io.l(a.DigiUpId);
    io.b(a.DigiUpAttr);
    io.b(a.DigiAprsSlot);
    io.skip(100);
}

// The last block of an exported file: 6 bytes in use and 100 skipped.
template <class IO> void start(IO& io, K506TR_Start& s) {
    for (uint8_t* f : {&s.StartChUse, &s.StartZone1, &s.StartZone2, &s.StartCurChan1,
                       &s.StartCurChan2, &s.LastHeardChanSet})
        io.b(*f);
    io.skip(100);
}

// One entry is 4 + 4 + 40 + 8 + 16 = 72 bytes. The export zeroes ID, Valid, ToneSet and ToneLong,
// but their bytes still have to be there.
template <class IO> void tone5Info(IO& io, Tone5Info& e) {
    io.i(e.ID);
    io.i(e.Valid);
    for (uint8_t* f : {&e.CodeType, &e.ToneSet, &e.ToneCount, &e.ToneLong})
        io.b(*f);
    io.t(e.Tones, 40);
    io.t(e.ToneShow, 8);
    io.skip(16);
}

template <class IO> void tone5(IO& io, Tone5Data& t) {
    io.skip(1);
    for (uint8_t* f : {&t.UncodeAck, &t.UncodeToneSet, &t.UncodeToneCount, &t.UncodeToneLong})
        io.b(*f);
    io.t(t.UncodeTones_Reserved, 6);
    for (uint8_t* f : {&t.EncodeDelay, &t.EndTM, &t.LockOutTM, &t.UncodeResetTime})
        io.b(*f);
    for (int16_t* f : {&t.FirstDelay, &t.Beep, &t.ANI_InterChar, &t.StopTimeCode, &t.StopTime,
                       &t.DecodeTime, &t.FirstDelayAfterStop})
        io.i(*f);
    // Both this text and the older 6-byte one above are moved; the walk does not choose between
    // them.
    io.t(t.UncodeTones2, 7);
    io.skip(9);
    // Each entry is 3 + 13 + 16 + 16 = 48 bytes and has no ID, so its place identifies it.
    for (Tone5Infomation2& e : t.Tone5Infomation2) {
        io.b(e.CodeType);
        io.b(e.UncodeAck);
        io.b(e.ToneCount);
        io.t(e.Tones, 13);
        io.t(e.ToneShow, 16);
        io.skip(16);
    }
    tone5Info(io, t.Tone5InfoStart);
    tone5Info(io, t.Tone5InfoEnd);
    for (Tone5Info& e : t.Tone5Info)
        tone5Info(io, e);
    for (int16_t& c : t.CurTone5DefineTS)
        io.i(c);
}

template <class IO> void dtmf(IO& io, DTMFData& d) {
    // A code takes 18 bytes: all 16 of the text, then a length that does not shorten it.
    const auto code = [&](DTMFEncInfo& e) {
        io.t(e.Code, 16);
        io.i(e.Length);
    };
    for (DTMFEncInfo& e : d.DTMFEncInfo)
        code(e);
    for (DTMFEncInfo* e : {&d.DTMFEncStart, &d.DTMFEncEnd, &d.DTMFKill, &d.DTMFStun})
        code(*e);
    for (int16_t* f :
         {&d.InterCode, &d.GroupCode, &d.UncodeAck, &d.DTMF_TM, &d.EncodeDelay, &d.DTMF_DECTM})
        io.i(*f);
    io.t(d.DTMFID, 3);
    for (int16_t* f :
         {&d.DTMF_Beep, &d.DTMF_ENDTM, &d.DTMF_LOCKOUTTM, &d.DTMFSpeed, &d.PTTID, &d.D_Code})
        io.i(*f);
    io.skip(12);
}

template <class IO> void tone2(IO& io, Tone2Data& t) {
    io.d(t.Decode_FirstTone);
    io.d(t.Decode_SecondTone);
    for (uint8_t* f : {&t.Decode_ACK, &t.Tone1, &t.Tone2, &t.LongTone, &t.Interval, &t.ResetTime,
                       &t.Beep, &t.DecodeType})
        io.b(*f);
    io.skip(16);
    // Each entry is 4 + 16 + 8 + 16 = 44 bytes.
    for (tone2inf& e : t.tone2inf) {
        io.i(e.ID);
        io.i(e.Valid);
        io.d(e.FirstTone);
        io.d(e.SecondTone);
        io.t(e.ToneShow, 8);
        io.skip(16);
    }
}

template <class IO> void option(IO& io, hrx::option& o, K506TR_OptionExtra& x) {
    // The shared tables hold member pointers, so the order of their entries is part of this file's
    // layout: moving an entry there moves its field here.
    for (const auto& f : sibling::OptionFirstShorts)
        io.i(o.*f.field);
    // Only `pf` is stored; the key it belongs to follows from its position among the ten.
    for (option_key& k : o.option_key)
        io.i(k.pf);
    for (const auto& f : sibling::OptionKeyShorts)
        io.i(o.*f.field);
    io.t(o.Start_Char, 14);
    io.skip(2);
    io.t(o.Password_Char, 8);
    io.skip(2);
    for (const auto& f : sibling::OptionVoiceShorts)
        io.i(o.*f.field);
    io.b(o.DigiStunKillEn);
    io.skip(1);
    for (uint8_t* f : {&o.RemoteMoniEn, &o.GpsReplyEn, &o.ContactOutSetEn})
        io.b(*f);
    io.t(o.Start_Char2, 14);
    io.skip(2);
    for (uint8_t* f : {&o.PfLongTime, &o.VolNoteEn, &o.AutoRepeater, &o.DigiMoni, &o.AprsUpDate})
        io.b(*f);
    io.d(o.AprsTxFreq);
    for (uint8_t* f : {&o.ManDownWait, &o.AnaHoldTime, &o.DateDisKind})
        io.b(*f);
    for (float* f : {&o.VfoScanFreq0, &o.VfoScanFreq1, &o.VfoScanFreq2, &o.VfoScanFreq3})
        io.s(*f);
    for (const auto& f : sibling::OptionLateBytes)
        io.b(o.*f.field);
    for (uint8_t* f :
         {&o.CallModeDisKind, &x.CallSignRedDis, &x.MeasurePeriod, &x.MenuDisWorkContact,
          &x.KeyVoiceSet, &x.DisUnitSet, &x.Knob_Lock, &x.Keyboard_Lock, &x.SideKey_Lock,
          &x.TxLastCallDis, &x.ForcedLock, &x.SmsFormat, &x.AutoRepeaterB, &x.BookOwnId})
        io.b(*f);
    io.skip(2);
    // These flags describe the data that follows the settings block, so the block has to be read
    // before the lists. The export sets all five to 1, except that the two packing flags follow
    // packContacts.
    for (uint8_t* f : {&x.ScanPriorityAsStored, &x.CurrentGroupForm, &x.PackedContacts,
                       &x.PackedRxContacts, &x.CountPrefixed})
        io.b(*f);
}

// Takes 40 bytes of shorts, a full 172-byte contact and four texts of 250, 1212 in all.
template <class IO> void alert(IO& io, alert_Information& a) {
    for (int16_t* f :
         {&a.AnaKind,    &a.ToneType,  &a.Tone_ID,      &a.Time,         &a.Tx_Time,
          &a.Rx_Time,    &a.AnaChan,   &a.Set1,         &a.Cycle,        &a.DigiKind,
          &a.DigiChan,   &a.Digi_Time, &a.Digi_Tx_Time, &a.Digi_Rx_Time, &a.Digi_Set,
          &a.Digi_Cycle, &a.AloneTime, &a.AloneProTime, &a.AloneAck,     &a.DigiAlarmRevEn})
        io.i(*f);
    contact(io, a.alert_Information_contact);
    for (FixedText<250>* text : {&a.SMS_Str, &a.D_Stun_Str, &a.D_Kill_Str, &a.D_Awake_Str})
        io.t(*text, 250);
}

template <class IO> void oneKey(IO& io, OneKeyData& k) {
    for (QiuckCall& q : k.QiuckCall) {
        io.i(q.Kind);
        io.i(q.Call_ID);
    }
    for (StatusInformation& s : k.StatusInformation) {
        // Valid comes before ID here, the reverse of the other records; swapping them would keep
        // the size and mix up the values.
        io.i(s.Valid);
        io.i(s.ID);
        io.t(s.Content, 32);
    }
    for (OneKeys& e : k.OneKeys) {
        io.i(e.Kind);
        io.i(e.MenuType);
        io.i(e.CallAttr);
        // The one 32-bit field among five shorts; with the skip an entry is 10 + 4 + 4 = 18 bytes.
        io.l(e.CallList);
        io.i(e.CallKind);
        io.i(e.Content_ID);
        io.skip(4);
    }
}

// The settings block, smaller or larger form (400 unused bytes after the version).
template <class IO> void settings(IO& io, K506TR_Settings& s, bool large) {
    io.t(s.Model, 8);
    io.i(s.Band);
    io.t(s.Version, 4);
    // The caller must know the form beforehand, since nothing walked up to here decides it. A
    // wrong choice puts every later part 400 bytes off. The export passes false.
    if (large) io.skip(400);
    tone5(io, s.Tone5);
    dtmf(io, s.DTMF);
    tone2(io, s.Tone2);
    option(io, s.Option, s.OptionExtra);
    alert(io, s.Alert);
    oneKey(io, s.OneKey);
}

} // namespace hrx::k506tr::records

#pragma once
// The sections the sibling families' container bodies share, each as one walk that serves
// both directions (a reading IO fills the records and applies the presets, a writing IO
// writes them). A family's body walk calls these in its own order and adds what is its own;
// where the families lay out a shared section differently, the walk takes that difference
// as an argument or lets the family add to each record through a callable.
//
// The IO offers the body's element kinds (u8, i16, uN, scaled, terminated and fixed texts),
// `mark` for a record's use flag and count-and-entries sections (`entries`: a count, then
// only the used entries, each led by its index).

#include "optionlists.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "files/bodystream.h"
#include "sibling/shared/siblinglists.h"

#include <cstddef>
#include <type_traits>

namespace hrx::sibling {

// How a count-and-entries section is laid out.
struct EntryForm {
    int countWidth = 1;     // bytes of the count
    bool wideIndex = false; // the index as a 2-byte word rather than a byte
    int first = 0;          // the number of the first entry (1 for lists numbered from 1)
};

// The fills a family gives four lists before their entries are read.
struct Presets {
    void (*tone5Infomation2)(Tone5Data&);
    void (*oneKeys)(OneKeyData&);
    void (*emgCodes)(FixedList<EMG_Codes, 32>&);
    void (*autoRepFreqs)(FixedList<double, 250>&);
};

// A field that later tags added: walked when `present`, else (reading) set to `older`.
template <class IO, class T, class D> void u8Since(IO& io, bool present, T& f, D older) {
    if (present)
        io.u8(f);
    else if (io.reading())
        f = T(older);
}

template <class R> bool usedRecord(const R& r) {
    return r.Valid > 0;
}
template <class R> bool always(const R&) {
    return true;
}
inline constexpr auto noTail = [](auto&) {};

// Every record of a list: ID = position + 1 and out of use. A codeplug list takes it as its
// records are first touched, as presetContacts below.
template <class L> void presetIds(L& list) {
    using R = std::remove_reference_t<decltype(list[0])>;
    if constexpr (requires { list.setEach(InitNumbered<R>); })
        list.setEach(InitNumbered<R>);
    else
        for (std::size_t i = 0; i < std::size_t(list.size()); ++i)
            InitNumbered(list[i], i);
}

inline void presetContact(Contacts& c, std::size_t i) {
    c.ID = int32_t(i + 1);
    c.Code = int32_t(i + 1);
    c.Valid = c.Call_Type = c.Ring = 0;
    for (auto* t : {&c.Name, &c.Prov, &c.Country, &c.Remarks})
        t->clear();
    c.City.clear();
    c.CallSign.clear();
}

// A codeplug list takes the preset as its records are first touched: a file of a few contacts
// makes no pass over a list of hundreds of thousands.
template <class L> void presetContacts(L& list) {
    if constexpr (requires { list.setEach(presetContact); })
        list.setEach(presetContact);
    else
        for (std::size_t i = 0; i < std::size_t(list.size()); ++i)
            presetContact(list[i], i);
}

// No contact of the list is a friend until the file's friend list says so.
template <class L> void clearFriends(L& list) {
    list.setEach([](Contacts& c, std::size_t) { c.MyFriend = 0; });
}

// `sixCharDecodeText`: the older layout, whose decode tones are a text of at most six bytes
// (kept in UncodeTones_Reserved and carried over into UncodeTones2).
template <class IO>
void walkTone5(IO& io, bool sixCharDecodeText, Tone5Data& t, const Presets& presets) {
    io.at("5Tone");
    for (uint8_t* f : {&t.UncodeAck, &t.UncodeToneSet, &t.UncodeToneCount, &t.UncodeToneLong})
        io.u8(*f);
    if (sixCharDecodeText) {
        io.text(t.UncodeTones_Reserved, 6);
        if (io.reading()) t.UncodeTones2.set(t.UncodeTones_Reserved.text() + QChar(u'\0'));
    } else {
        io.text(t.UncodeTones2, 7);
    }
    for (uint8_t* f : {&t.EncodeDelay, &t.EndTM, &t.LockOutTM, &t.UncodeResetTime})
        io.u8(*f);
    for (int16_t* f : {&t.FirstDelay, &t.Beep, &t.ANI_InterChar, &t.StopTimeCode, &t.StopTime,
                       &t.DecodeTime, &t.FirstDelayAfterStop})
        io.u8(*f);
    io.entries(
        EntryForm{1, false, 1}, t.Tone5Infomation2, always<Tone5Infomation2>,
        [&] { presets.tone5Infomation2(t); },
        [&](Tone5Infomation2& e) {
            io.u8(e.CodeType);
            io.u8(e.UncodeAck);
            io.u8(e.ToneCount);
            io.text(e.Tones, 13);
            io.text(e.ToneShow, 16);
        });
    for (Tone5Info* e : {&t.Tone5InfoStart, &t.Tone5InfoEnd}) {
        io.u8(e->ToneCount);
        if (e->ToneCount > 0) {
            io.text(e->Tones, 40);
            io.u8(e->ToneSet);
            io.u8(e->ToneLong);
        }
    }
    io.entries(
        EntryForm{1, false, 1}, t.Tone5Info, usedRecord<Tone5Info>,
        [&] {
            for (std::size_t i = 0; i < t.Tone5Info.size(); ++i) {
                Tone5Info& e = t.Tone5Info[i];
                e.ID = int16_t(i + 1);
                e.Valid = e.CodeType = e.ToneSet = e.ToneCount = 0;
                e.ToneLong = 70;
                e.Tones.clear();
            }
        },
        [&](Tone5Info& e) {
            io.mark(e.Valid);
            io.u8(e.CodeType);
            io.u8(e.ToneSet);
            io.u8(e.ToneCount);
            io.u8(e.ToneLong);
            io.text(e.Tones, 40);
            io.text(e.ToneShow, 8);
        });
}

template <class IO> void walkDTMF(IO& io, DTMFData& d) {
    io.at("DTMF");
    io.entries(
        EntryForm{}, d.DTMFEncInfo, always<DTMFEncInfo>,
        [&] {
            for (DTMFEncInfo& e : d.DTMFEncInfo)
                e.Length = 0;
        },
        [&](DTMFEncInfo& e) {
            io.u8(e.Length);
            io.text(e.Code, 16);
        });
    for (DTMFEncInfo* e : {&d.DTMFEncStart, &d.DTMFEncEnd, &d.DTMFKill, &d.DTMFStun}) {
        io.u8(e->Length);
        if (e->Length > 0) io.text(e->Code, 16);
    }
    for (int16_t* f :
         {&d.InterCode, &d.GroupCode, &d.UncodeAck, &d.DTMF_TM, &d.EncodeDelay, &d.DTMF_DECTM})
        io.u8(*f);
    io.fixed(d.DTMFID, 3);
    for (int16_t* f :
         {&d.DTMF_Beep, &d.DTMF_ENDTM, &d.DTMF_LOCKOUTTM, &d.DTMFSpeed, &d.PTTID, &d.D_Code})
        io.u8(*f);
}

template <class IO> void walkTone2(IO& io, Tone2Data& t) {
    io.at("2Tone");
    for (uint8_t* f : {&t.Tone1, &t.Tone2, &t.LongTone, &t.Interval, &t.ResetTime, &t.Beep})
        io.u8(*f);
    io.entries(
        EntryForm{1, false, 1}, t.tone2inf, usedRecord<tone2inf>,
        [&] {
            for (std::size_t i = 0; i < t.tone2inf.size(); ++i) {
                tone2inf& e = t.tone2inf[i];
                e.ID = int16_t(i + 1);
                e.Valid = 0;
                e.FirstTone = e.SecondTone = 0;
                e.ToneShow.clear();
            }
        },
        [&](tone2inf& e) {
            io.mark(e.Valid);
            io.scaled(e.FirstTone, 2, 1);
            io.scaled(e.SecondTone, 2, 1);
            io.text(e.ToneShow, 8);
        });
}

// The option section from Beep to RecordDelay. `afterAutoRepeater` walks the family's field
// between AutoRepeater and DigiMoni (none in most families).
template <class IO, class Between>
void walkOptionCore(IO& io, option& o, Between afterAutoRepeater) {
    io.at("Option");
    for (const auto& f : OptionFirstShorts)
        io.u8(o.*f.field);
    for (option_key& k : o.option_key)
        io.u8(k.pf);
    for (const auto& f : OptionKeyShorts)
        io.u8(o.*f.field);
    io.text(o.Start_Char, 14);
    io.text(o.Password_Char, 8);
    for (const auto& f : OptionVoiceShorts)
        io.u8(o.*f.field);
    for (uint8_t* f : {&o.DigiStunKillEn, &o.RemoteMoniEn, &o.GpsReplyEn, &o.ContactOutSetEn})
        io.u8(*f);
    io.text(o.Start_Char2, 14);
    for (uint8_t* f : {&o.PfLongTime, &o.VolNoteEn, &o.AutoRepeater})
        io.u8(*f);
    afterAutoRepeater();
    for (uint8_t* f : {&o.DigiMoni, &o.ManDownWait, &o.AnaHoldTime, &o.DateDisKind})
        io.u8(*f);
    for (float* f : {&o.VfoScanFreq0, &o.VfoScanFreq1, &o.VfoScanFreq2, &o.VfoScanFreq3})
        io.scaled(*f, 4, 5);
    for (const auto& f : OptionLateBytes)
        io.u8(o.*f.field);
}

// The option fields after CallModeDisKind in K512TR- and K530TR-shaped bodies, each present
// from the tag named.
template <class IO> void walkOptionLater(IO& io, int tag, option& o) {
    for (uint8_t* f : {&o.BlueToothOn, &o.MicInBlueTooth, &o.SpkInBlueTooth, &o.WtRecordNote})
        u8Since(io, tag >= 1232, *f, 0);
    u8Since(io, tag >= 1235, o.MeasurePeriod, 5);
    for (uint8_t* f :
         {&o.BhtMicGain, &o.BhtSpkGain, &o.ChanNumDisKind, &o.MenuDisWorkContact, &o.WanderPerod})
        u8Since(io, tag >= 1236, *f, 0);
    u8Since(io, tag >= 1237, o.Ext_Opt1, 0);
    u8Since(io, tag >= 1237, o.WanderEffectWait, 0);
    u8Since(io, tag >= 1238, o.Ext_Opt2, 0);
}

// The alarm section every family shares: 27 bytes, the alarm contact's ID a 4-byte number.
template <class IO> void walkAlert(IO& io, alert_Information& a) {
    io.at("Alert");
    for (int16_t* f : {&a.AnaKind, &a.ToneType, &a.Tone_ID, &a.Time, &a.Tx_Time, &a.Rx_Time})
        io.u8(*f);
    io.i16(a.AnaChan);
    for (int16_t* f : {&a.Set1, &a.Cycle, &a.DigiKind})
        io.u8(*f);
    io.i16(a.DigiChan);
    for (int16_t* f : {&a.Digi_Time, &a.Digi_Tx_Time, &a.Digi_Rx_Time, &a.Digi_Set, &a.Digi_Cycle,
                       &a.AloneTime, &a.AloneProTime, &a.AloneAck, &a.DigiAlarmRevEn})
        io.u8(*f);
    io.u8(a.alert_Information_contact.Call_Type);
    io.un(a.alert_Information_contact.Code, 4);
}

template <class IO> void walkOneKey(IO& io, OneKeyData& k, const Presets& presets) {
    io.at("OneKey");
    for (QiuckCall& q : k.QiuckCall) {
        io.u8(q.Kind);
        if (q.Kind > 0) io.i16(q.Call_ID);
    }
    io.entries(
        EntryForm{}, k.StatusInformation, usedRecord<StatusInformation>,
        [&] {
            for (std::size_t i = 0; i < k.StatusInformation.size(); ++i) {
                StatusInformation& s = k.StatusInformation[i];
                s.Valid = 0;
                s.ID = int16_t(i + 1);
                s.Content.clear();
            }
        },
        [&](StatusInformation& s) {
            io.mark(s.Valid);
            io.text(s.Content, 32);
        });
    io.entries(
        EntryForm{}, k.OneKeys, always<OneKeys>, [&] { presets.oneKeys(k); },
        [&](OneKeys& e) {
            io.u8(e.Kind);
            io.u8(e.MenuType);
            io.u8(e.CallAttr);
            io.un(e.CallList, 2);
            io.u8(e.CallKind);
            io.u8(e.Content_ID);
        });
}

// The channel list; `tail` walks the family's fields after R2ToneDecGroup.
template <class IO, class L, class Tail> void walkChannels(IO& io, L& list, Tail tail) {
    io.at("channels");
    io.entries(
        EntryForm{2, true, 0}, list, usedRecord<ChannelData>, [&] { presetIds(list); },
        [&](ChannelData& c) {
            io.mark(c.Valid);
            io.scaled(c.RX_Fre, 4, 5);
            io.u8(c.Dup);
            io.scaled(c.Offset_Fre, 4, 5);
            for (int16_t* f : {&c.Type, &c.Power, &c.WN, &c.Invert, &c.OVIE, &c.OacsuSet,
                               &c.TalkAround, &c.Dec_Type, &c.Dec_CTCSS})
                io.u8(*f);
            io.i16(c.Dec_DCS);
            io.u8(c.Enc_Type);
            io.u8(c.Enc_CTCSS);
            io.i16(c.Enc_DCS);
            io.i16(c.Define_CTCSS);
            io.un(c.Call_ID, 2);
            for (int16_t* f : {&c.Own_ID, &c.Ptt_ID, &c.RepLock, &c.SQLCON, &c.ScanList, &c.GroupID,
                               &c.RPGA, &c.RPGRCODE_2T, &c.RPGRCODE_5T, &c.DTMFCode, &c.CC, &c.Slot,
                               &c.TDMA, &c.TRUNK, &c.BS_Mode, &c.EMG_Key, &c.Alone, &c.EMG_Kind})
                io.u8(*f);
            io.text(c.Name, 16);
            io.u8(c.R2ToneDecGroup);
            tail(c);
        });
}

template <class IO, class L> void walkRadioIds(IO& io, L& list, int nameMax) {
    io.at("radio IDs");
    io.entries(
        EntryForm{}, list, usedRecord<SelfCodeData>, [&] { presetIds(list); },
        [&](SelfCodeData& r) {
            io.mark(r.Valid);
            io.un(r.Code, 3);
            io.text(r.Name, nameMax);
        });
}

// The zone list; `tail` walks what a family adds after a zone's name.
template <class IO, class L, class Tail> void walkZones(IO& io, L& list, Tail tail) {
    io.at("zones");
    io.entries(
        EntryForm{}, list, usedRecord<zones>,
        [&] {
            presetIds(list);
            for (zones& z : list) {
                z.CH_Count = 0;
                z.CH_Index.fill(-1);
                z.CurWorkCH = 0;
                z.CurWorkCH_Sub = 1;
                z.ZoneName.clear();
            }
        },
        [&](zones& z) {
            io.mark(z.Valid);
            io.u8(z.CH_Count);
            for (int k = 0; k < z.CH_Count && io.ok(); ++k) {
                if (k >= ZoneMemberCount) return io.fail(BodyErrorKind::BadCount);
                io.i16(z.CH_Index[std::size_t(k)]);
            }
            io.i16(z.CurWorkCH);
            io.i16(z.CurWorkCH_Sub);
            io.text(z.ZoneName, 16);
            tail(z);
        });
}

// The scan lists, of the family's record type with `members` places; `beforeMembers` walks
// what a family adds before the member count.
template <class IO, class L, class Before>
void walkScans(IO& io, L& list, int members, Before beforeMembers) {
    using Scan = std::remove_reference_t<decltype(list[0])>;
    io.at("scan lists");
    io.entries(
        EntryForm{}, list, usedRecord<Scan>,
        [&] {
            presetIds(list);
            for (Scan& s : list) {
                s.CH_Count = 0;
                s.CH_Index.fill(-1);
                s.Name.clear();
                s.Scn_Mode = s.Scn_PriorityCh = s.Scn_RevertCh = 0;
                s.Scn_PriorityCH1 = s.Scn_PriorityCH2 = 0;
                s.Scn_LookBackTimeA = 20;
                s.Scn_LookBackTimeB = 30;
                s.Scn_DropoutDelay = 31;
                s.Scn_DwellTime = 31;
            }
        },
        [&](Scan& s) {
            io.mark(s.Valid);
            io.text(s.Name, 16);
            io.u8(s.Scn_Mode);
            io.u8(s.Scn_PriorityCh);
            io.i16(s.Scn_PriorityCH1);
            io.i16(s.Scn_PriorityCH2);
            for (uint8_t* f : {&s.Scn_RevertCh, &s.Scn_LookBackTimeA, &s.Scn_LookBackTimeB,
                               &s.Scn_DropoutDelay, &s.Scn_DwellTime})
                io.u8(*f);
            beforeMembers();
            io.u8(s.CH_Count);
            for (int k = 0; k < s.CH_Count && io.ok(); ++k) {
                if (k >= members) return io.fail(BodyErrorKind::BadCount);
                io.u8(s.Zone_Index[std::size_t(k)]);
                io.i16(s.CH_Index[std::size_t(k)]);
            }
        });
}

// The communication units. CallID is a fixed text of Num bytes; with Num 0 the text reader
// takes one byte (and reports it), as every family's body has it. `nulEmptyPreset`: the
// preset texts are NUL-empty rather than cleared.
template <class IO, class L> void walkUnits(IO& io, L& list, bool nulEmptyPreset) {
    io.at("communication units");
    io.entries(
        EntryForm{}, list, usedRecord<CommunicationUnit>,
        [&] {
            presetIds(list);
            for (CommunicationUnit& c : list) {
                c.Num = 0;
                if (nulEmptyPreset) {
                    c.CallID.setNulEmpty();
                    c.CBName.setNulEmpty();
                } else {
                    c.CallID.clear();
                    c.CBName.clear();
                }
            }
        },
        [&](CommunicationUnit& c) {
            io.mark(c.Valid);
            io.u8(c.Num);
            io.fixed(c.CallID, c.Num);
            io.text(c.CBName, 15);
        });
}

// The digital contacts as counted entries (the unpacked form).
template <class IO, class L> void walkContactEntries(IO& io, L& list) {
    io.entries(
        EntryForm{2, true, 0}, list, usedRecord<Contacts>, [] {},
        [&](Contacts& c) {
            io.mark(c.Valid);
            io.u8(c.Call_Type);
            io.un(c.Code, 4);
            io.u8(c.Ring);
            io.text(c.Name, 16);
            io.text(c.City, 15);
            io.text(c.CallSign, 8);
            io.text(c.Prov, 16);
            io.text(c.Country, 16);
            io.text(c.Remarks, 16);
        });
}

// The lists from the short messages to the 2-tone decode table. `fmTail` walks what a family
// adds to an FM channel.
template <class IO, class FmTail>
void walkSmallLists(IO& io, SiblingLists& d, const Presets& presets, FmTail fmTail) {
    io.at("short messages");
    io.entries(
        EntryForm{}, d.SMSs, usedRecord<SMSData>, [&] { presetIds(d.SMSs); },
        [&](SMSData& s) {
            io.mark(s.Valid);
            io.text(s.Context, 200);
        });

    io.at("FM channels");
    io.entries(
        EntryForm{}, d.FMs, usedRecord<Fmdata>,
        [&] {
            presetIds(d.FMs);
            for (Fmdata& f : d.FMs)
                f.Scan = 0;
        },
        [&](Fmdata& f) {
            io.mark(f.Valid);
            io.u8(f.Scan);
            io.scaled(f.RxFre, 2, 2);
            fmTail(f);
        });

    io.at("group lists");
    io.entries(
        EntryForm{}, d.GCalls, usedRecord<GCall_List>,
        [&] {
            presetIds(d.GCalls);
            for (GCall_List& g : d.GCalls) {
                g.G_Name.clear();
                g.G_Count = 0;
                g.G_Call.fill(-1);
            }
        },
        [&](GCall_List& g) {
            io.mark(g.Valid);
            io.text(g.G_Name, 35);
            io.u8(g.G_Count);
            for (int k = 0; k < g.G_Count && io.ok(); ++k) {
                if (k >= GroupMemberCount) return io.fail(BodyErrorKind::BadCount);
                io.un(g.G_Call[std::size_t(k)], 2);
            }
        });

    io.at("encryption codes");
    io.entries(
        EntryForm{}, d.EmgCodes, always<EMG_Codes>, [&] { presets.emgCodes(d.EmgCodes); },
        [&](EMG_Codes& c) {
            io.un(c.Code_N, 2);
            io.un(c.Code_E, 2);
        });

    io.at("auto-repeater offsets");
    io.entries(
        EntryForm{}, d.AutoRepFreqs, [](const double& v) { return v != 0; },
        [&] { presets.autoRepFreqs(d.AutoRepFreqs); }, [&](double& v) { io.scaled(v, 3, 5); });

    io.at("2Tone decode");
    io.entries(
        EntryForm{}, d.Tone2Decodes, usedRecord<Tone2_Decode>,
        [&] {
            for (std::size_t i = 0; i < 16; ++i) {
                d.Tone2Decodes[i] = Tone2_Decode{};
                d.Tone2Decodes[i].ID = int16_t(i);
                d.Tone2Decodes[i].ToneShow.clear();
            }
        },
        [&](Tone2_Decode& e) {
            io.mark(e.Valid);
            io.scaled(e.FirstTone, 2, 1);
            io.scaled(e.SecondTone, 2, 1);
            io.u8(e.Decode_ACK);
            io.text(e.ToneShow, 16);
        });
}

// The tone tips (S, E and O, with `withAB` A and B too) and the GPS example text.
template <class IO> void walkToneTipsAndGps(IO& io, ToneTip& t, bool withAB, FixedText<32>& gps) {
    io.at("tone tips");
    for (auto* table : {&t.ToneTip_S, &t.ToneTip_E, &t.ToneTip_O, &t.ToneTip_A, &t.ToneTip_B})
        if (withAB || (table != &t.ToneTip_A && table != &t.ToneTip_B))
            for (ToneTipRow& row : *table) {
                io.un(row.Freq, 2);
                io.un(row.Time, 2);
            }
    io.text(gps, 32);
}

// The APRS record's fields up to the beacon text.
template <class IO> void walkAprsHead(IO& io, APRS_Information& a) {
    io.at("APRS");
    io.u8(a.AprsUpDate);
    io.scaled(a.AprsTxFreq, 4, 5);
    for (int16_t* f : {&a.AprsTxDelay, &a.AprsTxCdt, &a.AprsCtc})
        io.u8(*f);
    io.i16(a.AprsDcs);
    for (int16_t* f : {&a.AprsTxSpace, &a.AprsFixTime, &a.AprsBeep, &a.FixPoinsion, &a.LatiDegree,
                       &a.LatiMinInt, &a.LatiMinMark, &a.LatiKind, &a.LongtiDegree, &a.LongtiMinInt,
                       &a.LongtiMinMark, &a.LongtiKind})
        io.u8(*f);
    io.text(a.DestAdd, 6);
    io.u8(a.DestId);
    io.text(a.SourceAdd, 6);
    io.u8(a.SourceId);
    io.text(a.GateAdd, 20);
    io.fixed(a.GpsTable, 1);
    io.fixed(a.GpsIcon, 1);
    io.text(a.AprsTxText, 60);
}

// The roaming channels. Older layouts lack the colour code and slot (`withCcSlot`, else 16
// and 2) or the name (`withName`, else an empty one, NUL-empty with `nulEmptyName`).
struct WanderForm {
    bool withCcSlot = true, withName = true, nulEmptyName = false;
};

template <class IO, class L> void walkWanderChannels(IO& io, L& list, WanderForm form) {
    io.entries(
        EntryForm{2, true, 0}, list, usedRecord<Wander_Channel>,
        [&] {
            for (Wander_Channel& w : list)
                w.Valid = 0;
        },
        [&](Wander_Channel& w) {
            io.mark(w.Valid);
            io.scaled(w.RX_Freq, 4, 5);
            io.scaled(w.TX_Freq, 4, 5);
            u8Since(io, form.withCcSlot, w.CC, 16);
            u8Since(io, form.withCcSlot, w.Slot, 2);
            if (form.withName)
                io.text(w.WCName, 16);
            else if (io.reading() && form.nulEmptyName)
                w.WCName.setNulEmpty();
            else if (io.reading())
                w.WCName.clear();
        });
}

template <class L> void presetRoamZones(L& list) {
    presetIds(list);
    for (Cur_RomaZones& z : list) {
        z.RomaCH_Count = 0;
        z.RomaCH_Index.fill(-1);
    }
}

// The roaming zones' entries; `preset` is what a reading IO does before them.
template <class IO, class L, class Preset> void walkRoamZones(IO& io, L& list, Preset preset) {
    io.entries(EntryForm{2, true, 0}, list, usedRecord<Cur_RomaZones>, preset,
               [&](Cur_RomaZones& z) {
                   io.mark(z.Valid);
                   io.text(z.Name, 16);
                   io.u8(z.RomaCH_Count);
                   for (int k = 0; k < z.RomaCH_Count && io.ok(); ++k) {
                       if (k >= RoamZoneMemberCount) return io.fail(BodyErrorKind::BadCount);
                       io.u8(z.RomaCH_Index[std::size_t(k)]);
                   }
               });
}

template <class IO> void walkTalkAlias(IO& io, bool present, Talk_Alias& t) {
    if (present) {
        for (uint8_t* f : {&t.SctTxTalkAliasEn, &t.SctTxTalkAliasKind, &t.SctRxTalkAliasDis,
                           &t.SctTalkAliasForm})
            io.u8(*f);
        io.text(t.ExTxTalkAliasName, 27);
    } else if (io.reading()) {
        t.SctTxTalkAliasEn = t.SctTxTalkAliasKind = t.SctRxTalkAliasDis = t.SctTalkAliasForm = 0;
        t.ExTxTalkAliasName.setNulEmpty();
    }
}

} // namespace hrx::sibling

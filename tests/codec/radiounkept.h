/*
 * Decides whether a codeplug read back from the radio matches the one written, allowing for what
 * the format loses. DifferenceFromWhatTheRadioKeeps runs the table's functions on the written
 * codeplug, rewrites the list texts of both codeplugs in one common form, and then compares them.
 * The table touches the written side alone, so an entry must produce exactly what a read into a
 * fresh codeplug would leave. Both codeplugs are edited in place, so a caller that still needs the
 * originals must pass copies.
 */
#pragma once
// What a read of the radio does not bring back of a codeplug that was written to it: one
// table, each entry bringing the codeplug as it was encoded to the form it reads back in. The
// README's radio section names every entry.

#include "codectesthelpers.h"

#include "core/lists/gridheaders.h"
#include "core/lists/views.h"
#include "core/records/codeplug.h"
#include "support/codeplugcompare.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace hrx::test {

using namespace Qt::StringLiterals;

// What the radio's format does not keep: each entry brings the record as encoded to the
// form it reads back in.
struct Unkept {
    // The comparison does not use the field name or the reason; they document the entry for the
    // reader.
    const char* field;
    const char* why;
    // Edits the codeplug in place and must cope with any content, including records that are not
    // in use.
    std::function<void(Codeplug&)> apply;
};

// The element is handed over by reference, so a callback has to take it by reference too for its
// changes to reach the codeplug.
template <class List, class F> void ForEach(List& list, F f) {
    for (int i = 0; i < list.size(); ++i)
        f(list[i]);
}
// A read leaves the records not in use as the fresh codeplug holds them.
template <class List, class F> void ForEachUsed(List& list, F f) {
    // The generic parameter lets this serve any record type with a Valid member. Zero and negative
    // values both count as not in use.
    ForEach(list, [&f](auto& r) {
        if (r.Valid > 0) f(r);
    });
}

inline const Unkept UnkeptFields[] = {
    {"ChannelData.Call_ID_Index",
     "set from Call_ID by the decoder, then -1 once a contact decoder finds a digital or NXDN "
     "contact in use at that position",
     [](Codeplug& cp) {
         // A position counts as found when either the digital or the NXDN list has a contact in
         // use there. The conversion to size_t comes first, but p is used as an index only after
         // the sign and range checks, so a negative position gives false.
         const auto found = [&cp](int32_t position) {
             const auto p = size_t(position);
             return position >= 0 &&
                    ((position < cp.Contacts.size() && cp.Contacts[p].Valid > 0) ||
                     (position < cp.PrivateContacts.size() && cp.PrivateContacts[p].Valid > 0));
         };
         ForEachUsed(cp.ChannelData,
                     [&](ChannelData& c) { c.Call_ID_Index = found(c.Call_ID) ? -1 : c.Call_ID; });
     }},
    {"ChannelData.R2ToneDecGroup", "0 (none) is written as entry 1 and reads back as 1",
     [](Codeplug& cp) {
         ForEachUsed(cp.ChannelData, [](ChannelData& c) {
             if (c.R2ToneDecGroup == 0) c.R2ToneDecGroup = 1;
         });
     }},
    {"ChannelData.GroupID_Index", "not in the image: the default, -1",
     [](Codeplug& cp) {
         ForEachUsed(cp.ChannelData, [](ChannelData& c) { c.GroupID_Index = -1; });
     }},
    {"ChannelData.set_tdma_item_en",
     "derived from simplex and TDMA; TDMA 3 keeps the working record's, 0 in a fresh codeplug",
     [](Codeplug& cp) {
         ForEachUsed(cp.ChannelData,
                     [](ChannelData& c) { c.set_tdma_item_en = DecodedTdmaItem(c, 0); });
     }},
    {"ChannelData.Reserved_EMG_Code, CurRoamZone, SctTxTalkAliasEn, dif_slot, BtRxState",
     "memory only: a read keeps the working record's, 0 in a fresh codeplug",
     [](Codeplug& cp) {
         ForEachUsed(cp.ChannelData, [](ChannelData& c) {
             c.Reserved_EMG_Code = 0, c.CurRoamZone = 0, c.SctTxTalkAliasEn = 0, c.dif_slot = 0;
             c.BtRxState = 0;
         });
     }},
    {"ChannelData.Name of the VFOs", "never taken from the image: the working record's default",
     [](Codeplug& cp) {
         ForEachUsed(cp.ChannelData, [](ChannelData& c) {
             // IDs count from 1 and the VFOs follow the ordinary channels, so the last ordinary
             // channel has ID ChannelCount and the comparison must stay strict.
             if (c.ID > ChannelCount)
                 c.Name.set(u"Channel "_s + GetViewRowNoText(ViewNumber(View::Channels), c.ID, 0));
         });
     }},
    {"SelfCodeData.CC",
     "not in the image: a read keeps the working record's, 0 in a fresh codeplug",
     [](Codeplug& cp) { ForEach(cp.SelfCodeData, [](SelfCodeData& r) { r.CC = 0; }); }},
    {"zones.CurWorkCH, CurWorkCH_Sub of a zone not in use",
     "written as member position 0 and read, without members, as channel 0",
     [](Codeplug& cp) {
         ForEach(cp.zones, [](zones& z) {
             // Zones in use are left alone, so a difference in their current channels still shows
             // up in the comparison.
             if (z.Valid <= 0) z.CurWorkCH = 0, z.CurWorkCH_Sub = 0;
         });
     }},
    {"ARC4s.emg_key \"0\" (no key entered)",
     "the image keeps five key bytes: the one digit reads back as ten zeros",
     [](Codeplug& cp) {
         ForEach(cp.ARC4s, [](ARC4s& k) {
             // Five bytes hold ten hex digits, hence the ten zeros. The whole text must be "0"; a
             // longer key that merely begins with 0 is left as entered.
             if (k.emg_key.text() == u"0"_s) k.emg_key.set(u"0000000000"_s);
         });
     }},
    {"EMG_Code32s.EMG_Key with aes_key_num 0", "no key stored: the key bytes are not read back",
     [](Codeplug& cp) {
         ForEach(cp.EMG_Code32s, [](EMG_Code32s& k) {
             // The key is dropped only when the stored key number is 0. For other numbers it stays
             // and has to match what is read.
             if (k.aes_key_num == 0) k.EMG_Key.clear();
         });
     }},
    {"Amdata.Scan",
     "not in the image: a read keeps the working record's (a fresh codeplug scans only AM-001) "
     "and sets the VFO's to 0",
     [](Codeplug& cp) { ForEach(cp.Amdata, [](Amdata& a) { a.Scan = a.ID == 1 ? 1 : 0; }); }},
    {"CodeplugSettings 5Tone texts", "read back as texts, blank-filled",
     [](Codeplug& cp) {
         Tone5Data& t = cp.CodeplugSettings.Tone5Data;
         for (Tone5Infomation2& info : t.Tone5Infomation2) {
             // Setting a text to itself is not a no-op: it rewrites the whole field, so whatever
             // followed the text is replaced by the blank fill that a read leaves.
             info.Tones.set(info.Tones.text());
             info.ToneShow.set(info.ToneShow.text());
         }
         // The start and end codes are separate members outside the code array, so the loop goes
         // through their addresses to change them in place.
         for (Tone5Info* code : {&t.Tone5InfoStart, &t.Tone5InfoEnd})
             code->Tones.set(code->Tones.text());
     }},
    {"CodeplugSettings 5Tone codes' CodeType",
     "not in the image: a read keeps the working record's, 0 in a fresh codeplug",
     [](Codeplug& cp) {
         for (Tone5Info& code : cp.CodeplugSettings.Tone5Data.Tone5Info)
             code.CodeType = 0;
     }},
    {"CodeplugSettings 5Tone start and end ToneLong", "outside 30 to 100 written and read as 70",
     [](Codeplug& cp) {
         Tone5Data& t = cp.CodeplugSettings.Tone5Data;
         for (Tone5Info* code : {&t.Tone5InfoStart, &t.Tone5InfoEnd})
             if (code->ToneLong < 30 || code->ToneLong > 100) code->ToneLong = 70;
     }},
    {"CodeplugSettings.Tone2Data",
     "a read starts from an empty record: the decode tones and entries not in use come back "
     "empty",
     [](Codeplug& cp) {
         Tone2Data& t = cp.CodeplugSettings.Tone2Data;
         t.Decode_FirstTone = t.Decode_SecondTone = 0;
         t.Decode_ACK = 0;
         for (tone2inf& e : t.tone2inf) {
             if (e.Valid > 0) {
                 // Use is stored as a single yes or no, so a larger value such as 2 comes back as
                 // 1.
                 e.Valid = 1;
                 e.ToneShow.set(e.ToneShow.text());
             } else {
                 // Resets the whole entry but carries over its ID, which a read into an empty
                 // record also has.
                 e = tone2inf{e.ID};
             }
         }
     }},
    {"CodeplugSettings.option.Password_Char", "read back with a NUL after it while there is room",
     [](Codeplug& cp) {
         FixedText<8>& p = cp.CodeplugSettings.option.Password_Char;
         // A password of three characters gains a NUL as its fourth; one that fills all eight has
         // no room for it. RetextLists does not cover this field, so the NUL must be matched here
         // character for character.
         p.set(p.text() + QChar(u'\0'));
     }},
    {"CodeplugSettings.alert_Information",
     "a read starts from an empty record: the texts, AlarmExByte1 and the contact but for its "
     "Call_Type, Ring and Code are not in the image",
     [](Codeplug& cp) {
         alert_Information& a = cp.CodeplugSettings.alert_Information;
         a.SMS_Str = a.D_Stun_Str = a.D_Kill_Str = a.D_Awake_Str = FixedText<250>{};
         a.AlarmExByte1 = 0;
         // This refers to the member that is overwritten at the end. The kept fields are therefore
         // collected in a separate record first, and everything else in it stays at its default.
         const Contacts& c = a.alert_Information_contact;
         Contacts kept{};
         kept.Call_Type = c.Call_Type;
         // Only the low four bits of Ring are stored: 0x13 would come back as 3.
         kept.Ring = int16_t(c.Ring & 0x0F);
         kept.Code = c.Code;
         a.alert_Information_contact = kept;
     }},
    {"GpsExampleText", "read back as a text, blank-filled",
     [](Codeplug& cp) { cp.GpsExampleText.set(cp.GpsExampleText.text()); }},
    {"APRS_Information.FixPoinsion",
     "always 1 without the position choice (extended-function switch 5)",
     [](Codeplug& cp) {
         cp.APRS_Information.FixPoinsion = 1; // the codec state's default
     }},
    {"APRS_Information texts",
     "the code-page texts read back blank-filled (GateAdd1 has bytes for 35 characters), the "
     "UTF-16 texts with a NUL after them",
     [](Codeplug& cp) {
         APRS_Information& r = cp.APRS_Information;
         r.DestAdd.set(r.DestAdd.text());
         r.SourceAdd.set(r.SourceAdd.text());
         r.GateAdd.set(r.GateAdd.text());
         // A 36th character has no byte in the image, so the text is cut before it is set.
         r.GateAdd1.set(r.GateAdd1.text().left(35));
         for (APRS_Information_ANA_APRS& e : r.ANA_APRS)
             e.ID.set(e.ID.text());
         // The UTF-16 texts take a NUL instead of plain rewriting because RetextLists leaves this
         // record alone, and the comparison would see the character.
         r.AprsTxText.set(r.AprsTxText.text() + QChar(u'\0'));
         for (FixedText<16>& t : r.FixPositionName)
             t.set(t.text() + QChar(u'\0'));
     }},
    {"MasterCodeData.Name", "read back with a NUL after it",
     [](Codeplug& cp) {
         FixedText<16>& n = cp.MasterCodeData.Name;
         n.set(n.text() + QChar(u'\0'));
     }},
    {"nxdxSetting.TxAliasName2", "read back as a text, blank-filled",
     [](Codeplug& cp) { cp.nxdxSetting.TxAliasName2.set(cp.nxdxSetting.TxAliasName2.text()); }},
    {"NXDN_EMG_Codes.Codes",
     "an entry not in use is not written and reads back as code 0, key 0; in use means a code "
     "of 1 or more",
     [](Codeplug& cp) {
         for (NXDN_EMG_Code_List& e : cp.NXDN_EMG_Codes.Codes) {
             if (e.Valid <= 0)
                 e = NXDN_EMG_Code_List{};
             else
                 e.Valid = e.EMGCode >= 1 ? 1 : 0;
         }
     }},
};

// The image keeps a text, not the characters of its field: a text read back ends with a NUL
// where the encoded field had blanks. Both sides are compared in the form set() gives.
template <class... T> void Retext(T&... fields) {
    (fields.set(fields.text()), ...);
}
// Applies to every record, in use or not, and has to run on both codeplugs: done on one side only,
// it would itself create differences between fields that hold the same text. Texts outside these
// lists are handled by their own table entries.
inline void RetextLists(Codeplug& cp) {
    ForEach(cp.ChannelData, [](ChannelData& c) { Retext(c.Name); });
    ForEach(cp.SelfCodeData, [](SelfCodeData& r) { Retext(r.Name); });
    ForEach(cp.zones, [](zones& z) { Retext(z.ZoneName); });
    ForEach(cp.ScanList, [](ScanList& l) { Retext(l.Name); });
    ForEach(cp.CommunicationUnit, [](CommunicationUnit& u) { Retext(u.CallID, u.CBName); });
    // Kept in a variable because the contacts and the receive contacts share one record type; the
    // NXDN pair below does the same with its own type.
    const auto contact = [](Contacts& c) {
        Retext(c.Name, c.City, c.CallSign, c.Prov, c.Country, c.Remarks);
    };
    ForEach(cp.Contacts, contact);
    ForEach(cp.RxContacts, contact);
    const auto nxdn = [](PrivateContacts& c) {
        Retext(c.name, c.City, c.CallSign, c.Prov, c.Country, c.Remarks);
    };
    ForEach(cp.PrivateContacts, nxdn);
    ForEach(cp.PrivateRxContacts, nxdn);
    ForEach(cp.RomaZoneList, [](Cur_RomaZones& z) { Retext(z.Name); });
    ForEach(cp.Wander_Channel, [](Wander_Channel& w) { Retext(w.WCName); });
    ForEach(cp.Amdata, [](Amdata& a) { Retext(a.Name); });
    ForEach(cp.Fmdata, [](Fmdata& f) { Retext(f.Name); });
    ForEach(cp.SMSData, [](SMSData& m) { Retext(m.Context); });
    ForEach(cp.Mdc_Contacts, [](Mdc_Contacts& c) { Retext(c.name); });
    ForEach(cp.nxdnStatus, [](nxdnStatus& n) { Retext(n.name); });
    ForEach(cp.GCall_List, [](GCall_List& g) { Retext(g.G_Name); });
    ForEach(cp.NxdnGCall_List, [](GCall_List& g) { Retext(g.G_Name); });
    ForEach(cp.AMZoneDatas, [](AMZoneDatas& z) { Retext(z.ZoneName); });
    ForEach(cp.Tone2_Decode, [](Tone2_Decode& d) { Retext(d.ToneShow); });
    ForEach(cp.ARC4s, [](ARC4s& k) { Retext(k.emg_key); });
    ForEach(cp.EMG_Code32s, [](EMG_Code32s& k) { Retext(k.EMG_Key); });
}

// Where a codeplug read back differs from the one written, once the written one is brought
// to the form the radio keeps; both are changed on the way. Nothing when they agree.
inline std::optional<std::string> DifferenceFromWhatTheRadioKeeps(Codeplug& written,
                                                                  Codeplug& read) {
    // The Call_ID_Index entry looks at the Valid flags of both contact lists. No entry changes
    // those flags, so its result does not depend on its place in the table.
    for (const Unkept& u : UnkeptFields)
        u.apply(written);
    // Comes after the table because some entries set list texts themselves, such as the VFO names
    // and the ARC4 keys; those then get the same form as the texts that were read.
    RetextLists(written);
    RetextLists(read);
    std::string difference = CompareCodeplugs(written, read);
    // An empty string from the comparison means the codeplugs agree, and is turned into an empty
    // optional.
    if (difference.empty()) return std::nullopt;
    return difference;
}

} // namespace hrx::test

// A codeplug with every list filled (tests/files' full codeplug: every record in use, every
// field its own value) exported to the app-data file set and imported into a new codeplug
// comes back field by field at its positions, but for what the file set does not carry; each
// such gap is one entry of the table below and a line of the README.

#include "appdatafixture.h"

#include "support/codeplugcompare.h"

#include "files/bodycodeplugs.h"

#include "import/appdataimport.h"

#include "core/services/language.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// The records of a list the export writes: those in use.
template <class L, class F> void Each(L& list, F f) {
    for (int i = 0; i < list.size(); ++i) {
        auto& r = list[size_t(i)];
        if constexpr (requires { r.Valid; })
            if (r.Valid <= 0) continue;
        f(r);
    }
}
// A text comes back as CutNull of what was sent, padded with blanks.
template <class... T> void Retext(T&... fields) {
    (fields.set(fields.text()), ...);
}

void RetextAll(Codeplug& cp) {
    Each(cp.ChannelData, [](ChannelData& c) { Retext(c.Name); });
    Each(cp.SelfCodeData, [](SelfCodeData& r) { Retext(r.Name); });
    Each(cp.zones, [](zones& z) { Retext(z.ZoneName); });
    Each(cp.ScanList, [](ScanList& l) { Retext(l.Name); });
    Each(cp.CommunicationUnit, [](CommunicationUnit& u) { Retext(u.CallID, u.CBName); });
    const auto contact = [](Contacts& c) {
        Retext(c.Name, c.City, c.CallSign, c.Prov, c.Country, c.Remarks);
    };
    Each(cp.Contacts, contact);
    Each(cp.RxContacts, contact);
    const auto nxdn = [](PrivateContacts& c) {
        Retext(c.name, c.City, c.CallSign, c.Prov, c.Country, c.Remarks);
    };
    Each(cp.PrivateContacts, nxdn);
    Each(cp.PrivateRxContacts, nxdn);
    Each(cp.RomaZoneList, [](Cur_RomaZones& z) { Retext(z.Name); });
    Each(cp.Wander_Channel, [](Wander_Channel& w) { Retext(w.WCName); });
    Each(cp.Amdata, [](Amdata& a) { Retext(a.Name); });
    Each(cp.SMSData, [](SMSData& m) { Retext(m.Context); });
    Each(cp.Mdc_Contacts, [](Mdc_Contacts& c) { Retext(c.name); });
    Each(cp.nxdnStatus, [](nxdnStatus& n) { Retext(n.name); });
    Each(cp.GCall_List, [](GCall_List& g) { Retext(g.G_Name); });
    Each(cp.NxdnGCall_List, [](GCall_List& g) { Retext(g.G_Name); });
    Each(cp.AMZoneDatas, [](AMZoneDatas& z) { Retext(z.ZoneName); });
    Each(cp.Tone2_Decode, [](Tone2_Decode& d) { Retext(d.ToneShow); });
    Each(cp.ARC4s, [](ARC4s& k) { Retext(k.emg_key); });
    Each(cp.EMG_Code32s, [](EMG_Code32s& k) { Retext(k.EMG_Key); });
    CodeplugSettings& s = cp.CodeplugSettings;
    Tone5Data& t5 = s.Tone5Data;
    Retext(t5.UncodeTones2, t5.Tone5InfoStart.Tones, t5.Tone5InfoStart.ToneShow,
           t5.Tone5InfoEnd.Tones, t5.Tone5InfoEnd.ToneShow);
    for (Tone5Infomation2& c : t5.Tone5Infomation2)
        Retext(c.Tones, c.ToneShow);
    for (Tone5Info& c : t5.Tone5Info)
        Retext(c.Tones, c.ToneShow);
    DTMFData& d = s.DTMFData;
    for (DTMFEncInfo& c : d.DTMFEncInfo)
        Retext(c.Code);
    Retext(d.DTMFEncStart.Code, d.DTMFEncEnd.Code, d.DTMFKill.Code, d.DTMFStun.Code, d.DTMFID);
    for (tone2inf& c : s.Tone2Data.tone2inf)
        Retext(c.ToneShow);
    alert_Information& a = s.alert_Information;
    Retext(a.SMS_Str, a.D_Stun_Str, a.D_Kill_Str, a.D_Awake_Str);
    contact(a.alert_Information_contact);
    for (StatusInformation& c : s.OneKeyData.StatusInformation)
        Retext(c.Content);
    Retext(s.option.Start_Char, s.option.Password_Char, s.option.Start_Char2);
    Retext(cp.Talk_Alias.ExTxTalkAliasName, cp.GpsExampleText, cp.MasterCodeData.Name);
    APRS_Information& p = cp.APRS_Information;
    Retext(p.DestAdd, p.SourceAdd, p.GateAdd, p.GpsTable, p.GpsIcon, p.AprsTxText, p.GateAdd1);
    for (APRS_Information_ANA_APRS& c : p.ANA_APRS)
        Retext(c.ID);
    Retext(cp.nxdxSetting.TxAliasName, cp.nxdxSetting.TxAliasName1, cp.nxdxSetting.TxAliasName2);
    for (mdc_list& c : cp.mdc.mdc_list)
        Retext(c.ENC_MDC_ENC_NAME);
}

// The records placed at the slot their number names (`key` - `first`), later lines over
// earlier ones; slots no line names keep the new codeplug's records, and what the set does
// not carry (`keep`) stays the slot's.
template <class L, class Key, class Keep>
void PlaceBy(L& list, const L& d, Key key, Keep keep, int first = 1) {
    L placed = d;
    for (int i = 0; i < int(list.size()); ++i) {
        const auto& r = list[size_t(i)];
        if constexpr (requires { r.ENC_Valid; })
            if (r.ENC_Valid == 0) continue;
        const int at = int(key(r)) - first;
        if (at < 0 || at >= int(placed.size())) continue;
        auto& slot = placed[size_t(at)];
        const auto kept = slot;
        slot = r;
        keep(slot, kept);
    }
    list = placed;
}
template <class L, class Key> void PlaceBy(L& list, const L& d, Key key) {
    PlaceBy(list, d, key, [](auto&, const auto&) {});
}

// What the file set does not carry: `apply` turns the exported codeplug into what the import
// gives (`d` holds a new codeplug, which the import starts from).
struct Gap {
    const char* what;
    void (*apply)(Codeplug& cp, const Codeplug& d);
};
const Gap Gaps[] = {
    {"texts come back cut at a NUL and padded with blanks",
     [](Codeplug& cp, const Codeplug&) { RetextAll(cp); }},
    {"ARC4 and AES keys come back at slot key_id - 1",
     [](Codeplug& cp, const Codeplug& d) {
         PlaceBy(cp.ARC4s, d.ARC4s, [](const ARC4s& k) { return k.key_id; });
         PlaceBy(
             cp.EMG_Code32s, d.EMG_Code32s, [](const EMG_Code32s& k) { return k.key_id; },
             [](EMG_Code32s& k, const EMG_Code32s& slot) { k.Spare = slot.Spare; });
     }},
    {"single-precision VFO scan limits travel at 7 significant digits",
     [](Codeplug& cp, const Codeplug&) {
         option& o = cp.CodeplugSettings.option;
         for (float* f : {&o.VfoScanFreq0, &o.VfoScanFreq1, &o.VfoScanFreq2, &o.VfoScanFreq3})
             *f = QString::number(*f, 'g', 7).toFloat();
     }},
    {"auto-repeater offsets have no file",
     [](Codeplug& cp, const Codeplug& d) { cp.AutoRepFreqs = d.AutoRepFreqs; }},
    {"FM channel names have no column",
     [](Codeplug& cp, const Codeplug& d) {
         for (int i = 0; i < cp.Fmdata.size(); ++i)
             cp.Fmdata[size_t(i)].Name = d.Fmdata[size_t(i)].Name;
     }},
    {"the NXDN group contacts have no file",
     [](Codeplug& cp, const Codeplug& d) { cp.GroupContact = d.GroupContact; }},
    {"settings fields without a column keep the new codeplug's values",
     [](Codeplug& cp, const Codeplug& d) {
         APRS_Information& a = cp.APRS_Information;
         a.FixPositionName = d.APRS_Information.FixPositionName;
         a.DigiAprsSwitch = d.APRS_Information.DigiAprsSwitch;
         a.AprsSpare1 = d.APRS_Information.AprsSpare1;
         a.AprsSpare2 = d.APRS_Information.AprsSpare2;
         a.AprsSpare3 = d.APRS_Information.AprsSpare3;
         cp.Optional_Ex.OptExByte1 = d.Optional_Ex.OptExByte1;
         cp.Optional_Ex.OptExByte2 = d.Optional_Ex.OptExByte2;
         cp.Optional_Ex.Spare1 = d.Optional_Ex.Spare1;
         cp.CodeplugSettings.Model = d.CodeplugSettings.Model;
         cp.CodeplugSettings.Version = d.CodeplugSettings.Version;
         alert_Information& x = cp.CodeplugSettings.alert_Information;
         const alert_Information& y = d.CodeplugSettings.alert_Information;
         x.AlarmExByte1 = y.AlarmExByte1;
         x.AlarmExByte2 = y.AlarmExByte2;
         x.AlarmExByte3 = y.AlarmExByte3;
         x.AlarmExByte4 = y.AlarmExByte4;
         x.AlarmExLong1 = y.AlarmExLong1;
         x.AlarmExLong2 = y.AlarmExLong2;
         x.AlarmExLong3 = y.AlarmExLong3;
     }},
    {"the reserved 5Tone decode tones are written and not read back",
     [](Codeplug& cp, const Codeplug& d) {
         cp.CodeplugSettings.Tone5Data.UncodeTones_Reserved =
             d.CodeplugSettings.Tone5Data.UncodeTones_Reserved;
     }},
    {"NXDN status messages, NXDN contacts and MDC1200 call-list entries come back at slot ID - 1",
     [](Codeplug& cp, const Codeplug& d) {
         PlaceBy(cp.nxdnStatus, d.nxdnStatus, [](const nxdnStatus& r) { return r.ID; });
         PlaceBy(cp.PrivateContacts, d.PrivateContacts,
                 [](const PrivateContacts& r) { return r.ID; });
         PlaceBy(cp.mdc.mdc_list, d.mdc.mdc_list, [](const mdc_list& r) { return r.ID; });
     }},
};

class AppDataRoundTrip : public AppDataFixture {};

TEST_F(AppDataRoundTrip, EveryListFilledComesBackButForTheGaps) {
    // The files are in the system's code page: one that holds the fixture's Chinese names.
    const LanguageChoice language = CurrentLanguage();
    SetSystemCodePage("CP936");
    auto filled = std::make_unique<Codeplug>(defaults());
    FillCodeplug(*filled, FillSize::Full);
    // The alarm's contact travels only when in use.
    filled->CodeplugSettings.alert_Information.alert_Information_contact.Valid = 1;
    ASSERT_TRUE(exportTo(*filled, AllBoxes(), filled->CodeplugSettings.Band).ok);
    appdata::ExportProgress quiet;
    const appdata::ImportOutcome out =
        appdata::ImportAppData(defaults(), path(u"set.LSTJ"_s), quiet);
    SetLanguageChoice(language);
    ASSERT_TRUE(out.ok()) << out.error->message().toStdString();
    Codeplug& expected = *filled;
    for (const Gap& g : Gaps)
        g.apply(expected, defaults());
    EXPECT_EQ(CompareCodeplugs(expected, *out.codeplug), "");
}

} // namespace
} // namespace hrx::test

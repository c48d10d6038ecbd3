/*
 * Walks two codeplugs in step and returns the first difference the caller's predicate refuses.
 * FirstDifference makes one CodeplugDiff and hands it every part in a fixed order: lists go record
 * by record, records field by field through the FieldsOf table, and plain values whole. Each
 * mismatch becomes a Difference and passes through take(), which asks the predicate and stores a
 * refused one in `first`. Once `first` is set the later calls return at once, so the order of the
 * calls decides which difference is reported.
 */
#pragma once
// A comparison of two codeplugs by position: list by list, record by record, field by field,
// naming the first difference that the caller does not accept.

#include "recordfields.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace hrx::test {

struct Difference {
    std::string list;
    int record = 0; // the position in its list; 0 for a single record
    std::string field;
    bool inUse = true; // the record is in use in either codeplug
};

inline std::ostream& operator<<(std::ostream& out, const Difference& d) {
    return out << d.list << " record " << d.record << " field " << d.field;
}

using AcceptDifference = std::function<bool(const Difference&)>;

// Tells whether a record is in use by whichever flag its type has, chosen at compile time. A
// negative Valid counts as not in use, while any ENC_Valid other than 0 counts as in use. A type
// with neither flag is taken as in use.
template <class R> bool RecordInUse(const R& r) {
    if constexpr (requires { r.Valid; })
        return r.Valid > 0;
    else if constexpr (requires { r.ENC_Valid; })
        return r.ENC_Valid != 0;
    else
        return true;
}

class CodeplugDiff {
public:
    explicit CodeplugDiff(AcceptDifference accept) : accept_(std::move(accept)) {}

    // `whole`: every field of the record is named; else the lists it holds are walked apart.
    template <class R>
    void record(const char* list, int index, const R& want, const R& got, bool inUse,
                bool whole = true) {
        // The whole comparison comes first, so equal records cost no walk through their fields.
        if (first || want == got) return;
        bool named = false;
        for (const RecordField<R>& f : FieldsOf<R>()) {
            // Two tests with different weight: a field that is not equal but still the same is
            // passed over without asking the predicate, yet it counts as named.
            if (f.equal(want, got)) continue;
            // Set before the predicate is asked, so a difference that is accepted or passed over
            // also explains why the records are unequal and is not reported again as a field not
            // named.
            named = true;
            if (!f.same(want, got) && take({list, index, f.name, inUse})) return;
        }
        // A record that differs where no field named it: a field the tables do not know.
        if (!named && whole) take({list, index, "(a field not named)", inUse});
    }
    template <class L> void list(const char* name, const L& want, const L& got) {
        if (first || want == got) return;
        // The bound comes from `want` alone, so both lists must have the same length.
        for (int i = 0; i < int(want.size()) && !first; ++i) {
            const auto& a = want[size_t(i)];
            const auto& b = got[size_t(i)];
            // Either side is enough: a record in use in `want` but lost in `got` is still reported
            // as in use.
            record(name, i, a, b, RecordInUse(a) || RecordInUse(b));
        }
    }
    // A value compared whole.
    template <class V> void value(const char* name, const V& want, const V& got) {
        // No field can be named here, so the predicate has only the name of the value to decide
        // by.
        if (!first && !(want == got)) take({name, 0, "(whole)", true});
    }

    std::optional<Difference> first;

private:
    // Returns true only when the difference is refused and stored; false means it was accepted and
    // the walk goes on.
    bool take(const Difference& d) {
        if (accept_(d)) return false;
        first = d;
        return true;
    }
    AcceptDifference accept_;
};

// The first difference between `want` and `got` that `accept` does not accept; none when every
// difference is accepted.
inline std::optional<Difference> FirstDifference(const Codeplug& want, const Codeplug& got,
                                                 const AcceptDifference& accept) {
    CodeplugDiff d(accept);
    d.list("ChannelData", want.ChannelData, got.ChannelData);
    d.list("SelfCodeData", want.SelfCodeData, got.SelfCodeData);
    d.list("zones", want.zones, got.zones);
    d.list("ScanList", want.ScanList, got.ScanList);
    d.list("CommunicationUnit", want.CommunicationUnit, got.CommunicationUnit);
    d.list("Contacts", want.Contacts, got.Contacts);
    d.list("RxContacts", want.RxContacts, got.RxContacts);
    d.list("RomaZoneList", want.RomaZoneList, got.RomaZoneList);
    d.list("STR_ZONE_BARS", want.STR_ZONE_BARS, got.STR_ZONE_BARS);
    d.list("ARC4s", want.ARC4s, got.ARC4s);
    d.list("Amdata", want.Amdata, got.Amdata);
    d.list("nxdnStatus", want.nxdnStatus, got.nxdnStatus);
    d.list("SMSData", want.SMSData, got.SMSData);
    d.list("Fmdata", want.Fmdata, got.Fmdata);
    d.list("Mdc_Contacts", want.Mdc_Contacts, got.Mdc_Contacts);
    d.list("GCall_List", want.GCall_List, got.GCall_List);
    d.list("EMG_Code32s", want.EMG_Code32s, got.EMG_Code32s);
    d.list("AutoRepFreqs", want.AutoRepFreqs, got.AutoRepFreqs);
    d.list("Wander_Channel", want.Wander_Channel, got.Wander_Channel);
    d.list("NxdnGCall_List", want.NxdnGCall_List, got.NxdnGCall_List);
    d.list("PrivateContacts", want.PrivateContacts, got.PrivateContacts);
    d.list("AMZoneDatas", want.AMZoneDatas, got.AMZoneDatas);
    d.list("PrivateRxContacts", want.PrivateRxContacts, got.PrivateRxContacts);
    d.list("Relay_Black_contact", want.Relay_Black_contact, got.Relay_Black_contact);
    d.list("Relay_Black_Rxcontact", want.Relay_Black_Rxcontact, got.Relay_Black_Rxcontact);
    d.list("EMG_Codes", want.EMG_Codes, got.EMG_Codes);
    d.list("Tone2_Decode", want.Tone2_Decode, got.Tone2_Decode);
    d.list("GroupContact", want.GroupContact, got.GroupContact);
    // These parts have no walk of their own and are compared as one value each.
    d.value("OldList28_1", want.OldList28_1, got.OldList28_1);
    d.value("OldList28_2", want.OldList28_2, got.OldList28_2);
    d.value("OldList28_3", want.OldList28_3, got.OldList28_3);
    d.value("OldSMS_1", want.OldSMS_1, got.OldSMS_1);
    d.value("OldSMS_2", want.OldSMS_2, got.OldSMS_2);
    d.value("OldSMS_3", want.OldSMS_3, got.OldSMS_3);
    d.value("OldList52", want.OldList52, got.OldList52);
    d.value("OldList8", want.OldList8, got.OldList8);

    const CodeplugSettings& a = want.CodeplugSettings;
    const CodeplugSettings& b = got.CodeplugSettings;
    // `whole` is false because the settings hold the records compared next. A change in Tone5Data,
    // for example, makes the settings unequal without any field of theirs being named, and would
    // be reported here as a field not named before the walk reached it. A list added to such a
    // record needs its own call below.
    d.record("CodeplugSettings", 0, a, b, true, false);
    d.record("Tone5Data", 0, a.Tone5Data, b.Tone5Data, true, false);
    d.list("Tone5Info", a.Tone5Data.Tone5Info, b.Tone5Data.Tone5Info);
    d.record("DTMFData", 0, a.DTMFData, b.DTMFData, true, false);
    d.list("DTMFEncInfo", a.DTMFData.DTMFEncInfo, b.DTMFData.DTMFEncInfo);
    d.record("Tone2Data", 0, a.Tone2Data, b.Tone2Data, true, false);
    d.list("tone2inf", a.Tone2Data.tone2inf, b.Tone2Data.tone2inf);
    // From here on `whole` keeps its default of true where no inner list is walked apart, so a
    // member missing from the field table still shows up as a difference.
    d.record("option", 0, a.option, b.option, true);
    d.record("alert_Information", 0, a.alert_Information, b.alert_Information, true);
    // OneKeyData gets no record() call; its three lists are compared one by one.
    d.list("QiuckCall", a.OneKeyData.QiuckCall, b.OneKeyData.QiuckCall);
    d.list("StatusInformation", a.OneKeyData.StatusInformation, b.OneKeyData.StatusInformation);
    d.list("OneKeys", a.OneKeyData.OneKeys, b.OneKeyData.OneKeys);

    d.record("Optional_Ex", 0, want.Optional_Ex, got.Optional_Ex, true);
    d.record("ToneTip", 0, want.ToneTip, got.ToneTip, true);
    d.record("Talk_Alias", 0, want.Talk_Alias, got.Talk_Alias, true);
    d.value("GpsExampleText", want.GpsExampleText, got.GpsExampleText);
    d.record("APRS_Information", 0, want.APRS_Information, got.APRS_Information, true);
    d.record("MasterCodeData", 0, want.MasterCodeData, got.MasterCodeData, true);
    d.record("nxdxSetting", 0, want.nxdxSetting, got.nxdxSetting, true);
    // Compared without the catch-all, as its entries follow in a list() call of their own.
    d.record("mdc", 0, want.mdc, got.mdc, true, false);
    d.list("mdc_list", want.mdc.mdc_list, got.mdc.mdc_list);
    d.record("NXDN_EMG_Codes", 0, want.NXDN_EMG_Codes, got.NXDN_EMG_Codes, true, false);
    d.list("NXDN_EMG_Codes.Codes", want.NXDN_EMG_Codes.Codes, got.NXDN_EMG_Codes.Codes);
    return d.first;
}

} // namespace hrx::test

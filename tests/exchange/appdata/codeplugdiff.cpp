/*
 * Finds the first place where two codeplugs differ and words it for a failed comparison.
 * FirstDifference runs a fixed table of comparers, built once on first use, and returns the first
 * non-empty answer. A comparer is bound to one list or one single record; it trusts the record's
 * own equality and then has FieldOf name the field, through the schema's columns or else by byte
 * offset. The table's order decides what is reported first, so the parts of a record have to stand
 * before the record that holds them.
 */
#include "codeplugdiff.h"

#include "schema.h"

#include <cstring>
#include <functional>
#include <typeinfo>
#include <vector>

namespace hrx::test {
namespace {

// Anything neither integer nor double is taken as a text, and std::get throws if it is not.
// Seventeen digits keep unequal doubles apart: 0.3 and 0.1 + 0.2 would both read 0.3 with six. The
// quotes make an empty text or trailing blanks visible.
std::string Text(const appdata::DbValue& v) {
    if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) return QString::number(*d, 'g', 17).toStdString();
    return '"' + std::get<QString>(v).toStdString() + '"';
}

// The field of two unequal records that differs first. Records are plain values whose padding
// a new list leaves zero, so their first differing byte lies in the first differing field.
template <class T> std::string FieldOf(const T& want, const T& got) {
    // The type test has to come before the columns are used, since their readers serve records of
    // many types. More than one table may read the same record type, so the search goes on past a
    // matching table whose columns all agree.
    for (const appdata::Table& t : appdata::Schema()) {
        if (!t.row || *t.row != typeid(T)) continue;
        for (const appdata::Column& c : t.columns)
            if (c.value && c.value(&want) != c.value(&got))
                return std::string(c.name) + " (" + Text(c.value(&want)) + " against " +
                       Text(c.value(&got)) + ")";
    }
    // Reached when no column reads the differing field. The bound comes first in the loop so that
    // equal bytes end the scan at sizeof(T) instead of reading beyond the record.
    const auto* a = reinterpret_cast<const unsigned char*>(&want);
    const auto* b = reinterpret_cast<const unsigned char*>(&got);
    std::size_t at = 0;
    while (at < sizeof(T) && a[at] == b[at])
        ++at;
    return "byte " + std::to_string(at) + " of " + std::to_string(sizeof(T));
}

using Differ = std::function<std::string(const Codeplug&, const Codeplug&)>;

// The closure keeps the name as a bare pointer and outlives this call in the static table, so the
// name has to be a string literal.
template <class T, std::size_t N> Differ List(const char* name, FixedList<T, N> Codeplug::*list) {
    return [=](const Codeplug& w, const Codeplug& g) -> std::string {
        const auto& x = w.*list;
        const auto& y = g.*list;
        if (x == y) return {};
        for (int i = 0; i < x.size(); ++i)
            if (!(x[size_t(i)] == y[size_t(i)]))
                return std::string(name) + " record " + std::to_string(i) + ": " +
                       FieldOf(x[size_t(i)], y[size_t(i)]);
        // Unequal lists whose records all compare equal give no answer here, which leaves the case
        // to the comparison at the end of FirstDifference.
        return {};
    };
}

template <class T> Differ One(const char* name, std::function<const T&(const Codeplug&)> of) {
    return [=](const Codeplug& w, const Codeplug& g) -> std::string {
        if (of(w) == of(g)) return {};
        return std::string(name) + " record 0: " + FieldOf(of(w), of(g));
    };
}
// The path serves as type, as printed name and as accessor; inside decltype no Codeplug is built.
// The accessor must return a reference, because a copy would leave the std::function referring to
// a dead temporary.
#define HRX_ONE(path)                                                                              \
    One<std::remove_cvref_t<decltype(Codeplug{}.path)>>(                                           \
        #path, [](const Codeplug& c) -> const auto& { return c.path; })

// CodeplugSettings follows its own parts, so a difference in option is reported under option and
// the whole record speaks for the rest. A list added to Codeplug needs its entry here to be named.
const std::vector<Differ>& Differs() {
    static const std::vector<Differ> all = {
        List("ChannelData", &Codeplug::ChannelData),
        List("SelfCodeData", &Codeplug::SelfCodeData),
        List("zones", &Codeplug::zones),
        List("ScanList", &Codeplug::ScanList),
        List("CommunicationUnit", &Codeplug::CommunicationUnit),
        List("Contacts", &Codeplug::Contacts),
        List("RxContacts", &Codeplug::RxContacts),
        List("RomaZoneList", &Codeplug::RomaZoneList),
        List("STR_ZONE_BARS", &Codeplug::STR_ZONE_BARS),
        List("ARC4s", &Codeplug::ARC4s),
        List("Amdata", &Codeplug::Amdata),
        List("nxdnStatus", &Codeplug::nxdnStatus),
        List("SMSData", &Codeplug::SMSData),
        List("Fmdata", &Codeplug::Fmdata),
        List("Mdc_Contacts", &Codeplug::Mdc_Contacts),
        List("GCall_List", &Codeplug::GCall_List),
        List("EMG_Code32s", &Codeplug::EMG_Code32s),
        List("AutoRepFreqs", &Codeplug::AutoRepFreqs),
        List("Wander_Channel", &Codeplug::Wander_Channel),
        List("NxdnGCall_List", &Codeplug::NxdnGCall_List),
        List("PrivateContacts", &Codeplug::PrivateContacts),
        List("AMZoneDatas", &Codeplug::AMZoneDatas),
        List("PrivateRxContacts", &Codeplug::PrivateRxContacts),
        List("Relay_Black_contact", &Codeplug::Relay_Black_contact),
        List("Relay_Black_Rxcontact", &Codeplug::Relay_Black_Rxcontact),
        List("EMG_Codes", &Codeplug::EMG_Codes),
        List("Tone2_Decode", &Codeplug::Tone2_Decode),
        List("GroupContact", &Codeplug::GroupContact),
        HRX_ONE(CodeplugSettings.Tone5Data),
        HRX_ONE(CodeplugSettings.DTMFData),
        HRX_ONE(CodeplugSettings.Tone2Data),
        HRX_ONE(CodeplugSettings.option),
        HRX_ONE(CodeplugSettings.alert_Information),
        HRX_ONE(CodeplugSettings.OneKeyData),
        HRX_ONE(CodeplugSettings),
        HRX_ONE(Optional_Ex),
        HRX_ONE(ToneTip),
        HRX_ONE(Talk_Alias),
        HRX_ONE(GpsExampleText),
        HRX_ONE(APRS_Information),
        HRX_ONE(MasterCodeData),
        HRX_ONE(nxdxSetting),
        HRX_ONE(mdc),
        HRX_ONE(NXDN_EMG_Codes),
    };
    return all;
}

} // namespace

std::string FirstDifference(const Codeplug& want, const Codeplug& got) {
    for (const Differ& d : Differs())
        if (std::string s = d(want, got); !s.empty()) return s;
    return want == got ? std::string() : "a part no list names";
}

} // namespace hrx::test

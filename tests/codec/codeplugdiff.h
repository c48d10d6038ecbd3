#pragma once
// Where two codeplugs first differ: the list or settings record, the record's position and
// the first differing bytes inside the record, compared position by position (a list that
// comes back reordered differs at the first moved record, though it holds the same records).
//
// Records are plain aggregates without a table of their fields, so the field is named by its
// byte offset in the record and the bytes on either side; the padding between fields is left
// out of the search, and the records' own comparison decides whether two differ at all.

#include "core/records/codeplug.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace hrx::test {

// Which bytes of a `T` hold fields: a record made in memory of 0x00 and one made in memory
// of 0xFF agree on every byte their members' initialisers set, and differ only in padding.
template <class T> std::vector<bool> FieldBytes() {
    alignas(T) std::array<unsigned char, sizeof(T)> zeros{}, ones{};
    ones.fill(0xFF);
    const auto* x = reinterpret_cast<const unsigned char*>(new (zeros.data()) T);
    const auto* y = reinterpret_cast<const unsigned char*>(new (ones.data()) T);
    std::vector<bool> used(sizeof(T));
    for (std::size_t i = 0; i < sizeof(T); ++i)
        used[i] = x[i] == y[i];
    return used;
}

// "ChannelData[17] at byte 114 of 208: expected 01 00 00 00, read 00 00 00 00"; a settings
// record, without a position, when `position` is -1.
template <class T>
std::string DescribeRecord(const char* list, int position, const T& expected, const T& actual) {
    static const std::vector<bool> used = FieldBytes<T>();
    const auto* x = reinterpret_cast<const unsigned char*>(&expected);
    const auto* y = reinterpret_cast<const unsigned char*>(&actual);
    std::ostringstream out;
    out << list;
    if (position >= 0) out << "[" << position << "]";
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        if (!used[i] || x[i] == y[i]) continue;
        const std::size_t n = std::min<std::size_t>(8, sizeof(T) - i);
        const auto hex = [n](const unsigned char* p) {
            return QByteArray(reinterpret_cast<const char*>(p), qsizetype(n))
                .toHex(' ')
                .toStdString();
        };
        out << " at byte " << i << " of " << sizeof(T) << ": expected " << hex(x + i) << ", read "
            << hex(y + i);
        return out.str();
    }
    out << ": the records compare unequal in equal bytes";
    return out.str();
}

template <class T, std::size_t N>
std::optional<std::string> FirstListDifference(const char* list, const FixedList<T, N>& expected,
                                               const FixedList<T, N>& actual) {
    for (std::size_t i = 0; i < N; ++i)
        if (!(expected[i] == actual[i]))
            return DescribeRecord(list, int(i), expected[i], actual[i]);
    return std::nullopt;
}
template <class T>
std::optional<std::string> FirstRecordDifference(const char* name, const T& expected,
                                                 const T& actual) {
    if (expected == actual) return std::nullopt;
    return DescribeRecord(name, -1, expected, actual);
}

// The first difference, lists in the codeplug's order and the settings records after them;
// nothing when the two are equal.
inline std::optional<std::string> FirstDifference(const Codeplug& expected,
                                                  const Codeplug& actual) {
    std::optional<std::string> d;
#define HRX_LIST(member)                                                                           \
    if (!d) d = FirstListDifference(#member, expected.member, actual.member);
#define HRX_RECORD(member)                                                                         \
    if (!d) d = FirstRecordDifference(#member, expected.member, actual.member);
    HRX_LIST(ChannelData)
    HRX_LIST(SelfCodeData)
    HRX_LIST(zones)
    HRX_LIST(ScanList)
    HRX_LIST(CommunicationUnit)
    HRX_LIST(Contacts)
    HRX_LIST(RxContacts)
    HRX_LIST(RomaZoneList)
    HRX_LIST(STR_ZONE_BARS)
    HRX_LIST(ARC4s)
    HRX_LIST(Amdata)
    HRX_LIST(nxdnStatus)
    HRX_LIST(SMSData)
    HRX_LIST(Fmdata)
    HRX_LIST(Mdc_Contacts)
    HRX_LIST(GCall_List)
    HRX_LIST(EMG_Code32s)
    HRX_LIST(AutoRepFreqs)
    HRX_LIST(Wander_Channel)
    HRX_LIST(NxdnGCall_List)
    HRX_LIST(PrivateContacts)
    HRX_LIST(AMZoneDatas)
    HRX_LIST(PrivateRxContacts)
    HRX_LIST(Relay_Black_contact)
    HRX_LIST(Relay_Black_Rxcontact)
    HRX_LIST(EMG_Codes)
    HRX_LIST(Tone2_Decode)
    HRX_LIST(GroupContact)
    HRX_LIST(OldList28_1)
    HRX_LIST(OldList28_2)
    HRX_LIST(OldList28_3)
    HRX_LIST(OldSMS_1)
    HRX_LIST(OldSMS_2)
    HRX_LIST(OldSMS_3)
    HRX_LIST(OldList52)
    HRX_LIST(OldList8)
    HRX_RECORD(CodeplugSettings.Model)
    HRX_RECORD(CodeplugSettings.Band)
    HRX_RECORD(CodeplugSettings.Version)
    HRX_RECORD(CodeplugSettings.Tone5Data)
    HRX_RECORD(CodeplugSettings.DTMFData)
    HRX_RECORD(CodeplugSettings.Tone2Data)
    HRX_RECORD(CodeplugSettings.option)
    HRX_RECORD(CodeplugSettings.alert_Information)
    HRX_RECORD(CodeplugSettings.OneKeyData)
    HRX_RECORD(Optional_Ex)
    HRX_RECORD(ToneTip)
    HRX_RECORD(Talk_Alias)
    HRX_RECORD(GpsExampleText)
    HRX_RECORD(APRS_Information)
    HRX_RECORD(MasterCodeData)
    HRX_RECORD(nxdxSetting)
    HRX_RECORD(mdc)
    HRX_RECORD(NXDN_EMG_Codes)
#undef HRX_LIST
#undef HRX_RECORD
    // A field added to the codeplug and not to the walk above still counts.
    if (!d && !(expected == actual)) d = "the codeplugs differ outside the lists and records named";
    return d;
}

} // namespace hrx::test

// The columns of the AM lists, the two key lists, the relay black lists, the MDC lists and
// the encryption codes (kinds 27-30, 32, 33 and 35-37).

#include "listcolumns.h"

#include "core/lists/lookups.h"

using namespace Qt::StringLiterals;

namespace hrx::columns {

namespace {

ListColumn rowNumber(Caption caption) {
    return {-1, std::move(caption), [](const RowSource& s) { return Dec(s.index + 1); }};
}

// A header of fixed captions and no rows: the keys are never written to a file.
ListLayout headerOnly(ListKind kind, std::initializer_list<const char16_t*> captions) {
    std::vector<ListColumn> cols;
    for (const char16_t* c : captions)
        cols.push_back({-1, Fixed(QString::fromUtf16(c)), [](const RowSource&) { return QString(); }});
    ListLayout l = Layout(kind, std::move(cols));
    l.inUse = [](const Codeplug&, int) { return false; };
    return l;
}

const Amdata& am(const RowSource& s) { return s.cp.Amdata[size_t(s.index)]; }
const AMZoneDatas& amZone(const RowSource& s) { return s.cp.AMZoneDatas[size_t(s.index)]; }

ListLayout amChannels() {
    ListLayout l = Layout(
        ListKind::AmChannels,
        {rowNumber(Other(10900)),
         {-1, Other(10901), [](const RowSource& s) { return Pattern(am(s).RxFre, 4); }},
         {-1, Other(10902), [](const RowSource& s) { return am(s).Name.raw(); }}});
    l.inUse = [](const Codeplug& cp, int i) { return cp.Amdata[size_t(i)].Valid > 0; };
    return l;
}

ListLayout amZones() {
    const auto members = [](int16_t AMZoneDatas::*count,
                            std::array<int16_t, AmZoneMemberCount> AMZoneDatas::*table) {
        return [count, table](const RowSource& s) {
            const AMZoneDatas& z = amZone(s);
            return Members(z.*count, AmZoneMemberCount,
                           [&](int m) { return GetAMChannelName(s.cp, (z.*table)[size_t(m)]); });
        };
    };
    ListLayout l = Layout(
        ListKind::AmZones,
        {rowNumber(Other(10200)),
         {-1, Other(20211), [](const RowSource& s) { return amZone(s).ZoneName.text(); }},
         {-1, Other(20202), members(&AMZoneDatas::count, &AMZoneDatas::CH_Index)},
         {-1, Other(20221),
          [](const RowSource& s) { return GetAMChannelName(s.cp, amZone(s).CurWorkCH); }},
         {-1, Fixed(u"Scan Channel "_s), members(&AMZoneDatas::count1, &AMZoneDatas::CH_Scan)}});
    l.inUse = [](const Codeplug& cp, int i) { return cp.AMZoneDatas[size_t(i)].Valid > 0; };
    return l;
}

// Kinds 32 and 33; the receive list has no call-type column.
ListLayout blackList(ListKind kind) {
    const bool rx = kind == ListKind::RelayBlackRxList;
    const auto entry = [rx](const RowSource& s) -> const Relay_Black_contact& {
        return rx ? s.cp.Relay_Black_Rxcontact[size_t(s.index)]
                  : s.cp.Relay_Black_contact[size_t(s.index)];
    };
    std::vector<ListColumn> cols = {
        {-1, Fixed(u"Code"_s), [entry](const RowSource& s) { return Dec(entry(s).Code); }}};
    if (!rx)
        cols.push_back({-1, Fixed(u"Call Type"_s),
                        [entry](const RowSource& s) { return Dec(entry(s).Call_Type); }});
    ListLayout l = Layout(kind, std::move(cols));
    l.inUse = [rx](const Codeplug& cp, int i) {
        return (rx ? cp.Relay_Black_Rxcontact : cp.Relay_Black_contact)[size_t(i)].Valid != 0;
    };
    return l;
}

template <class Record, class F>
ListColumn num(const char16_t* caption, const Record& (*record)(const RowSource&), F Record::*f) {
    return {-1, Fixed(QString::fromUtf16(caption)),
            [record, f](const RowSource& s) { return Dec(record(s).*f); }};
}

const Mdc_Contacts& mdcContact(const RowSource& s) { return s.cp.Mdc_Contacts[size_t(s.index)]; }
const mdc_list& mdcCall(const RowSource& s) { return s.cp.mdc.mdc_list[size_t(s.index)]; }
const EMG_Codes& code(const RowSource& s) { return s.cp.EMG_Codes[size_t(s.index)]; }

ListLayout mdcContacts() {
    using M = Mdc_Contacts;
    ListLayout l = Layout(
        ListKind::MdcContacts,
        {num(u"ID", &mdcContact, &M::ID), num(u"Type", &mdcContact, &M::Type),
         num(u"Attr", &mdcContact, &M::Attr), num(u"ACK", &mdcContact, &M::Ack),
         num(u"GROUP_ID", &mdcContact, &M::GROUP_ID), num(u"PRI_ID", &mdcContact, &M::PRI_ID),
         {-1, Fixed(u"Name"_s), [](const RowSource& s) { return mdcContact(s).name.text(); }}});
    l.inUse = [](const Codeplug& cp, int i) { return cp.Mdc_Contacts[size_t(i)].Valid > 0; };
    l.rowEndsWithComma = true;
    return l;
}

ListLayout mdcCallList() {
    using M = mdc_list;
    ListLayout l = Layout(
        ListKind::MdcCallList,
        {num(u"ID", &mdcCall, &M::ID), num(u"Enc_Type", &mdcCall, &M::Enc_Type),
         num(u"ENC_KIND", &mdcCall, &M::ENC_KIND), num(u"ENC_MDC_ACK", &mdcCall, &M::ENC_MDC_ACK),
         num(u"ENC_GROUP_ID", &mdcCall, &M::ENC_GROUP_ID),
         num(u"ENC_PRI_ID", &mdcCall, &M::ENC_PRI_ID),
         {-1, Fixed(u"ENC_MDC_ENC_NAME"_s),
          [](const RowSource& s) { return mdcCall(s).ENC_MDC_ENC_NAME.text(); }}});
    l.inUse = [](const Codeplug& cp, int i) { return cp.mdc.mdc_list[size_t(i)].ENC_Valid != 0; };
    l.rowEndsWithComma = true;
    return l;
}

ListLayout encryptionCodes() {
    // The key column holds the record's second field, the ID column its first.
    ListLayout l = Layout(ListKind::EncryptionCodes,
                          {rowNumber(Fixed(u"No"_s)), num(u"Encryption Key", &code, &EMG_Codes::Code_E),
                           num(u"Encryption ID", &code, &EMG_Codes::Code_N)});
    l.rowEndsWithComma = true;
    return l;
}

} // namespace

std::vector<ListLayout> SmallListsLayouts() {
    std::vector<ListLayout> l;
    l.push_back(amChannels());
    l.push_back(headerOnly(ListKind::AesKeys, {u"id", u"num", u"aeskey"}));
    l.push_back(headerOnly(ListKind::Arc4Keys, {u"id", u"aeskey"}));
    l.push_back(amZones());
    l.push_back(blackList(ListKind::RelayBlackList));
    l.push_back(blackList(ListKind::RelayBlackRxList));
    l.push_back(mdcContacts());
    l.push_back(mdcCallList());
    l.push_back(encryptionCodes());
    return l;
}

} // namespace hrx::columns

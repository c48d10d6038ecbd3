/*
 * Answers questions about a list view from one constant table with a row per view, indexed by the
 * view's number. FindView checks the range and returns null outside it, and the functions that
 * take a plain number go through it, turning null into 0, false or an empty string. Describe takes
 * the enum and indexes directly. The table holds no codeplug data: each row carries a function
 * pointer that receives the codeplug on the call, so the same row serves whichever instance is
 * passed in.
 */
#include "views.h"

#include <array>
#include <utility>

namespace hrx {

namespace {

// The list is a template argument, so each instantiation is a plain function that fits the
// descriptor's `inUse` pointer. A negative `Valid` counts as unused here.
template <auto List> bool Valid(const Codeplug& cp, int i) {
    return (cp.*List)[i].Valid > 0;
}
// Differs from Valid only for negative values: -1 is in use here and unused there.
template <auto List> bool AnyValid(const Codeplug& cp, int i) {
    return (cp.*List)[i].Valid != 0;
}
// Key rows have no `Valid` test; a `key_id` of 0 marks the row as free.
template <auto List> bool HasKey(const Codeplug& cp, int i) {
    return (cp.*List)[i].key_id != 0;
}
// The codes sit inside a nested record, so no pointer to a Codeplug member reaches them and the
// templates above cannot be used.
bool NxdnCodeInUse(const Codeplug& cp, int i) {
    return cp.NXDN_EMG_Codes.Codes[i].Valid > 0;
}
// An offset is in use from 0 on; a negative one marks an empty row.
bool OffsetInUse(const Codeplug& cp, int i) {
    return cp.AutoRepFreqs[i] >= 0.0;
}
// The zone switches and the encryption codes have no use flag: every row counts.
bool Always(const Codeplug&, int) {
    return true;
}

using C = Codeplug;
using V = View;

// clang-format off
constexpr std::array<ViewDescriptor, ViewCount> Descriptors = {{
    // view                records  paged  move   id     new name          help tag                              cols header
    {V::Channels,           4002,   false, true,  true,  u"Channel 1",     u"ListChannel",                       13, 10000, Valid<&C::ChannelData>},
    {V::RadioIds,           250,    false, true,  true,  u"Radio 1",       u"ListRadioID",                       5,  10100, Valid<&C::SelfCodeData>},
    {V::Zones,              250,    false, true,  true,  u"Zone 1",        u"ListZone",                          8,  10200, Valid<&C::zones>},
    {V::ScanLists,          250,    false, false, true,  u"Scan List 1",   u"ListScan",                          11, 10300, Valid<&C::ScanList>},
    {V::Units,              128,    false, false, true,  nullptr,          u"ListAnalogAddressBook",             4,  10400, Valid<&C::CommunicationUnit>},
    {V::Contacts,           10000,  false, true,  true,  u"Contact 1",     u"ListTalkGroup",                     11, 10500, Valid<&C::Contacts>},
    {V::RoamZones,          64,     false, false, true,  u"Roam Zone 1",   u"ListRoamingZone",                   4,  10600, Valid<&C::RomaZoneList>},
    {V::ZoneSwitches,       32,     false, false, false, nullptr,          u"ListGPS Roaming",                   13, 10700, Always},
    {V::Arc4Keys,           255,    false, false, false, nullptr,          u"LISTARC4",                          4,  10800, HasKey<&C::ARC4s>},
    {V::AmChannels,         257,    false, true,  true,  nullptr,          u"AMList",                            4,  10900, Valid<&C::Amdata>},
    {V::NxdnCodes,          32,     false, false, false, nullptr,          u"LISTNX Encryption Code",            4,  11000, NxdnCodeInUse},
    {V::NxdnStatus,         50,     false, false, true,  nullptr,          u"LIST NX State MSG",                 6,  11100, AnyValid<&C::nxdnStatus>},
    {V::Messages,           100,    false, true,  true,  nullptr,          u"ListPrefabricatedSMS",              6,  11200, Valid<&C::SMSData>},
    {V::FmChannels,         101,    false, true,  true,  nullptr,          u"ListFM",                            5,  11300, Valid<&C::Fmdata>},
    {V::MdcContacts,        128,    false, false, true,  nullptr,          u"KTC1200 address book",              8,  11400, Valid<&C::Mdc_Contacts>},
    {V::GroupLists,         250,    false, false, true,  u"Group List 1",  u"ListReceiveGroupCallList",          5,  11500, Valid<&C::GCall_List>},
    {V::Keys256,            255,    false, false, false, nullptr,          u"ListAesEncryptionCode",             4,  11600, HasKey<&C::EMG_Code32s>},
    {V::RxContacts,         RxContactCount, true, false, true, u"Contact 1", u"ListDigitalContact",              11, 10500, Valid<&C::RxContacts>},
    {V::RepeaterOffsets,    250,    false, false, false, nullptr,          u"ListAutoRepeaterOffsetFrequency",   3,  11800, OffsetInUse},
    {V::RoamChannels,       250,    false, true,  false, u"Roaming CH 1",  u"ListRoamingChannel",                7,  11900, Valid<&C::Wander_Channel>},
    {V::EncryptionCodes,    32,     false, false, false, nullptr,          u"ListEncryptionCode",                4,  11600, Always},
    {V::NxdnGroupLists,     250,    false, false, true,  u"Group List 1",  u"LIST NX Receive Group list",        5,  31000, Valid<&C::NxdnGCall_List>},
    {V::NxdnContacts,       1000,   false, true,  true,  u"Contact 1",     u"List NX Contact/Talk Group",        12, 32000, Valid<&C::PrivateContacts>},
    {V::AmZones,            16,     false, false, true,  u"AM Zone 1",     u"ListAMZone",                        7,  33000, Valid<&C::AMZoneDatas>},
    {V::NxdnRxContacts,     PrivateRxContactCount, true, true, true, nullptr, u"LIST NX Digital Contact list",   12, 34000, Valid<&C::PrivateRxContacts>},
    {V::BlackList,          1000,   false, false, true,  nullptr,          u"LISTTalk Group White list",         4,  35000, AnyValid<&C::Relay_Black_contact>},
    {V::RxBlackList,        1000,   false, false, true,  nullptr,          u"LISTDigital Contact White list",    3,  36000, AnyValid<&C::Relay_Black_Rxcontact>},
}};
// clang-format on

// Each descriptor sits at its own number.
template <std::size_t... I> constexpr bool InViewOrder(std::index_sequence<I...>) {
    // Lookups use the view number as the array index, so a row out of place would answer for
    // another view. A missing row is caught too: the last element would be zero-filled, and its
    // view 0 would not equal 26.
    return ((ViewNumber(Descriptors[I].view) == int(I)) && ...);
}
static_assert(InViewOrder(std::make_index_sequence<ViewCount>{}));

bool InRange(int view) {
    return view >= 0 && view < ViewCount;
}

} // namespace

// Numbers 0 to 26 give a row; -1 and 27 give null. The pointer refers to the constant table, so
// callers neither free it nor need to worry about its lifetime.
const ViewDescriptor* FindView(int view) {
    return InRange(view) ? &Descriptors[view] : nullptr;
}

// Makes no range check: a View cast from an arbitrary number must be checked before it gets here.
const ViewDescriptor& Describe(View view) {
    return Descriptors[std::size_t(view)];
}

// This is the size of the list, not the number of records in use: view 0 gives 4002, the 4000
// channels and two VFOs.
int ViewRecordCount(int view) {
    const ViewDescriptor* d = FindView(view);
    return d ? d->records : 0;
}

bool IsPagedView(int view) {
    const ViewDescriptor* d = FindView(view);
    return d && d->paged;
}

bool IsMoveView(int view) {
    const ViewDescriptor* d = FindView(view);
    return d && d->movable;
}

int GridColumnCount(int view) {
    const ViewDescriptor* d = FindView(view);
    return d ? d->columns : 0;
}

// Every row has a help tag, so only the descriptor is tested for null; `newName`, in contrast, is
// null in many rows. The conversion reads up to the terminating zero.
QString ViewHelpTag(int view) {
    const ViewDescriptor* d = FindView(view);
    return d ? QString::fromUtf16(d->helpTag) : QString();
}

// The order of the tests matters: the in-use functions index their list without a bounds check,
// and Always ignores the index altogether. For view 7, index 31 is therefore in use and 32 is not.
// In paged views the index counts from the start of the list, not of the page.
bool IsViewRecordInUse(const Codeplug& cp, int view, int index) {
    const ViewDescriptor* d = FindView(view);
    return d && index >= 0 && index < d->records && d->inUse(cp, index);
}

} // namespace hrx

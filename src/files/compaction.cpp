#include "compaction.h"

#include "core/records/codeplug.h"

#include <cstddef>
#include <type_traits>

namespace hrx {

namespace {

template <class List> int32_t countUsed(const List& list) {
    int32_t n = 0;
    for (const auto& r : list)
        if (r.Valid > 0) ++n;
    return n;
}

// One list's restore. `paired` travels with the list record by record (the 8-byte legacy
// records of the 52-byte list); the copy it leaves behind is not changed.
template <class List, class Paired = std::nullptr_t>
bool restoreList(List& list, int32_t c, Paired* paired = nullptr) {
    using Record = typename List::value_type;
    const int n = list.size();
    if (c < 0 || c > n) return false;
    // The slots the file does not fill, and below the renumbering, are set as they are first
    // touched: a file of a few records makes no pass over the half-million slot lists.
    list.setEachFrom(std::size_t(c), [](Record& r, std::size_t) { r.Valid = 0; });
    // The file holds the records in rising slot order, so moving downwards never overwrites a
    // record that still has to move.
    for (int s = c - 1; s >= 0; --s) {
        const auto id = list[s].ID;
        if (id <= 0 || id - 1 == s) continue;
        if (id > n) return false;
        const int t = int(id - 1);
        list[t] = list[s];
        if constexpr (!std::is_same_v<Paired, std::nullptr_t>) (*paired)[t] = (*paired)[s];
        list[s].Valid = 0;
    }
    list.setEach([](Record& r, std::size_t s) { r.ID = decltype(r.ID)(s + 1); });
    return true;
}

} // namespace

CountTable File_Optimization_Count(const Codeplug& cp) {
    CountTable t{};
    t[counts::Channels] = countUsed(cp.ChannelData);
    t[counts::RadioIds] = countUsed(cp.SelfCodeData);
    t[counts::Zones] = countUsed(cp.zones);
    t[counts::ScanLists] = countUsed(cp.ScanList);
    t[counts::CommunicationUnits] = countUsed(cp.CommunicationUnit);
    t[counts::Contacts] = countUsed(cp.Contacts);
    t[counts::RxContacts] = countUsed(cp.RxContacts);
    t[counts::OldList28First] = countUsed(cp.OldList28_1);
    t[counts::OldList28First + 1] = countUsed(cp.OldList28_2);
    t[counts::OldList28First + 2] = countUsed(cp.OldList28_3);
    t[counts::OldSmsFirst] = countUsed(cp.OldSMS_1);
    t[counts::OldSmsFirst + 1] = countUsed(cp.OldSMS_2);
    t[counts::OldSmsFirst + 2] = countUsed(cp.OldSMS_3);
    t[counts::Messages] = countUsed(cp.SMSData);
    t[counts::Fm] = countUsed(cp.Fmdata);
    t[counts::OldList52] = countUsed(cp.OldList52);
    t[counts::GroupLists] = countUsed(cp.GCall_List);
    t[counts::Tone2Decode] = countUsed(cp.Tone2_Decode);
    return t;
}

bool File_Optimization_Restore(Codeplug& cp, const CountTable& t) {
    return restoreList(cp.ChannelData, t[counts::Channels]) &&
           restoreList(cp.SelfCodeData, t[counts::RadioIds]) &&
           restoreList(cp.zones, t[counts::Zones]) &&
           restoreList(cp.ScanList, t[counts::ScanLists]) &&
           restoreList(cp.CommunicationUnit, t[counts::CommunicationUnits]) &&
           restoreList(cp.Contacts, t[counts::Contacts]) &&
           restoreList(cp.RxContacts, t[counts::RxContacts]) &&
           restoreList(cp.OldList28_1, t[counts::OldList28First]) &&
           restoreList(cp.OldList28_2, t[counts::OldList28First + 1]) &&
           restoreList(cp.OldList28_3, t[counts::OldList28First + 2]) &&
           restoreList(cp.OldSMS_1, t[counts::OldSmsFirst]) &&
           restoreList(cp.OldSMS_2, t[counts::OldSmsFirst + 1]) &&
           restoreList(cp.OldSMS_3, t[counts::OldSmsFirst + 2]) &&
           restoreList(cp.SMSData, t[counts::Messages]) && restoreList(cp.Fmdata, t[counts::Fm]) &&
           restoreList(cp.OldList52, t[counts::OldList52], &cp.OldList8) &&
           restoreList(cp.GCall_List, t[counts::GroupLists]);
}

} // namespace hrx

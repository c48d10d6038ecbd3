#pragma once
// The count table of the counted record layouts (the older untagged layout and the
// sibling-layout export): only the records in use are stored, densely and in slot order,
// after a table of 100 counts; after a counted load each record goes back to the slot its
// `ID` names.
//
// Table entries: 0 channels, 1 radio IDs, 2 zones, 3 scan lists, 4 communication units,
// 5 digital contacts, 6 received contacts, 7-9 the three 28-byte legacy lists, 10-12 the
// three legacy message lists, 13 messages, 14 FM channels, 15 the 52-byte legacy list (with
// the paired 8-byte list), 16 receive group lists, 17 2Tone decode entries (counted only);
// 18-99 are 0.

#include <array>
#include <cstdint>

namespace hrx {

struct Codeplug;

inline constexpr int CountTableSize = 100;
using CountTable = std::array<int32_t, CountTableSize>;

namespace counts {
inline constexpr int Channels = 0;
inline constexpr int RadioIds = 1;
inline constexpr int Zones = 2;
inline constexpr int ScanLists = 3;
inline constexpr int CommunicationUnits = 4;
inline constexpr int Contacts = 5;
inline constexpr int RxContacts = 6;
inline constexpr int OldList28First = 7; // 7, 8, 9
inline constexpr int OldSmsFirst = 10;   // 10, 11, 12
inline constexpr int Messages = 13;
inline constexpr int Fm = 14;
inline constexpr int OldList52 = 15;
inline constexpr int GroupLists = 16;
inline constexpr int Tone2Decode = 17;
} // namespace counts

// The number of records in use (`Valid` > 0) of each counted list.
CountTable File_Optimization_Count(const Codeplug& cp);

// Puts densely loaded records back into their slots, list by list (entries 0-16): slots from
// the count on are marked not in use, each loaded record with an `ID` above 0 moves to slot
// `ID` - 1 (its old slot then not in use), and every slot's `ID` becomes its position + 1.
// False for a negative count, a count beyond its list, or an `ID` naming no slot; the
// codeplug is then partly restored and must be dropped.
bool File_Optimization_Restore(Codeplug& cp, const CountTable& counts);

} // namespace hrx

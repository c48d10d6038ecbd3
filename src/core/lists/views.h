#pragma once
// The main window's 27 list views, one descriptor each: the list a view shows, how many
// records it has and how they are tested for use, whether they can change places, the
// grid's shape and the texts the view is named by. Every answer that depends on the view
// alone is read from here.
//
// View numbers are the grids' numbers and are stored (the current view, the editors' rows),
// so the enum keeps them.

#include "core/records/codeplug.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace hrx {

enum class View : int {
    Channels = 0,    // channels and the two VFOs
    RadioIds,        // radio IDs
    Zones,           // zones
    ScanLists,       // scan lists
    Units,           // communication units (the analog address book)
    Contacts,        // digital contacts
    RoamZones,       // roaming zones
    ZoneSwitches,    // zone switches by position
    Arc4Keys,        // ARC4 keys
    AmChannels,      // AM channels and the AM VFO
    NxdnCodes,       // NXDN encryption codes
    NxdnStatus,      // NXDN status messages
    Messages,        // short messages
    FmChannels,      // FM channels and the FM VFO
    MdcContacts,     // MDC1200 contacts
    GroupLists,      // receive group lists
    Keys256,         // 256-bit keys
    RxContacts,      // received contacts (paged)
    RepeaterOffsets, // auto-repeater offsets
    RoamChannels,    // roaming channels
    EncryptionCodes, // encryption codes
    NxdnGroupLists,  // NXDN group lists
    NxdnContacts,    // NXDN contacts
    AmZones,         // AM zones
    NxdnRxContacts,  // NXDN received contacts (paged)
    BlackList,       // relay black list
    RxBlackList,     // relay receive black list
};

// Rows of one page of the paged views.
inline constexpr int ListPageRows = 20000;

struct ViewDescriptor {
    View view;
    int records;             // records of its list
    bool paged;              // shown one page of ListPageRows records at a time
    bool movable;            // its records can change places (move commands and keys)
    bool keepsId;            // a moved record leaves its number with its position
    const char16_t* newName; // first default name of a new record; null: no default name
    const char16_t* helpTag; // help-tip key of its grid
    int columns;             // grid columns: the number column, the data and the spare one
    int headerKey;           // "OTHER" key of its first column header
    // The record at `index` (inside the list) is in use.
    bool (*inUse)(const Codeplug& cp, int index);
};

// The descriptor of a view; null outside 0-26.
const ViewDescriptor* FindView(int view);
const ViewDescriptor& Describe(View view);

// The view of a number in 0-26 (callers check the range, FindView does).
constexpr View ViewOf(int view) {
    return View(view);
}
constexpr int ViewNumber(View view) {
    return int(view);
}
// A stored view number compares with a view: `view == View::Channels`.
constexpr bool operator==(int number, View view) {
    return number == int(view);
}

// The list of view 10: the codes inside the NXDN block.
inline constexpr auto NxdnCodeList = [](auto& cp) -> auto& {
    return cp.NXDN_EMG_Codes.Codes;
};

// The working list of each view, in view order. Views 22 and 24 share their record type, as
// do 5 and 17 and 25 and 26.
inline constexpr auto ViewLists = std::tuple{&Codeplug::ChannelData,
                                             &Codeplug::SelfCodeData,
                                             &Codeplug::zones,
                                             &Codeplug::ScanList,
                                             &Codeplug::CommunicationUnit,
                                             &Codeplug::Contacts,
                                             &Codeplug::RomaZoneList,
                                             &Codeplug::STR_ZONE_BARS,
                                             &Codeplug::ARC4s,
                                             &Codeplug::Amdata,
                                             NxdnCodeList,
                                             &Codeplug::nxdnStatus,
                                             &Codeplug::SMSData,
                                             &Codeplug::Fmdata,
                                             &Codeplug::Mdc_Contacts,
                                             &Codeplug::GCall_List,
                                             &Codeplug::EMG_Code32s,
                                             &Codeplug::RxContacts,
                                             &Codeplug::AutoRepFreqs,
                                             &Codeplug::Wander_Channel,
                                             &Codeplug::EMG_Codes,
                                             &Codeplug::NxdnGCall_List,
                                             &Codeplug::PrivateContacts,
                                             &Codeplug::AMZoneDatas,
                                             &Codeplug::PrivateRxContacts,
                                             &Codeplug::Relay_Black_contact,
                                             &Codeplug::Relay_Black_Rxcontact};
static_assert(std::tuple_size_v<decltype(ViewLists)> == ViewNumber(View::RxBlackList) + 1);

template <class Cp, class F, std::size_t... I>
decltype(auto) VisitViewListAt(Cp& cp, int view, F& f, std::index_sequence<I...>) {
    using Result = decltype(f(std::invoke(std::get<0>(ViewLists), cp)));
    using Visit = Result (*)(Cp&, F&);
    static constexpr Visit visits[] = {
        [](Cp& c, F& g) -> Result { return g(std::invoke(std::get<I>(ViewLists), c)); }...};
    return visits[view](cp, f);
}

// Calls f(list) with the view's working list and returns its result; a view outside 0-26
// visits the channels.
template <class Cp, class F> decltype(auto) VisitViewList(Cp& cp, View view, F&& f) {
    static_assert(std::is_same_v<std::remove_const_t<Cp>, Codeplug>);
    constexpr std::size_t Count = std::tuple_size_v<decltype(ViewLists)>;
    const int n = ViewNumber(view);
    return VisitViewListAt(cp, n >= 0 && n < int(Count) ? n : 0, f,
                           std::make_index_sequence<Count>{});
}

// The answers of a view number; a number outside 0-26 has no records, no columns, no help
// tag and nothing that moves.
int ViewRecordCount(int view);
bool IsPagedView(int view);
bool IsMoveView(int view);
int GridColumnCount(int view);
QString ViewHelpTag(int view);
// The record at `index` of the view's list is in use; false outside the list.
bool IsViewRecordInUse(const Codeplug& cp, int view, int index);

} // namespace hrx

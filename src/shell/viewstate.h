#pragma once
// The state the main window shares with the record editors: the row each view's editor works
// on, the last double-clicked column, and the edit copies through which some dialogs change a
// record or settings block. The shown view and the contact page live in Program()
// (CurrentView, CurrentListPage).

#include "core/records/codeplug.h"

#include <array>
#include <cstdint>

namespace hrx {

struct ViewState {
    // Per view: the 1-based grid row of the record its editor works on (on views 17 and 24
    // the row on the page), and the column of the last double-clicked cell.
    std::array<int32_t, ViewCount> CurrentViewRow{};
    std::array<int32_t, ViewCount> CurrentViewCol{};

    // Edit copies: filled when their dialog shows a record, written back on its save.
    ChannelData EditChannelData{};
    SMSData EditSMSData{};
    option EditOption{};
    ToneTip EditToneTip{};
    Optional_Ex EditOptionalEx{};
    Tone5Data EditTone5Data{};
};

// The program-wide instance.
ViewState& Views();

// The page of the received-contact views 17 and 24 (the same value as
// Program().CurrentListPage).
int& ContactPage();

// View 0 shown, page 0, every row and column entry 0; once at start-up.
void ResetViewState();

} // namespace hrx

#include "gridlayouts.h"

#include "core/lists/gridheaders.h"
#include "shell/viewtable.h"

namespace hrx {

namespace {

// Widths of columns 1 to the last, view by view.
const QList<int>& BaseWidths(int view) {
    // Local to the table: the files of a folder are compiled together, and a one-letter name
    // at file level shadows the locals of the others.
    constexpr int d = DefaultColumnWidth;
    static const QList<int> widths[27] = {
        {1200, 1200, 1200, 800, 800, 1200, 1200, 3600, 3600, 1500, 1200, d},
        {1200, 0, 4500, d},
        {0, 0, 3500, 1200, 2000, 2000, d},
        {1500, 1000, 0, 2000, 2000, 1200, 1200, 1500, 1200, d},
        {1200, 1500, d},
        {1200, 1800, 3600, 3500, 1200, 2000, 3500, 3500, 3500, d},
        {3500, 2000, d},
        {1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200},
        {2000, 3500, d},
        {2200, 2200, d},
        {3000, 3000, d},
        {1200, 1200, 3000, 1200, 3500},
        {0, 0, 0, 10500, d},
        {2200, 1000, 2200, d},
        {1200, 1500, 2500, 1500, 1500, 2500, d},
        {7680, 1200, 16500, d},
        {1200, 8000, d},
        {1200, 1800, 3600, 3500, 1200, 2000, 3500, 3500, 3500, d},
        {2200, d},
        {1200, 1200, 1200, 1200, 3500, d},
        {2000, 8000, d},
        {7680, 1200, 16500, d},
        {1200, 2500, 2500, 2000, 2000, 1500, 1500, 1500, 1500, 1500, d},
        {0, 0, 3500, 1200, 2000, d},
        {1200, 2500, 2500, 2000, 2000, 1500, 1500, 1500, 1500, 1500, d},
        {1200, 2500, 2500},
        {1200, 2500},
    };
    static const QList<int> none;
    return view >= 0 && view < 27 ? widths[view] : none;
}

// The digital-contact columns behind the switches 0 to 4.
constexpr int SwitchColumns[5] = {4, 6, 7, 8, 9};

} // namespace

GridLayout ViewGridLayout(int view, const std::array<uint8_t, 100>& extendedFlags) {
    GridLayout layout;
    layout.columns = GridColumnCount(view);
    layout.widths = BaseWidths(view);
    layout.helpTag = ViewHelpTag(view);
    if (view == View::Contacts)
        for (int s = 0; s < 5; ++s)
            if (extendedFlags[s] == 0) layout.widths[SwitchColumns[s] - 1] = 0;
    return layout;
}

int TwipsToPixels(int twips) {
    return twips / 15;
}

} // namespace hrx

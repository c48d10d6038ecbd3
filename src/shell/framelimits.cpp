/*
 * Works out the pixel limits of the main window's splitters from twips and window sizes.
 */
#include "framelimits.h"

#include <algorithm>

namespace hrx {

namespace {

constexpr int TreeDesignWidth = 2760 / TwipsPerPixel;
// Rounded up to whole pixels: (30 + 14) / 15 gives 2.
constexpr int TreeMinimumWidth = (30 + TwipsPerPixel - 1) / TwipsPerPixel;

} // namespace

bool IsScreen800x600(QSize screen) {
    return screen == QSize(800, 600);
}

int LimitTreeWidth(int width, int windowWidth) {
    // Keeps the upper bound from falling below the lower one in a tiny window, which std::clamp
    // does not allow.
    const int most = std::max(TreeMinimumWidth, windowWidth / 2);
    return std::clamp(width, TreeMinimumWidth, most);
}

int StartTreeWidth(int labelsWidth, int windowWidth) {
    return LimitTreeWidth(std::max(TreeDesignWidth, labelsWidth), windowWidth);
}

int LimitQuickHelpHeight(int height, int totalHeight) {
    return std::clamp(height, 0, std::max(0, totalHeight / 2));
}

} // namespace hrx

#pragma once
// What every link window does while it loads beyond its own captions: take the program's
// font and make its help node current. Both services belong to the shell, which installs
// one hook for them; without a hook the windows keep the platform's font and show no tips.

#include <QString>

#include <functional>

class QWidget;

namespace hrx {

// Called with the window and its form name ("FrmProgress", "FrmComSet", ...).
using LinkWindowHook = std::function<void(QWidget* window, const QString& formName)>;
// Installs the hook and returns the previous one.
LinkWindowHook SetLinkWindowHook(LinkWindowHook hook);
void ApplyLinkWindowHook(QWidget* window, const QString& formName);

} // namespace hrx

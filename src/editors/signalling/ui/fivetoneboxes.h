#pragma once
// What the 5Tone dialogs' text boxes share: the key filter of their kind, the whole text
// selected on entering, and the leave handler, which runs only when the user moves the
// focus (not when a message box or a list's pop-up takes it for a moment).

#include "editors/signalling/fivetonekeys.h"

#include <QObject>

#include <functional>

class QLineEdit;

namespace hrx {

class FiveToneBoxFilter : public QObject {
    Q_OBJECT
public:
    // `onEnter`, when given, takes the Enter key in place of the filter's focus move.
    FiveToneBoxFilter(QLineEdit* box, FiveToneBox kind, std::function<void()> onLeave = {},
                      std::function<void()> onEnter = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box_;
    FiveToneBox kind_;
    std::function<void()> onLeave_;
    std::function<void()> onEnter_;
};

// True for a focus loss that the user caused (Tab, a click, a focus change by the program),
// false when a pop-up or another window takes the focus for a moment.
bool IsUserFocusOut(const QEvent* event);

} // namespace hrx

#pragma once
// What the text boxes of the DTMF, 2Tone and alarm dialogs share: the key filter of their
// kind, the whole text selected on entering, and the handlers of entering, leaving (only when
// the user moves the focus) and Enter (in place of the move to the next control).

#include "editors/signalling/toneboxkeys.h"

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace hrx {

struct ToneBoxHandlers {
    std::function<void()> onFocus;
    std::function<void()> onLeave;
    std::function<void()> onEnter;
};

class ToneBoxFilter : public QObject {
    Q_OBJECT
public:
    ToneBoxFilter(QLineEdit* box, ToneBox kind, ToneBoxHandlers handlers = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box_;
    ToneBox kind_;
    ToneBoxHandlers handlers_;
};

// The other controls of these dialogs: the help tip of `tag` (when given) on receiving the
// focus, and Enter moving the focus on.
class ToneControlFilter : public QObject {
    Q_OBJECT
public:
    ToneControlFilter(QWidget* control, const QString& tag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace hrx

#pragma once
// The questions a running transfer asks (Retry/Cancel, relink): a message box that opens
// window-modally and answers when it closes, so that nothing blocks meanwhile.

#include <QMessageBox>

#include <functional>

namespace hrx {

// Opens `text` over `parent` with `buttons`; when the box closes, `answer` gets whether `yes`
// was the button pressed (closing it otherwise answers no).
void AskWindowModal(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton yes,
                    std::function<void(bool)> answer);

} // namespace hrx

/*
 * Asks a question in a window-modal box without blocking: the function returns at once, and
 * `answer` runs when the box finishes, with true when the button clicked is `yes`.
 */
#include "windowmodalquestion.h"

namespace hrx {

void AskWindowModal(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton yes,
                    std::function<void(bool)> answer) {
    auto* box = new QMessageBox(icon, QString(), text, buttons, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    QObject::connect(box, &QMessageBox::finished, box, [box, yes, answer = std::move(answer)](int) {
        answer(box->clickedButton() == box->button(yes));
    });
    box->open();
}

} // namespace hrx

#include "windowmodalquestion.h"

#include "shell/ui/messagebox.h"

namespace hrx {

void AskWindowModal(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton yes,
                    std::function<void(bool)> answer) {
    // The program's caption as its title, as every other box of the program.
    auto* box = NewMessageBox(icon, text, buttons, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    QObject::connect(box, &QMessageBox::finished, box, [box, yes, answer = std::move(answer)](int) {
        answer(box->clickedButton() == box->button(yes));
    });
    box->open();
}

} // namespace hrx

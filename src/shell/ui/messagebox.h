#pragma once
// The program's message boxes, made in this one place so that every box carries the same
// title: the program's caption, unless the box's form names a title of its own, and every box
// fits its screen's available area: a text taller than the area leaves room for scrolls in a
// frame of the box.

#include "core/services/questions.h"

#include <QMessageBox>
#include <QString>

class QWidget;

namespace hrx {

// The title of the program's message boxes.
QString MessageBoxTitle();

// A box not shown yet, for the callers that show it window-modal and take the answer from
// its finished() signal. An empty `title` is the program's.
QMessageBox* NewMessageBox(QMessageBox::Icon icon, const QString& text,
                           QMessageBox::StandardButtons buttons, QWidget* parent,
                           const QString& title = {});

// Shows a box modally over `parent` and returns the button chosen (closing the box gives
// its escape button). An empty `title` is the program's.
QMessageBox::StandardButton
ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
               const QString& title = {});

// The questions of a dialog in these boxes, modal over it: Yes, No and Cancel, OK and Cancel.
// A dialog that asks them chooses no files and starts no transfer: those answer as cancelled.
class BoxQuestions final : public Questions {
public:
    explicit BoxQuestions(QWidget* parent) : parent_(parent) {}

    Answer AskYesNoCancel(const QString& text) override;
    bool AskOkCancel(const QString& text, QuestionIcon icon) override;
    Answer AskChoice(const QString& text, const QString& first, const QString& second) override;
    QString ChooseOpenFile(const QString&, const QStringList&) override { return {}; }
    QString ChooseSaveFile(const QString&, const QStringList&) override { return {}; }
    bool ChooseTransfer() override { return false; }

private:
    QWidget* parent_;
};

// Makes the program's reports (Report) show in these boxes, over the active window.
void ShowReportsInMessageBoxes();

} // namespace hrx

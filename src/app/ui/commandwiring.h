#pragma once
// The file and radio commands on the main window: their questions as message boxes and file
// dialogs, the radio exchanges through the link's progress window, and the window's
// unsaved-changes question on close.

#include "core/services/questions.h"

class QWidget;

namespace hrx {

class MainWindow;

// The questions as the window asks them (message boxes with the program's title, the file
// dialogs, the transfer choice dialog), all modal over `parent`.
class WidgetQuestions : public Questions {
public:
    explicit WidgetQuestions(QWidget* parent) : parent_(parent) {}

    Answer AskYesNoCancel(const QString& text) override;
    bool AskOkCancel(const QString& text, QuestionIcon icon) override;
    Answer AskChoice(const QString& text, const QString& first, const QString& second) override;
    QString ChooseOpenFile(const QString& startName, const QStringList& filters) override;
    QString ChooseSaveFile(const QString& startName, const QStringList& filters) override;
    bool ChooseTransfer() override;

private:
    QWidget* parent_;
};

// Connects New, Initialize, Open, Save, Save As, the export, Read, Write and the
// radio-information read (menu item and tree node) to `window`, and its close question.
// The commands live as long as the window.
void ConnectFileAndRadioCommands(MainWindow& window);

} // namespace hrx

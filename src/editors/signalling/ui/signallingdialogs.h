#pragma once
// The analog signalling dialogs as the main window opens them, on the working codeplug.

#include <QString>

#include <functional>

class QWidget;

namespace hrx {

// Opens the 5Tone dialog modally.
void OpenFiveToneDialog(QWidget* parent);

// Registers the dialogs with the category tree, by form name, through the main window's
// registration (MainWindow::RegisterTreeDialog); once, when the program starts.
using TreeDialogRegistrar =
    std::function<void(const QString& name, std::function<void(QWidget*)> open)>;
void RegisterSignallingDialogs(const TreeDialogRegistrar& registerTreeDialog);

} // namespace hrx

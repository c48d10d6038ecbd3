#pragma once
// The NXDN and MDC1200 editors as the main window opens them, on the working codeplug.

#include <QString>

#include <functional>

class QWidget;

namespace hrx {

// Registers the record editors with their views (10, 11, 14, 21, 22 and 24) and the MDC1200
// and NXDN settings pages with the category tree, by form name, through the main window's
// registration (MainWindow::RegisterTreeDialog); once, when the program starts.
using DigitalTreeRegistrar =
    std::function<void(const QString& name, std::function<void(QWidget*)> open)>;
void RegisterDigitalEditors(const DigitalTreeRegistrar& registerTreeDialog);

// The hot-key page over the working codeplug, its contact buttons opening the contact-type
// chooser (the digital or the NXDN contact picker); the tree's "Frm_OneKey" node opens it.
void OpenHotKeyDialogWithContactTypes(QWidget* parent);

} // namespace hrx

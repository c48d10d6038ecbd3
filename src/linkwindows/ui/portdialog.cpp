/*
 * Lets the user pick a port from a list or type a device path, with a PortChoice holding the
 * actual state. List clicks and typing change the PortChoice first, and showPorts() then redraws
 * the widgets from it. A timer asks the PortChoice to list the ports again until the dialog
 * closes.
 */
#include "portdialog.h"

#include "dialogbuttons.h"

#include "link/linkstate.h"
#include "shell/helptips.h"
#include "shell/programinstance.h"
#include "shell/ui/formlanguage.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace hrx {

PortDialog::PortDialog(QWidget* parent)
    : QDialog(parent), choice_(Link()), list_(new QListWidget(this)), path_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("FrmComSet"));
    SetFormFont(this);
    SetFormHelpNode(objectName());
    setWindowTitle(choice_.title());

    list_->setObjectName(QStringLiteral("List1"));
    list_->setMinimumWidth(420);
    path_->setObjectName(QStringLiteral("TextPath"));
    path_->setPlaceholderText(QStringLiteral("/dev/..."));

    QDialogButtonBox* buttons = MakeOkCancelButtons(this, choice_.okText(), choice_.cancelText());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(choice_.prompt(), this));
    layout->addWidget(list_);
    layout->addWidget(path_);
    layout->addWidget(buttons);

    // showPorts() also changes the current row. Without the `showing_` check, refilling the list
    // would be taken for a user's choice and call showPorts() again.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (showing_) return;
        choice_.selectRow(row);
        showPorts(true);
    });
    // textEdited comes only from the user's typing, not from setText(), so showPorts() cannot
    // trigger this handler by filling the field.
    connect(path_, &QLineEdit::textEdited, this, [this](const QString& text) {
        choice_.setPath(text);
        showPorts(false);
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, &PortDialog::accept);

    showPorts(true);
    path_->setFocus();
    timer_.setInterval(3000);
    connect(&timer_, &QTimer::timeout, this, &PortDialog::refreshPorts);
    timer_.start();
}

void PortDialog::showPorts(bool updateField) {
    showing_ = true;
    const QStringList lines = choice_.lines();
    QStringList shown;
    for (int i = 0; i < list_->count(); ++i)
        shown << list_->item(i)->text();
    // The list is rebuilt only when its lines differ, so a mere change of selection leaves its
    // items and scroll position alone.
    if (shown != lines) {
        list_->clear();
        list_->addItems(lines);
    }
    // A negative row means that no listed port is selected.
    list_->setCurrentRow(choice_.selectedRow());
    if (choice_.selectedRow() < 0) list_->clearSelection();
    // The field follows the selection; a path being typed stays as the user types it.
    if (updateField) path_->setText(choice_.path());
    showing_ = false;
}

void PortDialog::refreshPorts() {
    if (choice_.refresh()) showPorts(true);
}

void PortDialog::accept() {
    if (choice_.accept() == PortChoice::Outcome::Missing) {
        // Said so; the dialog stays for another port.
        path_->setFocus();
        path_->selectAll();
        return;
    }
    QDialog::accept();
}

// OK and cancel both pass through here, so the timer stops either way.
void PortDialog::done(int result) {
    timer_.stop();
    QDialog::done(result);
}

QString FillComPortCombo(QComboBox* combo) {
    const QStringList names = ComboPortNames();
    // Only the counts are compared: a box with 2 items and 3 listed names is refilled and the
    // first name returned. An empty result means either no refill or no ports.
    if (names.size() == combo->count()) return {};
    combo->clear();
    combo->addItems(names);
    return names.isEmpty() ? QString() : names.front();
}

} // namespace hrx

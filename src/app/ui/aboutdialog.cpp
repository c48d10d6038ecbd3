/*
 * Fills the about window from the texts of an AboutBox and hands the user's actions back to it:
 * the log tick is passed on as it changes, and OK runs the box's own accept before the dialog
 * closes. The viewer behind the log button is one function for the whole process, registered
 * through SetLogViewer. The constructor looks once whether there is one, so registering it later
 * does not enable the button of a dialog already built.
 */
#include "aboutdialog.h"

#include "shell/ui/formlanguage.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// A function-local static is built on first use, so a viewer can be registered before any dialog
// exists.
AboutDialog::LogViewer& logViewer() {
    static AboutDialog::LogViewer viewer;
    return viewer;
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent, ProgramVersion version) : QDialog(parent), box_(version) {
    setObjectName(AboutBox::formName());
    setModal(true);
    SetFormFont(this);
    setWindowTitle(box_.windowTitle());

    auto* icon = new QLabel(this);
    icon->setObjectName(u"picIcon"_s);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    title_ = addLabel(this, u"lblTitle"_s, box_.title());
    version_ = addLabel(this, u"lblVersion"_s, box_.versionText());
    description_ = addLabel(this, u"lblDescription"_s, box_.description());
    disclaimer_ = addLabel(this, u"lblDisclaimer"_s, box_.disclaimer());
    log_ = new QCheckBox(box_.logCaption(), this);
    log_->setObjectName(u"Check1"_s);
    // Set before toggled is connected, so the starting state is not written back to the box.
    log_->setChecked(box_.logChecked());
    showLog_ = addButton(this, u"Command1"_s, box_.showLogCaption());
    showLog_->setEnabled(bool(logViewer()));
    ok_ = addButton(this, u"cmdOk"_s, box_.okCaption());
    ok_->setDefault(true);
    sysInfo_ = addButton(this, u"cmdSysInfo"_s, box_.sysInfoCaption());

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(title_, 0, 1);
    layout->addWidget(version_, 1, 1);
    layout->addWidget(description_, 2, 1);
    layout->addWidget(disclaimer_, 3, 0, 1, 2);
    auto* logRow = new QHBoxLayout;
    logRow->addWidget(log_);
    logRow->addWidget(showLog_);
    logRow->addStretch(1);
    layout->addLayout(logRow, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(sysInfo_);
    layout->addLayout(buttons, 5, 0, 1, 2);

    connect(log_, &QCheckBox::toggled, this, [this](bool on) { box_.setLogChecked(on); });
    connect(showLog_, &QPushButton::clicked, this, [this] {
        // Checked again at the click, because the viewer can have been replaced by an empty
        // function since the button was enabled, and calling an empty std::function throws.
        if (logViewer()) logViewer()(this);
    });
    connect(ok_, &QPushButton::clicked, this, &AboutDialog::accept);
    connect(sysInfo_, &QPushButton::clicked, this, [] { StartSysInfo(); });
}

void AboutDialog::SetLogViewer(LogViewer viewer) {
    logViewer() = std::move(viewer);
}

// Escape and the close button go to reject, so they pass the box's accept by.
void AboutDialog::accept() {
    box_.accept();
    QDialog::accept();
}

} // namespace hrx

/*
 * Runs one dialog for two broadcast bands, with a frequency box, a name box and a scan choice over
 * the controller editor_. The band is fixed at construction and selects the window's object name,
 * the help tips and what follows a save. Typed text goes to the controller without a redraw, while
 * a scan choice and a save bring showState(). Leaving the frequency box lets the controller settle
 * the text, and the box then shows the outcome.
 */
#include "broadcastdialog.h"

#include "editors/frame/ui/editorlayout.h"
#include "editors/frame/ui/keyfilter.h"

#include "shell/helptips.h"
#include "shell/ui/decimalbox.h"
#include "shell/ui/formlanguage.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace hrx {

// The base class constructs editor_ before the body runs, so am() and frequencyLength() can
// already be used in build(). load() comes before showState(), which copies what the controller
// holds.
BroadcastChannelDialog::BroadcastChannelDialog(Codeplug& cp, BroadcastBand band,
                                               const EditorContext& context, QWidget* parent)
    : RecordDialog(parent, band == BroadcastBand::Fm ? u"Frm_X_FM"_s : u"Frm_X_AM"_s, cp, band,
                   context) {
    build();
    SetFormFont(this);
    // The AM editor's boxes show help tips; the FM editor has none.
    if (am()) SetFormHelpNode(objectName());
    editor_.load();
    showState();
    if (am()) SetFormHelpNode(objectName());
}

void BroadcastChannelDialog::build() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    frequencyLabel_ = new QLabel(page);
    nameLabel_ = new QLabel(page);
    scanLabel_ = new QLabel(page);
    frequency_ = new QLineEdit(page);
    frequency_->setObjectName(u"Text1_0"_s);
    frequency_->setMaxLength(editor_.frequencyLength());
    MakeDecimalBox(frequency_);
    name_ = new QLineEdit(page);
    name_->setObjectName(u"Text1_1"_s);
    name_->setMaxLength(16);
    if (am()) {
        frequency_->setProperty(HelpTagProperty, u"Frequency"_s);
        name_->setProperty(HelpTagProperty, u"Name"_s);
    }
    scan_ = new QComboBox(page);
    scan_->setObjectName(u"Combo1_0"_s);
    for (QWidget* w : {static_cast<QWidget*>(frequency_), static_cast<QWidget*>(name_)})
        w->installEventFilter(this);
    grid->addWidget(frequencyLabel_, 0, 0, Qt::AlignRight);
    grid->addWidget(frequency_, 0, 1);
    grid->addWidget(nameLabel_, 1, 0, Qt::AlignRight);
    grid->addWidget(name_, 1, 1);
    grid->addWidget(scanLabel_, 2, 0, Qt::AlignRight);
    grid->addWidget(scan_, 2, 1);
    grid->setRowStretch(3, 1);

    connect(frequency_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_.editFrequency(text); });
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_.editName(text); });
    connect(scan_, &QComboBox::activated, this, [this](int row) {
        editor_.chooseScan(row);
        showState();
    });

    placePage(page);
    resize(360, 200);
}

void BroadcastChannelDialog::showState() {
    setWindowTitle(editor_.title());
    frequencyLabel_->setText(editor_.frequencyCaption());
    nameLabel_->setText(editor_.nameCaption());
    scanLabel_->setText(editor_.scanCaption());
    // Setting an equal text would still move the cursor to the end and drop the selection, so it
    // is skipped.
    if (frequency_->text() != editor_.frequency()) frequency_->setText(editor_.frequency());
    if (name_->text() != editor_.name()) name_->setText(editor_.name());
    {
        // Refilling changes the current index more than once; the blocker keeps those steps from
        // being signalled and ends with this scope.
        const QSignalBlocker block(scan_);
        scan_->clear();
        scan_->addItems(editor_.scanChoices());
        scan_->setCurrentIndex(editor_.scan());
        scan_->setEnabled(editor_.scanEnabled());
    }
    showNavigation();
    SetOKCancelCaptions(this);
}

void BroadcastChannelDialog::save(SaveAction action) {
    if (!SaveRecord(this, editor_.view(), editor_, action)) {
        // The save tested the frequency; the box shows the result.
        showState();
        return;
    }
    showState();
    if (am()) {
        // After Previous and Next the AM editor goes on in its frequency box.
        frequency_->setFocus(Qt::OtherFocusReason);
        // When the box already has the focus, setFocus() sends no FocusIn and the event filter
        // selects nothing, so the text is selected here too.
        frequency_->selectAll();
    }
}

bool BroadcastChannelDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        // The name box takes its keys unfiltered.
        if (box != frequency_) break;
        if (TakeBoxKey(static_cast<QKeyEvent*>(event), KeyFilter::Frequency,
                       [this] { focusNextChild(); }))
            return true;
        break;
    case QEvent::FocusIn:
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        if (am()) ShowControlHelpTip(box);
        break;
    case QEvent::FocusOut:
        // The text typed so far is already in the controller through textEdited. leaveFrequency()
        // may change it, so the box is filled again; setText() does not send textEdited, so
        // nothing is edited twice.
        if (box == frequency_) {
            editor_.leaveFrequency();
            frequency_->setText(editor_.frequency());
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx

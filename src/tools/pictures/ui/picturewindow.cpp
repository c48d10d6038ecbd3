/*
 * Shows one picture in a modal dialog and moves it between files, the form object and the radio.
 * The file buttons pass a chosen path to the form and redraw from its picture once the form
 * accepts it. The radio buttons ask a question first, then start a CodeplugExchange that reports
 * back through signals. While exchange_ points at that object, the buttons are disabled and
 * closing is refused. A successful read is taken from the shared CommData into the form before the
 * display is redrawn.
 */
#include "picturewindow.h"

#include "link/codeplugexchange.h"
#include "link/linkstate.h"
#include "linkwindows/ui/windowmodalquestion.h"

#include "codec/codecstate.h"
#include "shell/helptips.h"
#include "shell/programinstance.h"
#include "shell/ui/formlanguage.h"
#include "shell/ui/messagebox.h"
#include "shell/ui/savefiledialog.h"

#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

PictureWindow::PictureWindow(int picKind, QWidget* parent) : QDialog(parent), form_(picKind) {
    setObjectName(u"Frm_Pic"_s);
    setModal(true);
    setWindowTitle(form_.caption());
    SetFormHelpNode(objectName());
    auto* layout = new QVBoxLayout(this);
    display_ = new QLabel(this);
    display_->setObjectName(u"Picture1"_s);
    display_->setFixedSize(PicWidth, PicHeight);
    display_->setFrameShape(QFrame::Box);
    layout->addWidget(display_, 0, Qt::AlignHCenter);

    // The position in both arrays is the PictureButton value, so a change in the enum's order has
    // to be repeated in names and tags.
    static const char* names[] = {"Command_OpenPic", "Command_OpenBin", "Command_SaveBin",
                                  "Command_Read", "Command_Write"};
    static const char* tags[] = {"OpenPicture", "OpenBin", "SaveBin", "ReadPicture",
                                 "WritePicture"};
    auto* row = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        buttons_[i] = new QPushButton(form_.buttonText(PictureButton(i)), this);
        buttons_[i]->setObjectName(QString::fromLatin1(names[i]));
        // Qt makes push buttons in a dialog auto-default, and Enter could then press one unasked.
        buttons_[i]->setAutoDefault(false);
        buttons_[i]->setProperty(HelpTagProperty, QString::fromLatin1(tags[i]));
        buttons_[i]->installEventFilter(this);
        // Three buttons to a row: button 4 goes to row 1, column 1.
        row->addWidget(buttons_[i], i / 3, i % 3);
    }
    layout->addLayout(row);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(u"ProgressBar1"_s);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setVisible(false);
    layout->addWidget(progress_);

    connect(button(PictureButton::OpenPicture), &QPushButton::clicked, this,
            [this] { openPicture(); });
    connect(button(PictureButton::OpenBin), &QPushButton::clicked, this, [this] { openBin(); });
    connect(button(PictureButton::SaveBin), &QPushButton::clicked, this, [this] { saveBin(); });
    connect(button(PictureButton::Read), &QPushButton::clicked, this,
            [this] { askAndStart(ExchangeKind::PictureRead); });
    connect(button(PictureButton::Write), &QPushButton::clicked, this,
            [this] { askAndStart(ExchangeKind::PictureWrite); });
    if (form_.picture().loaded) ReShowBin_Pic();
}

bool PictureWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* control = qobject_cast<QWidget*>(watched)) ShowControlHelpTip(control);
    return QDialog::eventFilter(watched, event);
}

// Draws from the form's data, so the form has to be changed before this is called.
void PictureWindow::ReShowBin_Pic() {
    display_->setPixmap(QPixmap::fromImage(PixelsToPicture(form_.picture().data)));
}

// An empty path or a refusal by the form leaves the display and the remembered folder as they
// were.
void PictureWindow::openPicture() {
    const QString path = GetOpenFileName(this, FileKind::Picture, form_.pictureFilter());
    if (path.isEmpty() || !form_.OpenPicture(path)) return;
    RememberFileFolder(FileKind::Picture, path);
    ReShowBin_Pic();
}

void PictureWindow::openBin() {
    const QString path = GetOpenFileName(this, FileKind::Picture, form_.openBinFilter());
    if (path.isEmpty() || !form_.OpenBin(path)) return;
    RememberFileFolder(FileKind::Picture, path);
    ReShowBin_Pic();
}

void PictureWindow::saveBin() {
    const QString path = GetSaveFileName(this, FileKind::Picture, QString(), form_.saveBinFilter());
    if (!path.isEmpty() && form_.SaveBin(path)) RememberFileFolder(FileKind::Picture, path);
}

void PictureWindow::askAndStart(ExchangeKind kind) {
    if (exchange_) return;
    // Checked before the question, so the user is not asked about a write that may not happen.
    if (kind == ExchangeKind::PictureWrite && !form_.MayWrite()) return;
    progress_->setValue(0);
    const QString question =
        kind == ExchangeKind::PictureRead ? form_.readQuestion() : form_.writeQuestion();
    if (ShowMessageBox(this, QMessageBox::Question, question, QMessageBox::Ok | QMessageBox::Cancel,
                       QMessageBox::Ok) != QMessageBox::Ok)
        return;
    StartExchange(kind);
}

// Does not look for a running exchange itself; askAndStart does that for the buttons, and a direct
// caller has to see to it.
bool PictureWindow::StartExchange(ExchangeKind kind) {
    auto* exchange = new CodeplugExchange(Cur, Comm(), Link(), this);
    exchange->SetPicture(form_.picKind(), form_.picture().data);
    if (!exchange->Start(kind, Link().ComPort)) {
        // Nothing is connected yet and exchange_ is still unset, so a plain delete undoes the
        // attempt.
        delete exchange;
        return false;
    }
    // The QPointer clears itself when the exchange is destroyed, which is what lets the window
    // close or start again.
    exchange_ = exchange;
    progress_->setVisible(true);
    for (QPushButton* b : buttons_)
        b->setEnabled(false);
    connect(exchange, &CodeplugExchange::progressChanged, progress_, &QProgressBar::setValue);
    connect(exchange, &CodeplugExchange::retryRequired, this,
            [this, exchange](const QString& text) {
                // The answer comes in a callback, by which time the exchange may be gone; the
                // QPointer guards that call.
                AskWindowModal(this, QMessageBox::Warning, text,
                               QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry,
                               [target = QPointer<CodeplugExchange>(exchange)](bool retry) {
                                   if (target) target->ProvideRetry(retry);
                               });
            });
    connect(exchange, &CodeplugExchange::ending, this, [this] { progress_->setVisible(false); });
    connect(exchange, &CodeplugExchange::finished, this, [this, exchange, kind](bool ok) {
        // This runs inside the exchange's own signal, so the object must outlive the handler; it
        // is deleted back in the event loop.
        exchange->deleteLater();
        for (QPushButton* b : buttons_)
            b->setEnabled(true);
        if (ok && kind == ExchangeKind::PictureRead) {
            form_.TakeRead(Comm().CommData);
            ReShowBin_Pic();
        }
    });
    // The exchange starts 100 ms later, as from the progress window.
    QTimer::singleShot(100, exchange, &CodeplugExchange::SendLinkCmd);
    // True means started; the result arrives later through finished.
    return true;
}

// Escape and the title bar's close button both lead here in Qt.
void PictureWindow::reject() {
    // The window stays while the radio is being talked to.
    if (exchange_) return;
    QDialog::reject();
}

} // namespace hrx

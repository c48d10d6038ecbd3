#include "appdatadialog.h"

#include "shell/helptips.h"
#include "shell/ui/savefiledialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace hrx::appdata {

namespace {

class BarProgress : public ExportProgress {
public:
    explicit BarProgress(QProgressBar* bar) : bar_(bar) {}
    void setValue(int v) override {
        bar_->setValue(v);
        bar_->repaint();
    }
    void setMaximum(int m) override { bar_->setMaximum(m); }
    void processEvents(int times) override {
        for (int i = 0; i < times; ++i) QCoreApplication::processEvents();
    }

private:
    QProgressBar* bar_;
};

// A message box of the command, modal over `parent`.
QMessageBox::StandardButton Show(QWidget* parent, const Notice& n,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    static constexpr QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                                  QMessageBox::Warning};
    QMessageBox box(icons[int(n.icon)], n.title, n.text, buttons, parent);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

AppDataDialog::AppDataDialog(const Codeplug& cp, int bandCode, QWidget* parent,
                             ImportHooks hooks)
    : QDialog(parent), cp_(cp), bandCode_(bandCode), hooks_(std::move(hooks)) {
    setWindowTitle(form_.windowTitle());
    setFont(QFont(QStringLiteral("Tahoma"), font().pointSize()));

    auto* frame = new QGroupBox(form_.keyFrameCaption(), this);
    auto* boxes = new QVBoxLayout(frame);
    arc4_ = new QCheckBox(form_.arc4Caption(), frame);
    aes_ = new QCheckBox(form_.aesCaption(), frame);
    common_ = new QCheckBox(form_.commonCaption(), frame);
    nxdn_ = new QCheckBox(form_.nxdnCaption(), frame);
    for (QCheckBox* b : {arc4_, aes_, common_, nxdn_}) boxes->addWidget(b);
    auto* note = new QLabel(form_.clearTextNote(), frame);
    note->setWordWrap(true);
    boxes->addWidget(note);

    bar_ = new QProgressBar(this);
    bar_->setRange(0, 100);
    bar_->setValue(0);

    export_ = new QPushButton(form_.exportCaption(), this);
    import_ = new QPushButton(form_.importCaption(), this);
    import_->setEnabled(bool(hooks_.takeOver));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(export_);
    buttons->addWidget(import_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->addWidget(bar_);

    connect(export_, &QPushButton::clicked, this, &AppDataDialog::exportCommand);
    connect(import_, &QPushButton::clicked, this, &AppDataDialog::importCommand);
    setObjectName(QStringLiteral("frm_datajsonImportExport"));
    SetFormHelpNode(objectName());
}

void AppDataDialog::exportCommand() {
    const QString path = GetSaveFileName(this, QString(), form_.fileFilter());
    if (path.isEmpty()) return;
    exportTo(path);
}

void AppDataDialog::exportTo(const QString& listPath) {
    if (form_.running() || listPath.isEmpty()) return;
    if (QMessageBox::question(this, QString(), form_.question()) != QMessageBox::Yes) return;
    KeyBoxes& b = form_.boxes();
    b = {arc4_->isChecked(), aes_->isChecked(), common_->isChecked(), nxdn_->isChecked()};
    for (QCheckBox* box : {arc4_, aes_, common_, nxdn_}) box->setEnabled(false);
    export_->setEnabled(false);
    BarProgress progress(bar_);
    const AppDataForm::Result r = form_.runExport(cp_, bandCode_, listPath, progress);
    for (const Notice& n : r.notices) Show(this, n);
    accept();
}

void AppDataDialog::importCommand() {
    const QMessageBox::StandardButton save = QMessageBox::warning(
        this, QString(), form_.saveQuestion(),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (save == QMessageBox::Yes && hooks_.save) hooks_.save();
    const QString path = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                      form_.fileFilter());
    if (path.isEmpty()) return;
    importFrom(path);
}

void AppDataDialog::importFrom(const QString& listPath) {
    if (form_.running() || listPath.isEmpty() || !hooks_.takeOver) return;
    // The question shows no icon.
    if (Show(this, {form_.importQuestion(), {}, Notice::Icon::None},
             QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    setBusy(true);
    BarProgress progress(bar_);
    progress.processEvents(3);
    AppDataForm::Result r = form_.runImport(cp_, listPath, progress);
    setBusy(false);
    if (!r.ok) {
        for (const Notice& n : r.notices) Show(this, n);
        return;
    }
    QWidget* owner = parentWidget();
    accept();
    hooks_.takeOver(std::move(r.imported));
    for (const Notice& n : r.notices) Show(owner, n);
}

// While a command runs the window stays live for the bar, but starts nothing else.
void AppDataDialog::setBusy(bool busy) {
    for (QWidget* w : std::initializer_list<QWidget*>{arc4_, aes_, common_, nxdn_, export_})
        w->setEnabled(!busy);
    import_->setEnabled(!busy && hooks_.takeOver);
}

void AppDataDialog::reject() {
    // The window stays while an export or import runs; it closes itself at the end.
    if (!form_.running()) QDialog::reject();
}

} // namespace hrx::appdata

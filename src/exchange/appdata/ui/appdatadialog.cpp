/*
 * Lets the user export a codeplug to a set of app data files or import such a set, with a progress
 * bar for either. The two command slots only ask for a path; exportTo and importFrom then confirm,
 * run the work through form_ and show the notices it returns. An export ends by closing the window
 * whatever its result, while a failed import leaves it open. An imported codeplug is not stored
 * here but handed to the takeOver hook, and without that hook importing is disabled.
 * form_.running() guards against a second start and against closing midway.
 */
#include "appdatadialog.h"

#include "shell/helptips.h"
#include "shell/programinstance.h"
#include "shell/ui/messagebox.h"
#include "shell/ui/savefiledialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace hrx::appdata {

namespace {

// The import's bar shows the values and maxima it is given.
class BarProgress : public ExportProgress {
public:
    // The bar is borrowed, not owned, and must outlive this object; both commands create it on the
    // stack for one run.
    explicit BarProgress(QProgressBar* bar) : bar_(bar) {}
    void setValue(int v) override {
        bar_->setValue(v);
        // Paints at once, since the event loop does not turn by itself while the work runs.
        bar_->repaint();
    }
    void setMaximum(int m) override { bar_->setMaximum(m); }
    void processEvents(int times) override {
        for (int i = 0; i < times; ++i)
            QCoreApplication::processEvents();
    }

protected:
    QProgressBar* bar_;
};

// The export's bar counts the files written: the values of the file set's rows fall back to
// 0 for each contact file, and would hold the bar there for most of a long export.
class FileCountProgress : public BarProgress {
public:
    using BarProgress::BarProgress;
    // Left empty on purpose, as is setMaximum, so that only fileWritten moves the bar.
    void setValue(int) override {}
    void setMaximum(int) override {}
    void fileWritten(int written, int total) override {
        bar_->setMaximum(total);
        // The qualified call is needed because this class's own setValue does nothing. After 3 of
        // 12 files the bar stands at a quarter.
        BarProgress::setValue(written);
    }
};

// A message box of the command, modal over `parent`.
QMessageBox::StandardButton Show(QWidget* parent, const Notice& n,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    // Indexed by the number of Notice::Icon, so the order must match that enum; a further icon
    // there needs an entry here.
    static constexpr QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                                  QMessageBox::Warning};
    return ShowMessageBox(parent, icons[int(n.icon)], n.text, buttons, QMessageBox::NoButton,
                          n.title);
}

} // namespace

AppDataDialog::AppDataDialog(const Codeplug& cp, int bandCode, QWidget* parent, ImportHooks hooks)
    : QDialog(parent), cp_(cp), bandCode_(bandCode), hooks_(std::move(hooks)) {
    setWindowTitle(form_.windowTitle());
    setFont(QFont(QStringLiteral("Tahoma"), font().pointSize()));

    auto* frame = new QGroupBox(form_.keyFrameCaption(), this);
    auto* boxes = new QVBoxLayout(frame);
    arc4_ = new QCheckBox(form_.arc4Caption(), frame);
    aes_ = new QCheckBox(form_.aesCaption(), frame);
    common_ = new QCheckBox(form_.commonCaption(), frame);
    nxdn_ = new QCheckBox(form_.nxdnCaption(), frame);
    for (QCheckBox* b : {arc4_, aes_, common_, nxdn_})
        boxes->addWidget(b);
    auto* note = new QLabel(form_.clearTextNote(), frame);
    note->setWordWrap(true);
    boxes->addWidget(note);

    bar_ = new QProgressBar(this);
    bar_->setRange(0, 100);
    bar_->setValue(0);

    export_ = new QPushButton(form_.exportCaption(), this);
    import_ = new QPushButton(form_.importCaption(), this);
    // Without a takeOver hook there is nobody to receive the result, so the button stays disabled.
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
    // The name has to be set first, because the help node is looked up from objectName().
    setObjectName(QStringLiteral("frm_datajsonImportExport"));
    SetFormHelpNode(objectName());
}

void AppDataDialog::exportCommand() {
    // The suggested name drops only the last suffix: "car.v2.dat" gives "car.v2".
    const QString path = GetSaveFileName(
        this, FileKind::AppData,
        ListFileDialogStart(FileKind::AppData, QFileInfo(Program().CurrentFile).completeBaseName(),
                            Program()),
        form_.fileFilter());
    if (path.isEmpty()) return;
    exportTo(path);
}

// Nothing is changed until the path, the question and mayExport have all passed, so a refusal
// leaves the window as it was.
void AppDataDialog::exportTo(const QString& listPath) {
    if (form_.running() || listPath.isEmpty()) return;
    if (ShowMessageBox(this, QMessageBox::Question, form_.question(),
                       QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    BoxQuestions ask(this);
    if (!form_.mayExport(cp_, ask)) return;
    KeyBoxes& b = form_.boxes();
    // Filled by position, so the order must follow the members of KeyBoxes. This has to precede
    // runExport, which is not passed the boxes.
    b = {arc4_->isChecked(), aes_->isChecked(), common_->isChecked(), nxdn_->isChecked()};
    for (QCheckBox* box : {arc4_, aes_, common_, nxdn_})
        box->setEnabled(false);
    export_->setEnabled(false);
    FileCountProgress progress(bar_);
    const AppDataForm::Result r = form_.runExport(cp_, bandCode_, listPath, progress);
    if (r.ok) RememberFileFolder(FileKind::AppData, listPath);
    for (const Notice& n : r.notices)
        Show(this, n);
    // Closes after a failure too, which is why the controls disabled above are not enabled again.
    accept();
}

void AppDataDialog::importCommand() {
    const QMessageBox::StandardButton save =
        ShowMessageBox(this, QMessageBox::Warning, form_.saveQuestion(),
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (save == QMessageBox::Yes && hooks_.save) hooks_.save();
    const QString path = GetOpenFileName(this, FileKind::AppData, form_.fileFilter(),
                                         ListFileDialogStart(FileKind::AppData, {}, Program()));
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
    // Lets the disabled controls be drawn before the work starts.
    progress.processEvents(3);
    AppDataForm::Result r = form_.runImport(cp_, listPath, progress);
    // Comes before the result is checked, so that after a failure the user can try another file.
    setBusy(false);
    if (!r.ok) {
        for (const Notice& n : r.notices)
            Show(this, n);
        return;
    }
    RememberFileFolder(FileKind::AppData, listPath);
    // The notices come after accept() has hidden this window, so they are shown over its parent.
    QWidget* owner = parentWidget();
    accept();
    // A false return ends the command without showing the notices. Only r.imported is moved from;
    // r.notices remains usable.
    if (!hooks_.takeOver(std::move(r.imported))) return;
    for (const Notice& n : r.notices)
        Show(owner, n);
}

// While a command runs the window stays live for the bar, but starts nothing else.
void AppDataDialog::setBusy(bool busy) {
    for (QWidget* w : std::initializer_list<QWidget*>{arc4_, aes_, common_, nxdn_, export_})
        w->setEnabled(!busy);
    // The hook is tested again so that the end of a run does not enable a button the constructor
    // had disabled.
    import_->setEnabled(!busy && hooks_.takeOver);
}

// Escape and the window's close button both arrive here in a QDialog, so this one check covers
// them; accept() is not affected.
void AppDataDialog::reject() {
    // The window stays while an export or import runs; it closes itself at the end.
    if (!form_.running()) QDialog::reject();
}

} // namespace hrx::appdata

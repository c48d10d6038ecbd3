#include "importdialog.h"

#include "conflictdialog.h"
#include "listrowgrid.h"

#include "shell/helptips.h"
#include "shell/showprogress.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The shell's staged progress display.
class ShellProgress : public ImportProgress {
public:
    void reset() override { Reset_Show_Progress(); }
    void addStage(int steps) override { Add_Show_Progress_Stage(steps); }
    void start(const QString& text) override { Start_Show_Progress(text); }
    void step() override { Next_Show_Progress_Index(); }
    void nextStage() override { Next_Show_Progress_Stage(); }
    void end() override { EndShow_Progress(); }
};

} // namespace

ImportDialog::ImportDialog(Codeplug& cp, const CsvSettings& settings, std::function<void()> refill,
                           QWidget* parent)
    : QDialog(parent), cp_(cp), refill_(std::move(refill)), form_(settings) {
    setObjectName(u"Frm_Import"_s);
    setModal(true);
    SetFormHelpNode(objectName());
    setWindowTitle(form_.windowTitle());

    auto* layout = new QVBoxLayout(this);
    list_ = new QPushButton(form_.listCaption(), this);
    list_->setObjectName(u"Command_List"_s);
    layout->addWidget(list_);

    ListRowGrid grid = BuildListRowGrid(this, form_, u"CommandButton1_"_s,
                                        [this](ListKind kind) { chooseFile(kind); });
    frame_ = grid.frame;
    boxes_ = std::move(grid.boxes);
    layout->addWidget(grid.scroll);

    auto* buttons = new QDialogButtonBox(this);
    import_ = buttons->addButton(form_.importCaption(), QDialogButtonBox::ActionRole);
    import_->setObjectName(u"Command_Import"_s);
    close_ = buttons->addButton(form_.closeCaption(), QDialogButtonBox::RejectRole);
    close_->setObjectName(u"Command_Close"_s);
    connect(import_, &QPushButton::clicked, this, &ImportDialog::importFiles);
    connect(list_, &QPushButton::clicked, this, &ImportDialog::importListSet);
    connect(buttons, &QDialogButtonBox::rejected, this, &ImportDialog::reject);
    layout->addWidget(buttons);
}

QLineEdit* ImportDialog::pathBox(ListKind kind) const {
    return ListRowBox(boxes_, kind);
}

void ImportDialog::reject() {
    // Escape and the close box wait for the run to end.
    if (!form_.running()) QDialog::reject();
}

bool ImportDialog::askYesNo(const QString& text) {
    return QMessageBox::question(this, QString(), text) == QMessageBox::Yes;
}

void ImportDialog::tell(const QString& text) {
    QMessageBox::information(this, QString(), text);
}

void ImportDialog::chooseFile(ListKind kind) {
    const QString path = QFileDialog::getOpenFileName(this, QString(), pathBox(kind)->text(),
                                                      form_.fileFilters(kind).join(u";;"_s));
    if (!path.isEmpty()) pathBox(kind)->setText(path);
}

void ImportDialog::setControlsEnabled(bool on) {
    for (QWidget* w : {static_cast<QWidget*>(list_), static_cast<QWidget*>(import_),
                       static_cast<QWidget*>(close_), frame_})
        w->setEnabled(on);
}

void ImportDialog::importFiles() {
    ShellProgress progress;
    setControlsEnabled(false);
    const ImportOutcome outcome = form_.importFiles(cp_, *this, progress);
    setControlsEnabled(true);
    conclude(outcome);
}

void ImportDialog::importListSet() {
    const QString path =
        QFileDialog::getOpenFileName(this, QString(), QString(), form_.listFilter());
    if (path.isEmpty()) return;
    if (!askYesNo(form_.listQuestion())) return;
    ShellProgress progress;
    setControlsEnabled(false);
    const ImportOutcome outcome = form_.importListSet(cp_, path, *this, progress);
    setControlsEnabled(true);
    conclude(outcome);
}

void ImportDialog::conclude(const ImportOutcome& outcome) {
    if (outcome.applied) {
        QMessageBox::information(this, QString(), outcome.message);
    } else {
        // The dialog stays with its paths, so that a file can be mended and read again.
        QMessageBox::warning(this, QString(), outcome.message);
    }
    if (outcome.offerConflicts && askYesNo(form_.conflictQuestion())) {
        ConflictDialog report(outcome.conflictLines, this);
        report.exec();
    }
    if (!outcome.applied) return;
    if (refill_) refill_();
    accept();
}

} // namespace hrx

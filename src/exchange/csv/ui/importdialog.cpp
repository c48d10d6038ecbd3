/*
 * Reads the chosen CSV files, or one list set, into the codeplug. The dialog is itself the form's
 * ImportQuestions, so a run can ask and tell through it, while ShellProgress passes the progress
 * calls on to the shell. Both imports switch the controls off for the run, switch them on again
 * and end in conclude, which shows the result and, when the codeplug took the data, refills and
 * closes.
 */
#include "importdialog.h"

#include "conflictdialog.h"
#include "listdialogframe.h"
#include "listrowgrid.h"

#include "shell/programinstance.h"
#include "shell/showprogress.h"
#include "shell/ui/messagebox.h"
#include "shell/ui/savefiledialog.h"

#include <QFileDialog>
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
    // The calls go to free functions of the shell; the object holds no state, so a local one per
    // run is enough.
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
    const ListDialogTop top = StartListDialog(this, u"Frm_Import"_s, form_);
    QVBoxLayout* layout = top.layout;
    list_ = top.list;

    ListRowGrid grid = BuildListRowGrid(this, form_, u"CommandButton1_"_s,
                                        [this](ListKind kind) { chooseFile(kind); });
    // Kept so that a run can disable all rows at once through their common parent.
    frame_ = grid.frame;
    boxes_ = std::move(grid.boxes);
    layout->addWidget(grid.scroll);

    const ListDialogButtons buttons =
        AddListDialogButtons(this, layout, form_, form_.importCaption(), u"Command_Import"_s);
    import_ = buttons.action;
    close_ = buttons.close;
    connect(import_, &QPushButton::clicked, this, &ImportDialog::importFiles);
    connect(list_, &QPushButton::clicked, this, &ImportDialog::importListSet);
}

QLineEdit* ImportDialog::pathBox(ListKind kind) const {
    return ListRowBox(boxes_, kind);
}

// The Close button arrives here too, as the button box is tied to the virtual reject.
void ImportDialog::reject() {
    // Escape and the close box wait for the run to end.
    if (!form_.running()) QDialog::reject();
}

// Anything but Yes counts as a no.
bool ImportDialog::askYesNo(const QString& text) {
    return ShowMessageBox(this, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void ImportDialog::tell(const QString& text) {
    ShowMessageBox(this, QMessageBox::Information, text);
}

void ImportDialog::chooseFile(ListKind kind) {
    const QString path =
        GetOpenFileName(this, FileKind::Csv, form_.fileFilters(kind).join(u";;"_s),
                        ListFileDialogStart(FileKind::Csv, pathBox(kind)->text(), Program()));
    // A cancel keeps the path already in the box; setText passes a new one to the form through
    // textChanged.
    if (!path.isEmpty()) pathBox(kind)->setText(path);
}

void ImportDialog::setControlsEnabled(bool on) {
    // The casts give the list one element type, which could not be deduced from a mix of button
    // and widget pointers.
    for (QWidget* w : {static_cast<QWidget*>(list_), static_cast<QWidget*>(import_),
                       static_cast<QWidget*>(close_), frame_})
        w->setEnabled(on);
}

void ImportDialog::importFiles() {
    ShellProgress progress;
    // The progress display lets events through, so without this a second click could start another
    // import inside the running one.
    setControlsEnabled(false);
    const ImportOutcome outcome = form_.importFiles(cp_, *this, progress);
    setControlsEnabled(true);
    if (outcome.applied)
        for (const ListKind kind : form_.rows())
            RememberFileFolder(FileKind::Csv, form_.path(kind));
    conclude(outcome);
}

void ImportDialog::importListSet() {
    const QString path = GetOpenFileName(this, FileKind::Csv, form_.listFilter(),
                                         ListFileDialogStart(FileKind::Csv, {}, Program()));
    if (path.isEmpty()) return;
    if (!askYesNo(form_.listQuestion())) return;
    ShellProgress progress;
    setControlsEnabled(false);
    const ImportOutcome outcome = form_.importListSet(cp_, path, *this, progress);
    setControlsEnabled(true);
    if (outcome.applied) RememberFileFolder(FileKind::Csv, path);
    conclude(outcome);
}

void ImportDialog::conclude(const ImportOutcome& outcome) {
    // A run that failed, or passed a file over, warns; one that failed leaves the dialog with
    // its paths, so that a file can be mended and read again.
    ShowMessageBox(this, outcome.complete ? QMessageBox::Information : QMessageBox::Warning,
                   outcome.message);
    // The report is offered whether or not the files were applied, so this comes before the early
    // return.
    if (outcome.offerConflicts && askYesNo(form_.conflictQuestion())) {
        ConflictDialog report(outcome.conflictLines, this);
        report.exec();
    }
    if (!outcome.applied) return;
    // The refill may be an empty function, and calling one would throw.
    if (refill_) refill_();
    accept();
}

} // namespace hrx

/*
 * Lets the user pick a CSV file per list kind, or one list set file, and writes the codeplug out
 * to them. The path boxes feed the form as their text changes, so the export takes its paths from
 * the form and not from the widgets. Both exports first ask the form whether they may run, then
 * run it and show its message; success closes the dialog, failure leaves it open.
 */
#include "exportdialog.h"

#include "listdialogframe.h"
#include "listrowgrid.h"

#include "exchange/csv/listwriter.h"
#include "shell/programinstance.h"
#include "shell/ui/messagebox.h"
#include "shell/ui/savefiledialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

// Keeps a reference to the codeplug, which must outlive the dialog. The form is built before the
// body runs, as the rows and captions below are taken from it.
ExportDialog::ExportDialog(const Codeplug& cp, const CsvSettings& settings, QWidget* parent)
    : QDialog(parent), cp_(cp), form_(settings) {
    const ListDialogTop top = StartListDialog(this, u"Frm_Export"_s, form_);
    QVBoxLayout* layout = top.layout;
    list_ = top.list;
    auto* note = new QLabel(form_.secretsNote(), this);
    note->setObjectName(u"lblSecrets"_s);
    note->setWordWrap(true);
    layout->addWidget(note);

    ListRowGrid grid =
        BuildListRowGrid(this, form_, u"Command1_"_s, [this](ListKind kind) { chooseFile(kind); });
    boxes_ = std::move(grid.boxes);
    layout->addWidget(grid.scroll);

    export_ = AddListDialogButtons(this, layout, form_, form_.exportCaption(), u"Command_Export"_s)
                  .action;
    connect(export_, &QPushButton::clicked, this, &ExportDialog::exportFiles);
    connect(list_, &QPushButton::clicked, this, &ExportDialog::exportListSet);
}

QLineEdit* ExportDialog::pathBox(ListKind kind) const {
    return ListRowBox(boxes_, kind);
}

// Called by the row buttons, so the kind has a box and pathBox does not give null here.
void ExportDialog::chooseFile(ListKind kind) {
    // An empty box proposes the file name the list set gives the kind.
    const QString typed = pathBox(kind)->text();
    // The file dialog's own overwrite question is switched off, because the form's wording is
    // asked below and the user would have to answer twice.
    const QString path = GetSaveFileName(
        this, FileKind::Csv,
        ListFileDialogStart(
            FileKind::Csv,
            typed.isEmpty() ? SafeListFileName(ListKindCaption(kind), KindNumber(kind)) : typed,
            Program()),
        form_.fileFilter(kind), QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty()) return;
    if (QFileInfo::exists(path)) {
        const auto answer =
            ShowMessageBox(this, QMessageBox::Question, form_.overwriteQuestion(path),
                           QMessageBox::Yes | QMessageBox::No);
        // A No empties the box, and through its textChanged signal the form's path too, so a file
        // chosen earlier for this kind is dropped as well.
        pathBox(kind)->setText(answer == QMessageBox::Yes ? path : QString());
        return;
    }
    pathBox(kind)->setText(path);
}

void ExportDialog::exportFiles() {
    BoxQuestions ask(this);
    if (!form_.mayExport(cp_, ask)) return;
    const ExportOutcome outcome = form_.exportFiles(cp_);
    if (outcome.ok) {
        for (const ListKind kind : form_.rows())
            RememberFileFolder(FileKind::Csv, form_.path(kind));
        ShowMessageBox(this, QMessageBox::Information, outcome.message);
        accept();
    } else {
        // The dialog stays with its paths, so that a failed file can be chosen again.
        ShowMessageBox(this, QMessageBox::Warning, outcome.message);
    }
}

// A cancelled file dialog or a No ends the call before the form is asked to write.
void ExportDialog::exportListSet() {
    const QString path = GetSaveFileName(
        this, FileKind::Csv,
        ListFileDialogStart(FileKind::Csv, QFileInfo(Program().CurrentFile).completeBaseName(),
                            Program()),
        form_.listFilter());
    if (path.isEmpty()) return;
    if (ShowMessageBox(this, QMessageBox::Question, form_.listQuestion(),
                       QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    BoxQuestions ask(this);
    if (!form_.mayExportListSet(cp_, ask)) return;
    const ExportOutcome outcome = form_.exportListSet(cp_, path);
    if (outcome.ok) {
        RememberFileFolder(FileKind::Csv, path);
        ShowMessageBox(this, QMessageBox::Information, outcome.message);
        accept();
    } else {
        ShowMessageBox(this, QMessageBox::Warning, outcome.message);
    }
}

} // namespace hrx

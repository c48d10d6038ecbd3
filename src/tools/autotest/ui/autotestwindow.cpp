/*
 * Shows the block check boxes in a modal dialog and passes their ticks, with the chosen path, to
 * ExportAutoTest. The ticks start from the flags in the shared codec state. The session member is
 * built before the constructor's body and destroyed with the window, so the switched marking lasts
 * exactly as long as this object.
 */
#include "autotestwindow.h"

#include "shell/ui/formlanguage.h"
#include "shell/ui/savefiledialog.h"

#include "codec/codecstate.h"
#include "shell/programinstance.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

AutoTestWindow::AutoTestWindow(QWidget* parent) : QDialog(parent), session_(Comm()) {
    setObjectName(u"Frm_AutoTest"_s);
    setModal(true);
    SetFormFont(this);
    setWindowTitle(u"电调生产频设置"_s);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int k = 0; k < AutoTestBoxCount; ++k) {
        boxes_[k] = new QCheckBox(AutoTestBoxCaptions()[k], this);
        boxes_[k]->setObjectName(u"Check1_%1"_s.arg(k));
        boxes_[k]->setChecked(Comm().AutoTestFlags[size_t(k)] >= 1);
        // Three boxes to a row: box 7 lands in row 2, column 1, both counted from 0.
        grid->addWidget(boxes_[k], k / 3, k % 3);
    }
    layout->addLayout(grid);
    auto* row = new QHBoxLayout;
    auto* exportButton = new QPushButton(u"导出"_s, this);
    exportButton->setObjectName(u"Command1"_s);
    auto* cancel = new QPushButton(u"取消"_s, this);
    cancel->setObjectName(u"Command2"_s);
    row->addWidget(exportButton);
    row->addWidget(cancel);
    layout->addLayout(row);
    connect(exportButton, &QPushButton::clicked, this, [this] {
        const QString path =
            GetSaveFileName(this, FileKind::TestFrequency, QString(), u"电调生产频 (*.EPM)"_s);
        // On false the window stays open with its ticks, and no folder is remembered.
        if (!ExportTo(path)) return;
        RememberFileFolder(FileKind::TestFrequency, path);
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &AutoTestWindow::reject);
}

// Opens no file dialog itself, so it can run with a path from elsewhere; box k becomes flag k, 1
// or 0.
bool AutoTestWindow::ExportTo(const QString& path) {
    std::array<int16_t, AutoTestBoxCount> flags{};
    for (int k = 0; k < AutoTestBoxCount; ++k)
        flags[size_t(k)] = boxes_[k]->isChecked() ? 1 : 0;
    return ExportAutoTest(Cur, Comm(), flags, path);
}

} // namespace hrx

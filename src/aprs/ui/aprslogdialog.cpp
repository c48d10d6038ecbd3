/*
 * Shows the window state's three grids in tabs and turns the read, export, save and load clicks
 * into calls on that state. The constructor builds the widgets, hooks the state's change callback
 * to refresh() and then opens the state. refresh() copies the grids into the models and sets which
 * buttons can be used. Both done() and the destructor close the state.
 */
#include "aprslogdialog.h"

#include "shell/textcoding.h"

#include "aprsgridmodel.h"
#include "core/services/language.h"
#include "shell/gridlayouts.h"
#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"
#include "shell/ui/savefiledialog.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {} // namespace

AprsLogDialog::AprsLogDialog(AprsLogReader* reader, QWidget* parent)
    : QDialog(parent), state_(reader, ShellTextCoding()) {
    setObjectName(u"frm_x_aprs"_s);
    setModal(true);
    SetFormHelpNode(objectName());
    setWindowTitle(OtherText(310000));

    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(u"SSTTab0"_s);
    // The order of the keys must match the grid order in refresh(): message, packet, weather.
    const int tabKeys[] = {310001, 31026, 310002};
    for (size_t t = 0; t < 3; ++t) {
        models_[t] = new AprsGridModel(this);
        auto* view = new QTableView(tabs_);
        view->setObjectName(u"MSHFlexGrid1_%1"_s.arg(t));
        view->setModel(models_[t]);
        view->verticalHeader()->hide();
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        views_[t] = view;
        tabs_->addTab(view, OtherText(tabKeys[t]));
    }
    layout->addWidget(tabs_);

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1StringView(name));
        buttons->addWidget(b);
        return b;
    };
    read_ = button("cmdCommand1", OtherText(310003));
    export_ = button("cmdCommand2", u"Export"_s);
    save_ = button("cmdSave", OtherText(310004));
    load_ = button("cmdLoad", OtherText(310005));
    buttons->addStretch();
    quit_ = button("cmdQuit", OtherText(310006));
    layout->addLayout(buttons);

    connect(read_, &QPushButton::clicked, this, [this] { state_.startDownload(); });
    connect(export_, &QPushButton::clicked, this, &AprsLogDialog::exportCsv);
    connect(save_, &QPushButton::clicked, this, &AprsLogDialog::save);
    connect(load_, &QPushButton::clicked, this, &AprsLogDialog::load);
    connect(quit_, &QPushButton::clicked, this, &QDialog::reject);

    SetFormFont(this);
    // The callback is set once the widgets exist, since refresh() uses the models, views and
    // buttons, and before open(), so that a change reported there reaches the window.
    state_.changed = [this] { refresh(); };
    state_.open();
    resize(1000, 600);
}

AprsLogDialog::~AprsLogDialog() {
    // The callback is cleared first, so that closing the state cannot call refresh() on a window
    // that is being destroyed.
    state_.changed = nullptr;
    state_.close();
}

void AprsLogDialog::done(int result) {
    state_.close();
    QDialog::done(result);
}

void AprsLogDialog::refresh() {
    const AprsLogGrids& g = state_.grids();
    const AprsGridTexts* grids[] = {&g.message, &g.packet, &g.weather};
    for (size_t t = 0; t < 3; ++t) {
        // The model is reset before the widths are set, because a header ignores a width for a
        // column it does not have yet.
        models_[t]->setGrid(*grids[t]);
        for (int c = 0; c < grids[t]->columns; ++c)
            views_[t]->setColumnWidth(c, TwipsToPixels(grids[t]->columnWidths[size_t(c)]));
    }
    const bool idle = !state_.busy();
    read_->setEnabled(state_.canDownload());
    // Quit stays on: closing the window ends a running read.
    for (QPushButton* b : {export_, save_, load_})
        b->setEnabled(idle);
}

void AprsLogDialog::save() {
    const QString path =
        GetSaveFileName(this, FileKind::AprsLog, QString(), ProgramText(2502) + u" (*.dat)"_s);
    if (state_.save(path)) RememberFileFolder(FileKind::AprsLog, path);
}

void AprsLogDialog::load() {
    const QString path =
        GetOpenFileName(this, FileKind::AprsLog, ProgramText(2502) + u" (*.dat)"_s);
    if (state_.load(path)) RememberFileFolder(FileKind::AprsLog, path);
}

void AprsLogDialog::exportCsv() {
    const QString path = GetSaveFileName(this, FileKind::AprsLog, exportName_, u" (*.CSV)"_s);
    if (path.isEmpty()) return;
    // The name is kept before the export runs, so a failed export still offers it next time; a
    // cancelled dialog leaves the old name.
    exportName_ = path;
    if (state_.exportCsv(path)) RememberFileFolder(FileKind::AprsLog, path);
}

} // namespace hrx

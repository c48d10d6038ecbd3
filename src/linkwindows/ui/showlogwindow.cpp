/*
 * Shows a communication log one page at a time: the combo box picks a page and showPage() replaces
 * the list with that page's lines. Both come from the ShowLog member built from the log given.
 */
#include "showlogwindow.h"

#include "core/services/language.h"

#include <QComboBox>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

ShowLogWindow::ShowLogWindow(const CommLog& log, QWidget* parent) : QDialog(parent), log_(log) {
    setObjectName(u"Frm_ShowLog"_s);
    setWindowTitle(ProgramText(2020));
    pages_ = new QComboBox(this);
    pages_->setObjectName(u"Combo1"_s);
    lines_ = new QListWidget(this);
    lines_->setObjectName(u"List1"_s);
    // Lets the view measure one item and reuse its size, which keeps long pages quick to lay out.
    lines_->setUniformItemSizes(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(lines_, 1);
    resize(640, 480);

    pages_->addItems(log_.pageTexts());
    connect(pages_, &QComboBox::currentIndexChanged, this, &ShowLogWindow::showPage);
    // The first page was selected before the signal was connected, so it has to be shown
    // explicitly.
    showPage(pages_->currentIndex());
}

void ShowLogWindow::showPage(int page) {
    lines_->clear();
    lines_->addItems(log_.pageLines(page));
}

void OpenShowLogWindow(QWidget* parent) {
    auto* window = new ShowLogWindow(Log(), parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::WindowModal);
    window->show();
}

} // namespace hrx

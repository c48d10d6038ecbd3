/*
 * Shows three read-only text boxes with a close button, filled once from a ModelInfoView when the
 * window is built. The texts are copied into the widgets, so the view need not outlive the
 * constructor.
 */
#include "modelinfowindow.h"

#include "dialogbuttons.h"

#include "link/modelinfo.h"
#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

ModelInfoWindow::ModelInfoWindow(const ModelInfoView& v, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_Normal"));
    SetFormFont(this);
    SetFormHelpNode(objectName());
    setWindowTitle(v.windowTitle);

    auto* form = new QFormLayout;
    for (int i = 0; i < 3; ++i) {
        // Band texts come with CR LF between their lines.
        boxes_[i] = new QPlainTextEdit(QString(v.values[i]).replace(u"\r\n"_s, u"\n"_s), this);
        boxes_[i]->setObjectName(QStringLiteral("TextBox1_%1").arg(i));
        boxes_[i]->setReadOnly(true);
        // The band text may run over several lines; model and version take one.
        const int lines = i == 1 ? 3 : 1;
        // Height is line spacing times lines plus 12 pixels for frame and margins: with a spacing
        // of 16, the band box gets 60 and the others 28.
        boxes_[i]->setFixedHeight(boxes_[i]->fontMetrics().lineSpacing() * lines + 12);
        // Without wrapping, a long line scrolls sideways instead of taking up more of the fixed
        // height.
        boxes_[i]->setLineWrapMode(QPlainTextEdit::NoWrap);
        form->addRow(v.labels[i], boxes_[i]);
    }

    QDialogButtonBox* buttons = MakeCloseButton(this, v.closeText);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QString ModelInfoWindow::boxText(int i) const {
    // at() throws std::out_of_range for an index outside 0 to 2.
    return boxes_.at(i)->toPlainText();
}

void OpenModelInfoWindow(const ModelInfoView& view, QWidget* parent) {
    auto* window = new ModelInfoWindow(view, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::WindowModal);
    window->open();
}

} // namespace hrx

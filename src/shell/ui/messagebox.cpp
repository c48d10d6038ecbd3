/*
 * Builds the message boxes and turns the button clicked into the program's answers. A box gets its
 * text and buttons first and is then fitted to the screen, because the fitting measures both. Most
 * questions and the reports go through ShowMessageBox, which blocks until the box closes;
 * AskChoice builds its own box for its free captions.
 */
#include "messagebox.h"

#include "core/records/tables.h"
#include "core/services/reporter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

namespace hrx {

namespace {

// A text taller than the screen has room for (the report of a list set that names every
// kind) goes into a scrolling frame in the place of the box's text, as high as the screen's
// available area leaves beside the title bar and the buttons: the box and its buttons stay on
// the screen, and the whole text can still be read.
void fitTextToScreen(QMessageBox& box) {
    // Qt's internal name for the text label of a QMessageBox. Should the label or the grid layout
    // not be found, the box stays as Qt made it.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const QScreen* screen = box.parentWidget() ? box.parentWidget()->screen() : box.screen();
    if (!label || !grid || !screen) return;
    const QRect area = screen->availableGeometry();
    // Three fifths of the screen, at most 900: an area 1280 wide gives 768, one 1920 wide gives
    // 900 instead of 1152.
    const int width = std::min(area.width() * 3 / 5, 900);
    // The height of 0 sets no limit: boundingRect returns the full height of the text wrapped at
    // this width.
    const QRect needed =
        label->fontMetrics().boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, label->text());
    const QStyle* style = box.style();
    const auto* buttons = box.findChild<QDialogButtonBox*>();
    const QMargins margins = grid->contentsMargins();
    // What is left for the text. With an area 1040 high, a title bar of 30, a frame of 1, buttons
    // of 40, margins of 11 and 11 and a spacing of 6 it is 1040 - 30 - 2 - 40 - 22 - 18 = 928.
    const int room = area.height() - style->pixelMetric(QStyle::PM_TitleBarHeight) -
                     2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth) -
                     (buttons ? buttons->sizeHint().height() : 0) - margins.top() -
                     margins.bottom() - 3 * std::max(grid->verticalSpacing(), 6);
    if (needed.height() <= room) return;
    auto* text = new QLabel(label->text());
    text->setTextFormat(label->textFormat());
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* frame = new QScrollArea(&box);
    frame->setObjectName(QStringLiteral("messageTextFrame"));
    frame->setWidget(text);
    frame->setWidgetResizable(true);
    frame->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int bar = style->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The scroll bar's width is added so that the bar takes nothing from the width the text was
    // measured at.
    frame->setFixedSize(width + bar + 2 * frame->frameWidth(), room);
    // replaceWidget hands back the old label's layout item, which is ours to delete. The label
    // itself remains a child of the box and must be hidden, or it would still be drawn.
    delete grid->replaceWidget(label, frame);
    label->hide();
}

} // namespace

QString MessageBoxTitle() {
    return ProgramName.toString();
}

// The caller owns the box: a parent deletes it at the latest with itself, but without a parent
// nothing else does.
QMessageBox* NewMessageBox(QMessageBox::Icon icon, const QString& text,
                           QMessageBox::StandardButtons buttons, QWidget* parent,
                           const QString& title) {
    auto* box =
        new QMessageBox(icon, title.isEmpty() ? MessageBoxTitle() : title, text, buttons, parent);
    fitTextToScreen(*box);
    return box;
}

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                           const QString& text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton,
                                           const QString& title) {
    QMessageBox box(icon, title.isEmpty() ? MessageBoxTitle() : title, text, buttons, parent);
    fitTextToScreen(box);
    if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

Answer BoxQuestions::AskYesNoCancel(const QString& text) {
    const auto answer =
        ShowMessageBox(parent_, QMessageBox::Warning, text,
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) return Answer::Yes;
    if (answer == QMessageBox::No) return Answer::No;
    // Escape and closing the box count as the Cancel button, so they end here.
    return Answer::Cancel;
}

bool BoxQuestions::AskOkCancel(const QString& text, QuestionIcon icon) {
    return ShowMessageBox(
               parent_,
               icon == QuestionIcon::Question ? QMessageBox::Question : QMessageBox::Warning, text,
               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

Answer BoxQuestions::AskChoice(const QString& text, const QString& first, const QString& second) {
    QMessageBox box(QMessageBox::Warning, MessageBoxTitle(), text, QMessageBox::NoButton, parent_);
    // The buttons are kept to compare with clickedButton(), since exec() gives no StandardButton
    // for buttons with captions of their own.
    QAbstractButton* yes = box.addButton(first, QMessageBox::AcceptRole);
    QAbstractButton* no = box.addButton(second, QMessageBox::ActionRole);
    box.setEscapeButton(box.addButton(QMessageBox::Cancel));
    // Cancel is both the default and the escape button, so neither Enter on the untouched box nor
    // Escape picks one of the choices.
    box.setDefaultButton(QMessageBox::Cancel);
    fitTextToScreen(box);
    box.exec();
    return box.clickedButton() == yes  ? Answer::Yes
           : box.clickedButton() == no ? Answer::No
                                       : Answer::Cancel;
}

void ShowReportsInMessageBoxes() {
    SetReportSink([](const QString& text, ReportIcon icon) {
        // Looked up anew for each report; it is null when no window of the program is active, and
        // the box then has no parent.
        ShowMessageBox(
            QApplication::activeWindow(),
            icon == ReportIcon::Warning ? QMessageBox::Warning : QMessageBox::Information, text);
    });
}

} // namespace hrx

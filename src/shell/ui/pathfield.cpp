/*
 * Paints a line edit in one of two ways: QLineEdit draws it while it has the focus or its text
 * fits, otherwise the panel and a shortened text are drawn here. Only the drawing differs, so
 * text() gives the whole path in both cases.
 */
#include "pathfield.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace hrx {

namespace {

// Readable lengths, in average characters: what the box asks for and the least it takes.
constexpr int WantedCharacters = 48;
constexpr int LeastCharacters = 24;

} // namespace

PathField::PathField(QWidget* parent) : QLineEdit(parent) {
    // textChanged comes for setText as well as for typing, so the tool tip follows both.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        setToolTip(text);
        update();
    });
}

QString PathField::shownText() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // The few pixels QLineEdit keeps on either side of its text.
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width() - 4);
}

QSize PathField::sizeHint() const {
    QSize size = QLineEdit::sizeHint();
    // With an average character 7 pixels wide the box asks for at least 48 * 7 = 336.
    size.setWidth(std::max(size.width(), fontMetrics().averageCharWidth() * WantedCharacters));
    return size;
}

QSize PathField::minimumSizeHint() const {
    QSize size = QLineEdit::minimumSizeHint();
    size.setWidth(std::max(size.width(), fontMetrics().averageCharWidth() * LeastCharacters));
    return size;
}

void PathField::paintEvent(QPaintEvent* event) {
    const QString shown = shownText();
    // Editing needs the real text, or the cursor and selection would not match what is drawn.
    if (hasFocus() || shown == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // The 2 pixels on either side are the 4 that shownText takes off the width; change both
    // together, or the text may be cut.
    painter.drawText(room.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, shown);
}

} // namespace hrx

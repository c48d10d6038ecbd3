/*
 * Refills combos and name boxes from editor state, and handles focus entering a control. The
 * functions keep no state of their own: a dialog passes in the widget together with the values to
 * show or a callback that fetches them. Where a function changes a widget itself, it blocks that
 * widget's signals, so that a refresh is not taken for user input.
 */
#include "listeditorwidgets.h"

#include "shell/ui/formlanguage.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace hrx {

void ShowComboItems(QComboBox* combo, const QStringList& items, int index) {
    const QSignalBlocker block(combo);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    // The items are rebuilt only when a text differs, but the index is set either way; an index of
    // -1 leaves nothing chosen.
    if (shown != items) {
        combo->clear();
        combo->addItems(items);
    }
    combo->setCurrentIndex(index);
}

void ShowComboItems(QComboBox* combo, const QList<ComboItem>& items, int index) {
    QStringList texts;
    for (const ComboItem& item : items)
        texts << item.text;
    ShowComboItems(combo, texts, index);
}

void ShowChannelChoices(QComboBox* combo, const QList<ComboItem>& items, int index) {
    const QSignalBlocker block(combo);
    // Rebuilt on each call, since comparing texts alone would miss an item whose text is the same
    // but whose value has changed.
    combo->clear();
    for (const ComboItem& item : items)
        combo->addItem(item.text, item.value);
    combo->setCurrentIndex(index);
}

void EnterZoneControl(QObject* watched, const QEvent* event, QLineEdit* name,
                      const std::function<QString()>& enterName) {
    if (event->type() != QEvent::FocusIn) return;
    if (watched == name) {
        // The callback runs before the blocker exists, so signals the box raises during it still
        // go out.
        const QString text = enterName();
        const QSignalBlocker block(name);
        name->setText(text);
        name->selectAll();
    }
    if (auto* w = qobject_cast<QWidget*>(watched)) ShowControlHelpTip(w);
}

void EnterListControl(QObject* watched, const QEvent* event, QLineEdit* name,
                      const std::function<void()>& enterName) {
    if (event->type() != QEvent::FocusIn) return;
    if (watched == name) {
        enterName();
        QMetaObject::invokeMethod(name, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    if (auto* w = qobject_cast<QWidget*>(watched)) ShowControlHelpTip(w);
}

QLineEdit* MakeNameBox(QWidget* page, const QString& objectName, const QString& tip,
                       QObject* filter) {
    auto* box = new QLineEdit(page);
    box->setObjectName(objectName);
    box->setMaxLength(16);
    box->setProperty(HelpTagProperty, tip);
    box->installEventFilter(filter);
    return box;
}

void ReplaceBoxText(QLineEdit* box, const QString& text) {
    if (box->text() == text) return;
    const QSignalBlocker block(box);
    box->setText(text);
}

QWidget* LabelledRow(QLabel* label, QWidget* control, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Equal stretch factors share the row between label and control, which keeps the controls of
    // stacked rows in line.
    layout->addWidget(label, 1);
    layout->addWidget(control, 1);
    return row;
}

} // namespace hrx

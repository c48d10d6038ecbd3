/*
 * Walks a window and the objects under it, reads number keys from their dynamic properties and
 * sets the matching texts of section "OTHER". The keys must be on the objects before
 * LoadFormLanguage runs; one tagged later shows its text only at the next load.
 */
#include "formlanguage.h"

#include "core/records/programstate.h"
#include "core/services/language.h"
#include "shell/helptips.h"
#include "shell/programinstance.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace hrx {

namespace {

// 0 stands for "no key": a missing property gives an invalid QVariant, whose toInt fails, and zero
// or negative numbers count as none too.
int keyOf(const QObject* object, const char* property) {
    bool ok = false;
    const int key = object->property(property).toInt(&ok);
    return ok && key > 0 ? key : 0;
}

// A QMenu is itself a window to Qt, so its test must stay ahead of the isWindow() branch, or its
// window title would change instead of its menu title. Other kinds of widget inside a window keep
// what they show.
void setCaption(QObject* object, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(object))
        action->setText(text);
    else if (auto* menu = qobject_cast<QMenu*>(object))
        menu->setTitle(text);
    else if (auto* label = qobject_cast<QLabel*>(object))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(object))
        button->setText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(object))
        box->setTitle(text);
    else if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->isWindow())
        widget->setWindowTitle(text);
}

void translate(QObject* object) {
    if (const int key = keyOf(object, LangKeyProperty))
        setCaption(object, GetLanguageText("OTHER", key));
    if (const int key = keyOf(object, ToolTipKeyProperty)) {
        const QString tip = GetLanguageText("OTHER", key);
        if (auto* action = qobject_cast<QAction*>(object))
            action->setToolTip(tip);
        else if (auto* widget = qobject_cast<QWidget*>(object))
            widget->setToolTip(tip);
    }
}

// A window without a button of that name is left as it is, so a form may have just one of the two.
void setButtonCaption(QWidget* window, const char* name, const QString& text) {
    if (auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name)))
        button->setText(text);
}

} // namespace

void TagLangKey(QObject* object, int key) {
    object->setProperty(LangKeyProperty, key);
}

void LoadFormLanguage(QWidget* window) {
    if (!window) return;
    translate(window);
    SetFormFont(window);
    // findChildren goes down the whole tree, so nested widgets and child dialogs are reached too.
    // An action met here and again below just gets the same text twice.
    for (QObject* child : window->findChildren<QObject*>())
        translate(child);
    // Actions of the window's menus are not its children when they belong to a menu bar.
    for (QAction* action : window->actions())
        translate(action);
}

void SetFormFont(QWidget* window) {
    const QString& name = Program().SoftFont;
    if (!window || name.isEmpty()) return;
    QFont font = window->font();
    font.setFamily(name);
    window->setFont(font);
}

void SetOKCancelCaptions(QWidget* window) {
    setButtonCaption(window, "CommandOK", GetLanguageText("OTHER", 90000));
    setButtonCaption(window, "CommandCancel", GetLanguageText("OTHER", 90001));
}

void ShowControlHelpTip(QWidget* widget) {
    QStringList tags;
    // The tags run from the widget outwards, with an empty string for a container that has none.
    // The window's own tag is left out, and a null widget gives an empty list.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->isWindow()) break;
        tags << w->property(HelpTagProperty).toString();
    }
    ShowControlHelpTip(tags);
}

} // namespace hrx

/*
 * Builds the record dialogs of the digital editors and keeps their controls in step with an editor
 * object that holds the data. A constructor makes the controls, connects them, loads the record
 * and calls showState; the group list dialog leaves this to its base class. Typed text goes to the
 * editor first and the box then shows the editor's answer. The event filters hold keys back,
 * settle a box that loses the focus or react when one gains it, as each dialog needs. save hands
 * the editor to SaveRecord and fills the controls again if that returns true.
 */
#include "editors/digital/ui/digitalrecorddialogs.h"

#include "editors/digital/ui/digitalwidgets.h"
#include "editors/frame/ui/namedcombo.h"
#include "editors/lists/ui/listeditorboxes.h"

#include "editors/frame/ui/editorlayout.h"

#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"
#include "shell/ui/listcontrols.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

QLabel* Caption(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// A text box entered: its whole text is selected once it has the focus.
void SelectAllOnFocusIn(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn) return;
    // The cast gives null for a widget that is no line edit. The call is queued so that it runs
    // after the focus event and after a mouse press that caused it; the press would otherwise set
    // the cursor and clear the selection.
    if (auto* box = qobject_cast<QLineEdit*>(watched))
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
}

// Box Text1(i) of a record editor, its key events seen by `dialog`: what is typed goes to the
// editor, and the box shows the editor's text at once, which may have corrected it.
template <class Editor>
QLineEdit* EditorTextBox(QDialog* dialog, QWidget* page, Editor& editor, int i, int maxChars) {
    auto* box = new QLineEdit(page);
    box->setObjectName(u"Text1_%1"_s.arg(i));
    box->setMaxLength(maxChars);
    box->installEventFilter(dialog);
    // Editor must have a Box enum whose values are the box numbers, with editText and text taking
    // it.
    const auto which = typename Editor::Box(i);
    // textEdited reports what the user types, not text set by the program, so writing the
    // corrected text back does not start this again.
    QObject::connect(box, &QLineEdit::textEdited, dialog,
                     [&editor, box, which](const QString& text) {
                         editor.editText(which, text);
                         ShowBoxText(box, editor.text(which));
                     });
    return box;
}

} // namespace

// ---- MDC contacts ----

MdcContactDialog::MdcContactDialog(Codeplug& cp, const EditorContext& context, QWidget* parent)
    : RecordDialog(parent, u"Frm_X_Vrx_Contact"_s, cp, context) {
    using C = MdcContactEditor;
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    for (int i = 0; i < 3; ++i) {
        boxes_[i] = EditorTextBox(this, page, editor_, i, C::BoxChars[i]);
        // Left empty here: the entries come from the editor's current state, so showState fills
        // them.
        lists_[i] = MakeNamedCombo(page, u"ComboBox1_%1"_s.arg(i), {});
    }
    // activated reports only the user's choices, so rows set by showState do not come back here.
    // After a call type or a function is chosen all controls are shown again, as their entries and
    // enabled states are asked from the editor anew.
    connect(lists_[0], &QComboBox::activated, this, [this](int r) {
        editor_.chooseCallType(r);
        showState();
    });
    connect(lists_[1], &QComboBox::activated, this, [this](int r) {
        editor_.chooseFunction(r);
        showState();
    });
    // Stores the choice alone; the other controls are not refreshed for it.
    connect(lists_[2], &QComboBox::activated, this, [this](int r) { editor_.chooseAck(r); });
    // The controls in form order, each beside the label of the same index: lists_[1], for example,
    // stands beside Label1_3. The order here must follow C::LabelText.
    QWidget* rows[6] = {lists_[0], boxes_[0], boxes_[1], lists_[1], lists_[2], boxes_[2]};
    for (int i = 0; i < 6; ++i)
        form->addRow(Caption(page, u"Label1_%1"_s.arg(i), C::LabelText(i)), rows[i]);
    placePage(page);
    SetFormFont(this);
    SetOKCancelCaptions(this);
    SetFormHelpNode(objectName());
    // Loading waits until the controls exist, because showState writes to them.
    editor_.load();
    showState();
}

void MdcContactDialog::showState() {
    using C = MdcContactEditor;
    setWindowTitle(editor_.title());
    for (int i = 0; i < 3; ++i) {
        ShowBoxText(boxes_[i], editor_.text(C::Box(i)));
        boxes_[i]->setEnabled(editor_.boxEnabled(C::Box(i)));
        // Refilling changes the current index more than once, and the blocker keeps those changes
        // from being signalled. The row is set last, since clear drops the selection.
        const QSignalBlocker block(lists_[i]);
        lists_[i]->clear();
        lists_[i]->addItems(editor_.items(C::List(i)));
        lists_[i]->setCurrentIndex(editor_.chosen(C::List(i)));
    }
    lists_[2]->setEnabled(editor_.ackEnabled());
    showNavigation();
}

void MdcContactDialog::save(SaveAction action) {
    // The editor may hold another record after a save that moves on, so the title, controls and
    // navigation are all filled again.
    if (SaveRecord(this, MdcContactView, editor_, action)) showState();
}

bool MdcContactDialog::eventFilter(QObject* watched, QEvent* event) {
    using C = MdcContactEditor;
    // Only boxes 0 and 1 have their keys checked and their text settled on leaving; box 2 takes
    // what is typed.
    for (int i = 0; i < 2; ++i) {
        if (watched != boxes_[i]) continue;
        // Returning true ends the event here, so the key never reaches the box.
        if (DropHexKey(watched, event)) return true;
        // The editor may rewrite the text when the box is left, so it is shown again. The event is
        // not held back: the line edit needs it for its own focus handling.
        if (event->type() == QEvent::FocusOut) {
            editor_.leaveBox(C::Box(i));
            ShowBoxText(boxes_[i], editor_.text(C::Box(i)));
        }
    }
    SelectAllOnFocusIn(watched, event);
    return QDialog::eventFilter(watched, event);
}

// ---- NXDN encryption codes ----

NxdnCodeDialog::NxdnCodeDialog(Codeplug& cp, const EditorContext& context, QWidget* parent)
    : RecordDialog(parent, u"Frm_X_NxdnEMG_Code"_s, cp, context) {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    code_ = MakeListBox(page, u"Text1"_s, NxdnCodeEditor::CodeChars, u"Encryption KEY"_s);
    code_->installEventFilter(this);
    connect(code_, &QLineEdit::textEdited, this, [this](const QString& text) {
        editor_.editCode(text);
        ShowBoxText(code_, editor_.code());
    });
    auto* arrows = new QHBoxLayout;
    arrows->addWidget(code_, 1);
    // The two arrow buttons differ only in object name, step and direction; both change the code
    // through the editor, as typing does.
    for (const auto& [name, step, arrow] :
         {std::tuple{u"UpDown1_Up"_s, 1, Qt::UpArrow}, {u"UpDown1_Down"_s, -1, Qt::DownArrow}}) {
        auto* b = new QToolButton(page);
        b->setObjectName(name);
        b->setArrowType(arrow);
        // s is a copy of the step, because the loop's variables are gone by the time the button is
        // clicked.
        connect(b, &QToolButton::clicked, this, [this, s = step] {
            editor_.stepCode(s);
            ShowBoxText(code_, editor_.code());
        });
        arrows->addWidget(b);
    }
    key_ = MakeNamedCombo(page, u"Combo1"_s, NxdnCodeEditor::keyItems());
    key_->setProperty(HelpTagProperty, u"Encryption ID"_s);
    // Needed for the help tip on focus; the list's keys are not filtered.
    key_->installEventFilter(this);
    connect(key_, &QComboBox::activated, this, [this](int r) { editor_.chooseKey(r); });
    form->addRow(Caption(page, u"Label1_0"_s, NxdnCodeEditor::label(0)), arrows);
    form->addRow(Caption(page, u"Label1_1"_s, NxdnCodeEditor::label(1)), key_);
    placePage(page);
    SetOKCancelCaptions(this);
    SetFormHelpNode(objectName());
    editor_.load();
    showState();
}

void NxdnCodeDialog::showState() {
    setWindowTitle(editor_.title());
    ShowBoxText(code_, editor_.code());
    ShowComboRow(key_, editor_.keyRow());
    showNavigation();
}

void NxdnCodeDialog::save(SaveAction action) {
    if (SaveRecord(this, NxdnCodeView, editor_, action)) showState();
}

bool NxdnCodeDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == code_) {
        // A key dropped here does not reach the box, so editCode sees only text made from keys
        // that passed or from a paste.
        if (DropFilteredKey(watched, event, &NxdnCodeEditor::FilterKey)) return true;
        if (event->type() == QEvent::FocusOut) {
            editor_.leaveCode();
            ShowBoxText(code_, editor_.code());
        }
    }
    // watched is one of two known widgets at this point, which makes the cast down from QObject
    // valid.
    if (event->type() == QEvent::FocusIn && (watched == code_ || watched == key_))
        ShowControlHelpTip(static_cast<QWidget*>(watched));
    return QDialog::eventFilter(watched, event);
}

// ---- NXDN contacts ----

NxdnContactDialog::NxdnContactDialog(Codeplug& cp, const EditorContext& context, QWidget* parent)
    : RecordDialog(parent, u"Frm_X_PrivateContact"_s, cp, context) {
    using NC = NxdnContactEditor;
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    // Made in the order of the Box values, so that boxes_ and labels_ can be indexed by Box. The
    // order on the form comes from the loops further down.
    for (int i = 0; i < NC::Boxes; ++i) {
        boxes_[i] =
            EditorTextBox(this, page, editor_, i, i == NC::Id ? NC::IdChars : NC::TextChars);
        labels_[i] = Caption(page, u"Label1_%1"_s.arg(i), NC::boxLabel(NC::Box(i)));
    }
    for (int i = 0; i < 3; ++i) {
        lists_[i] = MakeNamedCombo(page, u"Combo1_%1"_s.arg(i), NC::items(NC::List(i)));
        // The enabled state of the boxes and of the ring list is asked from the editor again after
        // each choice, so the whole state is shown.
        connect(lists_[i], &QComboBox::activated, this, [this, i](int r) {
            editor_.choose(NC::List(i), r);
            showState();
        });
    }
    for (NC::Box b : {NC::Name, NC::Remarks, NC::Id})
        form->addRow(labels_[b], boxes_[b]);
    for (int i = 0; i < 3; ++i)
        form->addRow(Caption(page, u"Label2_%1"_s.arg(i), NC::listLabel(NC::List(i))), lists_[i]);
    auto* lower = new QWidget;
    auto* lowerForm = new QFormLayout(lower);
    for (NC::Box b : {NC::City, NC::CallSign, NC::Province, NC::Country}) {
        lowerForm->addRow(labels_[b], boxes_[b]);
        // Hides the label and its box as one row. This is done once and before load, so it must
        // depend on what the editor was built with and not on the record shown.
        lowerForm->setRowVisible(labels_[b], editor_.boxShown(b));
    }
    auto* both = new QWidget;
    auto* stack = new QVBoxLayout(both);
    // The two parts have layouts with margins of their own; margins here would add to them.
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(page);
    stack->addWidget(lower);
    placePage(both);
    SetOKCancelCaptions(this);
    editor_.load();
    showState();
}

void NxdnContactDialog::showState() {
    using NC = NxdnContactEditor;
    setWindowTitle(editor_.title());
    for (int i = 0; i < NC::Boxes; ++i) {
        ShowBoxText(boxes_[i], editor_.text(NC::Box(i)));
        boxes_[i]->setEnabled(editor_.boxEnabled(NC::Box(i)));
    }
    for (int i = 0; i < 3; ++i)
        ShowComboRow(lists_[i], editor_.chosen(NC::List(i)));
    // Set apart from the loop because the ring list is the only one of the three that is ever
    // disabled here.
    lists_[NC::Ring]->setEnabled(editor_.ringEnabled());
    showNavigation();
}

void NxdnContactDialog::save(SaveAction action) {
    // One class serves two views, so the view passed on has to be the one whose list the editor
    // works on.
    if (SaveRecord(this, editor_.receivedList() ? NxdnRxContactView : NxdnContactView, editor_,
                   action))
        showState();
}

bool NxdnContactDialog::eventFilter(QObject* watched, QEvent* event) {
    using NC = NxdnContactEditor;
    // Only the ID box is filtered and settled on leaving; the other boxes just have their text
    // selected on focus.
    if (watched == boxes_[NC::Id]) {
        // DropFilteredKey takes a filter of the key code alone, so the lambda supplies the box.
        if (DropFilteredKey(watched, event, [](int c) { return NC::FilterKey(NC::Id, c); }))
            return true;
        if (event->type() == QEvent::FocusOut) {
            editor_.leaveBox(NC::Id);
            ShowBoxText(boxes_[NC::Id], editor_.text(NC::Id));
        }
    }
    SelectAllOnFocusIn(watched, event);
    return QDialog::eventFilter(watched, event);
}

// ---- NXDN group contacts ----

NxdnGroupContactDialog::NxdnGroupContactDialog(Codeplug& cp, const EditorContext& context,
                                               QWidget* parent)
    : RecordDialog(parent, u"Frm_X_GroupContact"_s, cp, context) {
    using GC = NxdnGroupContactEditor;
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    for (int i = 0; i < 2; ++i) {
        boxes_[i] =
            EditorTextBox(this, page, editor_, i, i == GC::Id ? GC::IdChars : GC::NameChars);
        form->addRow(Caption(page, u"Label1_%1"_s.arg(i), GC::label(i)), boxes_[i]);
    }
    for (int i = 0; i < 3; ++i) {
        lists_[i] = MakeNamedCombo(page, u"Combo1_%1"_s.arg(i), GC::items(GC::List(i)));
        // No other control here depends on these lists, so the choice is stored without showing
        // the state again.
        connect(lists_[i], &QComboBox::activated, this,
                [this, i](int r) { editor_.choose(GC::List(i), r); });
        // The labels run on from the two boxes: list 0 gets Label1_2 and the text of label(2),
        // list 2 gets Label1_4 and label(4).
        form->addRow(Caption(page, u"Label1_%1"_s.arg(i + 2), GC::label(i + 2)), lists_[i]);
    }
    placePage(page);
    SetOKCancelCaptions(this);
    editor_.load();
    showState();
}

void NxdnGroupContactDialog::showState() {
    using GC = NxdnGroupContactEditor;
    setWindowTitle(editor_.title());
    for (int i = 0; i < 2; ++i)
        ShowBoxText(boxes_[i], editor_.text(GC::Box(i)));
    for (int i = 0; i < 3; ++i)
        ShowComboRow(lists_[i], editor_.chosen(GC::List(i)));
    showNavigation();
}

void NxdnGroupContactDialog::save(SaveAction action) {
    // No grid lists the group contacts: there is no row to redraw.
    if (SaveRecord(this, -1, editor_, action)) showState();
}

bool NxdnGroupContactDialog::eventFilter(QObject* watched, QEvent* event) {
    using GC = NxdnGroupContactEditor;
    if (watched == boxes_[GC::Id]) {
        if (DropFilteredKey(watched, event, [](int c) { return GC::FilterKey(GC::Id, c); }))
            return true;
        // The editor's save settles the ID by itself too, which covers a save made while the box
        // still has the focus.
        if (event->type() == QEvent::FocusOut) {
            editor_.leaveId();
            ShowBoxText(boxes_[GC::Id], editor_.text(GC::Id));
        }
    }
    SelectAllOnFocusIn(watched, event);
    return QDialog::eventFilter(watched, event);
}

// ---- NXDN status messages ----

NxdnStatusDialog::NxdnStatusDialog(Codeplug& cp, const EditorContext& context, QWidget* parent)
    : RecordDialog(parent, u"Frm_X_StateMsg"_s, cp, context) {
    using St = NxdnStatusEditor;
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    // The editor has a single name and no Box enum, so EditorTextBox does not fit; the lines below
    // connect the box in the same way.
    name_ = MakeListBox(page, u"Text1"_s, St::NameChars, QString());
    name_->installEventFilter(this);
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        editor_.editName(text);
        ShowBoxText(name_, editor_.name());
    });
    form->addRow(Caption(page, u"Label1"_s, St::nameLabel()), name_);
    for (int i = 0; i < 3; ++i) {
        lists_[i] = MakeNamedCombo(page, u"Combo2_%1"_s.arg(i), St::items(St::List(i)));
        connect(lists_[i], &QComboBox::activated, this,
                [this, i](int r) { editor_.choose(St::List(i), r); });
        form->addRow(Caption(page, u"lblLabel2_%1"_s.arg(i), St::listLabel(St::List(i))),
                     lists_[i]);
    }
    placePage(page);
    SetOKCancelCaptions(this);
    editor_.load();
    showState();
}

void NxdnStatusDialog::showState() {
    setWindowTitle(editor_.title());
    ShowBoxText(name_, editor_.name());
    for (int i = 0; i < 3; ++i)
        ShowComboRow(lists_[i], editor_.row(NxdnStatusEditor::List(i)));
    showNavigation();
}

void NxdnStatusDialog::save(SaveAction action) {
    if (SaveRecord(this, NxdnStatusView, editor_, action)) showState();
}

bool NxdnStatusDialog::eventFilter(QObject* watched, QEvent* event) {
    // The name box alone has this filter installed. It takes any key and needs no settling on
    // leaving, which leaves only the selection to do.
    SelectAllOnFocusIn(watched, event);
    return QDialog::eventFilter(watched, event);
}

// ---- NXDN receive group lists ----

NxdnGroupListDialog::NxdnGroupListDialog(Codeplug& cp, const EditorContext& context,
                                         QWidget* parent)
    : GroupListDialog(
          cp, context, NxdnGroupListKind,
          {u"Frm_X_NxdnGCall"_s, u"Frm_X_NxdnGCall"_s, QString(), {}, {u"Contact"_s, u"NXDN ID"_s}},
          parent) {
    // Runs after the base constructor, which must have set the object name by then; an empty name
    // would give the form no help node.
    SetFormHelpNode(objectName());
}

} // namespace hrx

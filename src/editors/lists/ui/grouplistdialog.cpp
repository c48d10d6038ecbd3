/*
 * Edits receive group lists with a name box and two lists, one of available contacts and one of
 * members. Selections and typed names go to the GroupListEditor as they happen, and the two arrow
 * buttons then act on the selection it holds. After a change the lists are redrawn from the
 * editor's states, with signals blocked so that redrawing does not look like a new selection.
 * Opening the dialog and each successful save also check for duplicate IDs.
 */
#include "editors/lists/ui/grouplistdialog.h"

#include "editors/lists/ui/listeditorboxes.h"

#include "editors/frame/ui/editorlayout.h"
#include "editors/frame/ui/memberlistview.h"

#include "core/services/reporter.h"
#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"
#include "shell/ui/listcontrols.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace hrx {

// Delegates to the general constructor with the DMR kind and its form texts; since a name tip is
// given, the name box shows its tip on focus.
GroupListDialog::GroupListDialog(Codeplug& cp, const EditorContext& context, QWidget* parent)
    : GroupListDialog(cp, context, DmrGroupListKind,
                      // The column headings are the form's own fixed texts.
                      {u"Frm_X_GCall"_s,
                       u"FrmReceiveGroupCallList"_s,
                       u"GroupListName"_s,
                       {u"GroupCallList"_s, u"GroupListMembers"_s},
                       {u"ContactName"_s, u"ContactCode"_s}},
                      parent) {}

GroupListDialog::GroupListDialog(Codeplug& cp, const EditorContext& context,
                                 const GroupListKind& kind, const GroupListForm& form,
                                 QWidget* parent)
    : RecordDialog(parent, form.name, cp, context, kind), view_(kind.view),
      nameTip_(!form.nameTip.isEmpty()), page_(context.page) {
    activeHelpNode_ = form.helpNode;
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    name_ = MakeListBox(page, u"Text1"_s, GroupListEditor::NameChars, form.nameTip);
    name_->installEventFilter(this);
    // textEdited fires for typing but not for text set by the program, so filling the box in
    // showState is not taken as an edit.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        editor_.editName(text);
        ShowBoxText(name_, editor_.name());
    });
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(MakeListLabel(page, u"Label1"_s, 21503));
    nameRow->addWidget(name_, 1);
    grid->addLayout(nameRow, 0, 0, 1, 3);

    lists_[0] = MakeMemberListView(page, u"ListView1_0"_s, form.listTips[0], true, form.headers);
    lists_[1] = MakeMemberListView(page, u"ListView1_1"_s, form.listTips[1], false, form.headers);
    // The available list passes all its selected rows as well as the current one, while the member
    // list below passes only its current row.
    connect(lists_[0], &QTreeWidget::itemSelectionChanged, this, [this] {
        const ViewSelection s = ReadMemberSelection(lists_[0]);
        editor_.selectAvailable(s.rows, s.current);
    });
    connect(lists_[1], &QTreeWidget::itemSelectionChanged, this,
            [this] { editor_.selectMember(ReadMemberSelection(lists_[1]).current); });
    QPushButton* in = MakeEditorButton(u">>"_s, u"CommandIn"_s, page);
    QPushButton* out = MakeEditorButton(u"<<"_s, u"CommandOut"_s, page);
    // The editor returns false when nothing was added, and the lists are then left as they are.
    connect(in, &QPushButton::clicked, this, [this] {
        if (editor_.add()) showLists();
    });
    connect(out, &QPushButton::clicked, this, [this] {
        if (editor_.remove()) showLists();
    });
    PlaceListPair(
        grid, 1,
        {MakeListLabel(page, u"Label3_0"_s, 21501), MakeListLabel(page, u"Label3_1"_s, 21502)},
        {lists_[0], lists_[1]}, in, out);

    // The callback fills the name box and both lists, so all of them must exist before this call.
    openFirstRecord(page, [this] { showState(); });
    reportDuplicates();
    resize(640, 460);
}

void GroupListDialog::showState() {
    setWindowTitle(editor_.title());
    ShowBoxText(name_, editor_.name());
    showLists();
    showNavigation();
}

// Applying a state changes the selection row by row. Without the blocker each step would fire
// itemSelectionChanged and overwrite the editor's selection with a half-restored one.
void GroupListDialog::showLists() {
    const ListViewState* states[2] = {&editor_.available(), &editor_.members()};
    for (int i = 0; i < 2; ++i) {
        const QSignalBlocker block(lists_[i]);
        ApplyListViewState(*lists_[i], *states[i]);
    }
}

void GroupListDialog::reportDuplicates() {
    const QString message = editor_.duplicateMessage();
    if (message.isEmpty()) return;
    // Runs from the event loop, after the constructor or save has returned. The text is captured
    // by value because the local is gone by then, and having the dialog as context drops the call
    // if it is destroyed first.
    QTimer::singleShot(0, this, [message] { Report(message); });
}

// Duplicates are reported after the redraw, and both are skipped when SaveListRecord returns
// false.
void GroupListDialog::save(SaveAction action) {
    if (SaveListRecord(this, view_, page_, editor_, action)) {
        showState();
        reportDuplicates();
    }
}

bool GroupListDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == name_ && event->type() == QEvent::FocusIn) {
        // Queued so that the box handles the focus event first; selecting at once could be undone
        // by it.
        QMetaObject::invokeMethod(name_, &QLineEdit::selectAll, Qt::QueuedConnection);
        if (nameTip_) ShowControlHelpTip(name_);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx

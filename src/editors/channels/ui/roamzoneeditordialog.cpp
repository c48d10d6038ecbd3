/*
 * Edits a roaming zone: its name, and its members shown as a pair of lists. Typing goes to the
 * editor, and the box then shows the name the editor kept, without redrawing the lists. A change
 * in the lists calls showState, which redraws the title, name, both lists and navigation. A save
 * does the same, but only if SaveRecord returns true.
 */
#include "roamzoneeditordialog.h"

#include "listeditorwidgets.h"

#include "editors/frame/ui/editorlayout.h"
#include "editors/frame/ui/memberlistview.h"

#include "core/services/language.h"
#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

RoamZoneEditorDialog::RoamZoneEditorDialog(Codeplug& cp, const EditorContext& context,
                                           QWidget* parent)
    : RecordDialog(parent, u"Frm_X_RomaZone"_s, cp, context) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);

    auto* nameLabel = new QLabel(GetLanguageText("OTHER", 20610), page);
    nameLabel->setObjectName(u"Label1_0"_s);
    name_ = MakeNameBox(page, u"TextBox1_0"_s, u"RoamingZoneName"_s, this);
    // textEdited is raised by typing and not by setText, so writing the editor's name back into
    // the box does not re-enter this handler.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        editor_.editName(text);
        ShowBoxText(name_, editor_.name());
    });
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(name_, 1);
    column->addLayout(nameRow);

    auto* grid = new QGridLayout;
    const MemberPairViews pair =
        PlaceMemberPair(grid, 0, page, {.filter = this}, editor_, [this] { showState(); });
    lists_ = pair.lists;
    for (int i = 0; i < 2; ++i)
        pair.headings[i]->setText(GetLanguageText("OTHER", 20601 + i));
    column->addLayout(grid, 1);

    placePage(page);
    SetOKCancelCaptions(this);
    // The name box and both lists must exist before this call, as showState writes to them.
    openFirstRecordUnder(objectName(), [this] { showState(); });
    resize(680, 520);
}

void RoamZoneEditorDialog::showState() {
    setWindowTitle(editor_.title());
    ShowBoxText(name_, editor_.name());
    for (int i = 0; i < 2; ++i)
        ShowMemberList(lists_[i], editor_.members().list(MemberEditor::Side(i)));
    showNavigation();
}

void RoamZoneEditorDialog::save(SaveAction action) {
    if (SaveRecord(this, RoamZoneView, editor_, action)) showState();
}

bool RoamZoneEditorDialog::eventFilter(QObject* watched, QEvent* event) {
    // Runs for each filtered event, but EnterListControl returns at once unless it is a FocusIn;
    // the event is passed on to QDialog in either case.
    EnterListControl(watched, event, name_, [this] {
        editor_.focusName();
        ShowBoxText(name_, editor_.name());
    });
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx

/*
 * Connects one ID box to the black list editor, which holds the value and its rules. Typing goes
 * to the editor through textEdited, key and focus handling goes through the event filter, and
 * showState copies the editor's state back into the widgets. The constructor loads the record
 * before the first showState, and save redraws whether or not the dialog moved to another record.
 */
#include "blacklistdialog.h"

#include "editors/frame/ui/editorlayout.h"
#include "editors/lists/listeditorframe.h"
#include "editors/lists/ui/idboxevents.h"
#include "editors/lists/ui/listeditorboxes.h"

#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace hrx {

BlackListDialog::BlackListDialog(Codeplug& cp, const EditorContext& context, QWidget* parent)
    : RecordDialog(parent, u"Frm_X_Black"_s, cp, context) {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    label_ = new QLabel(page);
    label_->setObjectName(u"Label3_0"_s);
    id_ = MakeListBox(page, u"TextBox1_0"_s, 8, u"ID"_s);
    id_->installEventFilter(this);
    // textEdited reports the user's typing only, so a text set by showState does not come back as
    // an edit.
    connect(id_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_.editId(text); });
    grid->addWidget(label_, 0, 0, Qt::AlignRight);
    grid->addWidget(id_, 0, 1);
    grid->setRowStretch(1, 1);
    placePage(page);
    resize(340, 120);

    SetFormFont(this);
    SetFormHelpNode(u"FrmContact"_s);
    editor_.load();
    showState();
}

void BlackListDialog::showState() {
    setWindowTitle(editor_.title());
    label_->setText(editor_.idCaption());
    ShowBoxText(id_, editor_.id());
    id_->setEnabled(editor_.idEnabled());
    showNavigation();
    SetOKCancelCaptions(this);
}

void BlackListDialog::save(SaveAction action) {
    const bool moved = SaveListRecord(this, editor_.view(), 0, editor_, action);
    showState();
    // On a new record the whole ID is selected, so typing replaces it at once.
    if (moved) {
        id_->setFocus(Qt::OtherFocusReason);
        id_->selectAll();
    }
}

bool BlackListDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == id_ && HandleBoxEvent(id_, event, [this] {
            editor_.leaveId();
            showState();
        }))
        return true;
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx

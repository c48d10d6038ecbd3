/*
 * Lets the user look up a contact by three search fields, add the result to the friends list, and
 * delete or sort its entries. The dialog holds a FriendsEditor that is also the table's model, so
 * the rows come straight from it. Buttons that act on a row first copy the table's selection into
 * the editor, run the editor's action, and then call showState to bring the result box, the Add
 * button and the selected row back in line. Only OK calls the editor's accept; Cancel just closes
 * the dialog.
 */
#include "friendsdialog.h"

#include "editors/frame/ui/recordbuttons.h"

#include "core/services/language.h"
#include "shell/helptips.h"
#include "shell/programinstance.h"
#include "shell/ui/formlanguage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {} // namespace

FriendsDialog::FriendsDialog(Codeplug& cp, QWidget* parent) : QDialog(parent), editor_(cp) {
    setObjectName(u"Frm_Friend"_s);
    setModal(true);
    setWindowTitle(OtherText(30900));

    auto* frame = new QGroupBox(OtherText(30910), this);
    frame->setObjectName(u"Frame1"_s);
    auto* form = new QGridLayout(frame);
    // The order of the labels and lengths is also the order in which the search handler passes the
    // boxes to the editor: ID, name, call sign.
    static const char* const labels[] = {"DMR ID", "Name", "Call Sign"};
    static const int lengths[] = {8, 16, 16};
    for (int i = 0; i < 3; ++i) {
        search_[i] = new QLineEdit(frame);
        search_[i]->setObjectName(u"Text1_%1"_s.arg(i));
        search_[i]->setMaxLength(lengths[i]);
        form->addWidget(new QLabel(QString::fromLatin1(labels[i]), frame), i, 0, Qt::AlignRight);
        form->addWidget(search_[i], i, 1);
    }
    auto* searchButton = MakeEditorButton(OtherText(30920), u"Command_Search"_s, frame);
    form->addWidget(searchButton, 3, 1, Qt::AlignRight);
    result_ = new QPlainTextEdit(frame);
    result_->setObjectName(u"Text_Result"_s);
    result_->setReadOnly(true);
    // The result box spans the four rows holding the three fields and the search button, with the
    // Add button below it.
    form->addWidget(result_, 0, 2, 4, 1);
    add_ = MakeEditorButton(u"&Add"_s, u"CommandIn"_s, frame);
    form->addWidget(add_, 4, 2, Qt::AlignRight);

    list_ = new QTableView(this);
    list_->setObjectName(u"ListView1"_s);
    // Since the editor is the model, the rows are never filled in by showState; changes to them
    // have to reach the view through the model's signals.
    list_->setModel(&editor_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setStretchLastSection(true);
    auto* remove = MakeEditorButton(u"&Del"_s, u"CommandOut"_s, this);
    auto* byId = MakeEditorButton(u"&ID"_s, u"Command_Order_0"_s, this);
    auto* byName = MakeEditorButton(u"&Name"_s, u"Command_Order_1"_s, this);
    auto* ok = MakeEditorButton(QString(), u"CommandOK"_s, this);
    auto* cancel = MakeEditorButton(QString(), u"CommandCancel"_s, this);

    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(remove);
    listButtons->addStretch();
    listButtons->addWidget(new QLabel(u"Order By"_s, this));
    listButtons->addWidget(byId);
    listButtons->addWidget(byName);
    auto* dialogButtons = new QHBoxLayout;
    dialogButtons->addStretch();
    dialogButtons->addWidget(ok);
    dialogButtons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(new QLabel(OtherText(30911), this));
    layout->addWidget(list_, 1);
    layout->addLayout(listButtons);
    layout->addLayout(dialogButtons);

    connect(searchButton, &QPushButton::clicked, this, [this] {
        editor_.search(search_[0]->text(), search_[1]->text(), search_[2]->text());
        showState();
    });
    connect(add_, &QPushButton::clicked, this, [this] {
        editor_.add();
        showState();
    });
    // The editor keeps its own selected row and does not see clicks in the table, so the selection
    // must be read before remove; otherwise an older row would be used.
    connect(remove, &QPushButton::clicked, this, [this] {
        readSelection();
        editor_.remove();
        showState();
    });
    // The index tells the editor the sort order: 0 for the ID button, 1 for the name button.
    // Reading the selection first gives the editor the row the user has marked before the rows are
    // rearranged.
    for (auto [button, index] : {std::pair{byId, 0}, std::pair{byName, 1}})
        connect(button, &QPushButton::clicked, this, [this, index] {
            readSelection();
            editor_.sort(index);
            showState();
        });
    // The editor has to accept before the dialog closes, since closing alone does not call it.
    connect(ok, &QPushButton::clicked, this, [this] {
        editor_.accept();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    resize(620, 560);
    SetFormFont(this);
    SetFormHelpNode(u"FrmFriendsList"_s);
    SetOKCancelCaptions(this);
    // Sets the first state of the Add button and the selection, before any button is pressed.
    showState();
}

// Passes the selected row to the editor, or -1 when nothing is selected. With the fourth row
// marked, the editor gets 3.
void FriendsDialog::readSelection() {
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    editor_.select(rows.isEmpty() ? -1 : rows.first().row());
}

void FriendsDialog::showState() {
    // Setting the text anew would reset the cursor and scroll position, so it is done only when
    // the text differs.
    if (result_->toPlainText() != editor_.resultText()) result_->setPlainText(editor_.resultText());
    add_->setEnabled(editor_.addEnabled());
    const int row = editor_.selected();
    // The editor decides which row is marked after an action; a negative row clears the mark.
    if (row >= 0)
        list_->selectRow(row);
    else
        list_->clearSelection();
}

// Runs modally on the global working codeplug and returns once the dialog is closed, whichever way
// that happens.
void OpenFriendsDialog(QWidget* parent) {
    FriendsDialog dialog(Cur, parent);
    dialog.exec();
}

} // namespace hrx

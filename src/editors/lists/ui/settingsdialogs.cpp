/*
 * Builds two modal settings dialogs, each over a page object that holds the values being edited.
 * The constructor loads the page, fills the controls from it and only then connects the text
 * boxes, so the first fill isn't taken for an edit. Changes go into the page as they happen, while
 * the page's ok() runs only from the OK button; Cancel just rejects the dialog. Shared helpers set
 * up the window frame and the button row.
 */
#include "settingsdialogs.h"

#include "editors/frame/ui/boxtext.h"
#include "editors/frame/ui/keyfilter.h"

#include "shell/helptips.h"
#include "shell/programinstance.h"
#include "shell/ui/formlanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// OK and Cancel under the page; OK runs `ok`, which closes the dialog when it succeeds.
void AddOkCancel(QDialog* dialog, QVBoxLayout* layout, std::function<bool()> ok) {
    // The buttons get object names but no text here, so the callers run SetOKCancelCaptions()
    // after this.
    auto* row = new QHBoxLayout;
    auto* okButton = new QPushButton(dialog);
    okButton->setObjectName(u"CommandOK"_s);
    // QDialog makes its push buttons auto-default, so Enter in a text box would press one of them;
    // turning this off on both keeps Enter from closing the dialog.
    okButton->setAutoDefault(false);
    auto* cancel = new QPushButton(dialog);
    cancel->setObjectName(u"CommandCancel"_s);
    cancel->setAutoDefault(false);
    row->addStretch();
    row->addWidget(okButton);
    row->addWidget(cancel);
    layout->addLayout(row);
    // The function is moved into the connection because the button outlives this call. When it
    // returns false the dialog stays open with the entries as they are.
    QObject::connect(okButton, &QPushButton::clicked, dialog, [dialog, ok = std::move(ok)] {
        if (ok()) dialog->accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

// A settings page's dialog: modal, named `name`, its help node current, titled; the grid of
// its controls stands in the column above where OK and Cancel go.
struct PageDialogLayout {
    // Both layouts belong to the dialog through Qt's parent chain; these are plain pointers for
    // the constructor to use.
    QVBoxLayout* column;
    QGridLayout* grid;
};
PageDialogLayout StartPageDialog(QDialog* dialog, const QString& name, const QString& helpNode,
                                 const QString& title) {
    dialog->setObjectName(name);
    dialog->setModal(true);
    SetFormHelpNode(helpNode);
    dialog->setWindowTitle(title);
    auto* column = new QVBoxLayout(dialog);
    auto* grid = new QGridLayout;
    // The grid enters the column first, so the button row that AddOkCancel() appends later lands
    // below it.
    column->addLayout(grid);
    return {column, grid};
}

void SelectAllOnFocus(QLineEdit* box) {
    // Queued so that it runs after the box has handled the focus event; a mouse click would
    // otherwise set the caret and clear a selection made too early.
    QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
}

} // namespace

// ---- Talker alias ----

TalkerAliasDialog::TalkerAliasDialog(Codeplug& cp, QWidget* parent) : QDialog(parent), page_(cp) {
    // Must come before the controls are built, as they take their entries, choices and name from
    // the page.
    page_.load();
    const PageDialogLayout frame =
        StartPageDialog(this, u"Frm_TxAlias"_s, u"FRMTalkAlias"_s, TalkerAliasPage::title());
    QGridLayout* grid = frame.grid;
    for (int i = 0; i < TalkerAliasPage::ListCount; ++i) {
        lists_[i] = new QComboBox(this);
        lists_[i]->setObjectName(u"ComboBox1_%1"_s.arg(i));
        lists_[i]->addItems(page_.entries(i));
        lists_[i]->setCurrentIndex(page_.choice(i));
        lists_[i]->installEventFilter(this);
        grid->addWidget(new QLabel(TalkerAliasPage::listCaption(i), this), i, 0, Qt::AlignRight);
        grid->addWidget(lists_[i], i, 1);
        // `i` is captured by value, so each list reports its own index; activated fires for the
        // user's choice only, not for the setCurrentIndex() above.
        connect(lists_[i], &QComboBox::activated, this, [this, i](int p) { page_.choose(i, p); });
    }
    name_ = new QLineEdit(page_.name(), this);
    name_->setObjectName(u"TextBox1"_s);
    name_->setMaxLength(TalkerAliasPage::NameLength);
    name_->installEventFilter(this);
    // The name takes row ListCount, the first one free after the lists' rows 0 to ListCount - 1.
    grid->addWidget(new QLabel(TalkerAliasPage::nameCaption(), this), TalkerAliasPage::ListCount, 0,
                    Qt::AlignRight);
    grid->addWidget(name_, TalkerAliasPage::ListCount, 1);
    // The page sees the text first and the box then shows what it kept, so a change the page makes
    // to the name is visible while typing.
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& t) {
        page_.editName(t);
        ShowBoxText(name_, page_.name());
    });
    // Returns true in any case, so OK closes this dialog without a check that could hold it open.
    AddOkCancel(this, frame.column, [this] {
        page_.ok();
        return true;
    });
    SetOKCancelCaptions(this);
}

bool TalkerAliasDialog::eventFilter(QObject* watched, QEvent* event) {
    // The filter only watches here: the name box has its text selected, a list shows its help tip,
    // and the event then goes on to the control.
    if (event->type() == QEvent::FocusIn) {
        if (watched == name_)
            SelectAllOnFocus(name_);
        else if (auto* w = qobject_cast<QWidget*>(watched))
            ShowControlHelpTip(w);
    }
    return QDialog::eventFilter(watched, event);
}

void OpenTalkerAliasDialog(QWidget* parent) {
    // The dialog lives on the stack and exec() blocks until it closes, so its page can't outlast
    // the call.
    TalkerAliasDialog dialog(Cur, parent);
    dialog.exec();
}

// ---- Master ID ----

MasterIdDialog::MasterIdDialog(Codeplug& cp, QWidget* parent) : QDialog(parent), page_(cp) {
    page_.load();
    const PageDialogLayout frame =
        StartPageDialog(this, u"Frm_Master_Id"_s, u"Frm_Master_Id"_s, MasterIdPage::title());
    QGridLayout* grid = frame.grid;
    // Starts empty, unlike the name box; showCode() fills it below, before its signal is
    // connected.
    code_ = new QLineEdit(this);
    code_->setObjectName(u"Text1_0"_s);
    code_->setMaxLength(MasterIdPage::CodeLength);
    name_ = new QLineEdit(page_.name(), this);
    name_->setObjectName(u"Text1_1"_s);
    name_->setMaxLength(MasterIdPage::NameLength);
    on_ = new QCheckBox(MasterIdPage::switchCaption(), this);
    on_->setObjectName(u"Check1"_s);
    on_->setChecked(page_.enabled());
    for (QLineEdit* box : {code_, name_})
        box->installEventFilter(this);
    grid->addWidget(new QLabel(MasterIdPage::caption(0), this), 0, 0, Qt::AlignRight);
    grid->addWidget(code_, 0, 1);
    grid->addWidget(new QLabel(MasterIdPage::caption(1), this), 1, 0, Qt::AlignRight);
    grid->addWidget(name_, 1, 1);
    grid->addWidget(on_, 2, 1);
    showCode();
    // textChanged also reports pasted text, which the key filter in eventFilter() doesn't check
    // character by character.
    connect(code_, &QLineEdit::textChanged, this, [this](const QString& t) {
        page_.editCode(t);
        showCode();
    });
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& t) {
        page_.editName(t);
        ShowBoxText(name_, page_.name());
    });
    connect(on_, &QCheckBox::toggled, this, [this](bool on) { page_.setEnabled(on); });
    // The page's result decides: false keeps the dialog open.
    AddOkCancel(this, frame.column, [this] { return page_.ok(); });
    SetOKCancelCaptions(this);
    SetFormFont(this);
}

void MasterIdDialog::showCode() {
    ShowBoxText(code_, page_.code());
}

bool MasterIdDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        SelectAllOnFocus(box);
        break;
    case QEvent::FocusOut:
        // Switching to another window or opening a popup such as the context menu also takes the
        // focus, but the user hasn't finished with the box, so the code stays as typed. Moving to
        // another control, by Tab for example, runs leaveCode().
        if (box == code_ &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            page_.leaveCode();
            showCode();
        }
        break;
    case QEvent::KeyPress:
        // The name takes any character; only the code is held to digits.
        if (box != code_) break;
        // The callback lets the key handler pass the focus to the next control. True means the key
        // was used up, so the box must not see it as well.
        if (TakeBoxKey(static_cast<QKeyEvent*>(event), KeyFilter::Digits,
                       [this] { focusNextChild(); }))
            return true;
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void OpenMasterIdDialog(QWidget* parent) {
    MasterIdDialog dialog(Cur, parent);
    dialog.exec();
}

} // namespace hrx

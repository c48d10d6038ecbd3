/*
 * Shows one short message at a time as a view over MessageEditor. Typed text goes to the editor
 * first, and the box is then refilled from what the editor kept, so the two can't drift apart. A
 * save that leaves the dialog open ends in showState(), which rewrites the controls from the
 * editor. The event filter adds what the widget signals don't give: the key filter and leave step
 * of the number box, the caret position after an Enter in the message, and the help tips.
 */
#include "editors/lists/ui/messagedialog.h"

#include "editors/lists/ui/listeditorboxes.h"

#include "editors/frame/ui/editorlayout.h"

#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The box shows LF line breaks; the record keeps CR LF.
QString ShownText(QString text) {
    // Without this the comparison in showMessage() would differ at each line break, since
    // toPlainText() gives LF alone: "a", CR, LF, "b" is four characters in the record and three in
    // the box.
    return text.replace(u"\r\n"_s, u"\n"_s);
}

} // namespace

MessageDialog::MessageDialog(Codeplug& cp, const EditorContext& context, QWidget* parent)
    : RecordDialog(parent, u"Frm_X_SMS"_s, cp, context), page_(context.page) {
    activeHelpNode_ = u"FrmPrefabricatedSMS"_s;
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);

    number_ = MakeListBox(page, u"Text1_0"_s, MessageEditor::NumberChars, u"SMSNumber"_s);
    number_->installEventFilter(this);
    // textEdited fires for the user's typing only, so text set by showState() doesn't come back
    // here as an edit.
    connect(number_, &QLineEdit::textEdited, this, [this](const QString& text) {
        editor_.editText(MessageEditor::Number, text);
        ShowBoxText(number_, editor_.text(MessageEditor::Number));
    });
    message_ = new QPlainTextEdit(page);
    message_->setObjectName(u"Text1_1"_s);
    message_->setProperty(HelpTagProperty, u"SMSContent"_s);
    // Tab moves on to the next control instead of being typed into the message.
    message_->setTabChangesFocus(true);
    message_->installEventFilter(this);
    // QPlainTextEdit has no signal for user edits alone, so this one also fires on setPlainText();
    // showMessage() blocks signals for that reason.
    connect(message_, &QPlainTextEdit::textChanged, this, [this] {
        editor_.editText(MessageEditor::Message, message_->toPlainText());
        showMessage();
    });

    const QStringList items[2] = {MessageEditor::ReadItems(), MessageEditor::AttributeItems()};
    for (int i = 0; i < 2; ++i) {
        combos_[i] = new QComboBox(page);
        combos_[i]->setObjectName(u"ComboBox1_%1"_s.arg(i));
        combos_[i]->addItems(items[i]);
    }
    // Only the attribute list is wired to the editor; the hidden read list just displays its row.
    connect(combos_[1], &QComboBox::activated, this,
            [this](int row) { editor_.chooseAttribute(row); });

    form->addRow(MakeListLabel(page, u"Label1_0"_s, 20910), number_);
    form->addRow(MakeListLabel(page, u"Label1_1"_s, 20911), message_);
    QLabel* readLabel = MakeListLabel(page, u"Label2_0"_s, 20920);
    form->addRow(readLabel, combos_[0]);
    form->addRow(MakeListLabel(page, u"Label2_1"_s, 20921), combos_[1]);
    // The read flag is kept, never edited here.
    form->setRowVisible(readLabel, false);

    // Comes last because showState() fills controls that must all exist by then.
    openFirstRecord(page, [this] { showState(); });
    resize(460, 300);
}

void MessageDialog::showState() {
    setWindowTitle(editor_.title());
    ShowBoxText(number_, editor_.text(MessageEditor::Number));
    showMessage();
    for (int i = 0; i < 2; ++i) {
        const QSignalBlocker block(combos_[i]);
        combos_[i]->setCurrentIndex(i == 0 ? editor_.readRow() : editor_.attributeRow());
    }
    showNavigation();
}

// Brings the message box in line with the editor's text, for instance when the editor kept less
// than was typed.
void MessageDialog::showMessage() {
    const QString text = ShownText(editor_.text(MessageEditor::Message));
    // Equal text is left alone: setPlainText() would throw away the caret position and undo
    // history at each keystroke.
    if (message_->toPlainText() == text) return;
    const QSignalBlocker block(message_);
    message_->setPlainText(text);
    // setPlainText() puts the caret at the start, so it is moved to the end, where typing can go
    // on.
    message_->moveCursor(QTextCursor::End);
}

void MessageDialog::save(SaveAction action) {
    SaveListRecord(this, MessageView, page_, editor_, action);
    // An accepted dialog is closing and needs no refresh; after a refusal or a move to another
    // record the controls must be filled again.
    if (result() != Accepted) showState();
}

bool MessageDialog::eventFilter(QObject* watched, QEvent* event) {
    const bool number = watched == number_;
    const bool message = watched == message_;
    if (number && DropBoxKey(watched, event, [](int code) {
            return MessageEditor::FilterKey(MessageEditor::Number, code);
        }))
        return true;
    // Taken on release, not on press: by then the box has inserted the new line, and blockNumber()
    // is the zero-based line the caret now stands on.
    if (message && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            editor_.noteEnter(message_->textCursor().blockNumber());
    }
    if (event->type() == QEvent::FocusIn && (number || message)) {
        // After an Enter in the message, each focus entry puts its caret at the start of the
        // line after the one noted (the last line when there is none).
        if (const auto line = editor_.caretLineOnFocus()) {
            const QTextDocument* doc = message_->document();
            QTextBlock block = doc->findBlockByNumber(std::min(*line, doc->blockCount() - 1));
            QTextCursor cursor(block);
            message_->setTextCursor(cursor);
        }
        if (number) QMetaObject::invokeMethod(number_, &QLineEdit::selectAll, Qt::QueuedConnection);
        ShowControlHelpTip(static_cast<QWidget*>(watched));
    }
    // Leaving the box lets the editor adjust the number, and the box then shows the result.
    if (event->type() == QEvent::FocusOut && number) {
        editor_.leaveNumber();
        ShowBoxText(number_, editor_.text(MessageEditor::Number));
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx

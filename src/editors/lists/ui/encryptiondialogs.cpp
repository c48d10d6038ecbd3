/*
 * Builds the key dialogs for AES and ARC4 from one template, and the two-box encryption code
 * dialog beside them. The widgets hold no record of their own: each text change goes to the editor
 * object, and the box is then refreshed from the text the editor kept. The constructors create and
 * connect the controls first, then load the editor, then call showState, which needs both. Saving
 * goes through SaveRecord, and the dialog is redrawn only when that returns true. Key presses
 * reach the event filters before the boxes do, so unwanted input can be stopped there.
 */
#include "encryptiondialogs.h"

#include "editors/frame/ui/boxtext.h"
#include "editors/frame/ui/editorlayout.h"
#include "editors/lists/ui/codeboxkeys.h"

#include "core/services/language.h"
#include "shell/ui/formlanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Chooses, at compile time, the form name, the saved view and the way a picked key ID is handled.
template <class Editor> constexpr bool IsAes = std::is_same_v<Editor, AesKeyEditor>;

// Focus that comes and goes with the window or a popup is no entering or leaving of a box.
bool MovedByUser(const QEvent* event) {
    // The cast holds only for focus events, so callers must check for FocusIn or FocusOut first.
    const Qt::FocusReason r = static_cast<const QFocusEvent*>(event)->reason();
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

// The dialog large enough for its page and the button row, so the frame needs no scroll bars.
void FitToPage(QDialog* dialog, QWidget* page) {
    // A page hint of 300 by 100 gives 420 by 170, because the minimum width wins; a hint 500 wide
    // gives 540.
    const QSize hint = page->sizeHint();
    dialog->resize(std::max(hint.width() + 40, 420), hint.height() + 70);
}

// The page of a key editor: the key-ID list and the key box under their labels, the "show
// key" switch and the note beside the box.
template <class Editor>
KeyControls MakeKeyPage(QDialog* dialog, QWidget* page, Editor& editor, int digits) {
    KeyControls k;
    auto* grid = new QGridLayout(page);
    k.keyId = new QComboBox(page);
    k.keyId->setObjectName(u"ComboBox1"_s);
    k.keyId->addItems(KeyIdEntries());
    // The dialog filters the events of this list and of the key box; FilterKeyControls tells them
    // apart by comparing pointers.
    k.keyId->installEventFilter(dialog);
    k.key = new QLineEdit(page);
    k.key->setObjectName(u"txtText1_0"_s);
    k.key->setMaxLength(digits);
    k.key->setEchoMode(QLineEdit::Password);
    // Two zeros more than the longest key, so a full key of 10 digits gets the width of 12.
    k.key->setMinimumWidth(k.key->fontMetrics().horizontalAdvance(QString(digits + 2, u'0')));
    k.key->installEventFilter(dialog);
    k.reveal = new QCheckBox(GetLanguageText("OTHER", 21701), page);
    k.reveal->setObjectName(u"CheckShowKey"_s);
    k.note = new QLabel(editor.paddingNote(), page);
    k.note->setObjectName(u"LabelKeyNote"_s);
    k.note->setWordWrap(true);
    grid->addWidget(new QLabel(editor.caption(0), page), 0, 0);
    grid->addWidget(k.keyId, 0, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(editor.caption(1), page), 1, 0);
    grid->addWidget(k.key, 1, 1);
    grid->addWidget(k.reveal, 2, 1);
    grid->addWidget(k.note, 3, 1);
    grid->setRowStretch(4, 1);

    // The editor sees the new text first and the box then shows the editor's version, so both hold
    // the same key whatever the editor changed.
    QObject::connect(k.key, &QLineEdit::textChanged, dialog,
                     [&editor, box = k.key](const QString& t) {
                         editor.key().edit(t);
                         ShowBoxText(box, editor.key().text());
                     });
    // The switch is kept in the editor as well as in the echo mode, so that ShowKey can restore it
    // with the record.
    QObject::connect(k.reveal, &QCheckBox::toggled, dialog, [&editor, box = k.key](bool on) {
        editor.key().revealed = on;
        box->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
    });
    return k;
}

// Fills the controls from the editor with their signals blocked; otherwise setting the text would
// come back through textChanged as if the user had typed it. The toggled handler is silenced too,
// which is why the echo mode is set here by hand.
template <class Editor> void ShowKey(const KeyControls& k, const Editor& editor) {
    const QSignalBlocker b1(k.keyId), b2(k.key), b3(k.reveal);
    // The key ID doubles as the list index. An ID of 255 selects entry 255, while 256 shows entry
    // 0; the editor's own value is not changed by this.
    k.keyId->setCurrentIndex(editor.keyId() <= 255 ? editor.keyId() : 0);
    k.key->setText(editor.key().text());
    k.reveal->setChecked(editor.key().revealed);
    k.key->setEchoMode(editor.key().revealed ? QLineEdit::Normal : QLineEdit::Password);
}

// The key-ID list takes no typed keys; the key boxes take hexadecimal digits.
CodeKeyAction FilterKeyControls(const KeyControls& k, QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return CodeKeyAction::Pass;
    auto* key = static_cast<QKeyEvent*>(event);
    // Typed characters would make the combo box jump to a matching entry, so keys that carry text
    // are swallowed. Arrow keys carry none and still move the selection; Esc does carry text and
    // is let through by name so it can close the dialog.
    if (watched == k.keyId)
        return !key->text().isEmpty() && key->key() != Qt::Key_Escape ? CodeKeyAction::Handled
                                                                      : CodeKeyAction::Pass;
    if (watched != k.key) return CodeKeyAction::Pass;
    return HandleHexKey(k.key, key);
}

// Shared by both key dialogs and run before the editor loads a record, so only captions and the
// note are read from the editor here. `controls` and `buttons` are filled for the caller, whose
// handlers and showState use them afterwards.
template <class Editor>
void BuildKeyDialog(QDialog* dialog, Editor& editor, KeyControls& controls, RecordButtons& buttons,
                    int digits, std::function<void(SaveAction)> save) {
    auto* page = new QWidget;
    controls = MakeKeyPage(dialog, page, editor, digits);
    buttons = MakeRecordButtons(dialog, std::move(save));
    LayOutRecordEditor(dialog, page, u"Frame1"_s, buttons);
    FitToPage(dialog, page);
    SetFormFont(dialog);
    SetOKCancelCaptions(dialog);
}

} // namespace

// ---- AES and ARC4 keys ----

template <class Editor>
KeyListDialog<Editor>::KeyListDialog(Codeplug& cp, const EditorContext& context, QWidget* parent)
    : RecordDialog<Editor>(parent, IsAes<Editor> ? u"Frm_X_EMG_Code"_s : u"Frm_x_ARC4"_s, cp,
                           context) {
    constexpr bool aes = IsAes<Editor>;
    BuildKeyDialog(this, editor_, controls_, buttons_, Editor::KeyDigits,
                   [this](SaveAction action) { save(action); });
    // The activated signal comes only from a choice by the user, so setting the index in ShowKey
    // does not pick an ID again.
    QObject::connect(controls_.keyId, &QComboBox::activated, this, [this](int i) {
        if constexpr (aes) {
            // The AES list refuses an ID another key holds: the list shows the ID taken.
            const int taken = editor_.pickKeyId(i);
            const QSignalBlocker block(controls_.keyId);
            controls_.keyId->setCurrentIndex(taken);
        } else {
            // No answer is read back here, so the list stays on the entry the user chose.
            editor_.pickKeyId(i);
        }
    });
    editor_.load();
    showState();
}

// The base class depends on the template parameter, so its inherited functions need `this->` to be
// found by the compiler.
template <class Editor> void KeyListDialog<Editor>::showState() {
    this->setWindowTitle(editor_.title());
    ShowKey(controls_, editor_);
    this->showNavigation();
}

template <class Editor> void KeyListDialog<Editor>::save(SaveAction action) {
    const int view = IsAes<Editor> ? AesKeyView : Arc4KeyView;
    if (SaveRecord(this, view, editor_, action)) showState();
}

// Turns the verdict on a key press into Qt's terms: true stops the event, and Pass hands it to the
// normal dialog handling. For NextControl the key itself is swallowed and focus moves on instead.
template <class Editor> bool KeyListDialog<Editor>::eventFilter(QObject* watched, QEvent* event) {
    switch (FilterKeyControls(controls_, watched, event)) {
    case CodeKeyAction::Pass:
        return QDialog::eventFilter(watched, event);
    case CodeKeyAction::NextControl:
        this->focusNextChild();
        return true;
    case CodeKeyAction::Handled:
        return true;
    }
    return false;
}

// The member functions are defined in this source file and the header declares these two instances
// extern, so their code is generated here. A further editor type needs its own line in both
// places, or it will not link.
template class KeyListDialog<AesKeyEditor>;
template class KeyListDialog<Arc4KeyEditor>;

// ---- Encryption codes ----

EncryptionCodeDialog::EncryptionCodeDialog(Codeplug& cp, const EditorContext& context,
                                           QWidget* parent)
    : RecordDialog(parent, u"Frm_X_EMG_Code1"_s, cp, context) {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    for (int i = 0; i < 2; ++i) {
        labels_[i] = new QLabel(EncryptionCodeEditor::caption(i), page);
        boxes_[i] = new QLineEdit(page);
        boxes_[i]->setObjectName(u"Text1_%1"_s.arg(i));
        boxes_[i]->setMaxLength(EncryptionCodeEditor::CodeDigits);
        boxes_[i]->installEventFilter(this);
        grid->addWidget(labels_[i], i, 0, Qt::AlignRight);
        grid->addWidget(boxes_[i], i, 1);
        // The index is captured by value, so each box keeps reporting its own code after the loop
        // ends.
        connect(boxes_[i], &QLineEdit::textChanged, this, [this, i](const QString& t) {
            editor_.editCode(i, t);
            showCode(i);
        });
    }
    grid->setRowStretch(2, 1);
    placePage(page);
    FitToPage(this, page);
    SetFormFont(this);
    SetOKCancelCaptions(this);
    editor_.load();
    showState();
}

void EncryptionCodeDialog::showCode(int box) {
    ShowBoxText(boxes_[box], editor_.code(box));
}

void EncryptionCodeDialog::showState() {
    setWindowTitle(editor_.title());
    showCode(0);
    showCode(1);
    showNavigation();
}

void EncryptionCodeDialog::save(SaveAction action) {
    if (SaveRecord(this, EncryptionCodeView, editor_, action)) showState();
}

// Key presses are filtered as hexadecimal input and may be consumed, whereas focus changes are
// only observed and still reach the box.
bool EncryptionCodeDialog::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 2; ++i) {
        if (watched != boxes_[i]) continue;
        switch (event->type()) {
        case QEvent::KeyPress:
            switch (HandleHexKey(boxes_[i], static_cast<QKeyEvent*>(event))) {
            case CodeKeyAction::Pass:
                break;
            case CodeKeyAction::NextControl:
                focusNextChild();
                return true;
            case CodeKeyAction::Handled:
                return true;
            }
            break;
        case QEvent::FocusIn:
            // Switching to another window and back must not count as entering the box again, so
            // those focus changes skip the editor.
            if (!MovedByUser(event)) break;
            editor_.enterBox(i);
            showCode(i);
            // Queued, so the selection is made after the box has processed the focus event itself,
            // which could otherwise undo it. Only the first box selects its text.
            if (i == 0)
                QMetaObject::invokeMethod(boxes_[0], &QLineEdit::selectAll, Qt::QueuedConnection);
            break;
        case QEvent::FocusOut:
            if (!MovedByUser(event)) break;
            // The editor may alter the code as the box is left, so the text is shown again
            // afterwards.
            editor_.leaveBox(i);
            showCode(i);
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx

/*
 * Builds the contact dialog from one row table and keeps its widgets in step with the contact
 * editor. User input goes to the editor first; showState then reads captions, texts, visibility
 * and enabled states back from it. The item numbers of the table serve as box indexes in the
 * arrays, the object names and the editor calls alike. The widgets must be built before the first
 * record is shown, because showState uses every one of them without a null check.
 */
#include "contacteditordialog.h"

#include "editors/frame/ui/editorlayout.h"
#include "editors/lists/listeditorframe.h"
#include "editors/lists/ui/idboxevents.h"
#include "editors/lists/ui/listeditorboxes.h"

#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The dialog's rows in tab order: a box (its index) or a list (-1 call type, -2 ring).
constexpr int CallTypeRow = -1;
// List markers are negative so that they cannot meet a box index, which starts at 0.
constexpr int RingRow = -2;
// build creates the fields in this order, and Qt's default tab order follows creation, so moving
// an entry changes both the layout and the tab path.
constexpr int RowOrder[] = {ContactBox::Name, CallTypeRow,         ContactBox::Id,
                            RingRow,          ContactBox::City,    ContactBox::CallSign,
                            ContactBox::Prov, ContactBox::Country, ContactBox::Remarks};

void ShowCombo(QComboBox* combo, const QStringList& items, int row, bool enabled) {
    // Refilling moves the current index several times; the blocker keeps those passing changes
    // from being signalled.
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(row);
    combo->setEnabled(enabled);
}

} // namespace

ContactEditorDialog::ContactEditorDialog(Codeplug& cp, const EditorContext& context,
                                         QWidget* parent)
    : RecordDialog(parent, u"Frm_X_Contact"_s, cp, context) {
    build();
    openFirstRecordUnder(u"FrmContact"_s, [this] { showState(); });
}

void ContactEditorDialog::build() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int gridRow = 0;
    for (int item : RowOrder) {
        auto* label = new QLabel(page);
        QWidget* field = nullptr;
        if (item == CallTypeRow || item == RingRow) {
            auto* combo = new QComboBox(page);
            // The object names number the ring list 0 and the call-type list 1, the reverse of
            // their order on the page.
            const int index = item == RingRow ? 0 : 1;
            combo->setObjectName(u"ComboBox1_%1"_s.arg(index));
            label->setObjectName(u"Label2_%1"_s.arg(index));
            (item == RingRow ? ring_ : callType_) = combo;
            (item == RingRow ? ringLabel_ : callTypeLabel_) = label;
            field = combo;
        } else {
            auto* box = new QLineEdit(page);
            box->setObjectName(u"TextBox1_%1"_s.arg(item));
            box->setMaxLength(ContactBoxLength[item]);
            box->installEventFilter(this);
            label->setObjectName(u"Label3_%1"_s.arg(item));
            // The editor may shorten the text, so its version is put back into the box. The lambda
            // captures the item by value because the loop variable is gone when the signal
            // arrives.
            connect(box, &QLineEdit::textEdited, this, [this, item](const QString& text) {
                editor_.editText(item, text);
                ShowBoxText(boxes_[item], editor_.text(item));
            });
            boxes_[item] = box;
            labels_[item] = label;
            field = box;
        }
        grid->addWidget(label, gridRow, 0, Qt::AlignRight);
        grid->addWidget(field, gridRow, 1);
        ++gridRow;
    }
    grid->setRowStretch(gridRow, 1);
    grid->setColumnStretch(1, 1);

    // The activated signal comes from the user's choice only, so refilling the list in showState
    // does not call back here. A new call type redraws the whole dialog, since captions,
    // visibility and the ring list are all read from the editor again; a new ring is just stored.
    connect(callType_, &QComboBox::activated, this, [this](int row) {
        editor_.chooseCallType(row);
        showState();
    });
    connect(ring_, &QComboBox::activated, this, [this](int row) { editor_.chooseRing(row); });

    placePage(page);
    resize(380, 330);
}

void ContactEditorDialog::showState() {
    setWindowTitle(editor_.title());
    for (int i = 0; i < ContactBox::Count; ++i) {
        labels_[i]->setText(editor_.boxCaption(i));
        ShowBoxText(boxes_[i], editor_.text(i));
        // A hidden box still receives its text above, so it is current when a later call makes it
        // visible.
        const bool visible = editor_.boxVisible(i);
        labels_[i]->setVisible(visible);
        boxes_[i]->setVisible(visible);
    }
    boxes_[ContactBox::Id]->setEnabled(editor_.idEnabled());
    ringLabel_->setText(editor_.ringCaption());
    callTypeLabel_->setText(editor_.callTypeCaption());
    ShowCombo(callType_, editor_.callTypeTexts(), editor_.callType(), true);
    ShowCombo(ring_, editor_.ringTexts(), editor_.ring(), editor_.ringEnabled());
    showNavigation();
    SetOKCancelCaptions(this);
}

void ContactEditorDialog::save(SaveAction action) {
    const bool moved = SaveListRecord(this, editor_.view(), editor_.page(), editor_, action);
    // A refused save shows the ID as the save normalised it.
    showState();
    // Focus moves only with the record; after a refused or staying save the user keeps their
    // place.
    if (moved) {
        boxes_[ContactBox::Name]->setFocus(Qt::OtherFocusReason);
        boxes_[ContactBox::Name]->selectAll();
    }
}

bool ContactEditorDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Only the line edits get this filter in build; the cast turns away anything else that reaches
    // it.
    if (!box) return QDialog::eventFilter(watched, event);
    const auto leaveId = [this] {
        editor_.leaveId();
        showState();
    };
    // Only the ID box passes a leave action, which normalises the ID and redraws; the other boxes
    // pass an empty function.
    if (HandleBoxEvent(box, event,
                       box == boxes_[ContactBox::Id] ? leaveId : std::function<void()>{}))
        return true;
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx

/*
 * Edits one roaming channel: two frequencies and a name in text boxes, colour code and slot in
 * combos, and a third combo that copies from the chosen row. A combo choice goes to editor_, and
 * showState then redraws every widget from it, so the editor remains the one source of what is
 * shown. The combos listen to activated, which Qt raises for user choices only, so a redraw does
 * not feed back into the editor. Typed keys pass through eventFilter, where the editor may refuse
 * them before the box sees them.
 */
#include "roamchanneleditordialog.h"

#include "listeditorwidgets.h"

#include "editors/frame/ui/boxtexts.h"
#include "editors/frame/ui/editorlayout.h"
#include "editors/frame/ui/keyfilter.h"

#include "core/services/language.h"
#include "shell/helptips.h"
#include "shell/ui/decimalbox.h"
#include "shell/ui/formlanguage.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

RoamChannelEditorDialog::RoamChannelEditorDialog(Codeplug& cp, const EditorContext& context,
                                                 QWidget* parent)
    : RecordDialog(parent, u"Frm_X_WanderCH"_s, cp, context) {
    activeHelpNode_ = objectName();
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);

    static const char* const comboTags[3] = {"ColorCode", "Slot", "ColorCode"};
    for (int i = 0; i < 3; ++i) {
        auto* combo = new QComboBox(page);
        combo->setObjectName(u"ComboBox1_%1"_s.arg(i));
        combo->setProperty(HelpTagProperty, QString::fromLatin1(comboTags[i]));
        combo->installEventFilter(this);
        combos_[i] = combo;
    }
    connect(combos_[0], &QComboBox::activated, this, [this](int row) {
        editor_.chooseColourCode(row);
        showState();
    });
    connect(combos_[1], &QComboBox::activated, this, [this](int row) {
        editor_.chooseSlot(row);
        showState();
    });
    connect(combos_[2], &QComboBox::activated, this, [this](int row) {
        editor_.copyFrom(row);
        showState();
    });

    static const char* const boxTags[3] = {"ReceiveFrequency", "TransmitFrequency",
                                           "RoamingChannelName"};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QLineEdit(page);
        box->setObjectName(u"TextBox1_%1"_s.arg(i));
        // A frequency box takes 9 characters, just enough for a text such as 435.12500; the name
        // box takes 16.
        box->setMaxLength(i == RoamChannelEditor::Name ? 16 : 9);
        if (i != RoamChannelEditor::Name) MakeDecimalBox(box);
        box->setProperty(HelpTagProperty, QString::fromLatin1(boxTags[i]));
        boxes_[i] = box;
    }
    // Works on the whole array, so it has to follow the loop that creates the boxes.
    ForwardBoxTexts(this, boxes_, editor_);

    const auto label = [page](const char* name, int key) {
        auto* l = new QLabel(GetLanguageText("OTHER", key), page);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    // Top to bottom: the copy list, both frequencies, the name, colour code and slot.
    column->addWidget(LabelledRow(label("Label2_2", 21905), combos_[2], page));
    column->addWidget(LabelledRow(label("Label1_0", 21901), boxes_[0], page));
    column->addWidget(LabelledRow(label("Label1_1", 21902), boxes_[1], page));
    column->addWidget(LabelledRow(label("Label1_2", 21906), boxes_[2], page));
    column->addWidget(LabelledRow(label("Label2_0", 21903), combos_[0], page));
    column->addWidget(LabelledRow(label("Label2_1", 21904), combos_[1], page));
    column->addStretch();

    // Comes last because showState writes to every box and combo, and all of them must exist by
    // then.
    openFirstRecord(page, [this] { showState(); });
    resize(460, 320);
}

void RoamChannelEditorDialog::showState() {
    setWindowTitle(editor_.title());
    ShowBoxTexts(boxes_, editor_);
    ShowComboItems(combos_[0], RoamChannelEditor::ColourCodeItems(), editor_.colourCode());
    ShowComboItems(combos_[1], RoamChannelEditor::SlotItems(), editor_.slot());
    ShowComboItems(combos_[2], editor_.copyChoices(), editor_.copyChosen());
    showNavigation();
}

void RoamChannelEditorDialog::save(SaveAction action) {
    // Read before the save, which may move the editor to another row; FinishSave needs the row
    // that was left.
    const int left = editor_.row();
    const SaveResult result = editor_.save(action);
    if (FinishSave(this, RoamChannelView, left, result)) {
        showState();
        return;
    }
    if (result == SaveResult::Refused) {
        // The boxes show the formatted frequencies of the check.
        showState();
        // focus() is optional: when set, it is the index of the box that gets the cursor,
        // otherwise the focus stays where it is.
        if (editor_.focus()) boxes_[*editor_.focus()]->setFocus();
    }
}

bool RoamChannelEditorDialog::eventFilter(QObject* watched, QEvent* event) {
    // The watched object may also be a combo; find then gives end(), so each use of box below has
    // to check for that first.
    const auto box = std::find(boxes_.begin(), boxes_.end(), watched);
    if (event->type() == QEvent::KeyPress && box != boxes_.end()) {
        const int code = TypedKeyCode(static_cast<QKeyEvent*>(event));
        // A negative code skips the editor's filter, and the key goes on to its normal handling.
        if (code >= 0) {
            // The position in the array becomes the editor's Box value, so the second box is
            // passed as Box(1); boxes_ must keep the order of that enum.
            const KeyDecision d =
                RoamChannelEditor::FilterKey(RoamChannelEditor::Box(box - boxes_.begin()), code);
            if (d.focusNext) {
                focusNextChild();
                // Returning true consumes the key, so it moves the focus without also reaching the
                // box.
                return true;
            }
            if (!d.accept) return true;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        // Queued so that it runs after the current event; a click that brought the focus would
        // otherwise place the cursor and undo the selection.
        if (box != boxes_.end())
            QMetaObject::invokeMethod(*box, &QLineEdit::selectAll, Qt::QueuedConnection);
        if (auto* w = qobject_cast<QWidget*>(watched)) ShowControlHelpTip(w);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx

/*
 * Shows the NXDN settings as five text boxes and a set of combo boxes in two columns, with
 * NxdnSettingsEditor holding the values and the rules. The editor is loaded first and the widgets
 * are then filled by showState. Typing updates one box, while a list choice redraws everything,
 * since enabled states are also read from the editor. Leaving a box lets the editor settle its
 * text, and OK closes the dialog only when the editor agrees.
 */
#include "editors/digital/ui/nxdnsettingsdialog.h"

#include "editors/frame/ui/recordbuttons.h"

#include "editors/digital/ui/digitalwidgets.h"
#include "editors/frame/ui/namedcombo.h"

#include "editors/frame/ui/boxtext.h"

#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <span>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

using NS = NxdnSettingsEditor;

// These are list numbers in display order from top to bottom, not sorted. List 0 is placed by hand
// in the left column; a number in neither array, such as 1 or 2, is created but stays hidden.
constexpr int LeftLists[] = {3, 4, 5, 7, 6, 8};
constexpr int RightLists[] = {15, 16, 17, 19, 20, 11, 10, 12, 30, 21};

} // namespace

NxdnSettingsDialog::NxdnSettingsDialog(Codeplug& cp, QWidget* parent)
    : QDialog(parent), editor_(cp) {
    setObjectName(u"Frm_X_NxdnSetting"_s);
    setModal(true);
    setWindowTitle(NS::title());
    editor_.load();

    for (int i = 0; i < NS::Boxes; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(u"Text1_%1"_s.arg(i));
        box->setMaxLength(NS::BoxChars[i]);
        box->setProperty(HelpTagProperty, NS::boxHelpKey(i));
        box->installEventFilter(this);
        // The box index selects the rule in the editor, whose resulting text replaces what was
        // typed.
        connect(box, &QLineEdit::textEdited, this, [this, i, box](const QString& text) {
            editor_.editText(i, text);
            ShowBoxText(box, editor_.text(i));
        });
        boxes_[i] = box;
    }
    for (int j = 0; j < NS::Lists; ++j) {
        QComboBox* combo = MakeNamedCombo(this, u"Combo2_%1"_s.arg(j), NS::items(j));
        combo->setProperty(HelpTagProperty, NS::listHelpKey(j));
        combo->installEventFilter(this);
        connect(combo, &QComboBox::activated, this, [this, j](int row) {
            editor_.choose(j, row);
            // The full state is shown again so that listEnabled is asked anew for every list after
            // the choice.
            showState();
        });
        // Hidden lists still keep their fields.
        combo->setVisible(false);
        lists_[j] = combo;
    }

    auto label = [this](const QString& name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    auto* leftForm = new QFormLayout;
    leftForm->addRow(label(u"Label1_0"_s, NS::boxLabel(0)), boxes_[0]);
    leftForm->addRow(label(u"Label1_1"_s, NS::boxLabel(1)), boxes_[1]);
    leftForm->addRow(label(u"lblID_0"_s, NS::listLabel(0)), lists_[0]);
    lists_[0]->show();
    // Boxes 2 and 3 share one row, joined by dashes, under the label of box 2.
    auto* block = new QHBoxLayout;
    block->addWidget(boxes_[2]);
    block->addWidget(new QLabel(u"---"_s, this));
    block->addWidget(boxes_[3]);
    leftForm->addRow(label(u"Label1_2"_s, NS::boxLabel(2)), block);
    leftForm->addRow(label(u"Label1_4"_s, NS::boxLabel(4)), boxes_[4]);
    auto* rightForm = new QFormLayout;
    // Spans let one loop walk two arrays of different lengths, 6 and 10. Each list placed in a
    // form is also shown, undoing the hiding above.
    for (const auto& [form, lists] : {std::pair{leftForm, std::span<const int>(LeftLists)},
                                      {rightForm, std::span<const int>(RightLists)}})
        for (int j : lists) {
            form->addRow(label(u"lblID_%1"_s.arg(j), NS::listLabel(j)), lists_[j]);
            lists_[j]->show();
        }
    auto* columns = new QHBoxLayout;
    columns->addLayout(leftForm);
    columns->addSpacing(24);
    columns->addLayout(rightForm);

    QDialogButtonBox* buttons = MakeOkCancelButtons(this);
    // If the editor refuses, the dialog stays open and shows the values the editor now holds.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (editor_.ok())
            accept();
        else
            showState();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    SetOKCancelCaptions(this);
    showState();
    SetFormHelpNode(objectName());
}

// Covers the hidden lists as well, so every widget matches the editor whether it is laid out or
// not.
void NxdnSettingsDialog::showState() {
    for (int i = 0; i < NS::Boxes; ++i)
        ShowBoxText(boxes_[i], editor_.text(i));
    for (int j = 0; j < NS::Lists; ++j) {
        ShowComboRow(lists_[j], editor_.row(j));
        lists_[j]->setEnabled(editor_.listEnabled(j));
    }
}

// Finds the box an event belongs to and applies that box's own key filter; a dropped key is
// consumed here. Focus events are acted on but still passed to the base class, so the widgets
// handle them too.
bool NxdnSettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < NS::Boxes; ++i) {
        if (watched != boxes_[i]) continue;
        if (DropFilteredKey(watched, event, [i](int code) { return NS::FilterKey(i, code); }))
            return true;
        if (event->type() == QEvent::FocusIn) {
            ShowControlHelpTip(boxes_[i]);
            // Queued so that it runs after the current event: a mouse click that brings the focus
            // would otherwise place the cursor and clear the selection at once.
            QMetaObject::invokeMethod(boxes_[i], &QLineEdit::selectAll, Qt::QueuedConnection);
        }
        if (event->type() == QEvent::FocusOut) {
            editor_.leaveBox(i);
            ShowBoxText(boxes_[i], editor_.text(i));
        }
    }
    // The combo boxes need only their help tip on focus; their values travel through the activated
    // signal.
    if (event->type() == QEvent::FocusIn)
        if (auto* combo = qobject_cast<QComboBox*>(watched)) ShowControlHelpTip(combo);
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx

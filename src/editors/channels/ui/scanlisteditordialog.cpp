/*
 * Edits a scan list: its name, its member channels in a pair of lists, and a column of setting
 * combos. There are two levels of redraw. showState refreshes everything and follows a list change
 * or a successful save; showSettings refreshes only the name and combos and follows typing, a
 * combo choice or focus on the name box. A choice in one combo redraws all of them, because the
 * editor supplies the items, index and enabled state of each one anew.
 */
#include "scanlisteditordialog.h"

#include "listeditorwidgets.h"

#include "editors/frame/ui/editorlayout.h"
#include "editors/frame/ui/memberlistview.h"

#include "core/services/language.h"
#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The help topics of ComboBox1(0..11); the scan mode has none.
const char* const ComboTags[ScanCombo::Count] = {"",
                                                 "PriorityChannelSelect",
                                                 "PriorityChannel1",
                                                 "PriorityChannel2",
                                                 "RevertChannel",
                                                 "LookBackTimeA",
                                                 "LookBackTimeB",
                                                 "DropoutDelayTime",
                                                 "DwellTime",
                                                 "DwellTime",
                                                 "DwellTime",
                                                 "DwellTime"};

} // namespace

ScanListEditorDialog::ScanListEditorDialog(Codeplug& cp, const EditorContext& context,
                                           QWidget* parent)
    : RecordDialog(parent, u"Frm_X_Scan"_s, cp, context) {
    // The order matters: loadCaptions writes to labels that build creates, and opening the record
    // calls for showState, which needs all the widgets.
    build();
    loadCaptions();
    openFirstRecordUnder(objectName(), [this] { showState(); });
}

void ScanListEditorDialog::build() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);

    nameLabel_ = new QLabel(page);
    nameLabel_->setObjectName(u"Label2"_s);
    name_ = MakeNameBox(page, u"Text1"_s, u"ScanListName"_s, this);
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Typing refreshes the name and the settings, never the channel lists.
        editor_.editName(text);
        showSettings();
    });
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel_);
    nameRow->addWidget(name_, 1);
    column->addLayout(nameRow);

    // The name box stays outside this frame, so disabling the frame locks the lists and settings
    // but still lets the user type a name.
    frame1_ = new QWidget(page);
    frame1_->setObjectName(u"Frame1"_s);
    auto* grid = new QGridLayout(frame1_);
    grid->setContentsMargins(0, 0, 0, 0);
    const MemberPairViews pair = PlaceMemberPair(
        grid, 0, frame1_,
        {.helpTags = {u"AvailableChannels"_s, u"ScanChannelMember"_s}, .filter = this}, editor_,
        [this] { showState(); });
    lists_ = pair.lists;
    listLabels_ = pair.headings;

    auto* settings = new QFormLayout;
    for (int i = 0; i < ScanCombo::Count; ++i) {
        auto* combo = new QComboBox(frame1_);
        combo->setObjectName(u"ComboBox1_%1"_s.arg(i));
        combo->setProperty(HelpTagProperty, QString::fromLatin1(ComboTags[i]));
        combo->installEventFilter(this);
        // The index is captured by value, so each combo reports its own number after the loop has
        // ended. Only user choices raise activated, so the index set by showSettings does not come
        // back here.
        connect(combo, &QComboBox::activated, this, [this, i](int row) {
            editor_.choose(i, row);
            showSettings();
        });
        combos_[i] = combo;
        comboLabels_[i] = new QLabel(frame1_);
        comboLabels_[i]->setObjectName(u"Label1_%1"_s.arg(i));
        settings->addRow(comboLabels_[i], combo);
    }
    // Spans three columns below the member pair, which was placed from row 0.
    grid->addLayout(settings, 3, 0, 1, 3);
    column->addWidget(frame1_, 1);

    placePage(page, u"Frame23"_s);
    resize(760, 720);
}

void ScanListEditorDialog::loadCaptions() {
    nameLabel_->setText(GetLanguageText("OTHER", 20301));
    listLabels_[0]->setText(GetLanguageText("OTHER", 20302));
    listLabels_[1]->setText(GetLanguageText("OTHER", 20303));
    // The captions come from two key ranges: combos 0 to 8 read 2402 to 2410, and from 9 on the
    // keys start at 2421. For i = 10 the key is 2421 + 10 - 9 = 2422.
    for (int i = 0; i < ScanCombo::Count; ++i)
        comboLabels_[i]->setText(GetLanguageText("OTHER", i <= 8 ? 2402 + i : 2421 + i - 9));
    SetOKCancelCaptions(this);
}

void ScanListEditorDialog::showState() {
    setWindowTitle(editor_.title());
    for (int i = 0; i < 2; ++i)
        ShowMemberList(lists_[i], editor_.members().list(MemberEditor::Side(i)));
    showSettings();
    showNavigation();
}

void ScanListEditorDialog::showSettings() {
    ShowBoxText(name_, editor_.name());
    frame1_->setEnabled(editor_.settingsEnabled());
    for (int i = 0; i < ScanCombo::Count; ++i) {
        const ScanSettingCombo& c = editor_.settings().combo(i);
        ShowComboItems(combos_[i], c.items, c.index);
        // A combo inside a disabled frame stays disabled in Qt whatever is set here, so this flag
        // takes effect only while settingsEnabled() is true.
        combos_[i]->setEnabled(c.enabled);
    }
}

void ScanListEditorDialog::save(SaveAction action) {
    // When SaveRecord returns false, nothing is redrawn and the widgets keep what they show.
    if (SaveRecord(this, ScanListView, editor_, action)) showState();
}

bool ScanListEditorDialog::eventFilter(QObject* watched, QEvent* event) {
    // The redraw happens inside the callback, before EnterListControl queues the selection, so the
    // name as the editor now gives it is what gets selected.
    EnterListControl(watched, event, name_, [this] {
        editor_.focusName();
        showSettings();
    });
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx

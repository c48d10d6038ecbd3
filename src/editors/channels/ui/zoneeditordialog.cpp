/*
 * Builds the window for editing one zone and keeps its widgets in step with editor_. The
 * constructor creates the widgets, sets their captions, then opens the first record with showState
 * as the callback. Moves, order buttons and A/B choices run through act, which calls the
 * controller and then showState. Name edits, the hide box and list selections reach the controller
 * without a full refresh. save passes the controller to SaveRecord and refreshes the widgets when
 * that returns true.
 */
#include "zoneeditordialog.h"

#include "editors/channels/ui/listeditorwidgets.h"
#include "editors/frame/ui/editorlayout.h"
#include "editors/frame/ui/memberlistview.h"

#include "core/services/language.h"
#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"
#include "shell/ui/recordeditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

ZoneEditorDialog::ZoneEditorDialog(Codeplug& cp, const EditorContext& context, QWidget* parent)
    : RecordDialog(parent, u"Frm_X_Zone"_s, cp, context) {
    // loadCaptions and showState dereference the widgets created here, so build has to run first.
    build();
    loadCaptions();
    openFirstRecordUnder(objectName(), [this] { showState(); });
}

void ZoneEditorDialog::build() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    label1_[1] = new QLabel(page);
    name_ = MakeNameBox(page, u"TextBox1_1"_s, u"ZoneName"_s, this);
    hide_ = new QCheckBox(page);
    hide_->setObjectName(u"Check1"_s);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(label1_[1]);
    nameRow->addWidget(name_, 1);
    nameRow->addWidget(hide_);
    grid->addLayout(nameRow, 0, 0, 1, 3);

    // The roaming headings, lists and buttons stand in a part of their own, hidden whole
    // without NXDN, so that nothing of them (their buttons' spacing included) takes room.
    roaming_ = new QWidget(page);
    roaming_->setObjectName(u"FrameRoaming"_s);

    // Indexed by ZoneEditor::ListId, as lists_ is: 0 and 1 are children of the page, 2 and 3 of
    // roaming_, so hiding roaming_ hides them too.
    static const char* const listTags[4] = {"AvailableChannels", "ZoneChannelMember",
                                            "NXAvailableChannels", "NXZoneChannelMember"};
    for (int i = 0; i < 4; ++i) {
        // Available lists move several channels at once, member lists one.
        QTreeWidget* list = MakeMemberListView(i < 2 ? page : roaming_, u"ListView1_%1"_s.arg(i),
                                               QString::fromLatin1(listTags[i]), i % 2 == 0);
        list->installEventFilter(this);
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this, i] { forwardSelection(i); });
        lists_[i] = list;
    }

    label3_[0] = new QLabel(page);
    label3_[1] = new QLabel(page);
    in_ = MakeEditorButton(u">>"_s, u"CommandIn"_s, page);
    out_ = MakeEditorButton(u"<<"_s, u"CommandOut"_s, page);
    PlaceListPair(grid, 1, {label3_[0], label3_[1]},
                  {lists_[ZoneEditor::Available], lists_[ZoneEditor::Members]}, in_, out_);
    // moveIn can also add roaming candidates and look up the A and B rows again, so a refresh of
    // these two lists alone would leave the others stale.
    connect(in_, &QPushButton::clicked, this, [this] { act([this] { editor_.moveIn(); }); });
    connect(out_, &QPushButton::clicked, this, [this] { act([this] { editor_.moveOut(); }); });

    const OrderButtons order =
        MakeOrderButtons(page, [this](int i) { act([this, i] { editor_.order(i); }); });
    grid->addLayout(order.available, 3, 0);
    grid->addLayout(order.members, 3, 2);

    static const char* const choiceTags[2] = {"AChannel", "BChannel"};
    auto* choiceRow = new QHBoxLayout;
    // Labels and object names count from 1, Side values from 0: side 0 is SideA, with label2_[1]
    // and ComboBox1_1.
    for (int side = 0; side < 2; ++side) {
        label2_[side + 1] = new QLabel(page);
        auto* combo = new QComboBox(page);
        combo->setObjectName(u"ComboBox1_%1"_s.arg(side + 1));
        combo->setProperty(HelpTagProperty, QString::fromLatin1(choiceTags[side]));
        combo->installEventFilter(this);
        // activated comes only from a user's choice, so changing the row from code does not call
        // choose.
        connect(combo, &QComboBox::activated, this, [this, side](int row) {
            act([&] { editor_.choose(ZoneEditor::Side(side), row); });
        });
        choices_[side] = combo;
        choiceRow->addWidget(label2_[side + 1]);
        choiceRow->addWidget(combo, 1);
    }
    grid->addLayout(choiceRow, 4, 0, 1, 3);

    auto* roamGrid = new QGridLayout(roaming_);
    roamGrid->setContentsMargins(0, 0, 0, 0);
    label1_[2] = new QLabel(roaming_);
    label1_[3] = new QLabel(roaming_);
    roamIn_ = MakeEditorButton(u">>"_s, u"Command1"_s, roaming_);
    roamOut_ = MakeEditorButton(u"<<"_s, u"Command2"_s, roaming_);
    PlaceListPair(roamGrid, 0, {label1_[2], label1_[3]},
                  {lists_[ZoneEditor::RoamCandidates], lists_[ZoneEditor::RoamMembers]}, roamIn_,
                  roamOut_);
    grid->addWidget(roaming_, 5, 0, 1, 3);
    connect(roamIn_, &QPushButton::clicked, this, [this] { act([this] { editor_.roamIn(); }); });
    connect(roamOut_, &QPushButton::clicked, this, [this] { act([this] { editor_.roamOut(); }); });

    // editName may shorten the text, so the controller's version goes back into the box at once;
    // otherwise the box could show characters that the save does not write.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        editor_.editName(text);
        ReplaceBoxText(name_, editor_.name());
    });
    connect(hide_, &QCheckBox::clicked, this, [this](bool on) { editor_.setHide(on); });

    placePage(page);
    resize(720, 620);
}

void ZoneEditorDialog::loadCaptions() {
    label3_[0]->setText(GetLanguageText("OTHER", 20201));
    label3_[1]->setText(GetLanguageText("OTHER", 20202));
    label1_[1]->setText(GetLanguageText("OTHER", 20211));
    label1_[2]->setText(GetLanguageText("OTHER", 20212));
    label1_[3]->setText(GetLanguageText("OTHER", 20213));
    label2_[1]->setText(GetLanguageText("OTHER", 20221));
    label2_[2]->setText(GetLanguageText("OTHER", 20222));
    hide_->setText(GetLanguageText("OTHER", 20230));
    SetOKCancelCaptions(this);
}

void ZoneEditorDialog::showList(int id) {
    ShowMemberList(lists_[id], editor_.list(ZoneEditor::ListId(id)));
}

void ZoneEditorDialog::showState() {
    setWindowTitle(editor_.title());
    ReplaceBoxText(name_, editor_.name());
    {
        const QSignalBlocker block(hide_);
        hide_->setChecked(editor_.hide());
    }
    for (int i = 0; i < 4; ++i)
        showList(i);
    // For a zone not in use the controller holds no choices and -1 for both sides; the rows always
    // refer to the choices passed in the same call.
    for (int side = 0; side < 2; ++side)
        ShowChannelChoices(choices_[side], editor_.channelChoices(),
                           editor_.chosen(ZoneEditor::Side(side)));
    // Hiding touches the view alone: the controller still holds the roaming lists, and its save
    // writes the roaming members of a zone in use either way.
    roaming_->setVisible(editor_.roamingVisible());
    showNavigation();
}

// Does not call showState, which would refill the list from inside its own selection signal. The
// controller needs the selection before a move button is clicked, since moveIn and the others take
// no rows.
void ZoneEditorDialog::forwardSelection(int id) {
    const ViewSelection s = ReadMemberSelection(lists_[id]);
    editor_.select(ZoneEditor::ListId(id), s.rows, s.current);
}

void ZoneEditorDialog::save(SaveAction action) {
    if (SaveRecord(this, ZoneView, editor_, action)) showState();
}

bool ZoneEditorDialog::eventFilter(QObject* watched, QEvent* event) {
    // The callback runs the controller's focusName first, so an empty name has already become the
    // zone's default when name() is returned. The event is then passed on to QDialog in any case.
    EnterZoneControl(watched, event, name_, [this] {
        editor_.focusName();
        return editor_.name();
    });
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx

/*
 * Builds and drives a record editor's widgets: a name box, two pairs of available and member
 * lists, and a channel choice. The controller editor_ holds the state. A button or a channel
 * choice goes through act(), which calls the controller and then showState() to write the whole
 * state back into the widgets. Selecting rows and typing a name skip that full redraw. build() has
 * to run before loadCaptions() and showState(), since both write through the pointers it sets.
 */
#include "amzonedialog.h"

#include "editors/channels/ui/listeditorwidgets.h"
#include "editors/frame/ui/editorlayout.h"
#include "editors/frame/ui/memberlistview.h"

#include "core/services/language.h"
#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace hrx {

AMZoneDialog::AMZoneDialog(Codeplug& cp, const EditorContext& context, QWidget* parent)
    : RecordDialog(parent, u"Frm_X_AMZone"_s, cp, context) {
    build();
    loadCaptions();
    openFirstRecordUnder(objectName(), [this] { showState(); });
}

void AMZoneDialog::build() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    nameLabel_ = new QLabel(page);
    name_ = MakeNameBox(page, u"TextBox1_1"_s, u"AMZoneName"_s, this);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel_);
    nameRow->addWidget(name_, 1);
    grid->addLayout(nameRow, 0, 0, 1, 3);

    // i numbers the list here, in lists_, headings_ and headingKeys and, by a plain cast, in
    // AMZoneEditor::ListId. These orders have to stay the same: 0 and 1 are the first pair, 2 and
    // 3 the second.
    static const char* const tags[4] = {"AMAvailableChannels", "AMZoneChannelMember",
                                        "AMAvailableChannels1", "AMZoneChannelMember1"};
    for (int i = 0; i < 4; ++i) {
        // Available lists move several channels at once, member lists one.
        QTreeWidget* list = MakeMemberListView(page, u"ListView1_%1"_s.arg(i),
                                               QString::fromLatin1(tags[i]), i % 2 == 0);
        list->installEventFilter(this);
        // The move and order calls take no rows, so the selection has to reach the controller as
        // it changes. The lambda looks up lists_[i] when the signal fires, by which time the
        // pointer is stored. It leaves out showState(), which would refill the list under the
        // user's selection.
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this, i] {
            const ViewSelection s = ReadMemberSelection(lists_[i]);
            editor_.select(AMZoneEditor::ListId(i), s.rows, s.current);
        });
        lists_[i] = list;
        headings_[i] = new QLabel(page);
    }

    QPushButton* in = MakeEditorButton(u">>"_s, u"CommandIn"_s, page);
    QPushButton* out = MakeEditorButton(u"<<"_s, u"CommandOut"_s, page);
    PlaceListPair(grid, 1, {headings_[0], headings_[1]}, {lists_[0], lists_[1]}, in, out);
    connect(in, &QPushButton::clicked, this, [this] { act([this] { editor_.moveIn(); }); });
    connect(out, &QPushButton::clicked, this, [this] { act([this] { editor_.moveOut(); }); });

    const OrderButtons order =
        MakeOrderButtons(page, [this](int i) { act([this, i] { editor_.order(i); }); });
    grid->addLayout(order.available, 3, 0);
    grid->addLayout(order.members, 3, 2);

    channelLabel_ = new QLabel(page);
    channel_ = new QComboBox(page);
    channel_->setObjectName(u"ComboBox1_1"_s);
    channel_->setProperty(HelpTagProperty, u"AMAChannel"_s);
    channel_->installEventFilter(this);
    // activated comes from the user's choice and not from filling the box in showState().
    // Capturing row by reference holds because act() runs the inner lambda before it returns.
    connect(channel_, &QComboBox::activated, this,
            [this](int row) { act([&] { editor_.choose(row); }); });
    auto* channelRow = new QHBoxLayout;
    channelRow->addWidget(channelLabel_);
    channelRow->addWidget(channel_, 1);
    grid->addLayout(channelRow, 4, 0, 1, 3);

    QPushButton* scanIn = MakeEditorButton(u">>"_s, u"Command1"_s, page);
    QPushButton* scanOut = MakeEditorButton(u"<<"_s, u"Command2"_s, page);
    PlaceListPair(grid, 5, {headings_[2], headings_[3]}, {lists_[2], lists_[3]}, scanIn, scanOut);
    connect(scanIn, &QPushButton::clicked, this, [this] { act([this] { editor_.scanIn(); }); });
    connect(scanOut, &QPushButton::clicked, this, [this] { act([this] { editor_.scanOut(); }); });

    // The controller may keep a different text from the one typed, so the box takes its version
    // back at once. textEdited is not sent for text set by the program, so this does not loop.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        editor_.editName(text);
        ReplaceBoxText(name_, editor_.name());
    });

    placePage(page);
    resize(640, 640);
}

void AMZoneDialog::loadCaptions() {
    static const int headingKeys[4] = {33101, 33102, 33112, 33113};
    for (int i = 0; i < 4; ++i)
        headings_[i]->setText(GetLanguageText("OTHER", headingKeys[i]));
    nameLabel_->setText(GetLanguageText("OTHER", 33111));
    channelLabel_->setText(GetLanguageText("OTHER", 33114));
    SetOKCancelCaptions(this);
}

void AMZoneDialog::showState() {
    setWindowTitle(editor_.title());
    ReplaceBoxText(name_, editor_.name());
    for (int i = 0; i < 4; ++i)
        ShowMemberList(lists_[i], editor_.list(AMZoneEditor::ListId(i)));
    ShowChannelChoices(channel_, editor_.channelChoices(), editor_.chosen());
    showNavigation();
}

void AMZoneDialog::save(SaveAction action) {
    if (SaveRecord(this, AMZoneView, editor_, action)) showState();
}

bool AMZoneDialog::eventFilter(QObject* watched, QEvent* event) {
    // focusName() runs before name() is read, so the text handed back includes whatever the focus
    // changed.
    EnterZoneControl(watched, event, name_, [this] {
        editor_.focusName();
        return editor_.name();
    });
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx

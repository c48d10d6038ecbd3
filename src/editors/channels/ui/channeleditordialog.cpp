/*
 * Lays out the channel editor's window and keeps it a plain view of ChannelEditor. build() makes
 * the controls under the controller's own index numbers, so one index leads from a signal to the
 * controller and back to the widget. User input calls the controller, whose changed signal brings
 * showState() to copy its state into the widgets; finished closes the dialog. Work that needs
 * other windows or the main views goes through hooks installed before open(). While showing_ is
 * set, the edit handlers and the event filter stay quiet, so a redraw is not taken for input.
 */
#include "channeleditordialog.h"

#include "channelscanlistdialog.h"

#include "editors/digital/ui/nxdncontactpickerdialog.h"
#include "editors/lists/ui/contactpickerdialog.h"

#include "editors/frame/ui/editorlayout.h"
#include "editors/frame/ui/keyfilter.h"

#include "core/lists/gridheaders.h"
#include "core/lists/views.h"
#include "shell/helptips.h"
#include "shell/ui/decimalbox.h"
#include "shell/ui/formlanguage.h"
#include "shell/ui/recordeditors.h"
#include "shell/viewstate.h"
#include "shell/viewtable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Control rows of the settings page and the frames, top to bottom.
constexpr int PageCombos[] = {0, 1, 2, 7, 23, 21, 22, 24, 26, 27, 34, 39};
// Indexes into checks_ and the controller's check(i). An index belongs in one table at most, since
// makeCheck() stores the widget under it and a second use would replace the pointer, leaving the
// first box without updates. Indexes in no table, such as 2, 5 and 15, have no widget and
// showState() skips them.
constexpr int PageChecksFirstRow[] = {0, 7, 4, 10};
constexpr int PageChecksSecondRow[] = {8, 12, 13, 14, 17};
constexpr int DigitalCombos[] = {6, 14, 42, 15, 17, 18, 35, 28, 19, 29, 30, 31, 40};
// Four entries, as the loop in buildDigitalFrame() is bound to that number. It places them two to
// a row: 6 and 9, then 3 and 11.
constexpr int DigitalChecks[] = {6, 9, 3, 11};
// Combos 3 and 4 also get a pair of tone lists beside them in buildAnalogFrame().
constexpr int AnalogLeftCombos[] = {3, 4, 8, 9, 10};
constexpr int AnalogMiddleCombos[] = {11, 12, 13, 37};
constexpr int AnalogMiddleChecks[] = {1, 16};
constexpr int AnalogRightCombos[] = {36, 20, 38, 32, 33};
constexpr int NxdnCombos[] = {44, 45, 46, 47, 48, 49, 50, 51, 52, 54};

QPushButton* Button(const QString& objectName, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(objectName);
    // Enter moves between the boxes; it must never press a button.
    b->setAutoDefault(false);
    return b;
}

// setText() moves the cursor to the end, which would disturb typing in the middle when the
// controller rewrites the text. An equal text returns early and keeps the selection too. The old
// position is cut to the new length: cursor 5 with a new text of 3 characters ends at 3.
void SetTextKeepingCursor(QLineEdit* box, const QString& text) {
    if (box->text() == text) return;
    const int cursor = box->cursorPosition();
    box->setText(text);
    box->setCursorPosition(std::min<int>(cursor, int(text.size())));
}

} // namespace

ChannelEditorDialog::ChannelEditorDialog(Codeplug& cp, const EditorContext& context,
                                         QWidget* parent)
    : QDialog(parent), editor_(cp, Views().EditChannelData, scanWork_) {
    setObjectName(u"Frm_X_CH"_s);
    setModal(true);
    build();
    // Hooks and signal connections are in place before open(), so anything it reports or asks for
    // finds a receiver. The explicit showState() afterwards fills the window whether or not open()
    // sent changed.
    installHooks(cp, context.page);
    connect(&editor_, &ChannelEditor::changed, this, &ChannelEditorDialog::showState);
    connect(&editor_, &ChannelEditor::finished, this,
            [this](bool saved) { done(saved ? Accepted : Rejected); });
    SetFormFont(this);
    // The controls' tips are looked up under this window's own help node.
    SetFormHelpNode(objectName());
    editor_.open(context);
    showState();
}

ChannelEditorDialog::~ChannelEditorDialog() = default;

// Gives the controller its ways out to the views and to other dialogs. The lambdas hold cp by
// reference, so the codeplug has to outlive this dialog, while page is copied and stays what it
// was at opening.
void ChannelEditorDialog::installHooks(const Codeplug& cp, int page) {
    ChannelEditorHooks hooks;
    hooks.redrawRow = [](int view, int row) { RedrawViewRow(view, row); };
    hooks.redrawViews = [page](ViewSet views) {
        for (int view = 0; view < ViewCount; ++view) {
            if (!views.has(view)) continue;
            // Row numbers start at 1 and run to the count inclusive: a count of 3 redraws rows 1,
            // 2 and 3.
            const int rows = ViewGridRowCount(view, page);
            for (int row = 1; row <= rows; ++row)
                RedrawViewRow(view, row);
        }
    };
    hooks.editScanLists = [this, &cp](ChannelScanWork& work) {
        // The row text is fetched when the hook runs, so it follows the editor's current row after
        // Previous or Next.
        ChannelScanListDialog dialog(
            cp, work, GetViewRowNoText(ViewNumber(View::Channels), editor_.row(), 0), this);
        dialog.exec();
    };
    hooks.pickContact = [this, &cp](ContactSelection& sel) {
        // The pick starts from the present contact. Cancelling returns before sel is touched; a
        // choice replaces the caption, type and id, sets the second field and keeps the mode,
        // which is read before the assignment takes place.
        ContactPick pick{false, false, sel.caption, sel.callTypeText, sel.id};
        if (!PickDigitalContact(cp, pick, this)) return;
        sel = {sel.mode, true, pick.caption, pick.typeText, pick.id};
    };
    hooks.pickNxdnContact = [this, &cp](ContactSelection& sel) {
        ContactPick pick{false, false, sel.caption, sel.callTypeText, sel.id};
        if (!PickNxdnContact(cp, pick, this)) return;
        sel = {sel.mode, true, pick.caption, pick.typeText, pick.id};
    };
    editor_.setHooks(std::move(hooks));
}

// The combo and its label are made without a parent; the caller has to put both into a layout,
// which gives them their owner. Storing them under index is what lets showState() find them.
// activated is sent for the user's choice, not for setCurrentIndex().
QComboBox* ChannelEditorDialog::makeCombo(int index) {
    auto* combo = new QComboBox;
    combo->setObjectName(u"ComboBox1_%1"_s.arg(index));
    combo->installEventFilter(this);
    connect(combo, &QComboBox::activated, this, [this, index](int row) {
        if (!showing_) editor_.chooseItem(index, row);
    });
    combos_[index] = combo;
    comboLabels_[index] = new QLabel;
    comboLabels_[index]->setObjectName(u"Label5_%1"_s.arg(index));
    comboLabels_[index]->setBuddy(combo);
    return combo;
}

QCheckBox* ChannelEditorDialog::makeCheck(int index) {
    auto* check = new QCheckBox;
    check->setObjectName(u"CheckBox1_%1"_s.arg(index));
    check->installEventFilter(this);
    // clicked, unlike toggled, is not sent by setChecked(), so it stands for the user's own
    // action.
    connect(check, &QCheckBox::clicked, this, [this, index](bool on) {
        if (!showing_) editor_.setChecked(index, on);
    });
    checks_[index] = check;
    return check;
}

// Sets up what the text boxes share; the caller connects textEdited, because the boxes report to
// different controller methods.
QLineEdit* ChannelEditorDialog::makeBox(const QString& objectName, int maxLength) {
    auto* box = new QLineEdit;
    box->setObjectName(objectName);
    box->setMaxLength(maxLength);
    box->installEventFilter(this);
    return box;
}

namespace {

// Adds label and combo as one row of a two-column grid.
void AddRow(QGridLayout* grid, int row, int column, QLabel* label, QWidget* field) {
    grid->addWidget(label, row, column);
    grid->addWidget(field, row, column + 1);
}

} // namespace

QWidget* ChannelEditorDialog::buildPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    static const char* const tags[3] = {"ReceiveFrequency", "TransmitFrequency",
                                        "CorrectFrequency(Hz)"};
    int row = 0;
    for (int i = 0; i < 3; ++i) {
        // The two frequency boxes take 9 characters and decimal input. The third takes 5 and has
        // its own key filter in eventFilter(), so it is not made a decimal box.
        frequencies_[i] = makeBox(u"Text1_%1"_s.arg(i), i < 2 ? 9 : 5);
        frequencies_[i]->setProperty(HelpTagProperty, QString::fromLatin1(tags[i]));
        if (i < 2) MakeDecimalBox(frequencies_[i]);
        connect(frequencies_[i], &QLineEdit::textEdited, this, [this, i](const QString& text) {
            if (!showing_) editor_.editFrequencyText(i, text);
        });
        frequencyLabels_[i] = new QLabel;
        frequencyLabels_[i]->setObjectName(u"Label1_%1"_s.arg(i));
        AddRow(grid, row++, 0, frequencyLabels_[i], frequencies_[i]);
    }
    for (int index : PageCombos) {
        QComboBox* combo = makeCombo(index);
        AddRow(grid, row++, 0, comboLabels_[index], combo);
    }
    auto* firstChecks = new QHBoxLayout;
    for (int index : PageChecksFirstRow)
        firstChecks->addWidget(makeCheck(index));
    auto* secondChecks = new QHBoxLayout;
    for (int index : PageChecksSecondRow)
        secondChecks->addWidget(makeCheck(index));
    // These rows stand beside the first two frequency boxes, in a third column that takes the
    // spare width, and so do not advance row.
    grid->addLayout(firstChecks, 0, 2);
    grid->addLayout(secondChecks, 1, 2);
    grid->setColumnStretch(2, 1);
    return page;
}

QGroupBox* ChannelEditorDialog::buildDigitalFrame() {
    auto* frame = new QGroupBox;
    frame->setObjectName(u"Frame2_0"_s);
    auto* grid = new QGridLayout(frame);
    contact_ = Button(u"Command_Contact"_s, frame);
    // The filter is wanted for the help tip shown when the button gets the focus.
    contact_->installEventFilter(this);
    connect(contact_, &QPushButton::clicked, this, [this] { editor_.pickContact(); });
    contactLabel_ = new QLabel;
    contactLabel_->setObjectName(u"Label5_5"_s);
    int row = 0;
    AddRow(grid, row++, 0, contactLabel_, contact_);
    for (int index : DigitalCombos) {
        QComboBox* combo = makeCombo(index);
        AddRow(grid, row++, 0, comboLabels_[index], combo);
    }
    auto* checks = new QGridLayout;
    for (int k = 0; k < 4; ++k)
        checks->addWidget(makeCheck(DigitalChecks[k]), k / 2, k % 2);
    grid->addLayout(checks, row, 0, 1, 2);
    return frame;
}

QGroupBox* ChannelEditorDialog::buildAnalogFrame() {
    auto* frame = new QGroupBox;
    frame->setObjectName(u"Frame2_1"_s);
    auto* grid = new QGridLayout(frame);
    // Left column: the tone kinds with their value lists beside them (CTCSS and DCS of one
    // direction share the place; one of them is shown).
    int row = 0;
    for (int index : AnalogLeftCombos) {
        QComboBox* combo = makeCombo(index);
        AddRow(grid, row, 0, comboLabels_[index], combo);
        if (index == 3 || index == 4) {
            auto* pair = new QHBoxLayout;
            // Combo 3 gets tone lists 0 and 2, combo 4 gets 1 and 3. Together they fill tones_,
            // which showState() goes through without a null check.
            for (int tone : {index - 3, index - 1}) {
                auto* t = new QComboBox;
                t->setObjectName(u"ComboBox3_%1"_s.arg(tone));
                t->installEventFilter(this);
                connect(t, &QComboBox::activated, this, [this, tone](int r) {
                    if (!showing_) editor_.chooseTone(tone, r);
                });
                tones_[tone] = t;
                pair->addWidget(t);
            }
            grid->addLayout(pair, row, 2);
        }
        ++row;
    }
    // The three columns count their rows separately within one grid: left uses grid columns 0 to
    // 2, middle 3 and 4, right 5 and 6.
    row = 0;
    for (int index : AnalogMiddleCombos) {
        QComboBox* combo = makeCombo(index);
        AddRow(grid, row++, 3, comboLabels_[index], combo);
    }
    for (int index : AnalogMiddleChecks)
        grid->addWidget(makeCheck(index), row++, 3, 1, 2);
    userTone_ = makeBox(u"Text2"_s, 5);
    MakeDecimalBox(userTone_);
    userTone_->setProperty(HelpTagProperty, u"CustomCTCSS"_s);
    connect(userTone_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!showing_) editor_.editUserToneText(text);
    });
    userToneLabel_ = new QLabel;
    userToneLabel_->setObjectName(u"Label3"_s);
    AddRow(grid, row, 3, userToneLabel_, userTone_);
    row = 0;
    for (int index : AnalogRightCombos) {
        QComboBox* combo = makeCombo(index);
        AddRow(grid, row++, 5, comboLabels_[index], combo);
    }
    return frame;
}

QGroupBox* ChannelEditorDialog::buildNxdnFrame() {
    auto* frame = new QGroupBox;
    frame->setObjectName(u"Frame2_2"_s);
    auto* grid = new QGridLayout(frame);
    nxdnContact_ = Button(u"Command1"_s, frame);
    connect(nxdnContact_, &QPushButton::clicked, this, [this] { editor_.pickNxdnContact(); });
    nxdnContactLabel_ = new QLabel;
    nxdnContactLabel_->setObjectName(u"Label5_41"_s);
    int row = 0;
    AddRow(grid, row++, 0, nxdnContactLabel_, nxdnContact_);
    for (int index : NxdnCombos) {
        QComboBox* combo = makeCombo(index);
        AddRow(grid, row++, 0, comboLabels_[index], combo);
    }
    return frame;
}

QGroupBox* ChannelEditorDialog::buildScanFrame() {
    auto* frame = new QGroupBox;
    frame->setObjectName(u"Frame3"_s);
    auto* layout = new QVBoxLayout(frame);
    scanLists_ = new QListWidget(frame);
    scanLists_->setObjectName(u"List1"_s);
    auto* edit = Button(u"Command_ScanEdit"_s, frame);
    edit->setText(u"&Edit"_s);
    connect(edit, &QPushButton::clicked, this, [this] { editor_.editScanLists(); });
    layout->addWidget(scanLists_);
    layout->addWidget(edit);
    return frame;
}

void ChannelEditorDialog::build() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);

    // The name row lies outside settings_, so disabling the settings in showState() does not take
    // the name box with them.
    nameLabel_ = new QLabel;
    nameLabel_->setObjectName(u"Label4"_s);
    name_ = makeBox(u"Text3"_s, 16);
    name_->setProperty(HelpTagProperty, u"ChannelName"_s);
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!showing_) editor_.editNameText(text);
    });
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel_);
    nameRow->addWidget(name_, 1);
    column->addLayout(nameRow);

    settings_ = new QWidget;
    settings_->setObjectName(u"Frame1"_s);
    auto* grid = new QGridLayout(settings_);
    grid->setContentsMargins(0, 0, 0, 0);
    // The position in frames_ is the number frameCaption() is asked for, and showState() shows or
    // hides number 2 as the NXDN frame. It differs from the layout, where the scan frame, number
    // 3, sits under the page beside the digital frame.
    frames_ = {buildDigitalFrame(), buildAnalogFrame(), buildNxdnFrame(), buildScanFrame()};
    grid->addWidget(buildPage(), 0, 0);
    grid->addWidget(frames_[0], 0, 1, 2, 1);
    grid->addWidget(frames_[3], 1, 0);
    grid->addWidget(frames_[1], 2, 0, 1, 2);
    grid->addWidget(frames_[2], 3, 0, 1, 2);
    column->addWidget(settings_);
    column->addStretch();

    // ComboBox1(5), (16), (25), (53) edit through other controls and are never shown; 41 and
    // 43 do not exist. Every other index has been placed above.

    previous_ = Button(u"Command_Prev"_s, this);
    next_ = Button(u"Command_Next"_s, this);
    ok_ = Button(u"CommandOK"_s, this);
    cancel_ = Button(u"CommandCancel"_s, this);
    // The buttons do not close the dialog themselves. A save may wait for a timer, so the window
    // stays until the controller sends finished.
    connect(previous_, &QPushButton::clicked, this, [this] { editor_.pressPrevious(); });
    connect(next_, &QPushButton::clicked, this, [this] { editor_.pressNext(); });
    connect(ok_, &QPushButton::clicked, this, [this] { editor_.pressOk(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { editor_.pressCancel(); });

    LayOutRecordEditor(this, content, u"Frame23"_s, {previous_, next_, ok_, cancel_});
    resize(1100, 820);
}

void ChannelEditorDialog::showState() {
    // Disabling or hiding a control below can move the focus. With the flag set, eventFilter()
    // passes such events on, and leaving a box does not make the controller check its text in the
    // middle of a redraw.
    showing_ = true;
    setWindowTitle(editor_.windowTitle());

    const auto showCombo = [](QComboBox* w, QStringList& shownItems, const EditorCombo& c) {
        const QSignalBlocker block(w);
        // The list is rebuilt only when its items differ from those last put in, which spares
        // clearing about fifty boxes on each change. shownItems has to be updated together with
        // the widget, or a later difference would be missed.
        if (shownItems != c.items) {
            w->clear();
            w->addItems(c.items);
            shownItems = c.items;
        }
        w->setCurrentIndex(c.index);
        w->setEnabled(c.enabled);
        w->setVisible(c.visible);
        w->setProperty(HelpTagProperty, c.helpKey);
    };
    for (int i = 0; i < ChannelEditor::ComboCount; ++i) {
        if (!combos_[i]) continue;
        const EditorCombo& c = editor_.combo(i);
        showCombo(combos_[i], comboItems_[i], c);
        comboLabels_[i]->setText(c.caption);
        comboLabels_[i]->setVisible(c.visible);
        comboLabels_[i]->setEnabled(c.enabled);
    }
    for (int i = 0; i < ChannelEditor::ToneComboCount; ++i)
        showCombo(tones_[i], toneItems_[i], editor_.toneCombo(i));
    for (int i = 0; i < ChannelEditor::CheckCount; ++i) {
        if (!checks_[i]) continue;
        const EditorCheck& c = editor_.check(i);
        const QSignalBlocker block(checks_[i]);
        checks_[i]->setChecked(c.checked);
        checks_[i]->setEnabled(c.enabled);
        checks_[i]->setVisible(c.visible);
        checks_[i]->setText(c.caption);
        checks_[i]->setProperty(HelpTagProperty, c.helpKey);
    }

    const auto showBox = [](QLineEdit* box, QLabel* label, const EditorText& t) {
        const QSignalBlocker block(box);
        SetTextKeepingCursor(box, t.text);
        box->setEnabled(t.enabled);
        if (label) label->setText(t.caption);
    };
    for (int i = 0; i < 3; ++i)
        showBox(frequencies_[i], frequencyLabels_[i], editor_.frequencyBox(i));
    showBox(userTone_, userToneLabel_, editor_.userToneBox());
    showBox(name_, nameLabel_, editor_.nameBox());

    const auto showButton = [](QPushButton* b, const EditorButton& s) {
        b->setText(s.caption);
        b->setToolTip(s.toolTip);
        b->setEnabled(s.enabled);
        b->setVisible(s.visible);
    };
    showButton(contact_, editor_.contactButton());
    showButton(nxdnContact_, editor_.nxdnContactButton());
    showButton(previous_, editor_.previousButton());
    showButton(next_, editor_.nextButton());
    contactLabel_->setText(editor_.contactLabel());
    nxdnContactLabel_->setText(editor_.nxdnContactLabel());
    ok_->setText(editor_.okCaption());
    cancel_->setText(editor_.cancelCaption());
    // Nothing can be pressed twice while a save waits for its timer.
    const bool idle = !editor_.savePending();
    for (QPushButton* b : {ok_, previous_, next_})
        b->setEnabled(b->isEnabled() && idle);

    for (int i = 0; i < 4; ++i)
        frames_[i]->setTitle(editor_.frameCaption(i));
    // Disabling the container disables the controls in it whatever their own state, which is kept
    // for when it is enabled again.
    settings_->setEnabled(editor_.settingsEnabled());
    frames_[2]->setVisible(editor_.nxdnFrameVisible());
    frames_[2]->setEnabled(editor_.nxdnFrameEnabled());

    const QStringList names = editor_.scanListNames();
    QStringList shown;
    // Compared with the rows on display so that an unchanged list keeps its selection and scroll
    // position.
    for (int i = 0; i < scanLists_->count(); ++i)
        shown << scanLists_->item(i)->text();
    if (shown != names) {
        scanLists_->clear();
        scanLists_->addItems(names);
    }
    showing_ = false;
}

bool ChannelEditorDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || showing_) return QDialog::eventFilter(watched, event);

    // find() returns end() for a widget that is not a frequency box, which makes the number 3 and
    // isFrequency false. The boxes themselves give 0 to 2, the numbers leaveFrequencyBox() takes.
    const int frequency =
        int(std::find(frequencies_.begin(), frequencies_.end(), widget) - frequencies_.begin());
    const bool isFrequency = frequency < 3;
    auto* box = qobject_cast<QLineEdit*>(widget);

    switch (event->type()) {
    case QEvent::KeyPress: {
        if (!box) break;
        // The user tone box falls under the last case and shares the frequency filter.
        const KeyFilter filter = box == name_             ? KeyFilter::Name
                                 : box == frequencies_[2] ? KeyFilter::Correction
                                                          : KeyFilter::Frequency;
        if (TakeBoxKey(static_cast<QKeyEvent*>(event), filter, [this] { focusNextChild(); }))
            return true;
        break;
    }
    case QEvent::FocusIn:
        if (widget == name_) editor_.enterNameBox();
        if (box) {
            // After the editor's own change, so that the whole (new) text is selected.
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
        // Suppression covers the frequency boxes and the combos; the name box, the user tone box,
        // the check boxes and the contact button show their tips regardless.
        if (!(editor_.focusTipsSuppressed() && (isFrequency || qobject_cast<QComboBox*>(widget))))
            ShowControlHelpTip(widget);
        break;
    case QEvent::FocusOut:
        // Another window taking the focus (the band message's own box among them) leaves the
        // box where it is: only a move within the dialog checks the texts, once.
        if (const auto reason = static_cast<QFocusEvent*>(event)->reason();
            reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        if (isFrequency)
            editor_.leaveFrequencyBox(frequency);
        else if (widget == userTone_)
            editor_.leaveUserToneBox();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx

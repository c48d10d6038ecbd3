// The text boxes of the optional settings dialog: power-on text and password (tab 8), the

// frequency ranges (tabs 12 and 13), the tone-tip tables (tabs 9 and 16), the GPS text (tab 11).

#include "editors/frame/ui/keyfilter.h"
#include "optionsdialog.h"

#include "core/services/language.h"
#include "shell/ui/decimalbox.h"
#include "shell/ui/formlanguage.h"
#include "shell/ui/tonetipplayer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// The unchecked cast relies on the constructor giving each page a QVBoxLayout. Widgets are
// appended in call order, below the items, because buildPages has run by then.
void AddToPage(QWidget* page, QWidget* w) {
    static_cast<QVBoxLayout*>(page->layout())->addWidget(w);
}

void AddHint(QWidget* page, const QString& text) {
    auto* hint = new QLabel(text);
    AddToPage(page, hint);
}

// Finds a box by its pointer and returns -1 if the array doesn't hold it. The event handlers use
// this to tell which kind of box they were given.
template <class Array> int IndexOf(const Array& boxes, const QLineEdit* box) {
    const auto it = std::find(boxes.begin(), boxes.end(), box);
    return it == boxes.end() ? -1 : int(it - boxes.begin());
}

// These are positions in tabs_ as well as indexes into pages_, so they must follow the order in
// which the constructor adds the tabs.
constexpr int PowerOnTab = 8;
constexpr int TonesTab = 9;
constexpr int GpsTab = 11;
constexpr int VfoTab = 12;
constexpr int RepeaterTab = 13;
constexpr int PromptTonesTab = 16;
// The item whose combo takes the focus after the last power-on box.
constexpr int PasswordSwitchItem = 45;

} // namespace

QLineEdit* OptionsDialog::addBox(QWidget* parent, const QString& name, int maxLength,
                                 const char* helpTag) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setProperty(HelpTagProperty, QString::fromLatin1(helpTag));
    box->setContextMenuPolicy(Qt::NoContextMenu); // no paste past the key filter
    // Without the filter the box would get no key check, no help tip and no call to boxLeft.
    box->installEventFilter(this);
    return box;
}

// Creates every text box once and stores it in its member array. showBoxes later uses these
// pointers without a null check, so each slot has to be filled here, even for a box that stays
// hidden.
void OptionsDialog::buildBoxes() {
    // Power-on text: two lines of 14 one-character boxes, then the password.
    {
        auto* frame = new QWidget;
        auto* grid = new QGridLayout(frame);
        grid->setHorizontalSpacing(2);
        auto* text = new QLabel(OtherText(30101));
        text->setObjectName(u"Label2"_s);
        grid->addWidget(text, 0, 0);
        for (int i = 0; i < PowerOnBoxCount; ++i) {
            QLineEdit* box = addBox(frame, u"TextBox1_%1"_s.arg(i), 1, "Power-onDisplayChar");
            box->setFixedWidth(26);
            box->setAlignment(Qt::AlignCenter);
            // Column 0 belongs to the caption. With 14 boxes to a line, box 15 lands in row 1,
            // column 2.
            grid->addWidget(box, i / PowerOnLineLength, 1 + i % PowerOnLineLength);
            connect(box, &QLineEdit::textEdited, this,
                    [this, i](const QString& t) { editor_.editPowerOnBox(i, t); });
            powerOn_[size_t(i)] = box;
        }
        auto* pass = new QLabel(OtherText(30102));
        pass->setObjectName(u"Label3"_s);
        grid->addWidget(pass, 2, 0);
        password_ = addBox(frame, u"TextBox2"_s, PasswordLength, "Power-onPassword");
        password_->setEchoMode(QLineEdit::Password); // never shown in the clear
        grid->addWidget(password_, 2, 1, 1, 6);
        connect(password_, &QLineEdit::textEdited, this,
                [this](const QString& t) { editor_.editPassword(t); });
        grid->setColumnStretch(PowerOnLineLength + 1, 1);
        AddToPage(pages_[PowerOnTab], frame);
        AddHint(pages_[PowerOnTab], u"Set ON to allow MCU Reboot"_s);
    }
    // Frequency ranges.
    for (int tab : {VfoTab, RepeaterTab}) {
        auto* frame = new QWidget;
        auto* grid = new QGridLayout(frame);
        int row = 0;
        for (int i = 0; i < RangeBoxCount; ++i) {
            // Each range box must name one of these two tabs, or its slot in range_ would stay
            // null. The counter row advances only for boxes on this page, while names and captions
            // use the overall index i.
            if (RangeBoxAt(i).tab != tab) continue;
            QLineEdit* box =
                addBox(frame, u"TextBox4_%1"_s.arg(i), RangeBoxLength, RangeBoxAt(i).helpTopic);
            box->setFixedWidth(110);
            auto* label = new QLabel(OtherText(30104 + i));
            label->setObjectName(u"Label5_%1"_s.arg(i));
            label->setBuddy(box);
            // Two label and box pairs share a grid row: the fourth box of a page (row = 3) goes to
            // grid row 1, columns 2 and 3.
            grid->addWidget(label, row / 2, (row % 2) * 2);
            grid->addWidget(box, row / 2, (row % 2) * 2 + 1);
            ++row;
            connect(box, &QLineEdit::textEdited, this,
                    [this, i](const QString& t) { editor_.editRangeBox(i, t); });
            MakeDecimalBox(box);
            range_[size_t(i)] = box;
        }
        grid->setColumnStretch(4, 1);
        AddToPage(pages_[size_t(tab)], frame);
    }
    // Tone tips: tables S, E, O on tab 9, A and B on tab 16.
    auto* tonesRow = new QHBoxLayout;
    auto* promptRow = new QHBoxLayout;
    for (int t = 0; t < 5; ++t) {
        auto* frame = new QGroupBox(OtherText(39300 + t));
        frame->setObjectName(u"Frame1_%1"_s.arg(t));
        auto* grid = new QGridLayout(frame);
        grid->addWidget(new QLabel(OtherText(39310)), 0, 1);
        grid->addWidget(new QLabel(OtherText(39311)), 0, 2);
        static const char* const topics[] = {"FirstTone", "SecondTone", "ThirdTone", "FourthTone",
                                             "FifthTone"};
        for (int r = 0; r < 5; ++r) {
            // Numbers the boxes through all five tables, 0 to 24. Table 2, row 4 gives 14, the
            // last box on tab 9, which boxLeft looks for.
            const int b = 5 * t + r;
            grid->addWidget(new QLabel(OtherText(39312 + r)), r + 1, 0);
            QLineEdit* freq = addBox(frame, u"TextBox5_%1"_s.arg(b), ToneFreqLength, topics[r]);
            QLineEdit* time = addBox(frame, u"TextBox6_%1"_s.arg(b), ToneTimeLength, "");
            freq->setFixedWidth(70);
            time->setFixedWidth(70);
            grid->addWidget(freq, r + 1, 1);
            grid->addWidget(time, r + 1, 2);
            connect(freq, &QLineEdit::textEdited, this,
                    [this, b](const QString& s) { editor_.editToneFreqBox(b, s); });
            connect(time, &QLineEdit::textEdited, this,
                    [this, b](const QString& s) { editor_.editToneTimeBox(b, s); });
            toneFreq_[size_t(b)] = freq;
            toneTime_[size_t(b)] = time;
        }
        auto* play = new QPushButton(ProgramText(1110), frame);
        play->setObjectName(u"Command_Play_%1"_s.arg(t));
        connect(play, &QPushButton::clicked, this, [this, t] { playToneTip(t); });
        // Row 0 holds the headings and rows 1 to 5 the tones, so the button goes in row 6 across
        // all three columns.
        grid->addWidget(play, 6, 0, 1, 3);
        (t < 3 ? tonesRow : promptRow)->addWidget(frame);
        toneFrames_[size_t(t)] = frame;
    }
    tonesRow->addStretch();
    promptRow->addStretch();
    static_cast<QVBoxLayout*>(pages_[TonesTab]->layout())->addLayout(tonesRow);
    static_cast<QVBoxLayout*>(pages_[PromptTonesTab]->layout())->addLayout(promptRow);
    // GPS example text, only with the GPS add-on.
    gps_ = addBox(pages_[GpsTab], u"TextBox7"_s, GpsTextLength, "GPSTemplateInform");
    // Without the flag the box is hidden but still exists, since showBoxes and the key filter
    // refer to gps_ in any case.
    gps_->setVisible(editor_.items().extendedFlag(5));
    connect(gps_, &QLineEdit::textEdited, this,
            [this](const QString& t) { editor_.editGpsText(t); });
    AddToPage(pages_[GpsTab], gps_);
    // The fixed hints.
    AddHint(pages_[15], u" Recommend setting is 5 for normal use."_s);
    AddHint(pages_[7], u"Recommend setting is 100mS."_s);
    AddHint(pages_[2], u"Recommend setting is 250ms."_s);
}

// Overwrites every box with what the editor holds. setText does not emit textEdited, so nothing is
// written back to the editor while the boxes are filled.
void OptionsDialog::showBoxes() {
    for (int i = 0; i < PowerOnBoxCount; ++i)
        powerOn_[size_t(i)]->setText(editor_.powerOnBox(i));
    password_->setText(editor_.password());
    for (int i = 0; i < RangeBoxCount; ++i)
        range_[size_t(i)]->setText(editor_.rangeBox(i));
    for (int b = 0; b < ToneTipBoxCount; ++b) {
        toneFreq_[size_t(b)]->setText(editor_.toneFreqBox(b));
        toneTime_[size_t(b)]->setText(editor_.toneTimeBox(b));
    }
    gps_->setText(editor_.gpsText());
}

// Decides what happens to a key before the box sees it: true swallows it, false lets QLineEdit
// handle it, which then reports the edit through textEdited.
bool OptionsDialog::filterBoxKey(QLineEdit* box, QKeyEvent* key) {
    const int code = TypedKeyCode(key);
    if (code < 0) return false; // cursor and function keys
    const int powerOn = IndexOf(powerOn_, box);
    // The password and tone-tip boxes match none of the first three tests and so take the digit
    // rule.
    const BoxKeyResult r = powerOn >= 0                ? PowerOnKey(code)
                           : box == gps_               ? AsciiKey(code)
                           : IndexOf(range_, box) >= 0 ? FrequencyKey(code)
                                                       : DigitKey(code);
    if (r.kind == BoxKeyResult::NextControl) {
        focusNextChild();
        return true;
    }
    // Setting the text replaces whatever the one-character box held. Because setText emits no
    // textEdited, the editor has to be told here by hand.
    if (powerOn >= 0 && r.kind == BoxKeyResult::Take) {
        box->setText(QString(r.ch));
        editor_.editPowerOnBox(powerOn, box->text());
    }
    if (powerOn >= 0 && r.advance) {
        // The next box takes the focus once this key is done.
        QTimer::singleShot(20, this, [this, powerOn] {
            if (powerOn + 1 < PowerOnBoxCount)
                powerOn_[size_t(powerOn + 1)]->setFocus();
            else if (QComboBox* sw = combos_[PasswordSwitchItem])
                sw->setFocus();
        });
        // The character is already in the box, so the key must not reach QLineEdit as well.
        return true;
    }
    return r.kind == BoxKeyResult::Drop;
}

// Lets the editor finish an entry when its box loses the focus, for whatever reason, then shows
// the value the editor now holds. Power-on, password and GPS boxes need no such step, as their
// edits went to the editor while typing.
void OptionsDialog::boxLeft(QLineEdit* box, bool tabbed) {
    const int tab = tabs_->currentIndex();
    if (const int i = IndexOf(range_, box); i >= 0) {
        editor_.leaveRangeBox(i);
        // All boxes are read again, so a change the editor makes to another range box shows too.
        showBoxes();
        // Tabbing out of box 3 on tab 12 or box 11 on tab 13 leads to OK, as leavesPage arranges
        // for combos. The call is queued so that the running focus change ends first.
        if (tabbed && ((tab == VfoTab && i == 3) || (tab == RepeaterTab && i == 11)))
            QMetaObject::invokeMethod(
                ok_, [this] { ok_->setFocus(); }, Qt::QueuedConnection);
    } else if (const int f = IndexOf(toneFreq_, box); f >= 0) {
        editor_.leaveToneFreqBox(f);
        box->setText(editor_.toneFreqBox(f));
    } else if (const int t = IndexOf(toneTime_, box); t >= 0) {
        editor_.leaveToneTimeBox(t);
        box->setText(editor_.toneTimeBox(t));
        // Box 14 is 5 * 2 + 4, the last time box of the third table and so the end of tab 9.
        if (tabbed && t == 14 && tab == TonesTab)
            QMetaObject::invokeMethod(
                ok_, [this] { ok_->setFocus(); }, Qt::QueuedConnection);
    }
}

// Fetches the rows from the editor first and then refreshes the boxes, so they show the editor's
// values while the tone plays.
void OptionsDialog::playToneTip(int table) {
    const std::array<ToneTipRow, 5> rows = editor_.toneTipToPlay(table);
    showBoxes();
    if (tabs_->currentIndex() == TonesTab) ok_->setFocus();
    // Nothing in the dialog takes input while the tone sounds.
    setEnabled(false);
    // The callback runs after this method may have returned, when the dialog could be gone;
    // QPointer turns null in that case. The callback is also what enables the dialog again, so
    // PlayToneTip has to call it when the tone ends.
    QPointer<OptionsDialog> self(this);
    PlayToneTip(rows, [self] {
        if (self) self->setEnabled(true);
    });
}

} // namespace hrx

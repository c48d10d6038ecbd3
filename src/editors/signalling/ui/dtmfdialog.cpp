/*
 * Lays out the DTMF settings and the code boxes and keeps them in step with the DtmfEditor member,
 * which holds the values. Edits go to the editor as they happen, and sync() brings its state back
 * after a list choice, after the own ID box is left and after the special-call dialog. Entering a
 * code box records its index in the editor, and the special call depends on that index. accept()
 * asks the editor to finish, redraws the views it names and closes the dialog.
 */
#include "dtmfdialog.h"

#include "editors/frame/ui/namedcombo.h"
#include "editors/frame/ui/recordbuttons.h"

#include "dtmfanidialog.h"
#include "dtmfdialogs.h"
#include "toneboxfilter.h"

#include "core/services/language.h"
#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"
#include "shell/ui/listcontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The list number is the editor's index, the slot in lists_ and the suffix of the widget's object
// name.
struct DtmfListDef {
    int list;
    int labelKey;
    const char16_t* tag;
};
// Both buildSettings() and sync() walk this table. Slots of lists_ that are not named here stay
// null, so sync() must not loop over lists_ itself.
constexpr DtmfListDef Lists[] = {
    {DtmfEditor::SpeedList, 1741, u"DTMF Transmitting Time"},
    {DtmfEditor::IntervalList, 1604, u"DTMF Interval Character"},
    {DtmfEditor::GroupList, 1605, u"Group Code"},
    {DtmfEditor::AckList, 1606, u"Decoding Response"},
    {DtmfEditor::FirstDigitList, 1607, u"First Digit Time"},
    {DtmfEditor::PretimeList, 1608, u"Pretime"},
    {DtmfEditor::AutoResetList, 1609, u"Auto Reset Time"},
    {DtmfEditor::TimeLapseList, 1610, u"Time lapse after encode"},
    {DtmfEditor::PauseList, 1611, u"PTT ID Pause Time"},
    {DtmfEditor::DCodeList, 1615, u"D Code Pause"},
};

// The single codes after the 16 encode codes: label (section "OPTION") and help topic.
constexpr struct {
    int key;
    const char16_t* tag;
} SingleCodes[] = {{60302, u"PTT ID Starting"},
                   {60303, u"PTT ID Ending"},
                   {60069, u"Remotely Kill"},
                   {60093, u"Remotely Stun"}};

// Skips equal text, which keeps the cursor where it is and saves a needless textChanged round
// through the editor.
void setText(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
}

} // namespace

DtmfDialog::DtmfDialog(Codeplug& cp, QWidget* parent) : QDialog(parent), editor_(cp) {
    setObjectName(u"FrmDTMF"_s);
    setModal(true);
    SetFormHelpNode(u"FrmDTMFSetting"_s);
    setWindowTitle(u"DTMF"_s);

    auto* body = new QHBoxLayout;
    body->addWidget(buildSettings());
    body->addWidget(buildCodes(), 1);

    QDialogButtonBox* buttons = MakeOkCancelButtons(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &DtmfDialog::accept);
    auto* special = new QPushButton(GetLanguageText("OTHER", 3003));
    special->setObjectName(u"CommandSpecial"_s);
    // Push buttons in a dialog are auto-default, so without this Enter could press the
    // special-call button instead of OK.
    special->setAutoDefault(false);
    special->setFocusPolicy(Qt::NoFocus); // the code box focused last stays the target
    connect(special, &QPushButton::clicked, this, &DtmfDialog::openSpecialCall);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(special);
    bottom->addStretch();
    bottom->addWidget(buttons);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(body);
    outer->addLayout(bottom);
    SetOKCancelCaptions(this);
    SetFormFont(this);
    // Needs both builders to have run, since it uses the widget pointers they store.
    sync();
}

// Returns a widget without a parent; the constructor's layout adopts it.
QWidget* DtmfDialog::buildSettings() {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    ownId_ = new QLineEdit;
    ownId_->setObjectName(u"Text3"_s);
    ownId_->setMaxLength(DtmfEditor::OwnIdLength);
    ownId_->setProperty(HelpTagProperty, u"DTMF Self ID"_s);
    // When the editor has reworked the own ID, sync() shows the result in the box.
    new ToneBoxFilter(ownId_, ToneBox::Digits,
                      {[this] { ShowControlHelpTip(ownId_); },
                       [this] {
                           editor_.leaveOwnId();
                           sync();
                       },
                       {}});
    connect(ownId_, &QLineEdit::textChanged, this,
            [this](const QString& t) { editor_.setOwnId(t); });
    grid->addWidget(RightAlignedLabel(GetLanguageText("OTHER", 3002)), 0, 0);
    grid->addWidget(ownId_, 0, 1);
    int row = 1;
    for (const DtmfListDef& d : Lists) {
        QComboBox* list = MakeNamedCombo(nullptr, u"ComboBox1_"_s + QString::number(d.list),
                                         editor_.items(d.list));
        new ToneControlFilter(list, QString::fromUtf16(d.tag));
        // The list number is copied into the handler, which outlives the loop. sync() follows
        // because a choice may affect other values.
        connect(list, &QComboBox::activated, this, [this, i = d.list](int position) {
            editor_.choose(i, position);
            sync();
        });
        lists_[size_t(d.list)] = list;
        grid->addWidget(RightAlignedLabel(GetLanguageText("OTHER", d.labelKey)), row, 0);
        grid->addWidget(list, row, 1);
        ++row;
    }
    sideTone_ = new QCheckBox(GetLanguageText("OTHER", 1612));
    sideTone_->setObjectName(u"CheckBox1_0"_s);
    new ToneControlFilter(sideTone_, u"Side Tone"_s);
    // clicked, unlike toggled, does not fire when sync() calls setChecked, so only the user's
    // clicks are stored.
    connect(sideTone_, &QCheckBox::clicked, this, [this](bool on) { editor_.setSideTone(on); });
    pttId_ = new QCheckBox(GetLanguageText("OTHER", 1614));
    pttId_->setObjectName(u"CheckBox1_1"_s);
    new ToneControlFilter(pttId_, u"PTT ID"_s);
    connect(pttId_, &QCheckBox::clicked, this, [this](bool on) { editor_.setPttId(on); });
    grid->addWidget(sideTone_, row++, 1);
    grid->addWidget(pttId_, row++, 1);
    // The ten lists take rows 1 to 10 and the check boxes 11 and 12, so row 13 is empty and takes
    // up the spare height.
    grid->setRowStretch(row, 1);
    return box;
}

// Creates one box per code, numbered as in the editor, and stores it in codes_ under the same
// number.
QWidget* DtmfDialog::buildCodes() {
    auto* frame = new QGroupBox(GetLanguageText("OTHER", 1602));
    frame->setObjectName(u"Frame1"_s);
    auto* grid = new QGridLayout(frame);
    for (int box = 0; box < DtmfEditor::CodeCount; ++box) {
        auto* code = new QLineEdit;
        code->setObjectName(u"TextBox1_"_s + QString::number(box));
        code->setMaxLength(DtmfEditor::CodeBoxLength(box));
        code->setMinimumWidth(code->fontMetrics().horizontalAdvance(QString(17, u'0')));
        // The lookups below subtract a literal 16, so StartCode has to be 16 and SingleCodes has
        // to follow the editor's order. Box 18, for example, reads entry 2, "Remotely Kill".
        const bool single = box >= DtmfEditor::StartCode;
        code->setProperty(HelpTagProperty, single ? QString::fromUtf16(SingleCodes[box - 16].tag)
                                                  : u"DTMF Encode"_s);
        // Only the first callback does anything here: it notes this box as the current code, which
        // is where the special call writes.
        new ToneBoxFilter(code, ToneBox::DtmfCode,
                          {[this, box, code] {
                               editor_.setCurrentCodeIndex(box);
                               ShowControlHelpTip(code);
                           },
                           {},
                           {}});
        connect(code, &QLineEdit::textChanged, this,
                [this, box](const QString& t) { editor_.setCode(box, t); });
        codes_[size_t(box)] = code;
        const QString caption = single ? ReadLanguageFileText("OPTION", SingleCodes[box - 16].key)
                                       : u"M"_s + QString::number(box + 1);
        // The encode codes in two columns of eight, the single codes below them.
        const int row = single ? 8 + (box - 16) / 2 : box % 8;
        // Each code takes a label column and a box column. Box 10 goes to row 2, columns 2 and 3;
        // box 16 to row 8, columns 0 and 1; box 19 to row 9, columns 2 and 3.
        const int column = single ? (box - 16) % 2 * 2 : box / 8 * 2;
        grid->addWidget(RightAlignedLabel(caption.trimmed()), row, column);
        grid->addWidget(code, row, column + 1);
    }
    auto* hint = new QLabel(GetLanguageText("OTHER", 1603));
    hint->setObjectName(u"Label2"_s);
    // Row 10 is the first one below the single codes, and the hint spans all four columns.
    grid->addWidget(hint, 10, 0, 1, 4);
    return frame;
}

// Runs after each change that may touch more than the widget in use. Text boxes are written only
// when they differ, and lists are refilled only when their length has changed.
void DtmfDialog::sync() {
    setText(ownId_, editor_.ownId());
    for (const DtmfListDef& d : Lists) {
        QComboBox* list = lists_[size_t(d.list)];
        const QSignalBlocker block(list);
        if (list->count() != editor_.items(d.list).size()) {
            list->clear();
            list->addItems(editor_.items(d.list));
        }
        list->setCurrentIndex(editor_.position(d.list));
    }
    sideTone_->setChecked(editor_.sideTone());
    pttId_->setChecked(editor_.pttId());
    for (int box = 0; box < DtmfEditor::CodeCount; ++box) {
        // A stored code may be longer than what is typed.
        codes_[size_t(box)]->setMaxLength(
            std::max<int>(DtmfEditor::CodeBoxLength(box), int(editor_.code(box).size())));
        // Set after the limit is raised, because QLineEdit would cut a longer code and report the
        // shortened text to the editor.
        setText(codes_[size_t(box)], editor_.code(box));
    }
}

// Does nothing when the editor refuses. Otherwise the modal dialog works on this dialog's own
// editor, so one sync() after it closes is enough, whichever button was used.
void DtmfDialog::openSpecialCall() {
    if (!editor_.canOpenSpecialCall()) return;
    DtmfAniDialog dialog(editor_, this);
    dialog.exec();
    sync();
}

// On failure the focus goes to the KillCode box and the dialog stays open. On success the editor
// has filled views with the main window views to redraw, which happens before closing.
void DtmfDialog::accept() {
    ViewSet views;
    if (!editor_.ok(&views)) {
        codes_[DtmfEditor::KillCode]->setFocus();
        return;
    }
    RedrawToneViews(views);
    QDialog::accept();
}

} // namespace hrx

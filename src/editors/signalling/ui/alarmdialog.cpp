/*
 * Builds the alarm dialog's widgets, mostly from small tables, and ties each one to the
 * AlarmEditor member, which holds the values while the dialog is open. A pick in a list goes to
 * the editor and is followed by sync(), which copies the editor's state back, because one choice
 * may alter other lists or what is enabled. Text boxes report their edits to the editor directly.
 * The constructor creates every widget before its first sync(), which relies on their pointers. A
 * timer then fills the long NXDN ID list in steps, and accept() closes the dialog only when the
 * editor agrees.
 */
#include "alarmdialog.h"

#include "editors/frame/ui/namedcombo.h"
#include "editors/frame/ui/recordbuttons.h"

#include "toneboxfilter.h"

#include "core/services/language.h"
#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

using Ed = AlarmEditor;

// The NXDN ID items added per step of the fill; the event loop runs between steps.
constexpr int NxdnFillStep = 4096;

// One list row of a form. The list number is both the editor's index and the slot in lists_,
// labelKey is looked up with OtherText, and tag is the help topic.
struct ListDef {
    int list;
    const char16_t* name;
    int labelKey;
    const char16_t* tag;
};

constexpr ListDef AnalogLists[] = {
    {Ed::AnaKind, u"ComboBox1_0", 2602, u"EmergencyAlarm"},
    {Ed::ToneType, u"ComboBox1_1", 2603, u"ENITypeSelected"},
    {Ed::ToneId, u"ComboBox1_2", 2604, u"EmergencyID"},
    {Ed::AnaTimes, u"ComboBox1_3", 2605, u"AlarmTimes"},
    {Ed::AnaTxTime, u"ComboBox1_4", 2606, u"DurationOfTX"},
    {Ed::AnaRxTime, u"ComboBox1_5", 2607, u"DurationOfRX"},
    {Ed::AnaMode, u"ComboBox1_6", 2608, u"EmergencyENI"},
    {Ed::AnaChannel, u"ComboBox1_7", 2609, u"EmergencyChannel"},
    {Ed::AnaCycle, u"ComboBox1_8", 2610, u"EmergencyCycle"},
};
// The order here is the row order on the form. The constructor inserts the ID box at row 3, so
// CallType has to stay third for the box to follow it.
constexpr ListDef DigitalLists[] = {
    {Ed::DigiKind, u"ComboBox2_0", 2602, u"EmergencyAlarm"},
    {Ed::DigiChannel, u"ComboBox2_1", 2609, u"EmergencyChannel"},
    {Ed::CallType, u"ComboBox2_3", 20521, u"CallType"},
    {Ed::DigiTimes, u"ComboBox2_4", 20522, u"AlarmTime"},
    {Ed::DigiTxTime, u"ComboBox2_5", 20523, u"DurationOfTX"},
    {Ed::DigiRxTime, u"ComboBox2_6", 20524, u"DurationOfRX"},
    {Ed::DigiMode, u"ComboBox2_7", 20525, u"EmergencyENI"},
    {Ed::DigiCycle, u"ComboBox2_8", 20526, u"EmergencyCycle"},
};
constexpr ListDef LoneLists[] = {
    {Ed::AloneTime, u"ComboBox3_0", 30220, u"ResponseTime"},
    {Ed::AloneProTime, u"ComboBox3_1", 30221, u"WarningTime"},
    {Ed::AloneAck, u"ComboBox3_2", 30222, u"Response"},
};

// The box is made without a parent. The dialog's layouts adopt it later, so a frame made here has
// to be placed in one of them.
QGroupBox* frame(const QString& name, const QString& caption, const QString& tag) {
    auto* box = new QGroupBox(caption);
    box->setObjectName(name);
    box->setProperty(HelpTagProperty, tag);
    return box;
}

} // namespace

AlarmDialog::AlarmDialog(Codeplug& cp, bool nxdn, QWidget* parent) : QDialog(parent), editor_(cp) {
    setObjectName(u"FrmAlert"_s);
    setModal(true);
    SetFormHelpNode(u"FrmAlarmSetting"_s);
    setWindowTitle(OtherText(2600));

    // The table is a generic parameter because the three arrays differ in length.
    const auto addRows = [this](QFormLayout* form, const auto& defs) {
        for (const ListDef& d : defs)
            form->addRow(OtherText(d.labelKey),
                         addList(d.list, QString::fromUtf16(d.name), QString::fromUtf16(d.tag)));
    };
    auto* analog = frame(u"Frame1_0"_s, OtherText(30200), u"AnalogAlarm"_s);
    auto* analogForm = new QFormLayout(analog);
    addRows(analogForm, AnalogLists);

    ktcFrame_ = frame(u"Frame2"_s, u"KTC1200 Setting"_s, u"KTC1200"_s);
    auto* ktcForm = new QFormLayout(ktcFrame_);
    ktcForm->addRow(OtherText(30251), addList(Ed::CallKind, u"ComboBox1_10"_s, u"KIND"_s));
    for (int k = 0; k < 2; ++k) {
        auto* box = new QLineEdit;
        box->setObjectName(u"txtText1_"_s + QString::number(k));
        box->setProperty(HelpTagProperty, k == 0 ? u"GROUPCALL"_s : u"PRIVATECALL"_s);
        // The second callback lets the editor rework the ID and then calls sync(), so that a
        // changed value appears in the box.
        new ToneBoxFilter(box, ToneBox::Hex,
                          {[box] { ShowControlHelpTip(box); },
                           [this, k] {
                               editor_.leaveHexId(k);
                               sync();
                           },
                           {}});
        // textChanged also fires when sync() sets the text. The handler then stores the value the
        // editor already holds and does not call sync(), so there is no loop.
        connect(box, &QLineEdit::textChanged, this,
                [this, k](const QString& t) { editor_.setHexId(k, t); });
        hexIds_[size_t(k)] = box;
        ktcForm->addRow(OtherText(k == 0 ? 30252 : 30253), box);
    }

    auto* digital = frame(u"Frame1_1"_s, OtherText(30201), u"DigitalAlarm"_s);
    auto* digitalForm = new QFormLayout(digital);
    addRows(digitalForm, DigitalLists);
    // The text is loaded here, before the connection below, so filling the box does not write back
    // to the editor. sync() leaves this box alone.
    dmrId_ = new QLineEdit(editor_.text(0));
    dmrId_->setObjectName(u"Text1_0"_s);
    dmrId_->setMaxLength(8);
    new ToneControlFilter(dmrId_, u"TG/DMRID"_s);
    connect(dmrId_, &QLineEdit::textChanged, this,
            [this](const QString& t) { editor_.setText(0, t); });
    // Rows 0 to 2 hold DigiKind, DigiChannel and CallType, so the box lands between CallType and
    // DigiTimes.
    digitalForm->insertRow(3, OtherText(20510), dmrId_);
    receiveAlarm_ = new QCheckBox(OtherText(30250));
    receiveAlarm_->setObjectName(u"CheckBox2"_s);
    new ToneControlFilter(receiveAlarm_, u"ReceiveAlarm"_s);
    connect(receiveAlarm_, &QCheckBox::toggled, this,
            [this](bool on) { editor_.setReceiveAlarm(on); });
    digitalForm->addRow(receiveAlarm_);

    nxdnFrame_ = frame(u"FraNXDN"_s, u"NX"_s, u"NXDN"_s);
    auto* nxdnForm = new QFormLayout(nxdnFrame_);
    nxdnForm->addRow(OtherText(20527),
                     addList(Ed::NxdnSignalType, u"ComboBox2_9"_s, u"NX TX ID"_s));
    nxdnForm->addRow(OtherText(20528), addList(Ed::NxdnIdType, u"ComboBox2_10"_s, u"NX ID TYPE"_s));
    nxdnId_ = new QComboBox;
    nxdnId_->setObjectName(u"ComboBox6"_s);
    nxdnId_->setEditable(true);
    // Without NoInsert, Enter would add the typed text as an item. The fill takes the item count
    // as the next position to add, so an extra item would shift the IDs and upset
    // nxdnListFilled().
    nxdnId_->setInsertPolicy(QComboBox::NoInsert);
    // An editable combo box gets a completer by default, which could complete typed text from the
    // items already loaded.
    nxdnId_->setCompleter(nullptr);
    // With uniform sizes the view need not measure every one of the many items when it lays out
    // the pop-up.
    if (auto* view = qobject_cast<QListView*>(nxdnId_->view())) view->setUniformItemSizes(true);
    nxdnId_->setEditText(Ed::NxdnIdText(editor_.nxdnId()));
    new ToneControlFilter(nxdnId_, u"NX ID"_s);
    // textEdited fires for typing only, so the setEditText calls here and in fillNxdnStep() do not
    // reach typeNxdnId().
    connect(nxdnId_->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { editor_.typeNxdnId(t); });
    // The fill puts the text for position p at index p, so the chosen index can go to the editor
    // as it is.
    connect(nxdnId_, &QComboBox::activated, this,
            [this](int position) { editor_.chooseNxdnId(position); });
    nxdnForm->addRow(OtherText(20529), nxdnId_);
    nxdnFrame_->setVisible(nxdn);

    auto* lone = frame(u"Frame1_2"_s, OtherText(30202), u"WorkAlone"_s);
    auto* loneForm = new QFormLayout(lone);
    addRows(loneForm, LoneLists);

    manDown_ = new QCheckBox(OtherText(30153));
    manDown_->setObjectName(u"CheckBox1"_s);
    new ToneControlFilter(manDown_, u"ManDown"_s);
    connect(manDown_, &QCheckBox::toggled, this, [this](bool on) { editor_.setManDown(on); });
    auto* manDownRow = new QHBoxLayout;
    manDownRow->addWidget(manDown_);
    manDownRow->addStretch();
    manDownRow->addWidget(new QLabel(OtherText(30194)));
    manDownRow->addWidget(addList(Ed::ManDownDelay, u"ComboBox4"_s, u"ManDownDelay"_s));

    QDialogButtonBox* buttons = MakeOkCancelButtons(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &AlarmDialog::accept);

    auto* grid = new QGridLayout;
    grid->addWidget(analog, 0, 0);
    grid->addWidget(digital, 0, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(ktcFrame_);
    right->addWidget(lone);
    right->addWidget(nxdnFrame_);
    right->addStretch();
    grid->addLayout(right, 0, 2);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addLayout(manDownRow);
    outer->addWidget(buttons);
    SetOKCancelCaptions(this);
    SetFormFont(this);
    // Comes after all widgets exist: sync() uses the frames, hex boxes and check boxes without
    // testing for null.
    sync();

    if (nxdn) {
        // The 65,521 IDs would hold up the opening; they arrive in steps once it is shown.
        fillTimer_ = new QTimer(this);
        // The first tick waits 100 ms so that the dialog can appear. fillNxdnStep() then sets the
        // interval to 0, and later steps run as soon as the event loop is free.
        fillTimer_->setInterval(100);
        connect(fillTimer_, &QTimer::timeout, this, &AlarmDialog::fillNxdnStep);
        fillTimer_->start();
    }
}

// Makes the box for one editor list and records it in lists_, where sync() finds it; list must be
// below ListCount. The signal used is activated, which only a user's pick emits, so sync() setting
// the index does not call choose() again.
QComboBox* AlarmDialog::addList(int list, const QString& name, const QString& tag) {
    QComboBox* box = MakeNamedCombo(nullptr, name, editor_.items(list));
    new ToneControlFilter(box, tag);
    connect(box, &QComboBox::activated, this, [this, list](int position) {
        editor_.choose(list, position);
        sync();
    });
    lists_[size_t(list)] = box;
    return box;
}

bool AlarmDialog::nxdnListFilled() const {
    return nxdnId_->count() == Ed::NxdnIdCount;
}

// Appends the next block of IDs, using the current item count as its progress. With 65,521 IDs the
// first step adds positions 0 to 4095, and the sixteenth adds the last 4,081, from 61440 to 65520.
void AlarmDialog::fillNxdnStep() {
    fillTimer_->setInterval(0);
    // Adding items to an empty combo box makes the first one current and replaces the edit text,
    // so the text is saved beforehand.
    const QString shown = nxdnId_->currentText();
    const QSignalBlocker block(nxdnId_);
    QStringList items;
    const int first = nxdnId_->count();
    const int last = std::min(first + NxdnFillStep, int(Ed::NxdnIdCount));
    for (int position = first; position < last; ++position)
        items << Ed::NxdnIdText(position);
    nxdnId_->addItems(items);
    // Only a full list is sure to contain the editor's ID, so the index is set at the end. A
    // negative ID has no item, and the saved text is put back instead.
    if (nxdnListFilled()) {
        fillTimer_->stop();
        if (editor_.nxdnId() >= 0) nxdnId_->setCurrentIndex(editor_.nxdnId());
    }
    // What the user typed meanwhile stays in the box.
    if (!nxdnListFilled() || editor_.nxdnId() < 0) nxdnId_->setEditText(shown);
}

void AlarmDialog::sync() {
    for (int list = 0; list < Ed::ListCount; ++list) {
        QComboBox* box = lists_[size_t(list)];
        // Editor lists that have no widget keep the null pointer lists_ starts with.
        if (!box) continue;
        const QSignalBlocker block(box);
        // ToneId is refilled every time, since its texts can change while their number stays the
        // same. The other lists are refilled only when their length differs, so new texts at an
        // equal length would not show.
        if (list == Ed::ToneId || box->count() != editor_.items(list).size()) {
            box->clear();
            box->addItems(editor_.items(list));
        }
        box->setCurrentIndex(editor_.position(list));
        box->setEnabled(editor_.enabled(list));
    }
    ktcFrame_->setEnabled(editor_.ktcEnabled());
    for (int k = 0; k < 2; ++k) {
        QLineEdit* box = hexIds_[size_t(k)];
        // The limit is raised before the text is set, because QLineEdit cuts text to its maximum
        // length. With a limit of 4, say, a stored ID of 6 characters raises it to 6 and stays
        // whole.
        box->setMaxLength(std::max<int>(Ed::HexIdLength(k), int(editor_.hexId(k).size())));
        // Setting equal text again would move the cursor to the end while the user is typing.
        if (box->text() != editor_.hexId(k)) box->setText(editor_.hexId(k));
        box->setEnabled(editor_.hexIdEnabled(k));
    }
    manDown_->setChecked(editor_.manDown());
    receiveAlarm_->setChecked(editor_.receiveAlarm());
}

// A refusal by the editor keeps the dialog open and puts the focus in the NXDN ID box.
void AlarmDialog::accept() {
    if (!editor_.ok()) {
        nxdnId_->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace hrx

/*
 * Builds the settings page from numbered controls whose values live in one page state. An edit
 * goes from a widget's signal to a setter of the state, and sync() carries the state's values back
 * to the widgets, with syncing_ set so that the signals this raises are not taken as new edits.
 * The build functions fill the maps and arrays that sync() walks, so they must all have run before
 * the first sync(). The receive-filter grid keeps no lasting editors: a click places one in the
 * cell and a commit stores its value and removes it.
 */
#include "aprssettingsdialog.h"

#include "aprs/aprspagelists.h"
#include "core/records/programstate.h"
#include "core/services/frequency.h"
#include "core/services/language.h"
#include "core/services/numberednames.h"
#include "core/services/reporter.h"
#include "shell/gridlayouts.h"
#include "shell/helptips.h"
#include "shell/programinstance.h"
#include "shell/ui/decimalbox.h"
#include "shell/ui/formlanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// What each box lets through as it is typed; the leave checks do the rest. The boxes of
// decimal numbers take a "," as "." (DecimalPointValidator).
QValidator* validatorOf(int i, QObject* parent) {
    // The patterns limit the characters, not the form of the number: "1.2.3" matches the decimal
    // ones. Box 9 may hold "-12.5", box 19 "12.5" and box 11 "12", while box 3 gets no validator
    // at all.
    QString pattern;
    if (i == 9 || i == 10 || (i >= 27 && i <= 40))
        // a pasted negative degree is made positive when left
        return new DecimalPointValidator(QRegularExpression(u"-?[0-9.]*"_s), parent);
    if (i == 0 || (i >= 19 && i <= 26))
        return new DecimalPointValidator(QRegularExpression(u"[0-9.]*"_s), parent);
    if (i >= 11 && i <= 18)
        pattern = u"[0-9]*"_s;
    else if (i == 1 || i == 2)
        pattern = u"[0-9A-Z]*"_s;
    else
        return nullptr;
    return new QRegularExpressionValidator(QRegularExpression(pattern), parent);
}

// The receive-filter cell (1-based row) that an open editor stands for.
constexpr char FilterRowProperty[] = "filterRow";
constexpr char FilterColumnProperty[] = "filterColumn";

QGroupBox* group(const QString& title, const QString& name) {
    auto* box = new QGroupBox(title);
    box->setObjectName(name);
    return box;
}

// The help-tip names of the page's controls.
constexpr NumberedName Combo1Tags[] = {
    {1, u"TransmitDelay[ms]"},
    {2, u"SendSubTone"},
    {3, u"CTCSS"},
    {4, u"DCS"},
    {5, u"ManualTxIntervals"},
    {6, u"APRSAutoTxIntervals"},
    {7, u"APRSTxTone"},
    {8, u"FixedLocationBeacon"},
    {13, u"DestinationSSID"},
    {14, u"YourSSID"},
    {15, u"TransmitPower"},
    {16, u"PrewaveTime"},
    {23, u"SupportforRoaming"},
    {35, u"Ana APRS TX"},
    {36, u"APRSDisTime"},
    {37, u"APRS Alt Data"},
    {38, u"PassALL"},
    {54, u"Ana Aprs Dec Path"},
};

// The table is asked first, and the ranges serve the numbers it lacks. In the paired boxes odd and
// even alternate: 41 gives "NorthAndSouth" and 42 "EastAndWest". A number without a name gives an
// empty text, which withHelpTip() takes as no tip.
QString combo1Tag(int i) {
    if (QString name = NameOfNumber(Combo1Tags, i); !name.isEmpty()) return name;
    if (i >= 27 && i <= 34) return u"CallType"_s;
    if (i == 17 || (i >= 39 && i <= 51 && i % 2 == 1)) return u"NorthAndSouth"_s;
    if (i == 18 || (i >= 40 && i <= 52 && i % 2 == 0)) return u"EastAndWest"_s;
    return {};
}

constexpr NumberedName Text1Tags[] = {
    {1, u"DestinationCallSign"}, {2, u"YourCallSign"}, {3, u"APRSSignalPath"},
    {4, u"APRSSymbolTable"},     {5, u"APRSMapIcon"},  {6, u"EnterYourSendingText"},
};

// Works like combo1Tag(): box 29 is odd and gives "Latitude", box 30 gives "Longitude", and box 0
// gets no tag.
QString text1Tag(int i) {
    if (QString name = NameOfNumber(Text1Tags, i); !name.isEmpty()) return name;
    if (i >= 11 && i <= 18) return u"APRSTalkGroup"_s;
    if (i >= 19 && i <= 26) return u"TransmissionFreq.[MHz]"_s;
    if (i == 9 || (i >= 27 && i <= 39 && i % 2 == 1)) return u"Latitude"_s;
    if (i == 10 || (i >= 28 && i <= 40 && i % 2 == 0)) return u"Longitude"_s;
    return {};
}

// A control with its caption label to its left; without a caption the control alone.
void place(QGridLayout* layout, int row, int column, const QString& caption, QWidget* control) {
    // A captioned control takes two grid columns, the label in `column` and the control in the
    // next, so callers that pass captions must leave both free.
    if (caption.isEmpty()) {
        layout->addWidget(control, row, column);
        return;
    }
    auto* label = new QLabel(caption);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(label, row, column);
    layout->addWidget(control, row, column + 1);
}

} // namespace

FilterCell FilterCellAfterEnter(FilterCell cell, bool emptyCallSign) {
    // Rows count from 1, so the modulo comes before the + 1: with 32 rows, row 31 leads to 32 and
    // row 32 to 1.
    if (cell.column == 2 && emptyCallSign) return {cell.row % AprsPageState::FilterRows + 1, 2};
    return {cell.row, std::min(cell.column + 1, 3)};
}

AprsSettingsDialog::AprsSettingsDialog(Codeplug& cp, QWidget* parent)
    : QDialog(parent), state_(cp, Program()) {
    setObjectName(u"Frm_APRS"_s);
    setModal(true);
    SetFormHelpNode(objectName());
    setWindowTitle(OtherText(29900));
    // This comes before the builders, which already ask the state for item lists, channel choices
    // and whether the filter is shown.
    state_.show();

    auto* layout = new QGridLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(buildGeneral());
    left->addWidget(buildPositions());
    layout->addLayout(left, 0, 0);
    auto* right = new QVBoxLayout;
    right->addWidget(buildDigital());
    right->addWidget(buildAnalogFrequencies());
    layout->addLayout(right, 0, 1);
    layout->addWidget(buildAnalog(), 1, 0, 1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"CommandOK"_s);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(u"CommandCancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &AprsSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 2, 0, 1, 2);
    SetOKCancelCaptions(this);
    SetFormFont(this);
    sync();
}

// Makes this dialog the control's event filter, which is how eventFilter() sees the focus arrive.
// A control with an empty tag is not watched.
void AprsSettingsDialog::withHelpTip(QWidget* control, const QString& tag) {
    if (tag.isEmpty()) return;
    control->setProperty(HelpTagProperty, tag);
    control->installEventFilter(this);
}

bool AprsSettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter in a receive-filter editor moves on in the grid; the dialog's OK does not take it.
    if (event->type() == QEvent::KeyPress && watched->property(FilterRowProperty).isValid()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterInFilterEditor(static_cast<QWidget*>(watched));
            return true;
        }
    }
    // The focus event is only observed and then passed on, so the widget still handles it.
    if (event->type() == QEvent::FocusIn)
        if (auto* widget = qobject_cast<QWidget*>(watched)) ShowControlHelpTip(widget);
    return QDialog::eventFilter(watched, event);
}

// Gives null for a number the page has no box for, as text1() does, so a caller must test the
// result.
QComboBox* AprsSettingsDialog::combo1(int i) const {
    const auto it = combos_.find(i);
    return it == combos_.end() ? nullptr : it->second;
}

QLineEdit* AprsSettingsDialog::text1(int i) const {
    const auto it = texts_.find(i);
    return it == texts_.end() ? nullptr : it->second;
}

void AprsSettingsDialog::accept() {
    // A negative result means no bad box, since 0 is itself a box number. A bad box only gets the
    // focus here; whether the page closes depends on store(), and after a refusal sync() shows
    // what the state holds.
    if (const int bad = state_.firstBadDegreeBox(); bad >= 0) {
        if (QLineEdit* box = text1(bad)) box->setFocus();
    }
    if (!state_.store()) {
        sync();
        return;
    }
    QDialog::accept();
}

QComboBox* AprsSettingsDialog::addCombo(QGridLayout* layout, int row, int column, int i,
                                        bool labelled) {
    auto* box = new QComboBox;
    box->setObjectName(u"ComboBox1_%1"_s.arg(i));
    // The items go in before the signal is connected: filling an empty box selects row 0, which
    // would otherwise reach the state as a choice.
    box->addItems(state_.combo1Items(i));
    withHelpTip(box, combo1Tag(i));
    connect(box, &QComboBox::currentIndexChanged, this, [this, i](int index) {
        // sync() moves the row too, and a box without a selection reports -1; neither is a choice
        // by the user.
        if (syncing_ || index < 0) return;
        // For box 8, row 0 leaves the tabs alone and row 2 shows tab 1, the second position. tabs_
        // is made after this box, so no choice may be raised while the page is being built.
        state_.chooseCombo1(i, index);
        // Choosing a fixed position shows its tab.
        if (i == 8 && index > 0) tabs_->setCurrentIndex(index - 1);
        // The whole page is read back, so that values which depend on this choice are shown as
        // well.
        sync();
    });
    place(layout, row, column, labelled ? AprsCombo1Caption(i) : QString(), box);
    combos_[i] = box;
    return box;
}

// Three signals share the work: textEdited comes only from the user's typing, textChanged also
// from setText(), and editingFinished when Enter is pressed or the focus leaves. Values set by
// sync() therefore pass through textChanged, where syncing_ keeps them from being stored again.
QLineEdit* AprsSettingsDialog::addText(QGridLayout* layout, int row, int column, int i,
                                       int maxLength, bool labelled) {
    auto* box = new QLineEdit;
    box->setObjectName(u"TextBox1_%1"_s.arg(i));
    withHelpTip(box, text1Tag(i));
    // A length of 0 means that neither the character limit nor the byte limit applies.
    if (maxLength > 0) box->setMaxLength(maxLength);
    // Frequencies and degrees show their five decimals whole.
    if (i == 0 || (i >= 9 && i <= 10) || i >= 19)
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(u"0000.000000"_s));
    if (QValidator* v = validatorOf(i, box)) box->setValidator(v);
    connect(box, &QLineEdit::textEdited, this, [i, box](const QString& t) {
        // The path is typed in capitals.
        if (i == 3 && t != t.toUpper()) {
            // setText() puts the cursor at the end, so the position is restored for typing in the
            // middle of the path. It does not raise textEdited, so this handler does not call
            // itself.
            const int at = box->cursorPosition();
            box->setText(t.toUpper());
            box->setCursorPosition(at);
        }
    });
    connect(box, &QLineEdit::textChanged, this, [this, i, box, maxLength](const QString& t) {
        // The limit counts bytes of the code page, as the radio keeps the text.
        if (maxLength > 0 && IsStrOverBytes(t.trimmed(), maxLength)) {
            // setMaxLength() counts characters, so with a limit of 6, six characters of two bytes
            // each get past it and take 12 bytes. Setting the cut text raises textChanged again,
            // and that inner call stores it; this one returns so that the long text is not stored
            // after it.
            box->setText(CutStrToBytes(t.trimmed(), maxLength));
            return;
        }
        if (!syncing_) state_.setText1(i, t);
    });
    connect(box, &QLineEdit::editingFinished, this, [this, i, box] {
        // The state gets the text before the test, since firstBadDegreeBox() judges the state's
        // values and not the widgets.
        state_.setText1(i, box->text());
        if (AprsPageState::isDegreeBox(i) && state_.firstBadDegreeBox() == i) {
            // The message box takes the focus itself; one message per leave.
            if (warning_) return;
            warning_ = true;
            Report(AprsPageState::degreeMessage());
            warning_ = false;
            // The focus goes back and the leave step is skipped, so the typed text stays in the
            // box to be corrected.
            box->setFocus();
            return;
        }
        state_.leaveText1(i);
        sync();
    });
    place(layout, row, column, labelled ? AprsText1Caption(i) : QString(), box);
    texts_[i] = box;
    return box;
}

QWidget* AprsSettingsDialog::buildGeneral() {
    auto* frame = new QWidget;
    auto* layout = new QGridLayout(frame);
    int row = 0;
    for (int i : {5, 6, 23, 8})
        addCombo(layout, row++, 0, i);
    // Box 37 and the altitude field share a grid row: the box and its caption need at most columns
    // 0 and 1, so the field goes in column 2, and the row advances only after it.
    addCombo(layout, row, 0, 37);
    altitude_ = new QLineEdit;
    altitude_->setObjectName(u"Text1"_s);
    altitude_->setMaxLength(5);
    withHelpTip(altitude_, u"Aprs Alt Data"_s);
    altitude_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), altitude_));
    connect(altitude_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!syncing_) state_.setAltitude(t);
    });
    // Altitude has no box number, so it repeats the pattern of addText() by itself: hand over the
    // text, run the leave step, then show the result.
    connect(altitude_, &QLineEdit::editingFinished, this, [this] {
        state_.setAltitude(altitude_->text());
        state_.leaveAltitude();
        sync();
    });
    layout->addWidget(altitude_, row++, 2);
    addCombo(layout, row++, 0, 36);
    return frame;
}

QWidget* AprsSettingsDialog::buildPositions() {
    tabs_ = new QTabWidget;
    tabs_->setObjectName(u"SSTab1"_s);
    // Positions count from 1 in the state's box-number functions and the tab captions, but from 0
    // in names_, the object names and the name setters: the tab "Fix1" belongs to names_[0].
    for (int n = 1; n <= AprsPageState::Positions; ++n) {
        auto* page = new QWidget;
        auto* layout = new QGridLayout(page);
        addText(layout, 0, 0, AprsPageState::latitudeBox(n), 0);
        addCombo(layout, 1, 0, AprsPageState::latitudeKindCombo(n));
        addText(layout, 2, 0, AprsPageState::longitudeBox(n), 0);
        addCombo(layout, 3, 0, AprsPageState::longitudeKindCombo(n));
        // The captions have consecutive text numbers: position 1 uses 332529 and position 3 uses
        // 332531.
        auto* label = new QLabel(OtherText(332529 + n - 1));
        label->setObjectName(u"lblLabel5_%1"_s.arg(n - 1));
        auto* name = new QLineEdit;
        name->setObjectName(u"TextBox2_%1"_s.arg(n - 1));
        name->setMaxLength(16);
        connect(name, &QLineEdit::textChanged, this, [this, n](const QString& t) {
            if (!syncing_) state_.setPositionName(n - 1, t);
        });
        connect(name, &QLineEdit::editingFinished, this, [this, n, name] {
            state_.setPositionName(n - 1, name->text());
            state_.leavePositionName(n - 1);
        });
        layout->addWidget(label, 4, 0);
        layout->addWidget(name, 4, 1);
        names_[n - 1] = name;
        tabs_->addTab(page, u"Fix%1"_s.arg(n));
    }
    return tabs_;
}

QWidget* AprsSettingsDialog::buildDigital() {
    auto* frame = group(OtherText(29902), u"Frame4"_s);
    auto* layout = new QGridLayout(frame);
    // One heading for each column filled below: row number, channel, slot, talk group and call
    // type. A new column needs its heading here and a higher loop limit.
    const int headings[] = {29925, 29926, 29927, 29916, 10505};
    for (int c = 0; c < 5; ++c)
        layout->addWidget(new QLabel(OtherText(headings[c])), 0, c);
    const QList<ChannelChoice>& choices = state_.channelChoices();
    for (int r = 0; r < AprsPageState::ReportRows; ++r) {
        layout->addWidget(new QLabel(QString::number(r + 1)), r + 1, 0);
        auto* channel = new QComboBox;
        channel->setObjectName(u"ComboBox2_%1"_s.arg(r));
        withHelpTip(channel, u"ReportChannels1-8"_s);
        // Each item carries the choice's value as its data, but the handler below passes on the
        // row, and sync() selects by row as well. The box therefore has to keep the order of
        // `choices`. As in addCombo(), it is filled before it is connected.
        for (const ChannelChoice& c : choices)
            channel->addItem(c.text, c.value);
        connect(channel, &QComboBox::currentIndexChanged, this, [this, r](int row) {
            if (!syncing_ && row >= 0) state_.chooseChannel(r, row);
        });
        auto* slot = new QComboBox;
        slot->setObjectName(u"ComboBox3_%1"_s.arg(r));
        if (r != 6) withHelpTip(slot, u"ChannelSlot"_s);
        slot->addItems(AprsSlotItems());
        connect(slot, &QComboBox::currentIndexChanged, this, [this, r](int row) {
            if (!syncing_ && row >= 0) state_.chooseSlot(r, row);
        });
        layout->addWidget(channel, r + 1, 1);
        layout->addWidget(slot, r + 1, 2);
        channels_[r] = channel;
        slots_[r] = slot;
        // The talk-group box and the call type, under the column headings.
        addText(layout, r + 1, 3, 11 + r, 8, false);
        // Row r pairs text box 11 + r with combo box 27 + r, so r = 7 uses 18 and 34. Both go
        // without a caption, because a label would push the control into the next column.
        addCombo(layout, r + 1, 4, 27 + r, false);
    }
    return frame;
}

QWidget* AprsSettingsDialog::buildAnalogFrequencies() {
    auto* frame = group(OtherText(29901), u"Frame2"_s);
    auto* layout = new QGridLayout(frame);
    // Three boxes go in a row, each with two grid columns for caption and box: n = 4 is box 23 at
    // row 1, column 2. The last, n = 7, lands at row 2, column 2, which leaves column 4 of that
    // row for box 38.
    for (int n = 0; n < 8; ++n)
        addText(layout, n / 3, (n % 3) * 2, 19 + n, 0);
    addCombo(layout, 2, 4, 38);
    return frame;
}

QWidget* AprsSettingsDialog::buildAnalog() {
    auto* frame = group(OtherText(29901), u"Frame3"_s);
    auto* layout = new QGridLayout(frame);
    addCombo(layout, 0, 0, 7);
    addText(layout, 1, 0, 1, 6);
    addCombo(layout, 2, 0, 13);
    addText(layout, 3, 0, 2, 6);
    addCombo(layout, 4, 0, 14);
    addText(layout, 5, 0, 4, 1);
    addText(layout, 6, 0, 5, 1);
    addText(layout, 7, 0, 3, 56);
    addText(layout, 8, 0, 6, 60);
    // The second pair of columns starts again at row 0. Its eight boxes fill rows 0 to 7, so the
    // hint lands in row 8, level with text box 6, and the filter beside them spans the same nine
    // rows.
    int row = 0;
    for (int i : {54, 1, 2, 3, 4, 16, 15, 35})
        addCombo(layout, row++, 2, i);
    auto* hint = new QLabel(u"Do NOT use commas or spaces in WIDE path"_s);
    hint->setObjectName(u"lblDoNOT"_s);
    layout->addWidget(hint, row, 2, 1, 2);
    layout->addWidget(buildFilter(), 0, 4, 9, 1);
    return frame;
}

QWidget* AprsSettingsDialog::buildFilter() {
    auto* frame = new QWidget;
    frame->setObjectName(u"ReceiveFilter"_s);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    grid_ = new QTableWidget(AprsPageState::FilterRows, 4);
    grid_->setObjectName(u"MSHFlexGrid1"_s);
    grid_->verticalHeader()->hide();
    QStringList headers;
    for (int k = 2999714; k <= 2999717; ++k)
        headers << OtherText(k);
    grid_->setHorizontalHeaderLabels(headers);
    // The grid's own editing is off because openFilterEditor() puts its editors into the cells
    // itself.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[] = {500, 1000, 1500, 1000};
    for (int c = 0; c < 4; ++c)
        grid_->setColumnWidth(c, TwipsToPixels(widths[c]));
    // The table counts rows from 0, while the state and the editor functions count from 1. Hence
    // the + 1 here and the - 1 wherever a row goes back to the table.
    connect(grid_, &QTableWidget::cellClicked, this,
            [this](int row, int column) { openFilterEditor(row + 1, column); });
    layout->addWidget(grid_);
    auto* checks = new QVBoxLayout;
    for (int i = 0; i < AprsPageState::FilterSwitches; ++i) {
        auto* box = new QCheckBox(OtherText(2999722 + i));
        box->setObjectName(u"Check1_%1"_s.arg(i));
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
            if (!syncing_) state_.setFilterSwitch(i, on);
        });
        checks->addWidget(box);
        switches_[i] = box;
    }
    layout->addLayout(checks);
    // The filter is built even when it stays hidden, because sync() fills grid_ and switches_
    // without testing for them.
    frame->setVisible(state_.filterShown());
    return frame;
}

void AprsSettingsDialog::openFilterEditor(int row, int column) {
    // The code below treats a column other than 1 or 2 as the SSID column, so it relies on this
    // test to turn away cells that have no editor.
    if (!state_.canEditFilterCell(row, column)) return;
    QWidget* editor = nullptr;
    if (column == 2) {
        auto* line = new QLineEdit(state_.filterCell(row, 2));
        line->setMaxLength(6);
        connect(line, &QLineEdit::editingFinished, this,
                [this, row] { commitFilterEditor(row, 2); });
        editor = line;
    } else {
        auto* combo = new QComboBox;
        combo->addItems(column == 1 ? AprsAllowItems() : AprsSsidItems());
        const int current = combo->findText(state_.filterCell(row, column));
        // A cell text that is not in the list selects row 0 in the allow column and row 16, "Off",
        // in the SSID column.
        combo->setCurrentIndex(current < 0 ? (column == 1 ? 0 : 16) : current);
        connect(combo, &QComboBox::activated, this,
                [this, row, column] { commitFilterEditor(row, column); });
        editor = combo;
    }
    // The two properties tell enterInFilterEditor() which cell the widget stands for. The row
    // property also marks the widget as a filter editor for eventFilter(), so other watched
    // controls must not carry it.
    editor->setProperty(FilterRowProperty, row);
    editor->setProperty(FilterColumnProperty, column);
    editor->installEventFilter(this);
    // The table owns the editor from here on and disposes of it when the cell widget is removed.
    grid_->setCellWidget(row - 1, column, editor);
    editor->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->selectAll();
}

void AprsSettingsDialog::commitFilterEditor(int row, int column) {
    QWidget* editor = grid_->cellWidget(row - 1, column);
    // A cell whose editor has already been committed has no widget left, so a repeated call ends
    // here.
    if (!editor) return;
    // The focus it loses as it goes commits nothing more.
    editor->disconnect(this);
    editor->removeEventFilter(this);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        state_.setFilterCall(row, line->text());
    else if (auto* combo = qobject_cast<QComboBox*>(editor); combo && column == 1)
        state_.setFilterAllow(row, combo->currentIndex());
    else if (combo)
        state_.setFilterSsid(row, combo->currentIndex());
    // The editor goes only after its value is stored, and the row's texts then come from the
    // state, not from the editor.
    grid_->removeCellWidget(row - 1, column);
    syncFilterRow(row);
}

void AprsSettingsDialog::enterInFilterEditor(QWidget* editor) {
    // Cell and text are read first, because the commit takes the editor out of the grid.
    const int row = editor->property(FilterRowProperty).toInt();
    const int column = editor->property(FilterColumnProperty).toInt();
    const auto* line = qobject_cast<QLineEdit*>(editor);
    const bool emptyCall = line && line->text().isEmpty();
    commitFilterEditor(row, column);
    // From row 5, column 1 leads to column 2, a filled call sign in column 2 to column 3, and an
    // empty one to row 6, column 2.
    const FilterCell next = FilterCellAfterEnter({row, column}, emptyCall);
    // This only makes the next cell current; its editor opens on a click.
    grid_->setCurrentCell(next.row - 1, next.column);
    grid_->setFocus();
}

void AprsSettingsDialog::syncFilterRow(int row) {
    for (int c = 0; c < 4; ++c) {
        // setItem() deletes the item it replaces, so making new items on each call does not pile
        // them up.
        auto* item = new QTableWidgetItem(state_.filterCell(row, c));
        item->setTextAlignment(Qt::AlignCenter);
        grid_->setItem(row - 1, c, item);
    }
}

void AprsSettingsDialog::sync() {
    // The setters below raise the same change signals as the user's edits. The handlers test this
    // flag, and without it each value shown would be stored again and a combo box would call
    // sync() from within sync().
    syncing_ = true;
    for (const auto& [i, box] : combos_)
        box->setCurrentIndex(state_.combo1(i));
    // Texts are written only where they differ, because setText() moves the cursor to the end and
    // clears the undo history even when the text is the same.
    for (const auto& [i, box] : texts_)
        if (box->text() != state_.text1(i)) box->setText(state_.text1(i));
    for (int n = 0; n < AprsPageState::Positions; ++n)
        if (names_[n]->text() != state_.positionName(n)) names_[n]->setText(state_.positionName(n));
    for (int r = 0; r < AprsPageState::ReportRows; ++r) {
        // Both calls want the row in the list, not the channel ID that the item carries.
        channels_[r]->setCurrentIndex(state_.channelRow(r));
        slots_[r]->setCurrentIndex(state_.slotRow(r));
    }
    for (int i = 0; i < AprsPageState::FilterSwitches; ++i)
        switches_[i]->setChecked(state_.filterSwitch(i));
    if (altitude_->text() != state_.altitude()) altitude_->setText(state_.altitude());
    tabs_->setEnabled(state_.positionTabsEnabled());
    for (int row = 1; row <= AprsPageState::FilterRows; ++row)
        syncFilterRow(row);
    syncing_ = false;
}

} // namespace hrx

/*
 * Builds the 5Tone settings window and passes each change the user makes to a single
 * FiveToneEditor, which holds the values. The constructor assembles the panels and then sync()
 * copies the editor's values into the widgets; handlers whose change shows elsewhere call sync(),
 * syncInfo() or syncGrid() afterwards. The grid's own items only display text: a double click lays
 * one of four shared editors over the cell, and leaving it commits the value, hides the editor and
 * redraws the grid. accept() takes text still being typed, asks the editor to store, and closes
 * only if that succeeds.
 */
#include "fivetonedialog.h"

#include "editors/frame/ui/editorlayout.h"
#include "editors/frame/ui/enterkey.h"
#include "editors/frame/ui/namedcombo.h"

#include "dtmfdialogs.h"
#include "fivetoneboxes.h"
#include "fivetonecallcodedialog.h"
#include "fivetonetonesetdialog.h"

#include "core/lists/views.h"
#include "core/services/language.h"
#include "shell/gridlayouts.h"
#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"
#include "shell/ui/listcontrols.h"
#include "shell/ui/messagebox.h"
#include "shell/ui/recordeditors.h"
#include "shell/ui/screenfit.h"
#include "shell/viewtable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// One captioned drop-down. `i` serves as the editor's index, the slot in combo1_ and the suffix of
// the object name, so the three cannot drift apart. The tag is a plain pointer, which lets the
// tables below be constexpr.
struct Combo1Def {
    int i;
    int captionKey; // section OPTION, or OTHER where noted
    bool other;
    const char16_t* tag;
};

// The order here is the order of the rows on screen, not that of `i`. sync() dereferences combo1_
// for each index from 1 up to Combo1Count, so an index found in neither this table nor
// EncodeCombos would leave a null pointer there.
constexpr Combo1Def DecodeCombos[] = {
    {1, 3004, true, u"Decode Standard"},       {2, 60070, false, u"Decoding Response"},
    {3, 60071, false, u"Time of Decode Tone"}, {5, 60307, false, u"Auto Reset Time"},
    {11, 60315, false, u"Decode Time"},
};
// buildEncode() looks these captions up with OptionText() alone, so the keys must belong to
// section OPTION.
constexpr Combo1Def EncodeCombos[] = {
    {4, 60081, false, u"Pretime"},
    {6, 60308, false, u"Time-lapse After Encode"},
    {7, 60309, false, u"PTT ID Pause Time"},
    {8, 60310, false, u"First Delay"},
    {9, 60311, false, u"Stop Time"},
    {10, 60314, false, u"Stop Code"},
    {12, 60316, false, u"First Tone length after stop"},
};

// Grid headings and widths (twips) of the encode grid's columns.
constexpr struct {
    int key;
    // A twip is a twentieth of a point, so 1200 means 60 points; buildGrid() converts the widths
    // to pixels.
    int width;
} GridColumns[FiveToneEditor::Columns] = {{60053, 400},  {60062, 1200}, {60079, 4000},
                                          {60061, 1900}, {60080, 1800}, {60305, 1050}};

// Rebuilds the list only when its length, first entry or last entry differs; lists alike in all
// three count as the same. value() gives an empty string when out of range, so an empty list can
// be compared too.
void setItems(QComboBox* box, const QStringList& items, int position) {
    const QSignalBlocker block(box);
    if (box->count() != items.size() || box->itemText(0) != items.value(0) ||
        box->itemText(box->count() - 1) != items.value(items.size() - 1)) {
        box->clear();
        box->addItems(items);
    }
    // Set even when the list was kept, since the position can change on its own; -1 leaves the box
    // with nothing selected.
    box->setCurrentIndex(position);
}

} // namespace

// editor_ is initialised before the body runs because the build methods read item lists from it.
// sync() has to wait until all panels and table_ exist, as it writes through the pointers they
// set.
FiveToneDialog::FiveToneDialog(Codeplug& cp, QWidget* parent) : QDialog(parent), editor_(cp) {
    setObjectName(u"Frm5Tone"_s);
    setModal(true);
    SetFormHelpNode(u"Frm5ToneSetting"_s);
    setWindowTitle(OptionText(60052));

    auto* page = new QWidget;
    page->setObjectName(u"Frame23"_s);
    auto* layout = new QGridLayout(page);
    auto* left = new QVBoxLayout;
    left->addWidget(buildDecode());
    left->addWidget(buildEncode());
    left->addStretch();
    layout->addLayout(left, 0, 0);
    auto* middle = new QVBoxLayout;
    middle->addWidget(buildPttId(0));
    middle->addWidget(buildPttId(1));
    middle->addWidget(buildInfoCodes());
    middle->addStretch();
    layout->addLayout(middle, 0, 1);
    table_ = new QPlainTextEdit;
    table_->setObjectName(u"Text1"_s);
    table_->setReadOnly(true);
    table_->setMinimumWidth(170);
    layout->addWidget(table_, 0, 2);
    layout->addWidget(buildGrid(), 1, 0, 1, 3);

    // Scroll bars appear only when the screen is too small for the page.
    QScrollArea* scroll = MakeScreenFrame(page, this);

    StackAboveOkCancel(this, scroll);
    SetFormFont(this);
    sync();
    // Asks for somewhat more than the page needs, because the scroll frame and the OK/Cancel row
    // share the dialog's area.
    resize(page->sizeHint().width() + 30, page->sizeHint().height() + 60);
}

// Installing the filter is what brings the control's FocusIn to eventFilter(), where the tip is
// shown. With an empty tag no property is set and the tag of a container counts instead, as with
// the decode unit boxes.
void FiveToneDialog::withHelpTip(QWidget* control, const QString& tag) {
    if (!tag.isEmpty()) control->setProperty(HelpTagProperty, tag);
    control->installEventFilter(this);
}

QLineEdit* FiveToneDialog::textBox(const QString& name, int maxLength, const QString& tag,
                                   FiveToneBox kind, std::function<void(const QString&)> set,
                                   std::function<void()> onLeave) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    withHelpTip(box, tag);
    new FiveToneBoxFilter(box, kind, std::move(onLeave));
    // textChanged also fires for setText(), so a value that sync() puts in travels back through
    // `set`; there is no syncing_ test here as there is in checkBox().
    connect(box, &QLineEdit::textChanged, this, std::move(set));
    return box;
}

QComboBox* FiveToneDialog::combo1(int i, const QString& tag) {
    QComboBox* box =
        MakeNamedCombo(nullptr, u"ComboBox1_"_s + QString::number(i), editor_.combo1Items(i));
    withHelpTip(box, tag);
    // `activated` is emitted for the user's choice only, not for setCurrentIndex(), so sync()
    // cannot set off this handler. The full sync() after a choice also refreshes states that hang
    // on other fields, such as whether combo 9 is enabled.
    connect(box, &QComboBox::activated, this, [this, i](int position) {
        editor_.chooseCombo1(i, position);
        sync();
    });
    // Registered by index so that sync() can reach the box later.
    combo1_[size_t(i)] = box;
    return box;
}

QWidget* FiveToneDialog::buildDecode() {
    auto* box = new QGroupBox(u"Decode"_s);
    auto* grid = new QGridLayout(box);
    // Each keystroke goes to setOwnId(); leaving the box runs leaveOwnId(), and sync() then shows
    // whatever text the editor holds after that.
    ownId_ = textBox(
        u"Text2"_s, 7, u"Self ID"_s, FiveToneBox::OwnId,
        [this](const QString& t) { editor_.setOwnId(t); },
        [this] {
            editor_.leaveOwnId();
            sync();
        });
    grid->addWidget(RightAlignedLabel(OptionText(60072)), 0, 0);
    grid->addWidget(ownId_, 0, 1);
    // Row 0 already holds the own ID, so the combos start at 1.
    int row = 1;
    for (const Combo1Def& d : DecodeCombos) {
        const QString caption =
            d.other ? GetLanguageText("OTHER", d.captionKey) : OptionText(d.captionKey);
        grid->addWidget(RightAlignedLabel(caption), row, 0);
        grid->addWidget(combo1(d.i, QString::fromUtf16(d.tag)), row, 1);
        ++row;
    }
    auto* units = new QWidget;
    // The tag sits on the container, so the seven boxes inside share one help tip.
    units->setProperty(HelpTagProperty, u"5Tone Dec Units"_s);
    auto* unitRow = new QHBoxLayout(units);
    unitRow->setContentsMargins(0, 0, 0, 0);
    // Captions count from 1 while the editor counts from 0: the box labelled 3 has k = 2 and calls
    // setDecodeUnit(2, on).
    for (int k = 0; k < 7; ++k) {
        auto* check = checkBox(QString::number(k + 1), u"CheckBox1_"_s + QString::number(k),
                               QString(), [this, k](bool on) { editor_.setDecodeUnit(k, on); });
        units_[size_t(k)] = check;
        unitRow->addWidget(check);
    }
    grid->addWidget(RightAlignedLabel(OptionText(60317)), row, 0);
    grid->addWidget(units, row, 1);
    ++row;
    anyId_ = checkBox(OptionText(60319), u"Check2"_s, u"Disp AnyID"_s,
                      [this](bool on) { editor_.setAnyId(on); });
    grid->addWidget(anyId_, row, 1);
    return box;
}

QCheckBox* FiveToneDialog::checkBox(const QString& text, const QString& name, const QString& tag,
                                    std::function<void(bool)> set) {
    auto* check = new QCheckBox(text);
    check->setObjectName(name);
    withHelpTip(check, tag);
    // Filling the widgets from the editor toggles the box too; only the user's clicks go on.
    connect(check, &QCheckBox::toggled, this, [this, set = std::move(set)](bool on) {
        if (!syncing_) set(on);
    });
    return check;
}

QWidget* FiveToneDialog::buildEncode() {
    auto* box = new QGroupBox(u"Encode"_s);
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (const Combo1Def& d : EncodeCombos) {
        grid->addWidget(RightAlignedLabel(OptionText(d.captionKey)), row, 0);
        grid->addWidget(combo1(d.i, QString::fromUtf16(d.tag)), row, 1);
        ++row;
    }
    sideTone_ = checkBox(OptionText(60312), u"Check1"_s, u"Side Tone"_s,
                         [this](bool on) { editor_.setSideTone(on); });
    grid->addWidget(sideTone_, row, 1);
    return box;
}

// Builds the panel for one PTT-ID code, `i` 0 for the begin code and 1 for the end code. The same
// index picks the slots in codes_, codeStandards_ and codeLengths_ that sync() fills.
QWidget* FiveToneDialog::buildPttId(int i) {
    auto* box = new QGroupBox(OptionText(i == 0 ? 60302 : 60303));
    box->setObjectName(u"Frame1_"_s + QString::number(i));
    auto* grid = new QGridLayout(box);
    auto* code = textBox(
        u"Text4_"_s + QString::number(i), FiveToneEditor::CodeBoxLength,
        i == 0 ? u"PTT ID Starting - Encode ID"_s : u"PTT ID Ending - Encode ID"_s,
        FiveToneBox::Code, [this, i](const QString& t) { editor_.setCode(i, t); },
        [this, i] {
            editor_.leaveCode(i);
            sync();
        });
    codes_[size_t(i)] = code;
    QComboBox* standard = MakeNamedCombo(nullptr, u"ComboBox4_"_s + QString::number(i),
                                         FiveToneEditor::standardItems());
    connect(standard, &QComboBox::activated, this, [this, i](int position) {
        editor_.chooseCodeStandard(i, position);
        // The whole dialog is refreshed because the text pane shows standardTable(), which is read
        // again in sync().
        sync();
    });
    codeStandards_[size_t(i)] = standard;
    QComboBox* length = MakeNamedCombo(nullptr, u"ComboBox5_"_s + QString::number(i),
                                       FiveToneEditor::toneLengthItems());
    connect(length, &QComboBox::activated, this,
            [this, i](int position) { editor_.chooseCodeLength(i, position); });
    codeLengths_[size_t(i)] = length;
    auto* special = new QPushButton(OptionText(60062));
    special->setObjectName(i == 0 ? u"Command2"_s : u"Command3"_s);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // this one instead of OK.
    special->setAutoDefault(false);
    // Target 0 is taken by the grid, so begin code 0 becomes target 1 and end code 1 becomes
    // target 2.
    connect(special, &QPushButton::clicked, this, [this, i] { openSpecialCall(i + 1); });

    grid->addWidget(RightAlignedLabel(OptionText(60079)), 0, 0);
    grid->addWidget(code, 0, 1, 1, 2);
    grid->addWidget(standard, 1, 1);
    grid->addWidget(length, 1, 2);
    grid->addWidget(special, 2, 2);
    return box;
}

QWidget* FiveToneDialog::buildInfoCodes() {
    auto* box = new QGroupBox;
    box->setObjectName(u"Frame2"_s);
    auto* layout = new QVBoxLayout(box);
    auto* top = new QHBoxLayout;
    infoSelector_ = new QComboBox;
    infoSelector_->setObjectName(u"ComboBox6"_s);
    // The list shows 1 to 16 but the handler receives the position: picking "5" calls
    // chooseInfo(4).
    for (int n = 1; n <= 16; ++n)
        infoSelector_->addItem(QString::number(n));
    withHelpTip(infoSelector_, u"Information ID No."_s);
    connect(infoSelector_, &QComboBox::activated, this, [this](int position) {
        editor_.chooseInfo(position);
        // Only this panel depends on the selected entry, so the grid and the other panels are left
        // alone.
        syncInfo();
    });
    top->addWidget(RightAlignedLabel(OptionText(60095)));
    top->addWidget(infoSelector_);
    auto* toneSet = new QPushButton(GetLanguageText("OTHER", 3104));
    toneSet->setObjectName(u"Command4"_s);
    toneSet->setAutoDefault(false);
    connect(toneSet, &QPushButton::clicked, this, &FiveToneDialog::openToneSet);
    top->addStretch();
    top->addWidget(toneSet);
    layout->addLayout(top);

    infoFrame_ = new QGroupBox;
    infoFrame_->setObjectName(u"Frame3"_s);
    auto* grid = new QGridLayout(infoFrame_);
    codeType_ = MakeNamedCombo(nullptr, u"ComboBox7_0"_s, FiveToneEditor::codeTypeItems());
    withHelpTip(codeType_, u"Function Option"_s);
    connect(codeType_, &QComboBox::activated, this, [this](int position) {
        editor_.chooseCodeType(position);
        syncInfo();
    });
    // Starts without items, unlike codeType_: its list comes from ackItems() and is filled by
    // syncInfo(), which runs again whenever the code type or the entry changes.
    infoAck_ = new QComboBox;
    infoAck_->setObjectName(u"ComboBox7_1"_s);
    withHelpTip(infoAck_, u"Decoding Response"_s);
    connect(infoAck_, &QComboBox::activated, this,
            [this](int position) { editor_.chooseInfoAck(position); });
    infoTones_ = textBox(u"Text5"_s, 12, u"Information ID"_s, FiveToneBox::Code,
                         [this](const QString& t) { editor_.setInfoTones(t); });
    infoName_ = textBox(u"Text7"_s, 7, u"Function Name"_s, FiveToneBox::InfoName,
                        [this](const QString& t) { editor_.setInfoName(t); });
    const std::pair<int, QWidget*> rows[] = {
        {60096, codeType_}, {60070, infoAck_}, {60097, infoTones_}, {60306, infoName_}};
    int row = 0;
    for (const auto& [key, control] : rows) {
        grid->addWidget(RightAlignedLabel(OptionText(key)), row, 0);
        grid->addWidget(control, row, 1);
        ++row;
    }
    layout->addWidget(infoFrame_);
    return box;
}

// Builds the special-call button, the grid and the four hidden cell editors. The editors live as
// long as the grid and are reused for whichever cell is opened.
QWidget* FiveToneDialog::buildGrid() {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* special = new QPushButton(OptionText(60062));
    special->setObjectName(u"Command1"_s);
    special->setAutoDefault(false);
    connect(special, &QPushButton::clicked, this, [this] { openSpecialCall(0); });
    auto* top = new QHBoxLayout;
    top->addWidget(special);
    top->addStretch();
    layout->addLayout(top);

    grid_ = new QTableWidget(FiveToneEditor::Rows, FiveToneEditor::Columns);
    grid_->setObjectName(u"MSHFlexGrid1"_s);
    grid_->verticalHeader()->hide();
    // Qt's own in-place editing is switched off, so a double click leads only to openCellEditor().
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setMinimumHeight(TwipsToPixels(500));
    grid_->setMinimumHeight(220);
    for (int c = 0; c < FiveToneEditor::Columns; ++c) {
        auto* heading = new QTableWidgetItem(OptionText(GridColumns[c].key));
        heading->setForeground(QColor(0, 0, 155));
        grid_->setHorizontalHeaderItem(c, heading);
        grid_->setColumnWidth(c, TwipsToPixels(GridColumns[c].width));
    }
    for (int r = 0; r < FiveToneEditor::Rows; ++r)
        for (int c = 0; c < FiveToneEditor::Columns; ++c) {
            // Each cell gets its item here, since syncGrid() uses item(r, c) without a null check.
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            if (c == FiveToneEditor::NumberColumn) item->setForeground(QColor(0, 0, 255));
            grid_->setItem(r, c, item);
        }
    connect(grid_, &QTableWidget::cellDoubleClicked, this, &FiveToneDialog::openCellEditor);
    // An editor's geometry is computed only when it opens, so scrolling commits and closes it. An
    // openEditor() of 0 means that no cell is being edited and nothing needs redrawing.
    const auto scrolled = [this] {
        if (editor_.openEditor() == 0) return;
        leaveCellEditor();
    };
    connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);

    // The in-cell editors, one shown at a time over the cell they edit.
    QWidget* port = grid_->viewport();
    // A text cell's box: its text goes to the editor as typed and once more when it is left.
    const auto cellBox = [this, port](const QString& name, int maxLength, FiveToneBox kind,
                                      int column) {
        // Being a child of the viewport, the field uses the same coordinates as visualRect(),
        // which places it over its cell.
        auto* field = new QLineEdit(port);
        field->setObjectName(name);
        field->setMaxLength(maxLength);
        // The first callback runs when the field is left and the second on Enter, which only moves
        // the current cell.
        new FiveToneBoxFilter(
            field, kind,
            [this, field] {
                editor_.setEditorText(field->text());
                leaveCellEditor();
            },
            [this, column] { cellEnter(column); });
        connect(field, &QLineEdit::textChanged, this,
                [this](const QString& t) { editor_.setEditorText(t); });
        return field;
    };
    codeCell_ = cellBox(u"Text3"_s, 40, FiveToneBox::Code, FiveToneEditor::CodeColumn);
    nameCell_ = cellBox(u"Text6"_s, 7, FiveToneBox::NameCell, FiveToneEditor::NameColumn);
    standardCell_ = MakeNamedCombo(port, u"ComboBox2"_s, FiveToneEditor::standardItems());
    // The choice takes effect at once while the combo stays open; the grid behind it and the text
    // pane are redrawn to match.
    connect(standardCell_, &QComboBox::activated, this, [this](int position) {
        editor_.chooseCellStandard(position);
        syncGrid();
        table_->setPlainText(editor_.standardTable());
    });
    lengthCell_ = MakeNamedCombo(port, u"ComboBox3"_s, FiveToneEditor::toneLengthItems());
    connect(lengthCell_, &QComboBox::activated, this,
            [this](int position) { editor_.chooseCellLength(position); });
    // The combos have no FiveToneBoxFilter, so the dialog's own eventFilter() handles their focus
    // loss and Enter.
    for (QWidget* w : {static_cast<QWidget*>(standardCell_), static_cast<QWidget*>(lengthCell_)})
        w->installEventFilter(this);
    // Child widgets appear together with their parent unless hidden explicitly, so without this
    // all four editors would lie over the grid at the start.
    closeCellEditor();
    layout->addWidget(grid_);
    return box;
}

// Serves two groups: controls registered through withHelpTip() get their tip on focus, while the
// two cell combos get the leave and Enter handling that text cells receive from FiveToneBoxFilter.
bool FiveToneDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool cellEditor = watched == standardCell_ || watched == lengthCell_;
    // The tip is found through the tags of the control and its containers.
    if (event->type() == QEvent::FocusIn && widget && !cellEditor) ShowControlHelpTip(widget);
    if (cellEditor) {
        // The visibility test ignores a focus loss that reaches a combo already hidden, such as
        // one brought about by hiding it, so the cell is not left a second time.
        if (IsUserFocusOut(event) && widget->isVisible()) {
            leaveCellEditor();
        } else if (IsEnterPress(event)) {
            cellEnter(watched == standardCell_ ? FiveToneEditor::StandardColumn
                                               : FiveToneEditor::LengthColumn);
            // The key press is consumed here; passed on, it could reach the dialog and press its
            // default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FiveToneDialog::openCellEditor(int row, int column) {
    // The editor that was open commits as it hides, before the next one opens.
    closeCellEditor();
    // The editor counts rows from 1, so grid row 0 is passed as 1. It returns the column whose
    // editor is to open, and may call the question back; any answer but OK counts as no.
    const int open = editor_.doubleClick(row + 1, column, [this] {
        return ShowMessageBox(this, QMessageBox::Question,
                              u"Reset Special Call of this channel,OK or Not?"_s,
                              QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    });
    // Redrawn before the switch, so that a double click which opens no editor still shows its
    // effect.
    syncGrid();
    table_->setPlainText(editor_.standardTable());
    QWidget* w = nullptr;
    switch (open) {
    case FiveToneEditor::CodeColumn:
        codeCell_->setText(editor_.editorText());
        w = codeCell_;
        break;
    case FiveToneEditor::NameColumn:
        nameCell_->setText(editor_.editorText());
        w = nameCell_;
        break;
    case FiveToneEditor::StandardColumn:
        setItems(standardCell_, FiveToneEditor::standardItems(), editor_.cellStandard());
        w = standardCell_;
        break;
    case FiveToneEditor::LengthColumn:
        setItems(lengthCell_, FiveToneEditor::toneLengthItems(), editor_.cellLength());
        w = lengthCell_;
        break;
    default:
        return;
    }
    // One pixel less on the right and bottom keeps the grid lines in view: a cell of 80 by 30 gets
    // an editor of 79 by 29.
    w->setGeometry(grid_->visualRect(grid_->model()->index(row, column)).adjusted(0, 0, -1, -1));
    w->show();
    // The focus is needed for more than typing: losing it is what later commits and closes the
    // editor.
    w->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(w)) line->selectAll();
}

// The editor must take the value first: hiding a focused box moves the focus, and the grid can
// show the new text only once it has been committed. Hence leave, hide, redraw, in that order.
void FiveToneDialog::leaveCellEditor() {
    editor_.leaveEditor();
    closeCellEditor();
    syncGrid();
}

// Hides all four without asking which one is open, since hiding a hidden widget does nothing. It
// makes no call on editor_ itself, so a caller that relies on the typed text hands it over
// beforehand.
void FiveToneDialog::closeCellEditor() {
    for (QWidget* w : {static_cast<QWidget*>(codeCell_), static_cast<QWidget*>(nameCell_),
                       static_cast<QWidget*>(standardCell_), static_cast<QWidget*>(lengthCell_)})
        w->hide();
}

// Moves the current cell after Enter; no editor is opened at the new place. If the move makes the
// grid scroll, the scroll handler commits and closes the open editor.
void FiveToneDialog::cellEnter(int column) {
    // currentRow() is -1 when no cell is current, which is treated as the first row.
    const int row = grid_->currentRow() < 0 ? 0 : grid_->currentRow();
    // Wraps at the end: with 100 rows, row 99 leads to (99 + 1) % 100 = 0.
    const int next = (row + 1) % FiveToneEditor::Rows;
    switch (column) {
    case FiveToneEditor::CodeColumn:
        // A filled code goes down to the next row, which suits entering a series of codes; an
        // empty one steps right. The step stops at the last column, so with six columns 5 stays 5.
        if (!codeCell_->text().isEmpty())
            grid_->setCurrentCell(next, grid_->currentColumn());
        else
            grid_->setCurrentCell(
                row, std::min(grid_->currentColumn() + 1, FiveToneEditor::Columns - 1));
        break;
    case FiveToneEditor::NameColumn:
        // After a name, entry continues in the next row, at LabelColumn rather than in the name's
        // own column.
        grid_->setCurrentCell(next, FiveToneEditor::LabelColumn);
        break;
    case FiveToneEditor::StandardColumn:
        grid_->setCurrentCell(row,
                              std::min(grid_->currentColumn() + 1, FiveToneEditor::Columns - 1));
        break;
    case FiveToneEditor::LengthColumn:
        // The length ends a row's entry, so Enter goes to the code of the row below.
        grid_->setCurrentCell(next, FiveToneEditor::CodeColumn);
        break;
    default:
        break;
    }
}

// `target` is 0 for the grid's current row and 1 or 2 for the PTT-ID codes. An open code cell
// matters only for the grid: its text is handed over and prepareSpecialCall() run before the call
// dialog is built on the same editor.
void FiveToneDialog::openSpecialCall(int target) {
    if (target == 0 && codeCell_->isVisible()) {
        editor_.setEditorText(codeCell_->text());
        editor_.prepareSpecialCall();
        closeCellEditor();
    }
    // currentRow() + 1 gives the editor's row number, and also turns Qt's -1 for no current cell
    // into 0, which the dialog reads as none.
    FiveToneCallCodeDialog dialog(editor_, target, grid_->currentRow() + 1, this);
    dialog.exec();
    // Refreshes everything whatever the dialog's result, because the composed code may belong to
    // the grid or to either PTT-ID panel.
    sync();
}

// The tone dialog receives the editor's own tone array, not a copy handed back later.
// refreshDecodeTable() therefore has to run before standardTable() is shown again.
void FiveToneDialog::openToneSet() {
    FiveToneToneSetDialog dialog(editor_.userTones(), this);
    dialog.exec();
    editor_.refreshDecodeTable();
    table_->setPlainText(editor_.standardTable());
}

// OK can arrive while a cell is still being edited, so its text is taken before the editors are
// hidden. At most one of the two boxes is visible; the combos need no such step, as they pass on
// each choice when it is made.
void FiveToneDialog::accept() {
    if (codeCell_->isVisible()) editor_.setEditorText(codeCell_->text());
    if (nameCell_->isVisible()) editor_.setEditorText(nameCell_->text());
    closeCellEditor();
    ViewSet views;
    // On refusal the dialog stays open and shows the editor's present values. On success `views`
    // tells RedrawToneViews() what to redraw, before the dialog closes.
    if (!editor_.ok(&views)) {
        sync();
        return;
    }
    RedrawToneViews(views);
    QDialog::accept();
}

// Three means keep this refill from acting like user input: syncing_ silences the check boxes,
// signal blockers silence the combos, and text boxes are written only where their text differs.
void FiveToneDialog::sync() {
    syncing_ = true;
    // Starts at 1 because no combo has index 0, so that slot of combo1_ stays null.
    for (int i = 1; i < FiveToneEditor::Combo1Count; ++i) {
        const QSignalBlocker block(combo1_[size_t(i)]);
        combo1_[size_t(i)]->setCurrentIndex(editor_.combo1(i));
    }
    combo1_[9]->setEnabled(editor_.stopTimeEnabled());
    for (int k = 0; k < 7; ++k)
        units_[size_t(k)]->setChecked(editor_.decodeUnit(k));
    sideTone_->setChecked(editor_.sideTone());
    anyId_->setChecked(editor_.anyId());
    // Skipping equal text also spares the caret, which setText() would move to the end while the
    // user is typing.
    if (ownId_->text() != editor_.ownId()) ownId_->setText(editor_.ownId());
    for (int i = 0; i < 2; ++i) {
        // A code the special-call dialog composed may be longer than what is typed.
        codes_[size_t(i)]->setMaxLength(
            std::max<int>(FiveToneEditor::CodeBoxLength, int(editor_.code(i).size())));
        if (codes_[size_t(i)]->text() != editor_.code(i))
            codes_[size_t(i)]->setText(editor_.code(i));
        const QSignalBlocker b1(codeStandards_[size_t(i)]);
        codeStandards_[size_t(i)]->setCurrentIndex(editor_.codeStandard(i));
        const QSignalBlocker b2(codeLengths_[size_t(i)]);
        codeLengths_[size_t(i)]->setCurrentIndex(editor_.codeLength(i));
    }
    table_->setPlainText(editor_.standardTable());
    syncGrid();
    syncInfo();
    syncing_ = false;
}

// Painting is suspended for the loop, so a refill of many cells costs one repaint. Only items
// whose text differs are touched, which keeps calls after small edits cheap.
void FiveToneDialog::syncGrid() {
    grid_->setUpdatesEnabled(false);
    for (int r = 0; r < FiveToneEditor::Rows; ++r)
        for (int c = 0; c < FiveToneEditor::Columns; ++c) {
            QTableWidgetItem* item = grid_->item(r, c);
            // The editor's rows count from 1 and the table's from 0, so table row 0 shows cell(1,
            // c); columns are the same in both.
            const QString& text = editor_.cell(r + 1, c);
            if (item->text() != text) item->setText(text);
        }
    grid_->setUpdatesEnabled(true);
}

void FiveToneDialog::syncInfo() {
    {
        const QSignalBlocker b(infoSelector_);
        infoSelector_->setCurrentIndex(editor_.infoSelector());
    }
    // The selector counts from 0 and the title from 1: entry 4 gives a title ending in 5.
    infoFrame_->setTitle(GetLanguageText("OTHER", 3005) +
                         QString::number(editor_.infoSelector() + 1));
    {
        const QSignalBlocker b(codeType_);
        codeType_->setCurrentIndex(editor_.codeType());
    }
    // The items are passed anew each time because ackItems() can differ between entries;
    // setItems() leaves the box's list alone when it appears unchanged.
    setItems(infoAck_, editor_.ackItems(), editor_.infoAck());
    infoAck_->setEnabled(editor_.infoAckEnabled());
    // Codes from a file may be longer than what is typed.
    infoTones_->setMaxLength(std::max<int>(12, int(editor_.infoTones().size())));
    if (infoTones_->text() != editor_.infoTones()) infoTones_->setText(editor_.infoTones());
    infoName_->setMaxLength(std::max<int>(7, int(editor_.infoName().size())));
    if (infoName_->text() != editor_.infoName()) infoName_->setText(editor_.infoName());
    infoName_->setEnabled(editor_.infoNameEnabled());
}

} // namespace hrx

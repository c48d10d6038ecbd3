/*
 * Builds the options dialog and keeps its combos in step with the engine in editor_. The
 * constructor loads the editor first, then makes the pages, items and text boxes, and fills them
 * last, because the loaded flags decide which items get a combo. From then on a user's choice or a
 * change of tab goes to editor_, and showItems reads the state back into the widgets. One event
 * filter serves combos and text boxes alike, for help tips, typed keys and focus. OK and Cancel
 * tell editor_ before the dialog closes.
 */
#include "optionsdialog.h"

#include "editors/frame/ui/editorlayout.h"

#include "core/records/programstate.h"
#include "core/services/language.h"
#include "shell/helptips.h"
#include "shell/programinstance.h"
#include "shell/ui/formlanguage.h"
#include "shell/ui/screenfit.h"
#include "shell/viewstate.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <utility>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// Pages with more items than this show them in two columns.
constexpr int OneColumnItems = 10;

} // namespace

OptionsDialog::OptionsDialog(Codeplug& cp, const EditorContext& context, bool defaultEdition,
                             OptionEditCopies copies, QWidget* parent)
    : QDialog(parent), editor_(cp, context, defaultEdition, copies) {
    setObjectName(u"Frm_Opt"_s);
    setModal(true);
    setWindowTitle(OtherText(30100));
    editor_.load();

    tabs_ = new QTabWidget;
    tabs_->setObjectName(u"SSTab1"_s);
    for (int t = 0; t < OptionTabCount; ++t) {
        auto* page = new QWidget;
        page->setObjectName(u"Frame3_%1"_s.arg(t));
        auto* layout = new QVBoxLayout(page);
        grids_[size_t(t)] = new QGridLayout;
        layout->addLayout(grids_[size_t(t)]);
        pages_[size_t(t)] = page;
        tabs_->addTab(page, OtherText(39400 + t));
    }
    buildPages();
    buildBoxes();
    // The stretch goes in after the items, frames and boxes, so it is the last entry of each page
    // and pushes the rest to the top. A widget added later would land below the gap.
    for (QWidget* page : pages_)
        static_cast<QVBoxLayout*>(page->layout())->addStretch();

    QScrollArea* frame = MakeScreenFrame(tabs_, this);
    frame->setObjectName(u"Frame23"_s);
    ok_ = new QPushButton(this);
    ok_->setObjectName(u"CommandOK"_s);
    ok_->setDefault(true);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(u"CommandCancel"_s);
    connect(ok_, &QPushButton::clicked, this, &OptionsDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &OptionsDialog::reject);
    LayOutWithButtonRow(this, frame, 0, {ok_, cancel_});
    // Wide enough for the widest page; on a smaller screen the frame scrolls.
    resize(std::max(960, tabs_->minimumSizeHint().width() + 40), 660);

    SetOKCancelCaptions(this);
    SetFormFont(this);
    SetFormHelpNode(u"FrmOptSetting"_s);
    showItems();
    showBoxes();
    // Connected only now because QTabWidget already emits currentChanged when its first tab is
    // added, at which point no item exists. Page 0 therefore has to be announced by hand.
    connect(tabs_, &QTabWidget::currentChanged, this, &OptionsDialog::tabShown);
    tabShown(0);
}

// ---- Pages and items ----

void OptionsDialog::buildPages() {
    // Each page, and each frame on a page, lists its items in table order; a long list takes
    // two columns, filled top to bottom. Visibility is settled when the dialog opens, so items
    // hidden by their flags (or always) get no place.
    const OptionEdit& e = editor_.items();
    // The map sorts by tab and then by the enum value of the group, so frames sharing a page are
    // created in that order. An entry comes into being with its first item, so no list below is
    // empty and rows is at least 1, as the division needs. The range check keeps item.number a
    // valid index into combos_ and labels_.
    std::map<std::pair<int, OptionGroup>, std::vector<const OptionItem*>> placed;
    for (std::span<const OptionItem> table : AllOptionItemTables())
        for (const OptionItem& item : table)
            if (item.number >= 0 && item.number < OptionItemCount && e.item(item.number).visible)
                placed[{item.tab, item.group}].push_back(&item);
    for (const auto& [where, items] : placed) {
        QGridLayout* grid = itemGrid(where.first, where.second);
        // Eleven items give (11 + 1) / 2 = 6 rows: items 0 to 5 go to column 0, and items 6 to 10
        // start again at row 0 in column 3.
        const int rows =
            int(items.size()) > OneColumnItems ? (int(items.size()) + 1) / 2 : int(items.size());
        for (int n = 0; n < int(items.size()); ++n) {
            const OptionItem& item = *items[size_t(n)];
            addItem(item);
            const int column = n / rows * 3; // column 2 keeps the pairs apart
            grid->addWidget(labels_[size_t(item.number)], n % rows, column);
            grid->addWidget(combos_[size_t(item.number)], n % rows, column + 1);
        }
        grid->setColumnMinimumWidth(2, 24);
        // Column 5 stays empty and takes the spare width, so both label and combo pairs keep to
        // the left.
        grid->setColumnStretch(5, 1);
    }
}

QGridLayout* OptionsDialog::itemGrid(int tab, OptionGroup group) {
    if (group == OptionGroup::None) return grids_[size_t(tab)];
    // A reference to the member, so that a new frame is remembered and the next call for the group
    // finds it. The tab of the first call decides which page the frame sits on.
    QGroupBox*& frame = group == OptionGroup::Bluetooth ? bluetoothFrame_
                        : group == OptionGroup::Fm      ? fmFrame_
                                                        : amFrame_;
    if (!frame) {
        const bool bt = group == OptionGroup::Bluetooth;
        frame = new QGroupBox(bt ? u"BT"_s : group == OptionGroup::Fm ? u"FM"_s : u"AM"_s);
        frame->setObjectName(bt ? u"FraBT"_s : group == OptionGroup::Fm ? u"FraFM"_s : u"FraAM"_s);
        frame->setLayout(new QGridLayout);
        static_cast<QVBoxLayout*>(pages_[size_t(tab)]->layout())->addWidget(frame);
    }
    return static_cast<QGridLayout*>(frame->layout());
}

void OptionsDialog::addItem(const OptionItem& item) {
    const int i = item.number;
    auto* combo = new QComboBox;
    // eventFilter reads the item number back from the part after the underscore, 137 from
    // ComboBox1_137, so the name must keep this form.
    combo->setObjectName(u"ComboBox1_%1"_s.arg(i));
    combo->setProperty(HelpTagProperty, QString::fromLatin1(item.helpTopic));
    // A fixed width keeps the pages apart from their longest row; the list shows it whole.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(18);
    combo->installEventFilter(this);
    // activated fires for a user's choice but not for setCurrentIndex, so a refresh by showItems
    // does not come back here as a choice.
    connect(combo, &QComboBox::activated, this, [this, i](int row) { choose(i, row); });
    auto* label = new QLabel(OtherText(item.captionKey));
    label->setObjectName(u"Label8_%1"_s.arg(i));
    label->setBuddy(combo);
    // A long caption wraps rather than widening its page.
    constexpr int CaptionWidth = 280;
    if (label->sizeHint().width() > CaptionWidth) {
        label->setWordWrap(true);
        label->setFixedWidth(CaptionWidth);
    }
    combos_[size_t(i)] = combo;
    labels_[size_t(i)] = label;
}

void OptionsDialog::showItems() {
    const OptionEdit& e = editor_.items();
    for (int i = 0; i < OptionItemCount; ++i) {
        QComboBox* combo = combos_[size_t(i)];
        // An item hidden when the pages were built has neither combo nor label, and gets none if
        // the engine shows it later.
        if (!combo) continue;
        const OptionItemView& v = e.item(i);
        const QSignalBlocker block(combo);
        // A list is refilled only when its rows differ from those last put in. shownRows_ has to
        // change together with the combo, or the next comparison would keep stale rows.
        if (v.rows != shownRows_[size_t(i)]) {
            combo->clear();
            for (const OptionRow& row : v.rows)
                combo->addItem(row.text);
            shownRows_[size_t(i)] = v.rows;
        }
        combo->setCurrentIndex(v.selected);
        combo->setEnabled(v.enabled);
        combo->setVisible(v.visible);
        labels_[size_t(i)]->setVisible(v.visible);
    }
    // The Bluetooth frame disappears without its flag, while the FM and AM frames are only greyed.
    // Disabling a frame also disables the combos in it, whatever their own enabled state.
    if (bluetoothFrame_) bluetoothFrame_->setVisible(e.extendedFlag(6));
    if (fmFrame_) fmFrame_->setEnabled(e.groupEnabled(OptionGroup::Fm));
    if (amFrame_) amFrame_->setEnabled(e.groupEnabled(OptionGroup::Am));
    showQuickHelp();
}

void OptionsDialog::choose(int item, int row) {
    editor_.choose(item, row);
    showItems();
}

void OptionsDialog::tabShown(int tab) {
    editor_.showTab(tab);
    showItems();
    ShowTabHelpTip(tab);
}

void OptionsDialog::showQuickHelp() {
    // This refers to the editor's own string, so clearing it marks the text as shown and the next
    // refresh does not bring it up again.
    QString& text = editor_.items().quickHelp;
    if (text.isEmpty()) return;
    ShowQuickHelpText(text);
    text.clear();
}

// The last item of a page hands the focus to OK when the user tabs out of it.
bool OptionsDialog::leavesPage(int item) const {
    // Maps a tab index to the item that ends the page: on tab 3, leaving item 40 leads to OK. Tabs
    // 9, 12 and 13 are absent because boxLeft does the same for their text boxes.
    static const std::map<int, int> last = {{0, 137},  {2, 151},  {3, 40},  {4, 160},
                                            {5, 113},  {6, 157},  {7, 112}, {8, 140},
                                            {10, 159}, {11, 150}, {14, 90}, {15, 82}};
    const int tab = tabs_->currentIndex();
    if (tab == 1) return item == (bluetoothFrame_ && bluetoothFrame_->isVisibleTo(this) ? 149 : 55);
    const auto it = last.find(tab);
    return it != last.end() && it->second == item;
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (auto* combo = qobject_cast<QComboBox*>(watched)) {
        if (event->type() == QEvent::FocusIn) ShowControlHelpTip(combo);
        // Only a forward Tab counts; Shift+Tab and the mouse carry other focus reasons. The call
        // to setFocus is queued because the current change of focus is still under way and has to
        // finish first.
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason) {
            const int item = combo->objectName().section(u'_', 1).toInt();
            if (leavesPage(item))
                QMetaObject::invokeMethod(
                    ok_, [this] { ok_->setFocus(); }, Qt::QueuedConnection);
        }
        return QDialog::eventFilter(watched, event);
    }
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
        switch (event->type()) {
        case QEvent::KeyPress:
            // Returning true keeps the key from the box.
            if (filterBoxKey(box, static_cast<QKeyEvent*>(event))) return true;
            break;
        case QEvent::FocusIn:
            ShowControlHelpTip(box);
            // Queued so that the selection is made after the click that moved the focus has placed
            // its cursor. The GPS text is left unselected, so typing there does not replace it
            // whole.
            if (box != gps_)
                QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
            break;
        case QEvent::FocusOut:
            boxLeft(box, static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason);
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void OptionsDialog::accept() {
    editor_.accept();
    QDialog::accept();
}

// Escape and the window's close button also end here through QDialog, so they cancel the edit just
// as the Cancel button does.
void OptionsDialog::reject() {
    editor_.cancel();
    QDialog::reject();
}

void OpenOptionsDialog(QWidget* parent) {
    const ProgramState& p = Program();
    ViewState& v = Views();
    // The dialog lives on the stack while exec() blocks, so each opening loads the editor afresh.
    OptionsDialog dialog(Cur, ContextFromProgram(p, p.CurrentView, 1), p.IsDefaultEdition,
                         {v.EditOption, v.EditOptionalEx, v.EditToneTip}, parent);
    dialog.exec();
}

} // namespace hrx

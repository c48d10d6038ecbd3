/*
 * Builds the window for a position-based zone switch and keeps it in step with editor_. The
 * position can be entered on two tab pages, one with degrees and minutes, one with decimal
 * degrees, while the on/off, zone and radius controls stand outside the tabs. Typing goes straight
 * to the controller; leaving a box, changing the page or choosing a hemisphere also calls
 * showState, which rewrites the widgets from the controller. showing_ is set during that rewrite
 * so that the signals it causes are not taken for user input.
 */
#include "zoneswitcheditordialog.h"

#include "listeditorwidgets.h"

#include "editors/channels/zoneswitchfields.h"
#include "editors/frame/ui/editorlayout.h"
#include "editors/frame/ui/keyfilter.h"

#include "core/services/language.h"
#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

using Z = ZoneSwitchEditor;

// The maximum is included, so row and degree are the same number: a maximum of 3 gives the rows 0,
// 1, 2, 3. chooseDegree relies on this, as it receives the row. A negative maximum gives no rows.
QStringList Degrees(int maximum) {
    QStringList rows;
    for (int d = 0; d <= maximum; ++d)
        rows << QString::number(d);
    return rows;
}

QComboBox* Combo(const QString& objectName, const QString& helpTag, bool editable,
                 QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(objectName);
    c->setProperty(HelpTagProperty, helpTag);
    c->setEditable(editable);
    return c;
}

// The caption is read once, when the label is made, so this dialog has no separate step for
// loading captions.
QLabel* Label(const QString& objectName, int key, QWidget* parent) {
    auto* l = new QLabel(OtherText(key), parent);
    l->setObjectName(objectName);
    return l;
}

} // namespace

ZoneSwitchEditorDialog::ZoneSwitchEditorDialog(Codeplug& cp, const EditorContext& context,
                                               QWidget* parent)
    : RecordDialog(parent, u"Frm_X_ZONE_BARS"_s, cp, context) {
    // showState uses all the widgets without null checks, so build must come before the first
    // record is opened.
    build();
    SetOKCancelCaptions(this);
    openFirstRecordUnder(objectName(), [this] { showState(); });
}

void ZoneSwitchEditorDialog::build() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);

    onOff_ = Combo(u"ComboBox1_0"_s, u"On/Off"_s, true, page);
    zone_ = Combo(u"ComboBox1_1"_s, u"Zone"_s, true, page);
    // The combo is editable, so this signal covers both typed text and a picked row. It also fires
    // for setEditText, hence the showing_ test. No showState follows, as that would refill the
    // combo while the user types in it.
    connect(onOff_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!showing_) editor_.setOnOffText(text);
    });
    connect(zone_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!showing_) editor_.setZoneText(text);
    });
    column->addWidget(LabelledRow(Label(u"Label1_0"_s, 22000, page), onOff_, page));
    column->addWidget(LabelledRow(Label(u"Label1_1"_s, 22001, page), zone_, page));

    tabs_ = new QTabWidget(page);
    tabs_->setObjectName(u"SSTab1"_s);
    auto* minutesPage = new QWidget;
    auto* decimalPage = new QWidget;
    auto* minutesColumn = new QVBoxLayout(minutesPage);
    auto* decimalColumn = new QVBoxLayout(decimalPage);
    tabs_->addTab(minutesPage, u"ddd.mm.mm"_s);
    tabs_->addTab(decimalPage, u"ddd.ddddd"_s);

    // The filter installed here is what brings the focus events of each box, and the key presses
    // of the radius box, to eventFilter. The length limits follow the tab captions: mm.mm has 5
    // characters and ddd.ddddd has 9.
    const auto makeBox = [this](const QString& objectName, const QString& tag, int length,
                                QWidget* parent) {
        auto* box = new QLineEdit(parent);
        box->setObjectName(objectName);
        box->setMaxLength(length);
        box->setProperty(HelpTagProperty, tag);
        box->installEventFilter(this);
        return box;
    };
    boxes_[Z::LatitudeMinutes] = makeBox(u"TextBox1_7"_s, u"LatiMinlnt"_s, 5, minutesPage);
    boxes_[Z::LongitudeMinutes] = makeBox(u"TextBox1_8"_s, u"LongtiMinlnt"_s, 5, minutesPage);
    boxes_[Z::LatitudeDegrees] = makeBox(u"TextBox1_1"_s, u"LatiMinMark"_s, 9, decimalPage);
    boxes_[Z::LongitudeDegrees] = makeBox(u"TextBox1_0"_s, u"LongtiMinMark"_s, 9, decimalPage);
    // Each keystroke is only stored; the widgets are rewritten when the box loses focus, so the
    // text does not change under the cursor.
    for (int b = 0; b < 4; ++b)
        connect(boxes_[b], &QLineEdit::textEdited, this,
                [this, b](const QString& text) { editor_.editBox(Z::Box(b), text); });

    degrees_[Z::Latitude] = Combo(u"ComboBox1_9"_s, u"LatiDegree"_s, false, minutesPage);
    degrees_[Z::Longitude] = Combo(u"ComboBox1_11"_s, u"LongtiDegree"_s, false, minutesPage);
    // Index 0 is the combo on the minutes page and index 1 the one on the decimal page, the same
    // order as the tabs.
    hemispheres_[Z::Latitude] = {Combo(u"ComboBox1_10"_s, u"LatiKind"_s, false, minutesPage),
                                 Combo(u"ComboBox1_5"_s, u"LatiKind"_s, false, decimalPage)};
    hemispheres_[Z::Longitude] = {Combo(u"ComboBox1_12"_s, u"LongtiKind"_s, false, minutesPage),
                                  Combo(u"ComboBox1_4"_s, u"LongtiKind"_s, false, decimalPage)};
    for (Z::Axis a : {Z::Latitude, Z::Longitude}) {
        ShowComboItems(degrees_[a], Degrees(Z::DegreeMaximum(a)), 0);
        connect(degrees_[a], &QComboBox::activated, this,
                [this, a](int row) { editor_.chooseDegree(a, row); });
        for (QComboBox* c : hemispheres_[a]) {
            ShowComboItems(c, Z::HemisphereItems(a), 0);
            // Both pages have a combo for this hemisphere, so showState is needed to bring the
            // other one to the same row.
            connect(c, &QComboBox::activated, this, [this, a](int row) {
                editor_.chooseHemisphere(a, row);
                showState();
            });
        }
    }

    // Each page's rows top to bottom: the label's name and caption key, and the control.
    struct PageRow {
        QWidget* page;
        const char16_t* label;
        int key;
        QWidget* control;
    };
    // The minutes page has six rows and the decimal page four, because there a single box holds
    // the whole angle: keys 22003 and 22007 for the minutes have no counterpart.
    const PageRow rows[] = {
        {minutesPage, u"Label3_9", 22002, degrees_[Z::Latitude]},
        {minutesPage, u"Label1_14", 22003, boxes_[Z::LatitudeMinutes]},
        {minutesPage, u"Label3_10", 22005, hemispheres_[Z::Latitude][0]},
        {minutesPage, u"Label3_11", 22006, degrees_[Z::Longitude]},
        {minutesPage, u"Label1_13", 22007, boxes_[Z::LongitudeMinutes]},
        {minutesPage, u"Label3_12", 22009, hemispheres_[Z::Longitude][0]},
        {decimalPage, u"Label1_16", 22002, boxes_[Z::LatitudeDegrees]},
        {decimalPage, u"Label3_1", 22005, hemispheres_[Z::Latitude][1]},
        {decimalPage, u"Label1_15", 22006, boxes_[Z::LongitudeDegrees]},
        {decimalPage, u"Label3_0", 22009, hemispheres_[Z::Longitude][1]},
    };
    for (const PageRow& r : rows) {
        QVBoxLayout* pageColumn = r.page == minutesPage ? minutesColumn : decimalColumn;
        pageColumn->addWidget(
            LabelledRow(Label(QString::fromUtf16(r.label), r.key, r.page), r.control, r.page));
    }
    minutesColumn->addStretch();
    decimalColumn->addStretch();
    column->addWidget(tabs_);
    // Connected after both addTab calls, because adding the first tab already emits
    // currentChanged. The index is 0 for minutes and 1 for decimal degrees, and showState then
    // fills the boxes of the page just opened.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (showing_) return;
        editor_.changePage(index);
        showState();
    });

    radius_ = makeBox(u"txtText1_6"_s, u"Radius"_s, 6, page);
    connect(radius_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_.editRadius(text); });
    column->addWidget(LabelledRow(Label(u"Label1_10"_s, 22010, page), radius_, page));
    column->addStretch();

    // The line edits got the filter in makeBox; the combos need it too, so that their help tips
    // show on focus.
    for (QComboBox* c : {onOff_, zone_, degrees_[0], degrees_[1], hemispheres_[0][0],
                         hemispheres_[0][1], hemispheres_[1][0], hemispheres_[1][1]})
        c->installEventFilter(this);

    placePage(page);
    resize(460, 460);
}

void ZoneSwitchEditorDialog::showState() {
    // Must be reset on every way out: if it stayed set, the handlers for on/off, zone and page
    // changes would ignore the user from then on.
    showing_ = true;
    setWindowTitle(editor_.title());
    // Row -1 selects nothing; the controller's text is set after the rows are filled, so a text
    // that matches no row can still be shown.
    ShowComboItems(onOff_, Z::OnOffItems(), -1);
    onOff_->setEditText(editor_.onOffText());
    ShowComboItems(zone_, editor_.zoneItems(), -1);
    zone_->setEditText(editor_.zoneText());
    for (Z::Axis a : {Z::Latitude, Z::Longitude}) {
        ShowComboItems(degrees_[a], Degrees(Z::DegreeMaximum(a)), editor_.degree(a));
        for (QComboBox* c : hemispheres_[a])
            ShowComboItems(c, Z::HemisphereItems(a), editor_.hemisphere(a));
    }
    for (int b = 0; b < 4; ++b)
        ShowBoxText(boxes_[b], editor_.box(Z::Box(b)));
    ShowBoxText(radius_, editor_.radius());
    showNavigation();
    showing_ = false;
}

void ZoneSwitchEditorDialog::save(SaveAction action) {
    if (SaveRecord(this, ZoneSwitchView, editor_, action)) showState();
}

bool ZoneSwitchEditorDialog::eventFilter(QObject* watched, QEvent* event) {
    // Equals end() for the radius box and the combos; otherwise its distance from begin() is the
    // Box number, so the third element gives 2.
    const auto box = std::find(boxes_.begin(), boxes_.end(), watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == radius_) {
            const int code = TypedKeyCode(static_cast<QKeyEvent*>(event));
            // A negative code leaves the switch, and the key reaches the box unfiltered.
            if (code < 0) break;
            const RadiusKey k = FilterRadiusKey(code);
            // Three outcomes: focusNext moves on and consumes the key, a refused key is consumed
            // and never reaches the box, and an accepted one is passed on. Moving the focus also
            // triggers the FocusOut case below, so leaveRadius runs before this call returns.
            if (k.focusNext) {
                focusNextChild();
                return true;
            }
            if (!k.accept) return true;
        }
        break;
    // Also arrives when the window itself is deactivated, so the leave calls can run on unchanged
    // text. The event is not consumed, since the line edit needs it to end its own focus state.
    case QEvent::FocusOut:
        if (box != boxes_.end()) {
            editor_.leaveBox(Z::Box(box - boxes_.begin()));
            showState();
        } else if (watched == radius_) {
            editor_.leaveRadius();
            showState();
        }
        break;
    case QEvent::FocusIn:
        // The boxes keep their text unselected; only the help tip shows.
        if (auto* w = qobject_cast<QWidget*>(watched)) ShowControlHelpTip(w);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx

/*
 * Composes a 5Tone call code from an entry, a kind and the fields that this kind needs. The input
 * is held in state_, a FiveToneCallCode built on the caller's editor, and every widget reports its
 * changes there. Choosing a kind calls sync(), which shows or hides the data and ANI frames to
 * match. accept() lets state_ check the input and closes the dialog only when it passes.
 */
#include "fivetonecallcodedialog.h"

#include "fivetoneboxes.h"

#include "editors/frame/ui/namedcombo.h"
#include "editors/frame/ui/recordbuttons.h"

#include "core/services/language.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

QLabel* labelFor(int key) {
    auto* label = new QLabel(OptionText(key));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

FiveToneCallCodeDialog::FiveToneCallCodeDialog(FiveToneEditor& editor, int target, int currentRow,
                                               QWidget* parent)
    : QDialog(parent), state_(editor, target, currentRow) {
    setObjectName(u"FrmSpecial"_s);
    setModal(true);
    setWindowTitle(OptionText(60062));

    auto* choosers = new QGridLayout;
    // Targets 1 and 2 have captions of their own, and any other target uses the general one. The
    // entry list itself is shown for EncodeEntry only.
    const int entryKey = target == 1 ? 60302 : target == 2 ? 60303 : 60063;
    entry_ = new QComboBox;
    entry_->setObjectName(u"Combo1_0"_s);
    // The items read 1 to 100 but the index starts at 0, so picking "5" passes 4 to chooseEntry().
    for (int n = 1; n <= 100; ++n)
        entry_->addItem(QString::number(n));
    entry_->setVisible(target == FiveToneCallCode::EncodeEntry);
    connect(entry_, &QComboBox::activated, this, [this](int i) { state_.chooseEntry(i); });
    choosers->addWidget(labelFor(entryKey), 0, 0);
    choosers->addWidget(entry_, 0, 1);
    kind_ = MakeNamedCombo(nullptr, u"Combo1_1"_s, state_.kindItems());
    // The kind decides which frames are visible, hence the sync().
    connect(kind_, &QComboBox::activated, this, [this](int i) {
        state_.chooseKind(i);
        sync();
    });
    choosers->addWidget(labelFor(60064), 1, 0);
    choosers->addWidget(kind_, 1, 1);

    const int maxLength = state_.sideIdMaxLength();
    for (int box = 0; box < 2; ++box) {
        auto* side = new QLineEdit(state_.sideId(box));
        side->setObjectName(u"Text1_"_s + QString::number(box));
        // A length of 0 or less leaves the box at its default limit; setting 0 would allow no text
        // at all.
        if (maxLength > 0) side->setMaxLength(maxLength);
        // Setting the limit may have cut the text. It is read back so that state_ holds what the
        // box shows, as textChanged is not connected yet.
        state_.setSideId(box, side->text());
        new FiveToneBoxFilter(side, FiveToneBox::SideId, [this, box] { state_.leaveSideId(box); });
        connect(side, &QLineEdit::textChanged, this,
                [this, box](const QString& t) { state_.setSideId(box, t); });
        // Box 0 goes into the data frame and box 1 into the ANI frame, so each frame has a side ID
        // of its own.
        sideId_[box] = side;
    }
    dataFrame_ = new QGroupBox(OptionText(60073));
    dataFrame_->setObjectName(u"Frame2"_s);
    auto* dataGrid = new QGridLayout(dataFrame_);
    data_ = new QLineEdit;
    data_->setObjectName(u"Text2"_s);
    data_->setMaxLength(FiveToneCallCode::DataLength);
    new FiveToneBoxFilter(data_, FiveToneBox::DataText);
    connect(data_, &QLineEdit::textChanged, this, [this](const QString& t) { state_.setData(t); });
    dataGrid->addWidget(labelFor(60076), 0, 0);
    dataGrid->addWidget(sideId_[0], 0, 1);
    dataGrid->addWidget(labelFor(60077), 1, 0);
    dataGrid->addWidget(data_, 1, 1);

    aniFrame_ = new QGroupBox;
    aniFrame_->setObjectName(u"Frame4"_s);
    auto* aniGrid = new QGridLayout(aniFrame_);
    separator_ = MakeNamedCombo(nullptr, u"Combo3"_s, FiveToneCallCode::separatorItems());
    connect(separator_, &QComboBox::activated, this, [this](int i) { state_.chooseSeparator(i); });
    aniGrid->addWidget(labelFor(60076), 0, 0);
    aniGrid->addWidget(sideId_[1], 0, 1);
    aniGrid->addWidget(labelFor(60313), 1, 0);
    aniGrid->addWidget(separator_, 1, 1);

    QDialogButtonBox* buttons = MakeOkCancelButtons(this);
    buttons->button(QDialogButtonBox::Ok)->setText(OptionText(60024));
    buttons->button(QDialogButtonBox::Cancel)->setText(OptionText(60025));
    connect(buttons, &QDialogButtonBox::accepted, this, &FiveToneCallCodeDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choosers);
    layout->addWidget(dataFrame_);
    layout->addWidget(aniFrame_);
    layout->addWidget(buttons);
    sync();
}

// Updates the lists and frames only. The text boxes are filled when they are created and
// afterwards report to state_ themselves.
void FiveToneCallCodeDialog::sync() {
    const QSignalBlocker b1(entry_);
    entry_->setCurrentIndex(state_.entry());
    const QSignalBlocker b2(kind_);
    kind_->setCurrentIndex(state_.kind());
    const QSignalBlocker b3(separator_);
    separator_->setCurrentIndex(state_.separator());
    dataFrame_->setVisible(state_.dataFrameShown());
    // Takes the title from the kind list, so it has to follow the setCurrentIndex call on kind_.
    aniFrame_->setTitle(kind_->currentText());
    aniFrame_->setVisible(state_.aniFrameShown());
}

void FiveToneCallCodeDialog::accept() {
    // Stays -1 unless ok() names a side ID box, 0 or 1, to receive the focus. Either way, a
    // failure leaves the dialog open.
    int focus = -1;
    if (!state_.ok(&focus)) {
        if (focus >= 0) sideId_[focus]->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace hrx

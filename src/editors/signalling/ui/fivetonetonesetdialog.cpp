/*
 * Lets the user edit the sixteen tones of one set, with a FiveToneToneSet built on the caller's
 * array holding the text. Each change goes to that state at once; when a box is left, the state
 * processes the entry and the box shows the result. OK finishes through the state before the
 * dialog closes.
 */
#include "fivetonetonesetdialog.h"

#include "editors/frame/ui/recordbuttons.h"

#include "fivetoneboxes.h"

#include "core/services/language.h"
#include "shell/ui/formlanguage.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace hrx {

FiveToneToneSetDialog::FiveToneToneSetDialog(std::array<int16_t, FiveToneToneSet::Tones>& tones,
                                             QWidget* parent)
    : QDialog(parent), state_(tones) {
    setObjectName(u"Frm5ToneDefTS"_s);
    setModal(true);
    setWindowTitle(GetLanguageText("OTHER", 3103));
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < FiveToneToneSet::Tones; ++i) {
        auto* box = new QLineEdit(state_.text(i));
        box->setObjectName(u"Text1_"_s + QString::number(i));
        new FiveToneBoxFilter(box, FiveToneBox::Frequency, [this, i, box] {
            state_.leave(i);
            box->setText(state_.text(i));
        });
        connect(box, &QLineEdit::textChanged, this,
                [this, i](const QString& t) { state_.setText(i, t); });
        auto* label = new QLabel(QString::number(i, 16).toUpper());
        label->setObjectName(u"Label1_"_s + QString::number(i));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The first eight go left, the rest right: i = 10 has label "A" in row 2, column 2, and
        // its box in column 3.
        const int column = i < 8 ? 0 : 2;
        grid->addWidget(label, i % 8, column);
        grid->addWidget(box, i % 8, column + 1);
        boxes_[size_t(i)] = box;
    }
    QDialogButtonBox* buttons = MakeOkCancelButtons(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &FiveToneToneSetDialog::accept);
    grid->addWidget(buttons, 8, 0, 1, 4);
    SetOKCancelCaptions(this);
    SetFormFont(this);
}

void FiveToneToneSetDialog::accept() {
    // Stays -1 when no box has the focus; otherwise ok() learns which entry was still being
    // edited.
    int focused = -1;
    for (int i = 0; i < FiveToneToneSet::Tones; ++i)
        if (boxes_[size_t(i)]->hasFocus()) focused = i;
    state_.ok(focused);
    QDialog::accept();
}

} // namespace hrx

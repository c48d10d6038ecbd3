/*
 * Shows a radio-information record in read-only boxes, split between a form for the radio and a
 * framed one for the dealer. The constructor builds the widgets with their captions and fills the
 * combo boxes, then calls ShowBydata() for the values, which can be called again with another
 * record. Choosing another band shows that band's text without changing the record.
 */
#include "radioinfowindow.h"

#include "dialogbuttons.h"

#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace hrx {

namespace {

// The boxes of the dealer frame; the others show the radio's own data.
bool InDealerFrame(int box) {
    // Boxes 0 to 7 go to the radio form; box 8 is the first in the dealer frame.
    return box >= 8;
}

// Band texts come with CR LF between their lines.
QString PlainLines(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

RadioInfoWindow::RadioInfoWindow(const RadioInfoData& info, QWidget* parent)
    : QDialog(parent), model_(new QComboBox(this)), band_(new QComboBox(this)),
      bandText_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("FrmEMG"));
    SetFormFont(this);
    SetFormHelpNode(objectName());
    const RadioInfoView v = MakeRadioInfoView(info);
    setWindowTitle(v.windowTitle);

    model_->setObjectName(QStringLiteral("Combo1_0"));
    band_->setObjectName(QStringLiteral("Combo1_1"));
    bandText_->setObjectName(QStringLiteral("Text2"));
    bandText_->setReadOnly(true);
    bandText_->setMaximumHeight(80);

    auto* radio = new QFormLayout;
    radio->addRow(v.modelLabel, model_);
    radio->addRow(v.bandLabel, band_);
    radio->addRow(QString(), bandText_);
    auto* dealerFrame = new QGroupBox(v.frameCaption, this);
    auto* dealer = new QFormLayout(dealerFrame);
    // The box index ties things together: it picks the label here, the text in ShowBydata() and
    // the frame in InDealerFrame().
    for (int i = 0; i < RadioInfoBoxCount; ++i) {
        boxes_[i] = new QLineEdit(this);
        boxes_[i]->setObjectName(QStringLiteral("TextBox1_%1").arg(i));
        boxes_[i]->setReadOnly(true);
        QString label = v.boxLabels[i];
        // The repair note carries a second caption under its own.
        if (i == 4 && !v.descriptionLabel.isEmpty()) label += u'\n' + v.descriptionLabel;
        (InDealerFrame(i) ? dealer : radio)->addRow(label, boxes_[i]);
    }

    QDialogButtonBox* buttons = MakeCloseButton(this, v.closeText);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(radio);
    layout->addWidget(dealerFrame);
    layout->addWidget(buttons);

    model_->addItems(v.modelItems);
    band_->addItems(v.bandItems);
    // Connected after the items are added, so filling the combo box does not run this handler.
    connect(band_, &QComboBox::currentIndexChanged, this,
            [this](int row) { bandText_->setPlainText(PlainLines(RadioInfoBandText(row))); });
    // Needs the boxes and combo items to exist already, since it sets a text or row in each.
    ShowBydata(info);
}

void RadioInfoWindow::ShowBydata(const RadioInfoData& info) {
    const RadioInfoView v = MakeRadioInfoView(info);
    model_->setCurrentIndex(0);
    // A change of row runs the band handler, which writes the text for that row. The record's own
    // band text must therefore be set afterwards, or the handler would overwrite it.
    band_->setCurrentIndex(v.bandRow);
    bandText_->setPlainText(PlainLines(v.bandText));
    for (int i = 0; i < RadioInfoBoxCount; ++i)
        boxes_[i]->setText(v.boxTexts[i]);
}

void OpenRadioInfoWindow(QWidget* parent) {
    // RadioInfo() must already hold the decoded record, because the constructor reads it at once.
    auto* window = new RadioInfoWindow(RadioInfo(), parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::WindowModal);
    window->open();
}

} // namespace hrx

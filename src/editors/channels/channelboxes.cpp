// The channel editor's text boxes: the two frequencies and the correction, the user-defined
// CTCSS tone and the name.

#include "editors/channels/channeleditorimpl.h"

#include "core/lists/defaultnames.h"
#include "core/records/defaultchannel.h"
#include "core/services/cellformat.h"
#include "core/services/convert.h"
#include "core/services/frequency.h"

using namespace Qt::StringLiterals;

namespace hrx {

// Brings the frequency texts and the matching fields of the edit record into line. The receive
// frequency goes first, because the shift is measured from it.
void ChannelEditor::Impl::checkFreTexts() {
    ChannelData& ch = e();
    frequencies[ChannelFrequency::Rx].text =
        CheckAndFormatFre(frequencies[ChannelFrequency::Rx].text, ch.RX_Fre, true, ctx.bands);
    ch.RX_Fre = frequencies[ChannelFrequency::Rx].text.toDouble();
    frequencies[ChannelFrequency::Tx].text =
        CheckAndFormatFre(frequencies[ChannelFrequency::Tx].text, 0.0, false, ctx.bands);
    const double tx = frequencies[ChannelFrequency::Tx].text.toDouble();
    // The offset is a size and Dup holds its direction: receive 430.0 with transmit 435.0 gives
    // Dup 1 and offset 5.0, transmit 425.0 gives Dup 2 and the same 5.0.
    if (tx > ch.RX_Fre) {
        ch.Dup = 1;
        ch.Offset_Fre = tx - ch.RX_Fre;
    } else if (tx < ch.RX_Fre) {
        ch.Dup = 2;
        ch.Offset_Fre = ch.RX_Fre - tx;
    } else {
        ch.Dup = 0;
        ch.Offset_Fre = 0;
    }
    // A channel with a shift cannot keep talk-around, so the box and the field are cleared
    // together.
    if (ch.Dup >= 1) {
        setCheck(ChannelCheck::TalkAround, false);
        ch.TalkAround = 0;
    }
    frequencies[ChannelFrequency::Correction].text =
        GetLimitedTensText(frequencies[ChannelFrequency::Correction].text, 0);
    ch.Offset_Fre_Ex = GetTextDiv10(frequencies[ChannelFrequency::Correction].text);
}

void ChannelEditor::Impl::nameChanged() {
    const QString limited = LimitNameText(nameBox.text);
    if (limited != nameBox.text) nameBox.text = limited;
    // settingsEnabled() returns this flag, so it follows the name as it is typed.
    frame1 = !CutNull(nameBox.text).isEmpty();
}

void ChannelEditor::editFrequencyText(int index, const QString& text) {
    d->frequencies[std::clamp(index, 0, 2)].text = text;
    emit changed();
}

void ChannelEditor::leaveFrequencyBox(int /*index*/) {
    // The index is not needed: a new receive frequency changes the offset even when the transmit
    // box was not touched.
    d->checkFreTexts();
    emit changed();
}

void ChannelEditor::editUserToneText(const QString& text) {
    d->userTone.text = text;
    emit changed();
}

void ChannelEditor::leaveUserToneBox() {
    d->userTone.text = CheckDefinedCtcss(d->userTone.text);
    // Stored in tenths: "88.5" becomes 885.
    d->e().Define_CTCSS = int16_t(RoundHalfEven(d->userTone.text.toDouble() * 10.0));
    emit changed();
}

void ChannelEditor::enterNameBox() {
    // Rows count from 1 and the name function gets the row less one.
    if (CutNull(d->nameBox.text).isEmpty())
        d->setNameText(GetNewChannelName(d->cp, d->curRow() - 1));
    emit changed();
}

void ChannelEditor::editNameText(const QString& text) {
    d->setNameText(text);
    emit changed();
}

QString ChannelEditor::CheckDefinedCtcss(const QString& text) {
    double v = 0;
    // Text that is no number falls back to the built-in tone; numbers are held to 50.0 to 260.0,
    // so "300" comes back as "260.0".
    if (!IsNumericText(text, &v)) v = BuiltInDefineCtcss / 10.0;
    return FormatFixed(std::clamp(v, 50.0, 260.0), 1);
}

} // namespace hrx

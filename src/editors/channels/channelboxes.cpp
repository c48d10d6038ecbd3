// The channel editor's text boxes: the two frequencies and the correction, the user-defined
// CTCSS tone and the name.

#include "editors/channels/channeleditorimpl.h"

#include "app/cellformat.h"
#include "core/lists/defaultnames.h"
#include "core/services/convert.h"
#include "core/services/frequency.h"

using namespace Qt::StringLiterals;

namespace hrx {

void ChannelEditor::Impl::checkFreTexts() {
    ChannelData& ch = e();
    t1[0].text = CheckAndFormatFre(t1[0].text, ch.RX_Fre, true);
    ch.RX_Fre = t1[0].text.toDouble();
    t1[1].text = CheckAndFormatFre(t1[1].text, 0.0, false);
    const double tx = t1[1].text.toDouble();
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
    if (ch.Dup >= 1) {
        setCheck(7, false);
        ch.TalkAround = 0;
    }
    t1[2].text = GetLimitedTensText(t1[2].text, 0);
    ch.Offset_Fre_Ex = GetTextDiv10(t1[2].text);
}

void ChannelEditor::Impl::nameChanged() {
    const QString limited = LimitNameText(t3.text);
    if (limited != t3.text) t3.text = limited;
    frame1 = !CutNull(t3.text).isEmpty();
}

void ChannelEditor::editFrequencyText(int index, const QString& text) {
    d->t1[std::clamp(index, 0, 2)].text = text;
    emit changed();
}

void ChannelEditor::leaveFrequencyBox(int /*index*/) {
    d->checkFreTexts();
    emit changed();
}

void ChannelEditor::editUserToneText(const QString& text) {
    d->t2.text = text;
    emit changed();
}

void ChannelEditor::leaveUserToneBox() {
    d->t2.text = CheckDefinedCtcss(d->t2.text);
    d->e().Define_CTCSS = int16_t(RoundHalfEven(d->t2.text.toDouble() * 10.0));
    emit changed();
}

void ChannelEditor::enterNameBox() {
    if (CutNull(d->t3.text).isEmpty()) d->setNameText(GetNewChannelName(d->cp, d->curRow() - 1));
    emit changed();
}

void ChannelEditor::editNameText(const QString& text) {
    d->setNameText(text);
    emit changed();
}

QString ChannelEditor::CheckDefinedCtcss(const QString& text) {
    double v = 0;
    if (!IsNumericText(text, &v)) v = 251.1;
    return FormatFixed(std::clamp(v, 50.0, 260.0), 1);
}

} // namespace hrx

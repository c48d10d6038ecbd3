#include "editors/channels/roamchanneleditor.h"

#include "core/lists/defaultnames.h"
#include "core/lists/lookups.h"
#include "core/services/cellformat.h"
#include "core/services/convert.h"
#include "core/services/frequency.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <algorithm>

namespace hrx {

namespace {

constexpr int AnyColourCode = 16;
constexpr int AnySlot = 2;

QString RxText(const ChannelData& ch) {
    return FormatFre5Dec(ch.RX_Fre);
}
QString TxText(const ChannelData& ch) {
    return GetTxFreTextByDup(ch.RX_Fre, ch.Dup, ch.Offset_Fre);
}

} // namespace

RoamChannelEditor::RoamChannelEditor(Codeplug& cp, const EditorContext& context)
    : FramedEditor(RecordFrame(RoamChannelView, int(cp.Wander_Channel.size()), context.row)),
      cp_(cp), bands_(context.bands), copy_(cp.Wander_Channel) {}

QStringList RoamChannelEditor::ColourCodeItems() {
    QStringList items;
    for (int cc = 0; cc < AnyColourCode; ++cc)
        items << QString::number(cc);
    return items << GetLanguageText("OTHER", 11912);
}

QStringList RoamChannelEditor::SlotItems() {
    return {GetLanguageText("OTHER", 11910), GetLanguageText("OTHER", 11911),
            GetLanguageText("OTHER", 11912)};
}

void RoamChannelEditor::load() {
    focus_.reset();
    copyChoices_.clear();
    copyChosen_ = -1;
    // Every channel record, the VFOs included, that is marked in use and transmits off its
    // receive frequency.
    for (int p = 0; p < cp_.ChannelData.size(); ++p) {
        const ChannelData& ch = cp_.ChannelData[p];
        if (ch.Valid == 1 && RxText(ch) != TxText(ch))
            copyChoices_.push_back({ch.Name.text() + u'|' + QString::number(ch.ID), p});
    }

    copy_.load(frame_.index());
    const Wander_Channel& w = copy_.record();
    if (w.Valid < 1) {
        texts_ = {QString(), QString(), GetNewRoamChannelName(cp_, frame_.index())};
        colourCode_ = AnyColourCode;
        slot_ = AnySlot;
    } else {
        texts_ = {FormatFre5Dec(w.RX_Freq), FormatFre5Dec(w.TX_Freq), w.WCName.text()};
        // A stored value without a row shows as the first row, as the grid's list would.
        colourCode_ = w.CC <= AnyColourCode ? w.CC : 0;
        slot_ = w.Slot <= AnySlot ? w.Slot : 0;
    }
    shown_.keep(values());
}

void RoamChannelEditor::editText(Box box, const QString& text) {
    texts_[box] = box == Name ? LimitNameText(text) : text;
}

void RoamChannelEditor::chooseColourCode(int row) {
    if (row >= 0 && row <= AnyColourCode) colourCode_ = row;
}

void RoamChannelEditor::chooseSlot(int row) {
    if (row >= 0 && row <= AnySlot) slot_ = row;
}

void RoamChannelEditor::copyFrom(int row) {
    if (row < 0 || row >= copyChoices_.size()) return;
    copyChosen_ = row;
    const ChannelData& ch = cp_.ChannelData[copyChoices_[row].value];
    texts_[Receive] = RxText(ch);
    texts_[Transmit] = TxText(ch);
    // A channel's colour code or slot beyond the rows (from a file) takes the last row, "any".
    colourCode_ = std::clamp<int>(ch.CC, 0, AnyColourCode);
    slot_ = std::clamp<int>(ch.Slot, 0, AnySlot);
}

KeyDecision RoamChannelEditor::FilterKey(Box box, int code) {
    if (code == 13) return {false, true};
    if (code < 0 || code > 127) return {false, false};
    if (box == Name || code < 32 || code == 127) return {true, false};
    // A typed "," passes: the box's DecimalBox turns it into ".".
    return {(code >= '0' && code <= '9') || DecimalPointCode(code) == '.', false};
}

SaveResult RoamChannelEditor::refuse(int messageKey, std::optional<Box> focus) {
    focus_ = focus;
    Report(GetLanguageText("OTHER", messageKey));
    return SaveResult::Refused;
}

SaveResult RoamChannelEditor::save(SaveAction action) {
    focus_.reset();
    // An unused entry shows a proposed name that its checks would refuse without frequencies.
    if (shown_.skipsSave(action, values())) return finishSave(action, [this] { load(); });
    const QString r = CutNull(texts_[Receive]);
    const QString t = CutNull(texts_[Transmit]);
    const QString s = CutNull(texts_[Name]);
    Wander_Channel& w = copy_.edit();
    if (r.isEmpty() && t.isEmpty() && s.isEmpty()) {
        // Out of use; the other fields stay as they were.
        w.Valid = 0;
    } else {
        if (!IsNumericText(r)) return refuse(99122, Receive);
        if (!IsNumericText(t)) return refuse(99123, Transmit);
        if (!IsNameUnique(cp_, frame_.index(), RoamChannelView, s)) return refuse(99000, Name);
        w.WCName.set(s);
        texts_[Receive] = CheckAndFormatFre(r, w.RX_Freq, true, bands_);
        // The transmit frequency is held to the transmit bands.
        texts_[Transmit] = CheckAndFormatFre(t, w.TX_Freq, false, bands_);
        double rx = 0;
        double tx = 0;
        IsNumericText(texts_[Receive], &rx);
        IsNumericText(texts_[Transmit], &tx);
        if (rx == tx) return refuse(99124, std::nullopt);
        w.Valid = 1;
        w.RX_Freq = rx;
        w.TX_Freq = tx;
        w.CC = uint8_t(colourCode_);
        w.Slot = uint8_t(slot_);
    }
    copy_.writeBack();

    return finishSave(action, [this] { load(); });
}

} // namespace hrx

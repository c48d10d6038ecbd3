/*
 * Turns stored field values into the texts shown for them. Coded values go through the caption
 * lists or the language texts, while frequencies go through FormatFixed, which keeps them
 * independent of the user's locale. CellTextKeys gathers the caption keys used here, so a caption
 * added to one of these functions has to be added there too.
 */
#include "cellformat.h"

#include "core/records/tables.h"
#include "core/services/convert.h"
#include "core/services/language.h"
#include "core/services/valuecaptions.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Position 51 of the tone list stands for the channel's own tone.
constexpr int OwnToneIndex = 51;

} // namespace

QString ChannelTypeText(int type) {
    return CellChannelTypes.text(type);
}

QString PowerText(int power) {
    return CellPowers.text(power);
}

QString BandwidthText(int wn) {
    return CellBandwidths.text(wn);
}

QString FormatFre5Dec(double mhz) {
    return FormatFixed(mhz, 5);
}

QString FormatFre(double mhz) {
    return FormatFre5Dec(mhz);
}

QString FormatFre2Dec(double mhz) {
    return FormatFixed(mhz, 2);
}

QString GetTxFreText(const ChannelData& channel) {
    switch (channel.Dup) {
    case 0:
        return FormatFre5Dec(channel.RX_Fre);
    case 1:
        return FormatFre5Dec(channel.RX_Fre + channel.Offset_Fre);
    case 2:
        return FormatFre5Dec(channel.RX_Fre - channel.Offset_Fre);
    default:
        return FormatFre5Dec(0.0);
    }
}

QString GetTxFreTextByDup(double rxMhz, int dup, double offsetMhz) {
    if (dup == 1) return FormatFre5Dec(rxMhz + offsetMhz);
    if (dup == 2) return FormatFre5Dec(rxMhz - offsetMhz);
    return FormatFre5Dec(rxMhz);
}

int16_t GetTextDiv10(const QString& text) {
    double value = 0.0;
    if (!IsNumericText(text, &value)) return 0;
    // Rounding comes before the division: "127.6" becomes 128 and gives 12, and "-19" gives -1.
    value = RoundHalfEven(value);
    constexpr double lo = std::numeric_limits<int16_t>::min();
    constexpr double hi = std::numeric_limits<int16_t>::max();
    // The limits are applied while the value is still a double, because converting an out-of-range
    // double to an integer is undefined.
    if (value < lo) value = lo;
    if (value > hi) value = hi;
    return int16_t(int(value) / 10);
}

QString GetTextMul10(int16_t value) {
    return QString::number(int32_t(value) * 10);
}

QString GetToneText(int type, int ctcssIndex, int dcsWord, int ownTone) {
    switch (type) {
    case 0:
        return GetLanguageText("OTHER", CellNoToneKey);
    case 1:
        // The own tone is held in tenths of a hertz: 1234 gives "123.4".
        if (ctcssIndex >= OwnToneIndex) return FormatFixed(ownTone / 10.0, 1);
        if (ctcssIndex >= 0) return CTCSSList().value(ctcssIndex);
        return {};
    case 2: {
        const int16_t word = int16_t(dcsWord);
        // The low nine bits are the three octal digits, and 512 or more selects "I": 531 is 512 +
        // 19, and 19 is octal 023, so the text is "D023I". A word from 32768 on turns negative in
        // the cast above and gets "N".
        return u'D' + OctText(word & 511, 3) + (word >= 512 ? u'I' : u'N');
    }
    default:
        return {};
    }
}

QString GetCodeNameText(int kind) {
    return CellSignalKinds.text(kind);
}

QString GetOneLineText(const QString& text) {
    QString line = CutNull(text);
    line.replace(u"\r\n"_s, u"|"_s);
    return line;
}

QString GetCCText(int colourCode) {
    if (colourCode >= 0 && colourCode <= 15) return QString::number(colourCode);
    // The "any" caption is shared with the slots; a negative code gets it too.
    return CellSlots.text(2);
}

QString GetSlotText(int slot) {
    return CellSlots.text(std::clamp(slot, 0, 2));
}

QString FormatFreUnit(double mhz) {
    // Written as a negated comparison so that NaN, which fails every comparison, also gives an
    // empty text.
    if (!(mhz >= 0.001)) return {};
    if (mhz < 1.0) return FormatFixed(mhz * 1000.0, 2) + u" KHz"_s;
    return FormatFixed(mhz, 5) + u" MHz"_s;
}

QString GetAutoRepFreText(const Codeplug& cp, int n) {
    if (n == 0) return GetLanguageText("OTHER", 39006);
    // Number n is entry n - 1, and the list's actual size is the upper bound, so a shorter list
    // gives an empty text instead of an access past its end.
    if (n >= 1 && n <= cp.AutoRepFreqs.size()) return FormatFreUnit(cp.AutoRepFreqs[n - 1]);
    return {};
}

QList<int> CellTextKeys() {
    QList<int> keys;
    keys << CellNoToneKey << 39006;
    for (const TextList& list :
         {CellChannelTypes, CellPowers, CellBandwidths, CellSignalKinds, CellSlots})
        keys << list.keys();
    return keys;
}

} // namespace hrx

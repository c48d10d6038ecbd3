#pragma once
// The texts of single fields, the same wherever a field is shown: in the list grids, the
// record editors, the CSV files and the logs. Numbers are written in the C locale ("."
// decimal point, no grouping), whatever the user's settings are.

#include "core/records/codeplug.h"
#include "core/services/valuecaptions.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace hrx {

// "#0.00000": at least one integer digit, exactly five decimals.
QString FormatFre5Dec(double mhz);
// The same text under the name the AM grid and editor use.
QString FormatFre(double mhz);
// "#0.00".
QString FormatFre2Dec(double mhz);
// The transmit frequency of a channel by `Dup`: 0 receive, 1 receive + offset, 2 receive -
// offset; any other `Dup` gives 0.00000.
QString GetTxFreText(const ChannelData& channel);
// As GetTxFreText, except that an unknown `dup` gives the receive frequency.
QString GetTxFreTextByDup(double rxMhz, int dup, double offsetMhz);
// The whole number the text holds divided by 10, the remainder dropped toward zero; 0 for a
// text that is no number, and the 16-bit limits for one beyond them.
int16_t GetTextDiv10(const QString& text);
// The decimal text of value x 10.
QString GetTextMul10(int16_t value);
// A squelch tone: kind 0 none, 1 CTCSS (a position in the tone list, or the own tone in
// 0.1 Hz from position 51 on), 2 DCS ("D", three octal digits, "N" or "I"); empty otherwise.
QString GetToneText(int type, int ctcssIndex, int dcsWord, int ownTone);
// The channel type, transmit power and bandwidth (`WN`) of a channel.
QString ChannelTypeText(int type);
QString PowerText(int power);
QString BandwidthText(int wn);
// The optional-signalling kind of a channel (`RPGA`).
QString GetCodeNameText(int kind);
// The text cut at its NUL, every CR LF shown as "|".
QString GetOneLineText(const QString& text);
// A colour code 0-15 as its number, 16 and above as the "any" text.
QString GetCCText(int colourCode);
// A time slot 0, 1 or 2 (above 2 counts as 2).
QString GetSlotText(int slot);
// An offset with its unit: empty below 0.001 MHz, "600.00 KHz" below 1 MHz, else "5.00000 MHz".
QString FormatFreUnit(double mhz);
// Auto-repeater offset number n (1-250, 0 = off) as FormatFreUnit of its entry.
QString GetAutoRepFreText(const Codeplug& cp, int n);

// The captions of the coded values above ("OTHER" keys), for those who must fit them.
inline constexpr TextList CellChannelTypes = TextList::Run(10053, 4);
inline constexpr TextList CellPowers = TextList::Run(10057, 4);
inline constexpr TextList CellBandwidths = TextList::Run(10061, 2);
inline constexpr TextList CellSignalKinds =
    TextList::Run(10063, 5); // none, DTMF, 2Tone, 5Tone, MDC
inline constexpr int CellNoToneKey = 10050;
inline constexpr TextList CellSlots =
    TextList::Run(11910, 3); // 1, 2, any (also the any colour code)

// The keys the field texts above and the row texts compute from a field value.
QList<int> CellTextKeys();

} // namespace hrx

#pragma once
// Small fixed tables that describe the radio model and the program edition: the model and
// version display texts, the texts of the 19 band modes and the band limits derived from
// them, the CTCSS tone list, the edition file "CountryData.ini" and the factory test-mode
// file "TestData.ini".

#include "programstate.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace hrx {

// The model string the codeplug and the radio carry, and the name the program shows for it.
inline constexpr QStringView OwnModelString = u"HRX-5N3";
inline constexpr QStringView ProgramName = u"CP_5N3";
// The data version written into the settings header of every codeplug the program builds.
inline constexpr QStringView OwnDataVersion = u"V100";

// Band codes run from 0 to BandModeCount - 1.
inline constexpr int BandModeCount = 19;
// Bands of the limit tables: 0 UHF, 1 VHF, 2 MHF.
inline constexpr int BandCount = 3;

// The 51 CTCSS tones in Hz ("62.5" ... "254.1"); a channel's Dec_CTCSS and Enc_CTCSS are
// positions in it.
const QStringList& CTCSSList();

// The one-line text of a band mode ("UHF{400 - 480 MHz} VHF{136 - 174 MHz}"); the source of
// the band limits. Empty for an unknown code.
QString GetBandModeText(int bandCode);
// The same bands one per line (CR LF between lines), as the band windows show them.
QString GetBandText(int bandCode);

// The text read with CutNull; the own model string becomes the program's name.
QString GetModelDisplayName(const QString& text);
// The text read with CutNull, with a point before its last two characters ("V100" -> "V1.00").
QString GetVersionText(const QString& version);

// Derives the range texts and the four limit tables of `limits` from its ModelBandText. A
// band missing from the text keeps what it had.
void ParseModelBandText(BandLimits& limits);
// The limits of band code `bandCode` (GetBandModeText) over those of the start-up band
// text: what a codeplug of that band has, whatever band the program holds.
BandLimits BandLimitsOf(int bandCode);
// Fills the range texts and the four limits of one band from its range text, either
// "lo - hi MHz" or "Rx(lo - hi MHz) Tx(lo - hi MHz)" with "Tx(Off)" taking the receive range.
void GetBandLimitText(const QString& text, int band, BandLimits& limits);

// The edition "CountryData.ini" names (its texts in `codePage`): the edition text (empty
// without the file) and whether it is the default edition (without the file or for
// "Soft_China").
struct CountryData {
    QString edition;
    bool isDefaultEdition = true;
};
CountryData ReadCountryDataFile(const QByteArray& codePage);

// The factory test-mode marker: key "TestModeMarker" of section "language" of the program's
// settings file "language/mysetup.ini", with the factory's default value.
QString TestModeMarker();
// Whether the program runs in test mode: true when the first 128 bytes of "TestData.ini"
// (in `codePage`) hold `marker` exactly (trailing blanks and anything after a NUL ignored),
// false without the file; no answer when the file is there but cannot be read (the mode
// stays as it was).
std::optional<bool> ReadTestDataFile(const QString& marker, const QByteArray& codePage);

} // namespace hrx

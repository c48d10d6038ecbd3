/*
 * Keeps a constant table of 5-tone standards and renders one of them, or a caller's own tone set,
 * as reference text. Lookups by name share one linear search, and its null result means the name
 * is not a listed standard, which selects the fall-backs: a length of 70 ms and the caller's
 * tones. The only data held is the constant table, so calls can come in any order.
 */
#include "fivetonestandards.h"

#include "core/services/language.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr int TableCaptionKey = 60085;
constexpr int LengthCaptionKey = 60086;
constexpr int GroupDigitCaptionKey = 60087;
constexpr int RepeatDigitCaptionKey = 60088;

// One row per standard, in list order.
constexpr std::array<FiveToneStandard, FiveToneStandardCount> Standards{{
    {u"ZVEI1",
     {u"2400", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"2200",
      u"2800", u"810", u"970", u"885", u"2600", u"680"},
     70},
    {u"ZVEI2",
     {u"2400", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"2200",
      u"885", u"810", u"740", u"680", u"970", u"2600"},
     70},
    {u"ZVEI3",
     {u"2200", u"970", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000",
      u"885", u"", u"", u"", u"2400", u""},
     70},
    {u"PZVEI",
     {u"2400", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"2200",
      u"970", u"810", u"2800", u"885", u"2600", u"680"},
     70},
    {u"DZVEI",
     {u"2200", u"970", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000",
      u"825/885", u"740", u"2600", u"885", u"2400", u"680"},
     70},
    {u"PDZVEI",
     {u"2200", u"970", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000",
      u"825", u"886", u"2600", u"856", u"2400", u""},
     70},
    {u"CCIR1",
     {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860",
      u"2400", u"930", u"2247", u"991", u"2110", u"1055"},
     100},
    {u"CCIR2",
     {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860",
      u"2400", u"930", u"2247", u"991", u"2110", u"1055"},
     70},
    {u"PCCIR",
     {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860",
      u"1050", u"930", u"2400", u"991", u"2110", u""},
     100},
    {u"EEA",
     {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860",
      u"1055", u"930", u"2400", u"991", u"2110", u"2247"},
     40},
    {u"EURO SIGNAL",
     {u"979.8", u"903.1", u"832.5", u"767.4", u"707.4", u"652.0", u"601.0", u"554.0", u"510.7",
      u"470.8", u"", u"", u"", u"", u"1062.9", u""},
     100},
    {u"NATEL",
     {u"1633", u"631", u"697", u"770", u"852", u"941", u"1040", u"1209", u"1336", u"1477", u"1995",
      u"571", u"2205", u"2437", u"1805", u"2694"},
     70},
    {u"MODAT",
     {u"637.5", u"787.5", u"937.5", u"1087.5", u"1237.5", u"1387.5", u"1537.5", u"1687.5",
      u"1837.5", u"1987.5", u"", u"", u"", u"", u"487.5", u""},
     40},
    {u"CCITT",
     {u"400.0", u"697.0", u"770.0", u"852.0", u"941.0", u"1209.0", u"1335.0", u"1477.0", u"1663.0",
      u"1800.0", u"1900.0", u"2000.0", u"2100.0", u"2200.0", u"2300.0", u"0.0"},
     70},
    {u"EIA",
     {u"600.0", u"741.0", u"882.0", u"1023.0", u"1164.0", u"1305.0", u"1446.0", u"1587.0",
      u"1728.0", u"1869.0", u"2151.0", u"2433.0", u"2010.0", u"2292.0", u"459.0", u"1091.0"},
     33},
}};

// Matches the exact case, so "zvei1" finds nothing. The result points into the constant table and
// stays valid; callers must test it for null.
const FiveToneStandard* findStandard(const QString& name) {
    for (const FiveToneStandard& s : Standards)
        if (name == QStringView(s.name)) return &s;
    return nullptr;
}

} // namespace

// A row's index is its list position, so inserting or reordering rows changes what a stored
// position means. Position 15 lies one past the last row and must not be used as an index here.
const std::array<FiveToneStandard, FiveToneStandardCount>& FiveToneStandards() {
    return Standards;
}

QStringList FiveToneStandardNames() {
    QStringList names;
    for (const FiveToneStandard& s : Standards)
        names << QString::fromUtf16(s.name);
    return names;
}

// The fall-back also serves the user-defined tone set, which has no row. "EEA" gives 40, while
// "eea" gives 70.
int FiveToneStandardLength(const QString& name) {
    const FiveToneStandard* s = findStandard(name);
    return s ? s->toneLength : 70;
}

QString FormatTenthsHz(int tenths) {
    // The sign is taken off first because integer division drops it for small values: -5 / 10 is
    // 0. With it kept apart, -5 gives "-.5", 5 gives ".5" and 3215 gives "321.5".
    const QString sign = tenths < 0 ? u"-"_s : QString();
    const int a = tenths < 0 ? -tenths : tenths;
    const int whole = a / 10;
    return sign + (whole == 0 ? QString() : QString::number(whole)) + u'.' +
           QString::number(a % 10);
}

QString FiveToneStandardTable(const QString& name, const std::array<int16_t, 16>& userTones) {
    const QString eol = u"\r\n"_s;
    const FiveToneStandard* s = findStandard(name);
    QString text = name + eol;
    text += OptionText(TableCaptionKey) + u"(Hz)"_s + eol;
    // The digit is both the index into the tones and, in base 16, the row's label: for "ZVEI1",
    // digit 10 gives "A 2800". An empty tone still gets its row, so "ZVEI3" shows "B " with
    // nothing after the space.
    for (int digit = 0; digit < 16; ++digit) {
        const QString tone = s ? QString::fromUtf16(s->tones[size_t(digit)])
                               : FormatTenthsHz(userTones[size_t(digit)]);
        text += QString::number(digit, 16).toUpper() + u' ' + tone + eol;
    }
    // For a name outside the table this prints 70, as the user tones carry no length of their own.
    text += OptionText(LengthCaptionKey) + u"(ms) "_s +
            QString::number(FiveToneStandardLength(name)) + eol;
    // The group digit A and the repeat digit E are fixed text, the same for each standard.
    text += OptionText(GroupDigitCaptionKey) + u" A"_s + eol;
    text += OptionText(RepeatDigitCaptionKey) + u" E"_s + eol;
    return text;
}

} // namespace hrx

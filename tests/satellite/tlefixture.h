#pragma once
// Element sets in the published two-line format, with right checksums (the last digit of
// each element line), for the satellite tests.

#include <QString>
#include <QStringList>

namespace hrx::test {

struct ElementSetText {
    const char* name;
    const char* line1;
    const char* line2;
};

inline constexpr ElementSetText Iss{
    "ISS (ZARYA)", "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927",
    "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537"};
inline constexpr ElementSetText So50{
    "SAUDISAT 1C (SO-50)", "1 27607U 02058C   24001.50000000  .00000123  00000-0  12345-4 0  9994",
    "2 27607  64.5560 123.4567 0071234 210.1234 149.5678 14.75812345123453"};
inline constexpr ElementSetText SwissCube{
    "SWISSCUBE", "1 35932U 09051C   24001.25000000  .00000345  00000-0  67890-4 0  9997",
    "2 35932  98.3456 100.2000 0006000  90.0000 270.1234 14.56789012734564"};
inline constexpr ElementSetText Ao91{
    "FOX-1B (AO-91)", "1 43017U 17073E   24002.75000000  .00001234  00000-0  45678-4 0  9997",
    "2 43017  97.4500 200.1000 0012000  45.6000 314.5000 14.98765432345670"};

inline QStringList Lines(std::initializer_list<ElementSetText> sets) {
    QStringList lines;
    for (const ElementSetText& s : sets)
        lines << QString::fromLatin1(s.name) << QString::fromLatin1(s.line1)
              << QString::fromLatin1(s.line2);
    return lines;
}

// The text of a file or reply: the lines joined by `end`, with a line end after the last.
inline QByteArray Text(std::initializer_list<ElementSetText> sets, const char* end = "\n") {
    return (Lines(sets).join(QString::fromLatin1(end)) + QString::fromLatin1(end)).toLatin1();
}

// The checksum of an element line: the digits of its first 68 characters, a minus sign
// counting 1, modulo 10.
inline int TleChecksum(const QString& line) {
    int sum = 0;
    for (const QChar c : line.left(68)) {
        if (c.isDigit()) sum += c.digitValue();
        if (c == u'-') sum += 1;
    }
    return sum % 10;
}

} // namespace hrx::test

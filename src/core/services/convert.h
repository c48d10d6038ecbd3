#pragma once
// Small conversions shared by the codecs, editors, CSV and file code: numbered references
// to and from their radio-image form, hexadecimal and octal texts, signed and two-byte
// values, DTMF and 5-tone code forms, and the number parsing, rounding and fixed-decimal
// formatting that the rest of the program relies on.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace hrx {

class ByteImage;

// ---- Rounding, parsing and formatting ----

// x rounded to the nearest whole number, a half going to the even neighbour (2.5 -> 2,
// 3.5 -> 4): the rounding of every conversion of a decimal value to an integer here.
double RoundHalfEven(double x);
// RoundHalfEven(x) as a 32-bit integer; nothing when it does not fit or x is not finite.
std::optional<int32_t> RoundToInt32(double x);

// True when the text, blanks around it ignored, is a plain decimal number: an optional
// sign, digits with at most one ".", at least one digit, an optional exponent. The value
// goes to *value when given.
bool IsNumericText(QStringView text, double* value = nullptr);

// The value with at least one integer digit and exactly `decimals` decimals, "." as the
// separator, as the "#0.00000" style formats give it: the value is taken to 15
// significant digits and a half rounds away from zero (88.455 -> "88.46").
QString FormatFixed(double value, int decimals);
// The shortest text of a Double (15 significant digits) or Single (7).
QString ShortDouble(double v);
QString ShortSingle(float v);

// ---- Decimal numbers as the user types them ----

// A typed or pasted decimal number reads "." as its only separator, as the files and the
// radio's texts do; a "," (the decimal comma of German, Russian and Spanish keyboards) stands
// for it. The character code a decimal box takes for a typed one, and a typed or pasted text
// with every "," as ".".
constexpr int DecimalPointCode(int code) {
    return code == ',' ? '.' : code;
}
QString DecimalPointText(QString text);

// ---- Numbered references (position + 1 in memory, 0 = none) ----

// index - 1; 255 when index < 1 or index > maximum.
uint8_t IndexToCommByte(int16_t index, int16_t maximum);
// byte + 1; 0 when byte > maximum.
int16_t CommByteToIndex(uint8_t stored, int16_t maximum);
// index - 1; the maximum itself when index < 1 or index > maximum.
int32_t IndexToCommValue(int16_t index, int32_t maximum);
// value + 1; 0 when value > maximum.
int16_t CommValueToIndex(int32_t stored, int16_t maximum);
// value + 1 when 0 <= value <= maximum; else 0.
int16_t CommLongToIndex(int32_t stored, int32_t maximum);
// Writes index - 1 as four little-endian bytes; FF FF FF FF when index < 1 or > maximum.
void SetIndex32ToCommData(ByteImage& image, uint32_t address, int32_t index, int32_t maximum);

// ---- Numbers and texts ----

// Upper-case hexadecimal of the 32-bit value (a negative one as its two's complement),
// left-filled with "0" to `width`, or its last `width` digits when longer.
QString ToHexStr(int32_t value, int width);
// Two upper-case hexadecimal digits ("0A", "FF").
QString ByteToHexText(uint8_t value);
// Octal of the 32-bit value (a negative one as its two's complement), filled or cut as
// ToHexStr.
QString OctText(int32_t value, int width);
// The low byte (the two's complement byte of a negative value).
uint8_t LowByteOfInt(int16_t value);
// The byte read as a signed 8-bit value.
int16_t ByteToSignedInt(uint8_t value);
// high * 256 + low; the default when the high byte is above 127.
int16_t BytesToInt16(uint8_t low, uint8_t high, int16_t defaultValue);
// "0".."9" for 0 to 9, "A".."Z" for 10 to 35, "0" for anything else.
QChar DigitToChar(int value);
// The value of a hexadecimal digit ("0".."9", "A".."F", "a".."f"); -1 for any other character.
int HexDigitValue(QChar c);
// The text's value rounded half to even when it is a number that fits 32 bits; else the
// default.
int32_t ValOrDefault(const QString& text, int32_t defaultValue);
int16_t BoolToFlag(int16_t flag);
bool FlagToBool(int16_t value);
// The part of a path after its last separator ("\" or "/"); the whole text without one.
QString GetFileNameFromPath(const QString& path);
// The part of a path before its last separator ("\" or "/"); empty without one.
QString GetPathFolder(const QString& path);

// ---- Signalling codes ----

// Stored DTMF digits E and F shown as "*" and "#" (lower-case e and f stay).
QString DtmfToShow(const QString& code);
QString ShowToDtmf(const QString& shown);
// A 5-tone code with every digit that repeats the one before it in the result replaced by
// "E" (11111 becomes 1E1E1); in a code beginning with "E1" the characters from the ninth on
// stay.
QString EncodeFiveToneRepeat(const QString& code);
// EncodeFiveToneRepeat of the code; the second argument plays no part.
QString GetFiveToneRepeatCode(const QString& code, const QString& unused);
// Every "E" replaced by the digit it repeats; of that, the last `count` characters.
QString DecodeFiveToneRepeat(const QString& code, int count);
// True when a received 5-tone code addresses the own ID.
bool MatchFiveToneId(const QString& code, const QString& ownId);

} // namespace hrx

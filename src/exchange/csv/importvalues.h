#pragma once
// The conversions of imported field texts into record fields, shared by every list kind.
//
// Each returns an empty text when the field was stored (or left as the rules say), or the
// message of the refused text. A number is a plain decimal (sign, digits, one ".", an
// exponent; blanks around it); a fraction rounds half to even. A number beyond the field's
// range is refused. A text that is no number is refused too, unless the column gives a
// value for it (`StoreNumberOr`); what an empty cell does is the column's choice
// (`EmptyCell`).

#include "core/records/fixedtext.h"
#include "core/services/valuecaptions.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace hrx {

class ListTexts;

enum class EmptyCell {
    Keeps, // the field keeps what it holds
    Zero,  // the field becomes 0
    Fails, // the cell is refused
};

// The number of a text; nothing for an empty or non-numeric text.
std::optional<double> ImportNumber(const QString& text);

// The message of a refused text.
QString NotANumber(const QString& text);
QString OutOfRange(const QString& text);

// Whole numbers of the field's width, rounded half to even.
QString StoreNumber(int16_t& field, const QString& text, EmptyCell empty);
QString StoreNumber(int32_t& field, const QString& text, EmptyCell empty);
QString StoreNumber(uint8_t& field, const QString& text, EmptyCell empty);
QString StoreNumber(double& field, const QString& text, EmptyCell empty);
QString StoreNumber(float& field, const QString& text, EmptyCell empty);

// "If numeric: the number, else `otherwise`": a cell that holds no number (an empty one
// too) stores `otherwise`; a number beyond the field's range is refused.
QString StoreNumberOr(int16_t& field, const QString& text, int16_t otherwise);
QString StoreNumberOr(int32_t& field, const QString& text, int32_t otherwise);
QString StoreNumberOr(uint8_t& field, const QString& text, uint8_t otherwise);
QString StoreNumberOr(double& field, const QString& text, double otherwise);

// The text padded or cut to the field.
template <int N> QString StoreNumber(FixedText<N>& field, const QString& text, EmptyCell) {
    field.set(text);
    return {};
}

// The text followed by one NUL, padded or cut: a text of N characters or more keeps none.
template <int N> void SetTextWithNul(FixedText<N>& field, const QString& text) {
    field.set(text.size() < N ? text + QChar(u'\0') : text);
}

// The pieces of a member list ("|" between members), each trimmed; empty pieces are left
// out. More than `capacity` pieces are refused.
QString SplitMembers(const QString& text, int capacity, QStringList& out);
// The same, every piece a number.
QString SplitNumbers(const QString& text, int capacity, QList<double>& out);

// A whole number of a range; sets `out` and returns an empty text, or the message.
QString ParseWhole(const QString& text, int64_t min, int64_t max, int64_t& out);

// The code of a text among language texts of section "OTHER": the first key whose text
// equals `text` gives its code; none gives `otherwise`.
struct KeyCode {
    int key;
    int code;
};
QString OtherText(ListTexts& texts, int key);
template <class Table = std::initializer_list<KeyCode>>
int CaptionCode(ListTexts& texts, const QString& text, const Table& table, int otherwise) {
    for (const KeyCode& e : table)
        if (OtherText(texts, e.key) == text) return e.code;
    return otherwise;
}
// The value whose caption (CaptionText) is `text`: the values other than `defaultValue` are
// compared in order, the first that matches is read; none gives `defaultValue`.
int CaptionValue(ListTexts& texts, const QString& text, const TextList& captions, int defaultValue);
// On/off: the text of key 20085 gives 1, any other text 0.
int OnOff(ListTexts& texts, const QString& text);

} // namespace hrx

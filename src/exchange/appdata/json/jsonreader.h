#pragma once
// The JSON reader of the app-data files: one text to an object or array. It is lenient (single
// quotes, unquoted keys, comments, parentheses as blanks, missing commas) and reports what
// it met as lines of an error text rather than failing; the caller decides what a problem
// means. An object keeps its keys in the order read, compared exactly; a key given twice
// keeps its first value. Positions in the error lines are 1-based; a line quotes at most the
// next 20 characters of the text. Objects and arrays nest at most 100 deep: one more opening
// ends the whole parse with an error line at its position.

#include <QString>

#include <optional>
#include <vector>

namespace hrx::appdata {

struct JsonMember;

struct JsonValue {
    enum class Kind { Empty, Null, Boolean, Number, Text, Object, Array };
    Kind kind = Kind::Empty;
    bool boolean = false;
    QString text;                    // a text, or a number's exact decimal form ("5", "-0.25")
    std::vector<JsonMember> members; // an object's, in the order read
    std::vector<JsonValue> elements; // an array's

    // The member's value; nullptr when the object has no such key (letter case counts).
    const JsonValue* member(const QString& key) const;
};

struct JsonMember {
    QString key;
    JsonValue value;
};

struct JsonResult {
    std::optional<JsonValue> value; // an object or array; none for text that is neither
    QString errors;                 // one line (ended by CR LF) per problem, or "Invalid JSON"
    // What a caller takes: a value and no error.
    bool accepted() const { return value && errors.isEmpty(); }
};

JsonResult JsonParse(const QString& text);

// The exact decimal value of a number text ("+-0123456789.eE" characters, "." the decimal
// point) in its plain form, as the reader keeps it; none for a text that is no number or a
// number beyond the exact decimal range (29 digits, 28 decimals; more decimals are rounded
// half to even).
std::optional<QString> DecimalText(const QString& number);

} // namespace hrx::appdata

// The JSON reader: the lines it accepts and refuses, with their error texts, the forms it
// tolerates, and the exact decimal form of bare numbers.

#include "json/jsonreader.h"

#include "support/qstringprint.h"

#include <QStringList>

#include <ostream>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx::appdata {
namespace {

// A value as one short text: {key=value;...}, [a,b], 'text', #number, true, null, <empty>.
QString Dump(const JsonValue& v) {
    switch (v.kind) {
    case JsonValue::Kind::Empty:
        // A slot that was opened but got no value, as distinct from a written null: the line
        // {"n":5 cut before its brace dumps as {n=<empty>}.
        return u"<empty>"_s;
    case JsonValue::Kind::Null:
        return u"null"_s;
    case JsonValue::Kind::Boolean:
        // A misspelt literal still leaves a Boolean here, so [tru] dumps as [false]; only the
        // error text tells it from a real false.
        return v.boolean ? u"true"_s : u"false"_s;
    case JsonValue::Kind::Number:
        // The mark keeps a bare 5 (#5) apart from the text '5'. The digits are the reader's
        // normalised form, so -1.50 shows as #-1.5.
        return u'#' + v.text;
    case JsonValue::Kind::Text:
        // Nothing is escaped, so a quote, semicolon or bracket inside a text or key appears raw;
        // expected dumps must be written the same way.
        return u'\'' + v.text + u'\'';
    case JsonValue::Kind::Object: {
        QStringList parts;
        // Members keep their stored order, so a dump also checks order. Each value recurses, and
        // an object without members gives {}.
        for (const JsonMember& m : v.members)
            parts << m.key + u'=' + Dump(m.value);
        return u'{' + parts.join(u';') + u'}';
    }
    case JsonValue::Kind::Array: {
        QStringList parts;
        // An empty element keeps its place: ["1", dumps as ['1',<empty>].
        for (const JsonValue& e : v.elements)
            parts << Dump(e);
        return u'[' + parts.join(u',') + u']';
    }
    }
    // Reached only by a kind outside the cases above; each case returns by itself.
    return {};
}

// Filled by position in the table, so the order of the three fields matters.
struct JsonLineCase {
    // Read up to its terminating zero, so a line with an embedded NUL can't be tested through this
    // table.
    const char16_t* line;
    const char16_t* value; // the dump; "" when nothing comes back
    // The whole error text, compared exactly, with a CR LF after each error line but none after
    // "Invalid JSON". Empty means the line must be accepted.
    const char16_t* errors;
};

// The lines the import hands the reader, and what it makes of them.
const JsonLineCase Cases[] = {
    // Accepted: the written form and the tolerated ones.
    {u"{\"ID\":\"1\",\"Name\":\"A\"}", u"{ID='1';Name='A'}", u""},
    {u"{\"ID\":\"1\" \"Name\":\"A\"}", u"{ID='1';Name='A'}", u""},
    {u"{'ID':'1',Name:'A'}", u"{ID='1';Name='A'}", u""},
    {u"{\"a b\":\"1\"}", u"{ab='1'}", u""},
    {u"/* a comment */{\"a\":\"1\"}", u"{a='1'}", u""},
    {u"// a comment\r\n{\"a\":\"1\"}", u"{a='1'}", u""},
    {u"({\"a\":\"1\"})", u"{a='1'}", u""},
    {u"{\"n\":5,\"m\":-1.50,\"e\":2.5e2}", u"{n=#5;m=#-1.5;e=#250}", u""},
    {u"{\"t\":true,\"f\":false,\"z\":null}", u"{t=true;f=false;z=null}", u""},
    {u"{\"s\":\"x\\t\\u0041\\qy\"}", u"{s='x\tAqy'}", u""},
    {u"{\"s\":\"a\\\"b\\\\c\\/d\"}", u"{s='a\"b\\c/d'}", u""},
    {u"{\"s\":'it\"s'}", u"{s='it\"s'}", u""},
    {u"{\"o\":{\"p\":\"1\"},\"a\":[\"1\" \"2\",3]}", u"{o={p='1'};a=['1','2',#3]}", u""},
    {u"[\"1\",\"2\"]", u"['1','2']", u""},
    // Refused: an error line each, with what was read before it.
    {u"", u"", u"Invalid JSON"},
    {u"x{\"a\":\"1\"}", u"", u"Invalid JSON"},
    {u"{\"ID\":\"1\",\"ID\":\"2\"}", u"{ID='1'}", u"Duplicate key: ID\r\n"},
    {u"{\"ID\":\"1\"", u"{ID='1'}", u"Missing '}': {\"ID\":\"1\"\r\n"},
    {u"{\"n\":5", u"{n=<empty>}", u"Missing '}': {\"n\":5\r\n"},
    {u"{\"s\":\"abc", u"{s='abc'}", u"Missing '}': {\"s\":\"abc\r\n"},
    {u"{\"n\":1.2.3}", u"{}", u"Invalid number: n\r\n"},
    {u"{\"n\":79228162514264337593543950336}", u"{}", u"Invalid number: n\r\n"},
    {u"{\"a\" x:\"1\"}", u"{}", u"Invalid Key at position 6 : a\r\nInvalid number: a\r\n"},
    {u"{\"b\":tru}", u"{b=false;tru}=<empty>}",
     u"Invalid Boolean at position 6 : tru}\r\nMissing '}': {\"b\":tru}\r\n"},
    {u"{\"v\":nul}", u"{v=<empty>;nul}=<empty>}",
     u"Invalid null value at position 6 : nul}\r\nMissing '}': {\"v\":nul}\r\n"},
    {u"[\"1\",", u"['1',<empty>]", u"Missing ']': [\"1\",\r\n"},
    {u"[tru]", u"[false]", u"Invalid Boolean at position 2 : tru]\r\n"},
    {u"[\"1\",1..2]", u"['1']", u"Invalid number: ]\r\n"},
    {u"{\"k\":\"a long value that goes on\"", u"{k='a long value that goes on'}",
     u"Missing '}':  value that goes on\"\r\n"},
};

TEST(JsonReader, AcceptsAndRefusesLines) {
    for (const JsonLineCase& c : Cases) {
        const QString line = QString::fromUtf16(c.line);
        SCOPED_TRACE(line.toStdString());
        const JsonResult r = JsonParse(line);
        // Checked for refused lines too, since what was read before the error is part of the
        // result. An absent value becomes a null QString, which equals the empty expected text,
        // while a value of kind Empty would dump as <empty>.
        EXPECT_EQ(r.value ? Dump(*r.value) : QString(), QString::fromUtf16(c.value));
        EXPECT_EQ(r.errors, QString::fromUtf16(c.errors));
        EXPECT_EQ(r.accepted(), QString::fromUtf16(c.errors).isEmpty());
    }
}

TEST(JsonReader, KeepsKeyOrderAndExactCase) {
    const JsonResult r = JsonParse(u"{\"b\":\"1\",\"A\":\"2\",\"a\":\"3\"}"_s);
    ASSERT_TRUE(r.accepted());
    ASSERT_EQ(r.value->members.size(), 3u);
    // Written order, not sorted order: sorting by code unit would put "A" first.
    EXPECT_EQ(r.value->members[0].key, u"b"_s);
    EXPECT_EQ(r.value->member(u"a"_s)->text, u"3"_s);
    EXPECT_EQ(r.value->member(u"A"_s)->text, u"2"_s);
    // Only "b" was written, so a lookup that ignored case would find it here and fail.
    EXPECT_EQ(r.value->member(u"B"_s), nullptr);
}

// In the first text the star after "a" is enough for the slash after "b" to close the comment; a
// reader wanting the two side by side would swallow the object and refuse the line.
TEST(JsonReader, BlockCommentEndsAtTheFirstSlashAfterAStar) {
    // "*" then other characters, then "/": the comment ends there.
    EXPECT_TRUE(JsonParse(u"/* a * b / {\"a\":\"1\"}"_s).accepted());
    // A lone "/" or "*" outside a comment is a blank.
    EXPECT_TRUE(JsonParse(u"/ {\"a\":\"1\"}"_s).accepted());
}

TEST(JsonReader, DecimalTexts) {
    // Input and expected text, nullptr where no number may come back. The largest magnitude taken
    // is 79228162514264337593543950335; one more, or 1e29, is refused. Digits past the last place
    // kept are rounded, ties to the even digit: endings 15 and 25 both become 2.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"0", u"0"},
        {u"007", u"7"},
        {u"-0.0", u"0"},
        {u"+3", u"3"},
        {u".5", u"0.5"},
        {u"1e3", u"1000"},
        {u"1.25E-2", u"0.0125"},
        {u"79228162514264337593543950335", u"79228162514264337593543950335"},
        {u"0.00000000000000000000000000015", u"0.0000000000000000000000000002"},
        {u"0.00000000000000000000000000025", u"0.0000000000000000000000000002"},
        {u"", nullptr},
        {u".", nullptr},
        {u"1e", nullptr},
        {u"--1", nullptr},
        {u"79228162514264337593543950336", nullptr},
        {u"1e29", nullptr}};
    for (const auto& [in, want] : cases) {
        SCOPED_TRACE(QString::fromUtf16(in).toStdString());
        const std::optional<QString> got = DecimalText(QString::fromUtf16(in));
        // The fallback text turns a missing result into an ordinary mismatch that shows the wanted
        // number, without reading an empty optional.
        if (want)
            EXPECT_EQ(got.value_or(u"<none>"_s), QString::fromUtf16(want));
        else
            EXPECT_FALSE(got.has_value());
    }
}

} // namespace
} // namespace hrx::appdata

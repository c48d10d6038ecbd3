/*
 * Checks how CSV text is cut into lines, how a line is cut into fields, and how a field is quoted.
 * SplitCsvLines comes first in that path and keeps a line break inside quotes within its line, so
 * SplitListLine may be given a line that contains one. SplitListLine has a form that returns a new
 * SplitLine and one that refills an existing one, and both must give the same fields. The list
 * kind matters only in the test of the long received contact line.
 */
#include "exchange/csv/csvline.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

struct SplitCase {
    const char* name;
    QString line;
    QStringList fields;
};

TEST(SplitListLine, TableOfCases) {
    // Quotes switch quoting on and off anywhere in a field, not just at its start. In x"y,z the
    // quote opens after the x and never closes, so the comma is text and the line is one field,
    // xy,z.
    const SplitCase cases[] = {
        {"empty line", u""_s, {u""_s}},
        {"trailing comma", u"a,b,"_s, {u"a"_s, u"b"_s, u""_s}},
        {"comma inside quotes", u"\"a,b\",c"_s, {u"a,b"_s, u"c"_s}},
        {"doubled quote", u"\"a\"\"b\""_s, {u"a\"b"_s}},
        {"doubled quotes between texts", u"\"a\"\"b\"\"c\",d"_s, {u"a\"b\"c"_s, u"d"_s}},
        {"text after the closing quote", u"\"ab\"cd,e"_s, {u"abcd"_s, u"e"_s}},
        {"lone quote opens for good", u"x\"y,z"_s, {u"xy,z"_s}},
        {"only the last field loses trailing blanks", u"\"a\",  b  "_s, {u"a"_s, u"  b"_s}},
        {"inner fields keep trailing blanks", u"\"a \",\"b \""_s, {u"a "_s, u"b"_s}},
        {"last field cut at NUL", u"a,b\u0000c"_s, {u"a"_s, u"b"_s}},
        {"line break inside quotes", u"\"1\",\"x\r\ny\""_s, {u"1"_s, u"x\r\ny"_s}},
        {"quoted empty fields", u"\"\",\"\""_s, {u""_s, u""_s}},
    };
    // The same lines split one after another into one SplitLine, whose fields keep their room,
    // forwards and backwards: nothing of a longer line before stays in a shorter one.
    SplitLine reused;
    // Splits each line both ways; only the second call can show fields left over from the line
    // before.
    const auto check = [&reused](const SplitCase& c) {
        const SplitLine s = SplitListLine(c.line, ListKind::Channels);
        EXPECT_EQ(s.fields, c.fields) << c.name;
        EXPECT_FALSE(s.tooManyFields) << c.name;
        SplitListLine(c.line, ListKind::Channels, reused);
        EXPECT_EQ(reused.fields, c.fields) << c.name << " after another line";
    };
    for (const SplitCase& c : cases)
        check(c);
    for (auto c = std::rbegin(cases); c != std::rend(cases); ++c)
        check(*c);
}

TEST(SplitListLine, FieldLimit) {
    // Gives n fields holding their own positions, so the last field shows where the splitting
    // stopped.
    const auto fieldsLine = [](int n) {
        QStringList parts;
        for (int i = 0; i < n; ++i)
            parts << QString::number(i);
        return parts.join(u',');
    };
    const SplitLine exact = SplitListLine(fieldsLine(300), ListKind::Zones);
    EXPECT_FALSE(exact.tooManyFields);
    EXPECT_EQ(exact.fields.size(), 300);

    const QString over = fieldsLine(301);
    const SplitLine more = SplitListLine(over, ListKind::Zones);
    EXPECT_TRUE(more.tooManyFields);
    ASSERT_EQ(more.fields.size(), 300);
    // Of the fields 0 to 300 the first 300 are kept, so the last is 299 and the field 300 is
    // dropped.
    EXPECT_EQ(more.fields.last(), u"299"_s);
    // A line split into the fields of one with too many is split whole.
    SplitLine reused = more;
    SplitListLine(u"a,b"_s, ListKind::Zones, reused);
    EXPECT_FALSE(reused.tooManyFields);
    EXPECT_EQ(reused.fields, (QStringList{u"a"_s, u"b"_s}));
    // The message quotes the whole line, including the field that was dropped.
    EXPECT_EQ(TooManyFieldsMessage(over), u"Data Error,"_s + over);
}

TEST(SplitListLine, LongReceivedContactLineIsTheFixedLayout) {
    // One character past the limit. The fixed layout needs both this length and the received
    // contacts kind; a line of exactly the limit is split as usual, into one field because it has
    // no comma.
    const QString longLine(MaxRxContactLineLength + 1, u'x');
    const SplitLine rx = SplitListLine(longLine, ListKind::RxContacts);
    EXPECT_TRUE(rx.fixedContactLayout);
    EXPECT_TRUE(rx.fields.isEmpty());
    EXPECT_FALSE(SplitListLine(longLine, ListKind::Contacts).fixedContactLayout);
    const SplitLine limit =
        SplitListLine(QString(MaxRxContactLineLength, u'x'), ListKind::RxContacts);
    EXPECT_FALSE(limit.fixedContactLayout);
    EXPECT_EQ(limit.fields.size(), 1);
}

TEST(QuoteCsvField, DoublesInnerQuotesAndSplitsBack) {
    const QString text = u"A\"B, \"\"C\""_s;
    const QString quoted = QuoteCsvField(text);
    // Each of the four inner quotes is doubled and one pair is put around the whole, so the pair
    // before the C becomes four.
    EXPECT_EQ(quoted, u"\"A\"\"B, \"\"\"\"C\"\"\""_s);
    EXPECT_EQ(SplitListLine(quoted, ListKind::Channels).fields, QStringList{text});
}

TEST(SplitCsvLines, LineBreaksInsideQuotesStayInTheLine) {
    // The line break at the end of the text does not add an empty last line.
    EXPECT_EQ(SplitCsvLines(u"\"h\"\r\n\"1\",\"a\r\nb\"\r\n\"2\",\"c\"\r\n"_s),
              (QStringList{u"\"h\""_s, u"\"1\",\"a\r\nb\""_s, u"\"2\",\"c\""_s}));
    EXPECT_EQ(SplitCsvLines(u"a\nb"_s), (QStringList{u"a"_s, u"b"_s}));
    // An open quote takes the rest of the text into its line, line breaks included.
    EXPECT_EQ(SplitCsvLines(u"\"open\r\nrest"_s), QStringList{u"\"open\r\nrest"_s});
    EXPECT_TRUE(SplitCsvLines(QString()).isEmpty());
}

// A quote never closed names the line where it opened, counting the lines a closed quote
// holds; every quote closed gives 0.
TEST(SplitCsvLines, AQuoteNeverClosedNamesTheLineWhereItOpened) {
    struct Case {
        QString text;
        int openQuoteLine;
    };
    const Case cases[] = {
        {u"\"h\"\r\n\"1\",\"a\r\nb\"\r\n\"2\",\"c\"\r\n"_s, 0},
        {u"h\r\n1,ab\"c,3\r\n2,x\r\n3,y\r\n"_s, 2},         // a stray quote in an unquoted field
        {u"h\r\n\"1\",\"a\r\nb\"\r\n2,x\"y\r\n3\r\n"_s, 4}, // after a field of two lines
        {u"\"h\"\r\n\"1\",\"a\r\n\"2\",\"b\"\r\n"_s, 2},    // a closing quote left out
        {u"h\n1\n\"open"_s, 3},
    };
    for (const Case& c : cases) {
        // Starts at -1, a value no case expects, so a result of 0 proves that the call wrote it.
        int line = -1;
        SplitCsvLines(c.text, &line);
        EXPECT_EQ(line, c.openQuoteLine) << c.text.toStdString();
    }
}

} // namespace
} // namespace hrx

// The JSON reader on hostile text: nesting deep enough to exhaust the stack, objects of many
// members, and damaged lines of every kind. Each parse ends soon, and what it refuses it
// refuses with an error line.

#include "support/timebound.h"
#include "json/jsonreader.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace hrx::appdata {
namespace {

// Far above what any of these parses takes, far below the half minute a 40,000-member
// object took when every key was compared with every earlier one.
constexpr qint64 ParseBoundMs = hrx::test::DamagedInputBoundMs;

JsonResult TimedParse(const QString& text, qint64* ms = nullptr) {
    QElapsedTimer timer;
    timer.start();
    JsonResult r = JsonParse(text);
    if (ms) *ms = timer.elapsed();
    return r;
}

int Depth(const JsonValue& v) {
    int deepest = 0;
    for (const JsonValue& e : v.elements)
        deepest = std::max(deepest, Depth(e));
    for (const JsonMember& m : v.members)
        deepest = std::max(deepest, Depth(m.value));
    const bool container = v.kind == JsonValue::Kind::Object || v.kind == JsonValue::Kind::Array;
    return deepest + (container ? 1 : 0);
}

TEST(JsonDamaged, NestingIsBounded) {
    // 100 levels are read; one more ends the parse with one error line at the 101st opening.
    const QString hundred = QString(100, u'[') + QString(100, u']');
    const JsonResult ok = JsonParse(hundred);
    ASSERT_TRUE(ok.accepted()) << ok.errors.toStdString();
    EXPECT_EQ(Depth(*ok.value), 100);

    const JsonResult deeper = JsonParse(QString(101, u'[') + QString(101, u']'));
    EXPECT_FALSE(deeper.accepted());
    EXPECT_EQ(deeper.errors, u"Nesting deeper than 100 levels at position 101 : ["_s +
                                 QString(19, u']') + u"\r\n"_s);

    // What overflowed the stack: thousands of openings, of arrays, objects or both.
    const QString deep[] = {
        QString(200000, u'['),
        u"{\"a\":"_s.repeated(50000),
        u"[{\"a\":"_s.repeated(40000),
        u"{\"ID\":\"1\",\"x\":"_s + QString(5000, u'[') + QString(5000, u']') + u"}"_s,
    };
    for (const QString& text : deep) {
        SCOPED_TRACE(text.left(20).toStdString());
        qint64 ms = 0;
        const JsonResult r = TimedParse(text, &ms);
        EXPECT_LT(ms, ParseBoundMs);
        EXPECT_FALSE(r.accepted());
        EXPECT_EQ(r.errors.count(u"\r\n"_s), 1);
        EXPECT_TRUE(r.errors.startsWith(u"Nesting deeper than 100 levels at position "_s))
            << r.errors.left(200).toStdString();
    }
}

TEST(JsonDamaged, ManyMembersAreReadInLinearTime) {
    QString text = u"{"_s;
    for (int i = 0; i < 40000; ++i)
        text += u"\"k"_s + QString::number(i) + u"\":\""_s + QString::number(i) + u"\","_s;
    text.chop(1);
    qint64 ms = 0;
    JsonResult r = TimedParse(text + u"}"_s, &ms);
    EXPECT_LT(ms, ParseBoundMs);
    ASSERT_TRUE(r.accepted()) << r.errors.left(200).toStdString();
    ASSERT_EQ(r.value->members.size(), 40000u);
    EXPECT_EQ(r.value->members[39999].key, u"k39999"_s);

    // A repeat of the first key after all the others is still found, and ends the object.
    r = TimedParse(text + u",\"k0\":\"again\",\"z\":\"1\"}"_s, &ms);
    EXPECT_LT(ms, ParseBoundMs);
    EXPECT_EQ(r.errors, u"Duplicate key: k0\r\n"_s);
    ASSERT_TRUE(r.value);
    EXPECT_EQ(r.value->members.size(), 40000u);
    EXPECT_EQ(r.value->members[0].value.text, u"0"_s);
}

// {a0:[t],a1:[t],...}: each array ends at its bad literal, and the object reads on.
QString DistinctBadMembers(int n) {
    QString text = u"{"_s;
    for (int i = 0; i < n; ++i)
        text += u'a' + QString::number(i) + u":[t],"_s;
    return text + u'}';
}

TEST(JsonDamaged, DamagedLinesEndWithAnErrorOrAValue) {
    const QString record = u"{\"ID\":\"1\",\"Name\":\"A\",\"Freq\":\"433.5\",\"n\":-7}"_s;
    const QString megabyte = QString(1 << 20, u'x');
    struct Case {
        const char* what;
        QString text;
        bool accepted;
    };
    std::vector<Case> cases = {
        {"empty", QString(), false},
        {"one byte", u"{"_s, false},
        {"one closing byte", u"}"_s, false},
        {"a lone quote", u"\""_s, false},
        {"a NUL", QString(1, QChar(0)), false},
        {"NULs in keys and values", u"{\"I\0D\":\"1\0\"}"_s, true},
        {"replacement characters of invalid UTF-8",
         QString::fromUtf8("{\"a\":\"\xC3\x28\xFF\xFE\"}"), true},
        {"a lone surrogate escape", u"{\"a\":\"\\uD800\"}"_s, true},
        {"a truncated escape", u"{\"a\":\"\\u12"_s, false},
        {"a negative number", u"{\"a\":-2147483649}"_s, true},
        {"a number of a million digits", u"{\"a\":"_s + QString(1 << 20, u'9') + u"}"_s, false},
        {"an exponent far out of range", u"{\"a\":1e999999999999}"_s, false},
        {"a megabyte text", u"{\"a\":\""_s + megabyte + u"\"}"_s, true},
        {"a megabyte key", u"{\""_s + megabyte + u"\":\"1\"}"_s, true},
        {"a megabyte text without its end", u"{\"a\":\""_s + megabyte, false},
        {"a megabyte of blanks", QString(1 << 20, u' '), false},
        {"a megabyte of comment", u"/*"_s + QString(1 << 20, u'*'), false},
        // Every member a bad literal: an error line each, which quotes what follows it.
        {"a megabyte of bad literals", u"{"_s + u"a:[t],"_s.repeated(170000) + u"}"_s, false},
        {"a megabyte of bad literals under distinct keys", DistinctBadMembers(100000), false},
        {"a megabyte of bad nulls", u"["_s + u"nu,"_s.repeated(350000) + u"]"_s, false},
    };
    // A record cut at every character.
    for (qsizetype n = 1; n < record.size(); ++n)
        cases.push_back({"a record cut short", record.left(n), false});

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.text.left(40).toStdString());
        qint64 ms = 0;
        const JsonResult r = TimedParse(c.text, &ms);
        EXPECT_LT(ms, ParseBoundMs);
        EXPECT_EQ(r.accepted(), c.accepted) << r.errors.left(300).toStdString();
        if (!r.accepted()) {
            EXPECT_FALSE(r.errors.isEmpty());
        }
        // The error text stays in proportion to the line.
        EXPECT_LT(r.errors.size(), 10 * c.text.size() + 100);
    }
}

} // namespace
} // namespace hrx::appdata

#include "core/records/fixedlist.h"
#include "core/records/fixedtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

using namespace hrx;
using namespace Qt::StringLiterals;
using namespace std::string_view_literals;

TEST(FixedTextTest, CutNullRules) {
    struct Case {
        QString in;
        QString cut;
        QString trimmed;
    };
    const Case cases[] = {
        {u"Zone 1          "_s, u"Zone 1"_s, u"Zone 1"_s},
        // The blank before the NUL stays: only a text without NUL loses its trailing blanks.
        {QString::fromUtf16(u"ab \0xyz", 7), u"ab "_s, u"ab "_s},
        {QString::fromUtf16(u"\0   ", 4), QString(), QString()},
        {u"   "_s, QString(), QString()},
        {u"  lead  "_s, u"  lead"_s, u"lead"_s},
        // Only U+0020 is a blank.
        {u"tab\t"_s, u"tab\t"_s, u"tab\t"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CutNull(c.in), c.cut) << c.in.toStdString();
        EXPECT_EQ(TrimNull(c.in), c.trimmed) << c.in.toStdString();
    }
}

TEST(FixedTextTest, StoresExactlyNCharacters) {
    FixedText<6> t;
    EXPECT_TRUE(t.isEmpty()) << "a never-written field reads as empty";

    t.set(u"abc"_s);
    EXPECT_EQ(t.raw(), u"abc   "_s);
    EXPECT_EQ(t.text(), u"abc"_s);

    t.set(u"abcdefgh"_s);
    EXPECT_EQ(t.raw(), u"abcdef"_s);

    t.setNulEmpty();
    EXPECT_EQ(t.raw().size(), 6);
    EXPECT_EQ(t.raw().at(0), QChar(u'\0'));
    EXPECT_TRUE(t.isEmpty());

    t.clear();
    EXPECT_EQ(t.raw(), u"      "_s);
    EXPECT_TRUE(t.isEmpty());
}

TEST(FixedTextTest, TextIsTheCutOfTheStoredCharacters) {
    // Stored forms, all 5 characters: no NUL, a NUL inside, a NUL first, all blanks, all NULs.
    const std::u16string_view stored[] = {u"ab cd"sv,  u"ab  \0"sv, u"a \0bc"sv,
                                          u"\0    "sv, u"     "sv,  u"\0\0\0\0\0"sv};
    for (const std::u16string_view s : stored) {
        FixedText<5> t;
        std::copy(s.begin(), s.end(), t.ch.begin());
        const QString cut = CutNull(t.raw());
        EXPECT_EQ(t.text(), cut) << t.raw().toStdString();
        // Callers tell a null text from an empty one, so the form must match too.
        EXPECT_EQ(t.text().isNull(), cut.isNull()) << t.raw().toStdString();
    }
}

TEST(FixedTextTest, ListsCopyAndCompareWhole) {
    FixedList<FixedText<4>, 3> a;
    a[2].set(u"x"_s);
    FixedList<FixedText<4>, 3> b = a;
    EXPECT_TRUE(a == b);
    b[2].set(u"y"_s);
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a[2].text(), u"x"_s) << "a copy is deep";
    a = b;
    EXPECT_TRUE(a == b);
}

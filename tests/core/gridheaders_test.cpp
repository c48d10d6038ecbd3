#include "core/lists/gridheaders.h"
#include "core/records/programstate.h"

#include "programdirs.h"

#include <gtest/gtest.h>

using namespace hrx;
using namespace Qt::StringLiterals;

TEST(GridHeadersTest, HeaderKeysOfTheViews) {
    struct Case {
        int view;
        int column;
        int key;
    } cases[] = {
        {0, 0, 10000},  {0, 11, 10011},  {7, 11, 10711}, {16, 2, 11602},
        {19, 5, 11905}, {5, 9, 10509},   {17, 9, 10509}, // the received contacts take the contacts'
                                                         // keys
        {20, 0, 11600}, {20, 2, 11602}, // the encryption codes take the 256-bit keys' keys
        {21, 0, 31000}, {24, 10, 34010}, {26, 1, 36001},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ViewHeaderKey(c.view, c.column), c.key) << c.view << "/" << c.column;
}

TEST(GridHeadersTest, HeaderTextsLeaveTheLastColumnOut) {
    test::ProgramDirs dirs;
    test::ProgramDirs::write(dirs.dataFile(u"language/english.ini"_s),
                             "[OTHER]\n10700=No.\n10711=Zone\n10712=Spare\n");
    const QStringList texts = GetViewHeaderTexts(7, 13);
    ASSERT_EQ(texts.size(), 12);
    EXPECT_EQ(texts.front(), u"No."_s);
    EXPECT_EQ(texts.back(), u"Zone"_s);
    EXPECT_TRUE(GetViewHeaderTexts(7, 1).isEmpty()); // only the number column
    EXPECT_TRUE(GetViewHeaderTexts(7, 0).isEmpty());
}

TEST(GridHeadersTest, GridHeaderKeysCoverEveryHeaderAndNoSpareColumn) {
    const QList<int> keys = GridHeaderKeys();
    for (int key : {10000, 10011, 10103, 10711, 11801, 11602, 31003, 32010, 33005, 36001})
        EXPECT_TRUE(keys.contains(key)) << key;
    // Spare columns, and the keys that views 17, 20 and 21-26 do not use.
    for (int key : {10012, 10104, 10712, 11802, 36002, 11700, 12000, 12100, 12600})
        EXPECT_FALSE(keys.contains(key)) << key;
    EXPECT_EQ(GridColumnCount(0), 13);
    EXPECT_EQ(GridColumnCount(26), 3);
    EXPECT_EQ(GridColumnCount(27), 0);
}

TEST(GridHeadersTest, RowNumberTexts) {
    struct Case {
        int view;
        int n;
        int page;
        QString text;
    } cases[] = {
        {0, 1, 0, u"1"_s},        {0, 4000, 0, u"4000"_s}, {0, 4001, 0, u"VFO A"_s},
        {0, 4002, 0, u"VFO B"_s}, {0, 5, 3, u"5"_s},       {13, 100, 0, u"100"_s},
        {13, 101, 0, u"VFO1"_s},  {13, 101, 2, u"VFO1"_s}, {9, 257, 0, u"257"_s},
        {17, 1, 3, u"60001"_s},   {5, 1, 3, u"60001"_s},   {24, 20000, 1, u"40000"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetViewRowNoText(c.view, c.n, c.page), c.text) << c.view << "/" << c.n;
}

TEST(GridHeadersTest, GridRowLabels) {
    struct Case {
        int view;
        int row;
        QString label;
    } cases[] = {
        {0, 4000, u"4000"_s},    {0, 4001, u"VFO A"_s}, {0, 4002, u"VFO B"_s}, {9, 256, u"256"_s},
        {9, 257, u"VFO"_s},      {13, 100, u"100"_s},   {13, 101, u"VFO"_s},   {17, 1, u"60001"_s},
        {24, 20000, u"80000"_s}, {5, 1, u"1"_s}, // only the paged views follow the page shown
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetViewRowLabel(c.view, c.row, 3), c.label) << c.view << "/" << c.row;
    EXPECT_EQ(GetViewRowLabel(17, 1, 0), u"1"_s);
}

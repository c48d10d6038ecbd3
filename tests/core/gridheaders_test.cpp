/*
 * Checks the numbering behind the grids: which language-file key names a column header, which keys
 * the grids use in total, and what text labels a row. Header keys are a base for the view plus the
 * column, and the header texts are looked up under those keys in the language file. The last
 * column of a view is a spare that gets neither text nor key. Row texts come from two functions
 * that disagree on some views, so each has its own table of cases.
 */
#include "core/lists/gridheaders.h"
#include "core/lists/views.h"
#include "core/records/programstate.h"

#include "programdirs.h"

#include <gtest/gtest.h>

using namespace hrx;
using namespace Qt::StringLiterals;

TEST(GridHeadersTest, HeaderKeysOfTheViews) {
    struct Case {
        View view;
        int column;
        int key;
    } cases[] = {
        {View::Channels, 0, 10000},
        {View::Channels, 11, 10011},
        {View::ZoneSwitches, 11, 10711},
        {View::Keys256, 2, 11602},
        {View::RoamChannels, 5, 11905},
        {View::Contacts, 9, 10509},
        {View::RxContacts, 9, 10509}, // the received contacts take the contacts' keys
        {View::EncryptionCodes, 0, 11600},
        {View::EncryptionCodes, 2, 11602}, // the encryption codes take the 256-bit keys' keys
        {View::NxdnGroupLists, 0, 31000},
        {View::NxdnRxContacts, 10, 34010},
        {View::RxBlackList, 1, 36001},
    };
    // The key is the view's base plus the column: ZoneSwitches starts at 10700, so column 11 gives
    // 10711.
    for (const auto& c : cases)
        EXPECT_EQ(ViewHeaderKey(ViewNumber(c.view), c.column), c.key)
            << ViewNumber(c.view) << "/" << c.column;
}

TEST(GridHeadersTest, HeaderTextsLeaveTheLastColumnOut) {
    test::ProgramDirs dirs;
    // Only the first and last expected keys have a text, and 10712 is there to show up if the
    // spare column were read.
    test::ProgramDirs::write(dirs.dataFile(u"language/english.ini"_s),
                             "[OTHER]\n10700=No.\n10711=Zone\n10712=Spare\n");
    const QStringList texts = GetViewHeaderTexts(ViewNumber(View::ZoneSwitches), 13);
    // 13 columns give keys 10700 to 10711; keys absent from the file still hold their place, so
    // the list keeps 12 entries.
    ASSERT_EQ(texts.size(), 12);
    EXPECT_EQ(texts.front(), u"No."_s);
    EXPECT_EQ(texts.back(), u"Zone"_s);
    EXPECT_TRUE(
        GetViewHeaderTexts(ViewNumber(View::ZoneSwitches), 1).isEmpty()); // only the number column
    EXPECT_TRUE(GetViewHeaderTexts(ViewNumber(View::ZoneSwitches), 0).isEmpty());
}

TEST(GridHeadersTest, GridHeaderKeysCoverEveryHeaderAndNoSpareColumn) {
    const QList<int> keys = GridHeaderKeys();
    for (int key : {10000, 10011, 10103, 10711, 11801, 11602, 31003, 32010, 33005, 36001})
        EXPECT_TRUE(keys.contains(key)) << key;
    // Spare columns, and the keys that views 17, 20 and 21-26 do not use.
    for (int key : {10012, 10104, 10712, 11802, 36002, 11700, 12000, 12100, 12600})
        EXPECT_FALSE(keys.contains(key)) << key;
    // The count includes the spare column: keys 10000 to 10011 are headers, and 10012 is not
    // listed above.
    EXPECT_EQ(GridColumnCount(ViewNumber(View::Channels)), 13);
    EXPECT_EQ(GridColumnCount(ViewNumber(View::RxBlackList)), 3);
    // A number with no grid gives zero columns.
    EXPECT_EQ(GridColumnCount(27), 0);
}

TEST(GridHeadersTest, RowNumberTexts) {
    struct Case {
        View view;
        int n;
        int page;
        QString text;
    } cases[] = {
        {View::Channels, 1, 0, u"1"_s},        {View::Channels, 4000, 0, u"4000"_s},
        {View::Channels, 4001, 0, u"VFO A"_s}, {View::Channels, 4002, 0, u"VFO B"_s},
        {View::Channels, 5, 3, u"5"_s},        {View::FmChannels, 100, 0, u"100"_s},
        {View::FmChannels, 101, 0, u"VFO1"_s}, {View::FmChannels, 101, 2, u"VFO1"_s},
        {View::AmChannels, 257, 0, u"257"_s},  {View::RxContacts, 1, 3, u"60001"_s},
        {View::Contacts, 1, 3, u"60001"_s},    {View::NxdnRxContacts, 20000, 1, u"40000"_s},
    };
    // On paged views a page holds 20000 rows: row 1 of page 3 is 3 * 20000 + 1 = 60001. Channels
    // ignore the page.
    for (const auto& c : cases)
        EXPECT_EQ(GetViewRowNoText(ViewNumber(c.view), c.n, c.page), c.text)
            << ViewNumber(c.view) << "/" << c.n;
}

TEST(GridHeadersTest, GridRowLabels) {
    struct Case {
        View view;
        int row;
        QString label;
    } cases[] = {
        {View::Channels, 4000, u"4000"_s},
        {View::Channels, 4001, u"VFO A"_s},
        {View::Channels, 4002, u"VFO B"_s},
        {View::AmChannels, 256, u"256"_s},
        {View::AmChannels, 257, u"VFO"_s},
        {View::FmChannels, 100, u"100"_s},
        {View::FmChannels, 101, u"VFO"_s},
        {View::RxContacts, 1, u"60001"_s},
        {View::NxdnRxContacts, 20000, u"80000"_s},
        {View::Contacts, 1, u"1"_s}, // only the paged views follow the page shown
    };
    // Page 3 is passed for every case. Unlike the row number texts, Contacts stay at 1 here, and
    // the row after the last AM or FM channel reads VFO.
    for (const auto& c : cases)
        EXPECT_EQ(GetViewRowLabel(ViewNumber(c.view), c.row, 3), c.label)
            << ViewNumber(c.view) << "/" << c.row;
    // Pages count from zero, so the first page adds nothing.
    EXPECT_EQ(GetViewRowLabel(ViewNumber(View::RxContacts), 1, 0), u"1"_s);
}

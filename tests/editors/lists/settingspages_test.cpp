// The talker-alias and master-ID pages: what they show, what OK writes, the byte limits of
// their names, the master code's range and the refusal of an empty code.

#include "keysettingsfixture.h"

#include "editors/lists/masteridpage.h"
#include "editors/lists/talkeraliaspage.h"

#include "core/services/language.h"

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

class SettingsPagesTest : public KeySettingsFixture {};

TEST_F(SettingsPagesTest, TalkerAliasShowsAndStoresItsRecord) {
    Talk_Alias& a = cp().Talk_Alias;
    a = Talk_Alias{1, 1, {}, 5, 2};
    a.ExTxTalkAliasName.set(u"  Base\0"_s);
    TalkerAliasPage page(cp());
    page.load();
    EXPECT_EQ(page.entries(2).size(), 3);
    EXPECT_EQ(page.entries(0).first(), GetLanguageText("OTHER", 39006));
    EXPECT_EQ(page.choice(0), 1);
    EXPECT_EQ(page.choice(2), 0); // stored 5 lies outside the list
    EXPECT_EQ(page.choice(3), 2);
    EXPECT_EQ(page.name(), u"  Base"_s);

    // Nothing is written before OK.
    page.choose(1, 0);
    page.editName({});
    EXPECT_EQ(a.SctTxTalkAliasKind, 1);
    page.ok();
    EXPECT_EQ(a.SctTxTalkAliasKind, 0);
    EXPECT_EQ(a.SctRxTalkAliasDis, 0);
    EXPECT_EQ(a.ExTxTalkAliasName.raw(), QString(27, u' '));

    // Leading blanks stay; the name is padded with blanks, without a NUL.
    page.editName(u" Car 7"_s);
    page.ok();
    EXPECT_EQ(a.ExTxTalkAliasName.raw(), (u" Car 7"_s).leftJustified(27, u' '));
}

TEST_F(SettingsPagesTest, NamesAreCutToTheirBytesWhileTyped) {
    SetSystemCodePage("CP936");
    const QString wide = QString(27, QChar(0x4E2D)); // two bytes each
    TalkerAliasPage alias(cp());
    alias.load();
    alias.editName(wide);
    EXPECT_EQ(alias.name(), QString(13, QChar(0x4E2D)));
    MasterIdPage master(cp());
    master.load();
    master.editName(u" "_s + QString(20, QChar(0x4E2D)));
    EXPECT_EQ(master.name(), QString(8, QChar(0x4E2D)));
    SetSystemCodePage({});
    // The master-ID name box takes exactly the field's 16 characters.
    master.editName(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s);
    EXPECT_EQ(master.name(), u"ABCDEFGHIJKLMNOP"_s);
}

TEST_F(SettingsPagesTest, TheMasterCodeIsNormalisedWhenLeft) {
    struct Case {
        const char16_t* typed;
        const char16_t* shown;
    } cases[] = {{u"99999999", u"16776415"}, {u"0", u"1"},   {u"007", u"7"},
                 {u"16776415", u"16776415"}, {u"12a3", u""}, {u"", u""}};
    MasterIdPage page(cp());
    page.load();
    for (const Case& c : cases) {
        page.editCode(QString::fromUtf16(c.typed));
        page.leaveCode();
        EXPECT_EQ(page.code(), QString::fromUtf16(c.shown))
            << QString::fromUtf16(c.typed).toStdString();
    }
}

TEST_F(SettingsPagesTest, MasterIdOkWritesOrRefusesAnEmptyCode) {
    MasterCodeData& m = cp().MasterCodeData;
    MasterIdPage page(cp());
    page.load();
    EXPECT_EQ(page.code(), u"0"_s);
    EXPECT_FALSE(page.enabled());
    // Untouched, the shown code goes back as it was, 0 included.
    page.editName(u"Dispatch"_s);
    ASSERT_TRUE(page.ok());
    EXPECT_EQ(m.Code, 0);
    EXPECT_EQ(m.Name.raw(), (u"Dispatch"_s).leftJustified(16, u' '));

    // A code typed and not left is normalised by OK.
    page.editCode(u"99999999"_s);
    page.setEnabled(true);
    ASSERT_TRUE(page.ok());
    EXPECT_EQ(m.Code, 16776415);
    EXPECT_EQ(m.Valid, 1);

    // An empty code box refuses OK and writes nothing.
    const MasterCodeData before = m;
    page.editCode({});
    page.setEnabled(false);
    EXPECT_FALSE(page.ok());
    EXPECT_EQ(messages(), QStringList{GetLanguageText("OTHER", 23313)});
    EXPECT_EQ(m, before);
}

TEST_F(SettingsPagesTest, AnUntouchedSwitchKeepsItsStoredValue) {
    cp().MasterCodeData.Valid = 2;
    MasterIdPage page(cp());
    page.load();
    EXPECT_TRUE(page.enabled());
    page.ok();
    EXPECT_EQ(cp().MasterCodeData.Valid, 2);
    page.setEnabled(false);
    page.ok();
    EXPECT_EQ(cp().MasterCodeData.Valid, 0);
}

} // namespace
} // namespace hrx::test

/*
 * Checks that a key list's header line is recognised by the caption of the current language, and
 * that the settings records compare by their full contents. The header tests run with the data
 * folder pointed at a temporary directory, and each writes its own english.ini before it asks. The
 * record test needs no files and does without the fixture.
 */
#include "core/records/aprs.h"
#include "core/records/programstate.h"
#include "core/records/settings.h"
#include "core/services/language.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

// Runs a lookup against an English language file of the given content, then puts the data
// folder and the language back.
class SettingsKeyListHeader : public ::testing::Test {
protected:
    void SetUp() override {
        // The old state is read before the ASSERT below, since TearDown runs even after a failed
        // SetUp and restores from these fields. The flag is kept apart because qgetenv returns an
        // empty array both for an unset variable and for an empty one.
        hadDataDir_ = qEnvironmentVariableIsSet("HRX_DATA_DIR");
        savedDataDir_ = qgetenv("HRX_DATA_DIR");
        savedChoice_ = hrx::CurrentLanguage();
        ASSERT_TRUE(dir_.isValid());
        qputenv("HRX_DATA_DIR", dir_.path().toUtf8());
        hrx::SetLanguage(1);
    }
    void TearDown() override {
        hrx::SetLanguageChoice(savedChoice_);
        if (hadDataDir_)
            qputenv("HRX_DATA_DIR", savedDataDir_);
        else
            qunsetenv("HRX_DATA_DIR");
    }
    void writeEnglish(const QByteArray& bytes) {
        ASSERT_TRUE(QDir(dir_.path()).mkpath(u"language"_s));
        QFile file(dir_.filePath(u"language/english.ini"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private:
    QTemporaryDir dir_;
    bool hadDataDir_ = false;
    QByteArray savedDataDir_;
    hrx::LanguageChoice savedChoice_;
};

TEST_F(SettingsKeyListHeader, LineMustContainTheCaptionExactly) {
    writeEnglish("[OTHER]\n11515=Member\n");
    const std::pair<const char16_t*, bool> cases[] = {
        {u"No.,Name,Member1,Member2", true},
        {u"No.,Name,Group Member 1", true}, // anywhere in the line
        {u"No.,Name,Contacts", false},      // the older layout
        {u"No.,Name,member1", false},       // other letter case
        {u"No.,Name,Membe", false},         // only a part of the caption
        {u"", false},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(hrx::IsNewKeyListHeader(QString::fromUtf16(line)), expected)
            << QString::fromUtf16(line).toStdString();
}

// The file has the section but not key 11515, so there is no caption to look for; the answer is
// then true for the older layout and even for a null line.
TEST_F(SettingsKeyListHeader, MissingCaptionIsFoundInEveryLine) {
    writeEnglish("[OTHER]\n11514=Other key\n");
    EXPECT_TRUE(hrx::IsNewKeyListHeader(u"No.,Name,Contacts"_s));
    EXPECT_TRUE(hrx::IsNewKeyListHeader(QString()));
}

// Records are copied, compared and cleared as whole values; a nested difference must show.
TEST(SettingsRecords, WholeValueCompareSeesNestedFields) {
    static_assert(std::is_trivially_copyable_v<hrx::CodeplugSettings>);
    static_assert(std::is_trivially_copyable_v<hrx::APRS_Information>);
    static_assert(std::is_trivially_copyable_v<hrx::Optional_Ex>);

    auto a = std::make_unique<hrx::CodeplugSettings>();
    auto b = std::make_unique<hrx::CodeplugSettings>(*a);
    EXPECT_EQ(*a, *b);
    // One field is changed at a time and b is set back to a in between, so each inequality can
    // come only from the field just written.
    b->alert_Information.alert_Information_contact.Code = 1234;
    EXPECT_NE(*a, *b);
    *b = *a;
    b->OneKeyData.OneKeys[17].Content_Index = -1;
    EXPECT_NE(*a, *b);
    *b = *a;
    b->option.option_key[9].pf = 9;
    EXPECT_NE(*a, *b);

    hrx::APRS_Information p{}, q{};
    q.FixPositionName[7].set(u"last"_s);
    EXPECT_NE(p, q);
    EXPECT_EQ(q.FixPositionName[7].text(), u"last"_s);
}

} // namespace

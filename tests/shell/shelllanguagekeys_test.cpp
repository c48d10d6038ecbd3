// Every language key that the shell computes (rather than writing it as a literal, which the
// source scan of the core tests finds) has an English text. Each function that lists computed
// keys goes into the table.

#include "core/services/cellformat.h"
#include "core/services/inifile.h"
#include "shell/about.h"
#include "shell/categorytree.h"
#include "shell/extflags.h"
#include "shell/gridcolumns.h"
#include "shell/languagechoice.h"
#include "shell/listcommands.h"
#include "shell/menutable.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

TEST(ShellLanguageKeys, EveryComputedKeyHasAnEnglishText) {
    QFile file(QStringLiteral(HRX_DATA_DIR "/language/english.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const IniFile english = IniFile::parse(file.readAll());

    struct Source {
        const char* function;
        QList<int> keys; // section "OTHER"
    };
    const Source sources[] = {
        {"ViewRowTextKeys", ViewRowTextKeys()},
        {"CellTextKeys", CellTextKeys()},
        {"ListEditCaptionKeys", ListEditCaptionKeys()},
        {"TreeCaptionKeys", TreeCaptionKeys()},
        {"MenuCaptionKeys", MenuCaptionKeys()},
        {"LanguageChoiceKeys", LanguageChoiceKeys()},
        {"AboutLanguageKeys", AboutLanguageKeys()},
        {"SwitchFormLanguageKeys", SwitchFormLanguageKeys()},
    };
    for (const Source& s : sources) {
        EXPECT_FALSE(s.keys.isEmpty()) << s.function << " lists no key";
        QStringList missing;
        for (int key : s.keys)
            if (english.value(u"OTHER"_s, QString::number(key)).isEmpty())
                missing << QString::number(key);
        EXPECT_TRUE(missing.isEmpty())
            << s.function << ": [OTHER] " << missing.join(u", "_s).toStdString();
    }
}

} // namespace
} // namespace hrx

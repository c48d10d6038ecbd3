// A settings write that fails is noted once on the status line, naming the settings file and
// the system's reason, whatever the event wrote: the choice still holds for this run.

#include "commandsfixture.h"

#include "core/services/mysetup.h"
#include "shell/fontchoice.h"
#include "shell/modechoice.h"
#include "shell/startup.h"
#include "support/reportrecorder.h"

#include <QDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

class SettingsWrites : public CommandsFixture {
protected:
    FileCommands files{cur(), pre(), ask, hooks};
};

TEST_F(SettingsWrites, EachFailedWriteIsNotedOnceWithTheFileAndWhy) {
    struct Case {
        const char* what;
        QString file; // the settings file, where a directory stands in the way
        std::function<void()> event;
    };
    const Case cases[] = {
        {"the last file, after a save", MySetupPath(),
         [this] {
             ask.files = {path(u"Radio.rdt"_s)};
             EXPECT_TRUE(files.SaveAs());
         }},
        {"the font", MySetupPath(), [] { EXPECT_TRUE(ChooseFont({u"Noto Sans"_s}, 0)); }},
        {"the modes, two keys", MySetupPath(), [] { EXPECT_FALSE(ModeChoice().accept()); }},
        {"the setting flags, at exit", SettingFilePath(), [] { ShutdownFiles(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir().mkpath(c.file));
        StatusRecorder status;
        c.event();
        EXPECT_EQ(status.notes, QStringList{u"The settings could not be saved in "_s + c.file +
                                            u": Is a directory"_s});
        ASSERT_TRUE(QDir(c.file).removeRecursively());
    }
    EXPECT_EQ(reports, QStringList{u"File saved."_s}) << "a note, not a message to answer";
    EXPECT_EQ(Program().SoftFont, u"Noto Sans"_s);
    EXPECT_EQ(Shell().LastFile, path(u"Radio.rdt"_s));
}

} // namespace
} // namespace hrx::test

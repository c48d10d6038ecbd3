// The tool windows' port opens: which message a failure starts with, in the program's
// language, as the shipped language files give it.

#include "link/linkport.h"

#include "../core/programdirs.h"
#include "linktestenv.h"

#include "core/records/programstate.h"

#include <QSerialPort>

#include <gtest/gtest.h>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

// The shipped language files while this lives.
class ShippedFiles {
public:
    ShippedFiles() { qputenv("HRX_DATA_DIR", HRX_DATA_DIR); }

private:
    // The member is initialised before the constructor's body runs, so it takes the variable's
    // value from before qputenv changes it.
    SavedEnv saved_{"HRX_DATA_DIR"};
};

TEST(LinkToolPort, TheMessageIsTheLanguageFilesText) {
    const ShippedFiles files;
    const struct {
        int lang;
        QString text;
    } cases[] = {
        {1, u"Cannot Open Communication Port."_s},
        {2, u"不能打开通信端口！"_s},
        {4, u"Der Kommunikationsanschluss kann nicht geöffnet werden."_s},
        {5, u"Не удаётся открыть порт связи."_s},
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so the earlier language is back before the next case
        // sets its own.
        const ScopedLanguage language(c.lang);
        EXPECT_EQ(ToolPortFailureText(), c.text) << c.lang;
    }
}

TEST(LinkToolPort, AFailedOpenNamesTheDeviceAndTheReasonAfterItsMessage) {
    const ShippedFiles files;
    const QString missing = u"/dev/hrx-no-such-port"_s;
    QSerialPort port;
    QString failure;
    {
        const ScopedLanguage chinese(2);
        // No such device exists, so the open fails on the port itself, whatever the use or speed
        // asked for.
        EXPECT_FALSE(OpenToolPort(port, missing, ToolPortUse::Fast, 0, failure));
        EXPECT_EQ(failure, u"不能打开通信端口！\n"_s + missing + u": 设备不存在"_s);
    }
    {
        const ScopedLanguage german(4);
        EXPECT_FALSE(OpenToolPort(port, missing, ToolPortUse::Update, 115200, failure));
        // The expected text is looked up while `german` is still alive; outside this block the
        // lookup would use another language.
        EXPECT_EQ(failure, GetLanguageText("OTHER", 2002) + u'\n' + missing +
                               u": das Gerät existiert nicht"_s);
    }
    // The same port object went through both failed opens and must not be left open by either.
    EXPECT_FALSE(port.isOpen());
}

} // namespace

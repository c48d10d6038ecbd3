// The tool windows' port opens: which message a failure starts with, in every language.

#include "link/linkport.h"

#include "core/records/programstate.h"

#include <QSerialPort>

#include <gtest/gtest.h>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

TEST(LinkToolPort, TheMessageTableFallsBackToEnglish) {
    const struct {
        int lang;
        QString text;
    } cases[] = {
        {1, u"Cannot Open Communication Port."_s}, {2, u"不能打开通信端口！"_s},
        {3, u"Cannot Open Communication Port."_s}, {4, u"Cannot Open Communication Port."_s},
        {5, u"Cannot Open Communication Port."_s}, {6, u"Cannot Open Communication Port."_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToolPortFailureText(c.lang), c.text) << c.lang;
}

TEST(LinkToolPort, AFailedOpenNamesTheDeviceAfterItsMessage) {
    const QString missing = u"/dev/hrx-no-such-port"_s;
    QSerialPort port;
    QString failure;
    EXPECT_FALSE(OpenToolPort(port, missing, ToolPortUse::Fast, 0, 2, failure));
    EXPECT_TRUE(failure.startsWith(u"不能打开通信端口！\n"_s + missing)) << failure.toStdString();
    EXPECT_FALSE(OpenToolPort(port, missing, ToolPortUse::Update, 115200, 2, failure));
    EXPECT_TRUE(failure.startsWith(u"Open Comport Failed.\n"_s + missing)) << failure.toStdString();
    EXPECT_FALSE(port.isOpen());
}

} // namespace

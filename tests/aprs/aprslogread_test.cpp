// The log window's read against the simulated radio over a pseudo-terminal.

#include "aprs/aprslogread.h"
#include "aprslogfixture.h"
#include "linktestenv.h"
#include "simradio.h"
#include "simrecords.h"

#include "link/linkstate.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// Runs the window's download to its end; false when it did not end in time.
bool RunDownload(AprsLogWindowState& window) {
    QEventLoop loop;
    // The loop ends on the first change that finds the window idle; changes during the read leave
    // it running.
    window.changed = [&] {
        if (!window.busy()) loop.quit();
    };
    window.startDownload();
    // A read that fails at once is over before the loop runs, where a quit would have had no
    // effect and the wait would last the full 20 seconds.
    if (!window.busy()) return true;
    // Ends the wait after 20 seconds; a window still busy then makes the function return false.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    window.changed = nullptr;
    return !window.busy();
}

TEST(AprsLogRead, DownloadsAndShowsTheRadiosLog) {
    test::LinkEnv env;
    test::SimRadio radio;
    test::SimRecords records(radio);
    // Kinds 0, 5 and 2 give one entry each for the packet, weather and message grids.
    records.analog = {test::AnalogHeader("N0CALL", 9, 0), test::AnalogHeader("WX1", 3, 5),
                      test::AnalogHeader("MSG", 1, 2)};
    records.analogPayload = {test::Payload({{1, ">"}, {10, "/"}, {66, "4903.50N"}}),
                             test::Payload({{0, "c220s004h50"}}), test::Payload({{50, "hello"}})};
    records.digital = {
        test::DigitalHeader(QByteArray("\0\1\x0A\x12", 4), QByteArray(4, '\xFF'), 90)};
    records.digitalPayload = {
        test::Payload({{5, "$GPRMC,1,A,4807.038,N,01131.000,E,022.4,084.4"}})};
    // The reader opens the terminal's slave end as if it were a serial port.
    env.link.ComPort = radio.slavePath();

    const std::unique_ptr<AprsLogReader> reader = MakeAprsLogReader(env.link);
    AprsLogWindowState window(reader.get());
    window.open();
    ASSERT_TRUE(RunDownload(window));
    EXPECT_EQ(env.reports, QStringList{u"Read Aprs Information Success!"_s});
    const AprsLogGrids& g = window.grids();
    // N0CALL, MSG and the digital report are records; WX1 is counted as an item.
    EXPECT_EQ(window.log().AprsRxRecordCount, 3);
    EXPECT_EQ(window.log().AprsRxItemCount, 1);
    EXPECT_EQ(g.packet.cell(1, 1), u"N0CALL-9"_s);
    // Made from the symbol code at payload byte 1 and the table at byte 10.
    EXPECT_EQ(g.packet.cell(1, 7), u"Car"_s);
    EXPECT_EQ(g.packet.cell(1, 17), u"4903.50N"_s);
    EXPECT_EQ(g.packet.cell(2, 1), u"01A12   "_s);
    // Taken from the GPRMC sentence, with 4807.038 and N joined; N0CALL's latitude comes from
    // payload byte 66 as it stands.
    EXPECT_EQ(g.packet.cell(2, 17), u"4807.038N"_s);
    EXPECT_EQ(g.message.cell(1, 13), u"hello"_s);
    EXPECT_EQ(g.weather.cell(1, 4), u"220"_s);
    EXPECT_EQ(env.storedPort(), u"<none>"_s) << "the read takes the port, it does not choose one";
}

TEST(AprsLogRead, APortThatCannotBeOpenedKeepsTheLog) {
    test::LinkEnv env;
    env.link.ComPort = u"/dev/no-such-port"_s;
    const std::unique_ptr<AprsLogReader> reader = MakeAprsLogReader(env.link);
    AprsLogWindowState window(reader.get());
    window.open();
    ASSERT_TRUE(RunDownload(window));
    EXPECT_FALSE(window.busy());
    // One failed read gives one report, and the window is then ready for another try.
    EXPECT_EQ(env.reports.size(), 1);
    EXPECT_EQ(window.log().AprsRxRecordCount, 0);
    EXPECT_TRUE(window.canDownload());
}

TEST(AprsLogRead, ClosingTheWindowEndsARunningRead) {
    test::LinkEnv env;
    test::SimRadio radio;
    test::SimRecords records(radio);
    records.analog = {test::AnalogHeader("N0CALL", 9, 0)};
    records.analogPayload = {test::Payload({})};
    env.link.ComPort = radio.slavePath();
    const std::unique_ptr<AprsLogReader> reader = MakeAprsLogReader(env.link);
    AprsLogWindowState window(reader.get());
    window.open();
    window.startDownload();
    ASSERT_TRUE(window.busy());
    // No event loop has run since the start, so the read is still under way and close() itself
    // must end it.
    window.close();
    EXPECT_FALSE(window.busy());
    EXPECT_EQ(window.log().AprsRxRecordCount, 0);
    // The port is free again: a new read runs to its end.
    ASSERT_TRUE(RunDownload(window));
    EXPECT_EQ(window.log().AprsRxRecordCount, 1);
}

} // namespace
} // namespace hrx

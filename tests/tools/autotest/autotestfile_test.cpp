// The automatic test file: a small codeplug with only the channel box ticked, written to a
// device that reads the lines as they come (the file holds some 93 million lines).

#include "tools/autotest/autotestfile.h"

#include "codec/codecstate.h"
#include "codec/dispatch.h"
#include "codec/memorymap.h"
#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/services/reporter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

// Counts the lines written and keeps those asked for by index.
class LineCatcher : public QIODevice {
public:
    // `next_` is the smallest wanted index still to come; -1 equals no count, so nothing is kept
    // once the wanted lines are through. The device must be open before QIODevice::write passes
    // anything to writeData.
    explicit LineCatcher(std::map<qint64, QByteArray> wanted) : lines(std::move(wanted)) {
        next_ = lines.empty() ? -1 : lines.begin()->first;
        open(QIODevice::WriteOnly);
    }
    std::map<qint64, QByteArray> lines;
    qint64 count = 0;
    // Judged on the wanted lines only; the others are counted without a look at their ending.
    bool crlf = true;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // A chunk may end in the middle of a line, so `current_` carries the part of a wanted line
    // over to the next call. The bytes of all other lines are only searched for their newline,
    // which keeps the memory small however long the output is.
    qint64 writeData(const char* data, qint64 size) override {
        qint64 pos = 0;
        while (pos < size) {
            const char* nl =
                static_cast<const char*>(std::memchr(data + pos, '\n', size_t(size - pos)));
            const qint64 end = nl ? nl - data : size;
            if (count == next_) current_.append(data + pos, end - pos);
            // The line goes on in a later chunk: it is not counted until its newline arrives.
            if (!nl) break;
            if (count == next_) {
                if (!current_.endsWith('\r')) crlf = false;
                current_.chop(1);
                lines[count] = current_;
                current_.clear();
                // The map is sorted, so the first key above `count` is the next wanted line.
                // Storing into `lines[count]` added no key, as that index was one of those asked
                // for.
                const auto it = lines.upper_bound(count);
                next_ = it == lines.end() ? -1 : it->first;
            }
            ++count;
            pos = end + 1;
        }
        return size;
    }

private:
    QByteArray current_;
    qint64 next_ = 0;
};

} // namespace

TEST(AutoTestFile, OnlyTheChannelBoxMarksAndLogsEveryUsedChannel) {
    auto cp = std::make_unique<Codeplug>();
    InitCodeplugDefaults(*cp);
    for (int i : {0, 1, 4}) {
        cp->ChannelData[i].Valid = 1;
        cp->ChannelData[i].RX_Fre = 430.125 + i;
    }
    auto st = std::make_unique<CodecState>();
    AutoTestSession session(*st);
    std::array<int16_t, AutoTestBoxCount> boxes{};
    boxes[TestChannels] = 1;
    QTemporaryDir dir;
    EXPECT_FALSE(ExportAutoTest(*cp, *st, boxes, QString())) << "a cancelled dialog does nothing";
    EXPECT_TRUE(st->TestChannelLog.empty());

    // The state is set up by hand from here on, since ExportAutoTest takes a path and this test
    // needs the lines in its own device. The flags must stand before SetAllCommData, whose
    // encoding fills the log and the marks checked below.
    for (int k = 0; k < AutoTestBoxCount; ++k)
        st->AutoTestFlags[size_t(k)] = boxes[size_t(k)];
    st->CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
    ClearCommData(*st);
    ASSERT_TRUE(SetAllCommData(*cp, *st));
    const size_t logged = st->TestChannelLog.size();
    EXPECT_GE(logged, 3u);
    // Lines before the marks: one with the counts, then one per field of each logged channel.
    // After them come 0x53C000 lines of marks, one per 16 bytes of the image, and 0x53C0000 lines
    // of bytes: 5,488,640 + 87,818,240, the 93 million in all.
    const qint64 head = 1 + qint64(logged) * TestLogFieldCount;
    const uint32_t firstChannelLine = area::Channels.base / 16;
    // The order of this list does not matter, as the map sorts the indices; `head - 1` is the last
    // field of the log.
    LineCatcher out({{0, {}},
                     {1, {}},
                     {3, {}},
                     {head + firstChannelLine, {}},
                     {head + 0x53C000 + area::Channels.base, {}},
                     {head - 1, {}}});
    ASSERT_TRUE(WriteAutoTestFile(out, *st));
    EXPECT_EQ(out.count, head + 0x53C000 + 0x53C0000);
    EXPECT_TRUE(out.crlf);
    EXPECT_EQ(out.lines[0], QByteArray::number(qsizetype(logged)) + ",10");
    EXPECT_TRUE(out.lines[1].startsWith('"') && out.lines[1].endsWith("|1\""));
    EXPECT_EQ(out.lines[head + firstChannelLine], "1") << "the first channel's line is marked";
    EXPECT_EQ(out.lines[head + 0x53C000 + area::Channels.base],
              QByteArray::number(st->CommData.byteAt(area::Channels.base)));
    // Only the channel encoder marked: no line of another area.
    for (uint32_t line = 0; line < firstChannelLine; line += 997)
        EXPECT_EQ(st->TestLineMap.at(line), 0) << line;
}

// Channel 0 is in use and another box is ticked, so an empty log shows that it is the channel box
// that decides, not the lack of channels.
TEST(AutoTestFile, WithoutTheChannelBoxNothingIsLogged) {
    auto cp = std::make_unique<Codeplug>();
    InitCodeplugDefaults(*cp);
    cp->ChannelData[0].Valid = 1;
    auto st = std::make_unique<CodecState>();
    AutoTestSession session(*st);
    std::array<int16_t, AutoTestBoxCount> boxes{};
    boxes[TestZones] = 1;
    QTemporaryDir dir;
    ASSERT_TRUE(ExportAutoTest(*cp, *st, boxes, dir.filePath(u"t.EPM"_s)));
    EXPECT_TRUE(st->TestChannelLog.empty());
    QFile f(dir.filePath(u"t.EPM"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Opened without the Text flag, so the line keeps its \r\n.
    EXPECT_EQ(f.readLine(), "0,10\r\n");
    // The shortest line is one digit and \r\n, three bytes, so the byte lines alone fill at least
    // 87,818,240 * 3 = 263,454,720 bytes; the marks before them take the size above that.
    EXPECT_GT(f.size(), qint64(0x53C0000) * 3);
}

// Fills the log directly, with no codeplug or encoder, so the test is of the writer alone at 4000
// entries.
TEST(AutoTestFile, TheLogHoldsEveryChannel) {
    auto st = std::make_unique<CodecState>();
    ChannelData c{};
    for (int i = 0; i < 4000; ++i) {
        c.ID = int16_t(i + 1);
        st->TestChannelLog.push_back({c, 0, -1});
    }
    const qint64 last = 4000LL * TestLogFieldCount; // the last channel's last field
    LineCatcher out({{0, {}}, {last, {}}});
    ASSERT_TRUE(WriteAutoTestFile(out, *st));
    EXPECT_EQ(out.lines[0], "4000,10");
    EXPECT_TRUE(out.lines[last].startsWith("\""));
    EXPECT_EQ(out.count, 1 + last + 0x53C000 + 0x53C0000);
}

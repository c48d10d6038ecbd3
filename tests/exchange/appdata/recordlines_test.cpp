// The lines of a record file: only CR LF ends a line, a last line without it counts, and a
// file larger than one read block gives the same lines wherever the blocks are cut.
#include "exchange/appdata/import/recordlines.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace hrx::appdata {
namespace {

QList<QByteArray> ReadLines(QIODevice& in) {
    RecordLines lines(in);
    QList<QByteArray> out;
    QByteArray line;
    while (lines.next(line)) {
        out << line;
        EXPECT_EQ(lines.number(), out.size());
    }
    return out;
}

TEST(RecordLines, OnlyCrLfEndsALine) {
    QByteArray text("{\"a\":\"x\ry\"}\r\n{\"b\":\"\n\"}\r\n\r\nlast");
    QBuffer buffer(&text);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    EXPECT_EQ(ReadLines(buffer),
              (QList<QByteArray>{"{\"a\":\"x\ry\"}", "{\"b\":\"\n\"}", "", "last"}));
}

TEST(RecordLines, AFileOfSeveralBlocksReadsWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Lines of about 1,000 bytes over three 1 MB blocks; the line that crosses the first
    // boundary has its CR as the block's last byte and its LF as the next block's first.
    constexpr qsizetype Block = 1 << 20;
    QList<QByteArray> expected;
    QByteArray text;
    const auto add = [&](qsizetype length, int i) {
        expected << QByteArray(length, char('a' + i % 26));
        text += expected.back() + "\r\n";
    };
    int i = 0;
    for (; text.size() + 2000 < Block; ++i)
        add(999 + i % 3, i);
    add(Block - 1 - text.size(), i++);
    ASSERT_EQ(text.at(Block - 1), '\r');
    while (text.size() < 3 * Block)
        add(1000, i++);
    QFile file(dir.filePath(QStringLiteral("Contacts.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(ReadLines(file), expected);
}

} // namespace
} // namespace hrx::appdata

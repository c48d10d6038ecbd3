// The text of an imported file as spreadsheets and editors save it again: LF line ends, and
// UTF-8 with or without a byte-order mark beside the code page the export writes.

#include "exchange/csv/importtext.h"

#include "../../core/programdirs.h"
#include "support/filecodingcases.h"
#include "support/qstringprint.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// A block of the reader is 1 MiB: fixtures this long put a line end or a character beyond
// ASCII past the first block.
constexpr qsizetype Block = 1 << 20;
const QByteArray Bom = "\xEF\xBB\xBF";

struct ReadLine {
    QString text;
    int number;
    bool operator==(const ReadLine&) const = default;
};
void PrintTo(const ReadLine& l, std::ostream* os) {
    *os << "{line " << l.number << ": \"" << l.text.toStdString() << "\"}";
}

class ImportTextTest : public ::testing::Test {
protected:
    // Every line of a file of `bytes` read in `codePage`.
    std::vector<ReadLine> lines(const QByteArray& bytes, const QByteArray& codePage = "CP1252") {
        const QString path = temp_.filePath(u"file.csv"_s);
        WriteTestFile(path, bytes);
        ImportTextFile file;
        EXPECT_TRUE(file.open(path, codePage, 64 * Block));
        std::vector<ReadLine> out;
        ImportTextFile::Line line;
        while (file.readLine(line))
            out.push_back({line.text, line.number});
        EXPECT_FALSE(file.failed());
        return out;
    }
    QString text(const QByteArray& bytes, const QByteArray& codePage = "CP1252") {
        const std::vector<ReadLine> all = lines(bytes, codePage);
        return all.empty() ? QString() : all.front().text;
    }

    QTemporaryDir temp_;
};

struct LineCase {
    const char* what;
    QByteArray bytes;
    std::vector<ReadLine> expected;
};

TEST_F(ImportTextTest, LinesEndAtCrLfCrOrLfAndQuotedBreaksStayInTheirLine) {
    const LineCase cases[] = {
        {"each end", "a\r\nb\nc\rd", {{u"a"_s, 1}, {u"b"_s, 2}, {u"c"_s, 3}, {u"d"_s, 4}}},
        // The breaks inside quotes count as lines; in a file of LF ends a quoted lone LF is
        // the CR LF the export wrote.
        {"LF ends",
         "h\n\"x\ny\",z\n\"p\r\nq\"\n",
         {{u"h"_s, 1}, {u"\"x\r\ny\",z"_s, 2}, {u"\"p\r\nq\""_s, 4}}},
        {"CR LF ends",
         "h\r\n\"x\ny\"\r\n\"p\rq\"\r\nw\r\n",
         {{u"h"_s, 1}, {u"\"x\ny\""_s, 2}, {u"\"p\rq\""_s, 4}, {u"w"_s, 6}}},
        {"blank lines", "\n\r\n\na\n", {{u""_s, 1}, {u""_s, 2}, {u""_s, 3}, {u"a"_s, 4}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lines(c.bytes), c.expected);
    }
    // A CR LF split between two blocks, outside quotes and inside.
    const QByteArray filler(Block - 1, 'x');
    EXPECT_EQ(lines(filler + "\r\nb\n"),
              (std::vector<ReadLine>{{QString::fromLatin1(filler), 1}, {u"b"_s, 2}}));
    const QByteArray quoted = '"' + QByteArray(Block - 2, 'x');
    EXPECT_EQ(
        lines(quoted + "\r\ny\"\nb\n"),
        (std::vector<ReadLine>{{QString::fromLatin1(quoted) + u"\r\ny\""_s, 1}, {u"b"_s, 3}}));
}

// The shared cases of the choice, a deciding mark taken off the text.
TEST_F(ImportTextTest, UTF8IsReadAsUTF8AndAnythingElseInTheCodePage) {
    for (const FileCodingCase& c : FileCodingCases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(text(c.bytes(), c.codePage), c.text);
    }
}

// The choice is made for the whole file, though the file is read a block at a time: a byte
// that UTF-8 cannot hold in a later block puts the text of the earlier ones in the code page.
TEST_F(ImportTextTest, TheCodingIsChosenForTheWholeFile) {
    QByteArray ascii;
    while (ascii.size() < Block + Block / 2)
        ascii += "\"1\",\"plain line\"\r\n";
    const QByteArray utf8 = "\"Caf\xC3\xA9\"\r\n";
    const QByteArray cp1252 = "\"Caf\xE9\"\r\n";

    std::vector<ReadLine> read = lines(ascii + utf8 + ascii + utf8);
    EXPECT_EQ(read[read.size() - 1].text, u"\"Café\""_s);
    EXPECT_EQ(read[read.size() / 2 - 1].text, u"\"Café\""_s);
    read = lines(ascii + utf8 + ascii + cp1252);
    EXPECT_EQ(read[read.size() - 1].text, u"\"Café\""_s);
    EXPECT_EQ(read[read.size() / 2 - 1].text, u"\"CafÃ©\""_s);

    // Read again from the start, a file keeps its coding and its mark stays out of the text.
    const QString path = temp_.filePath(u"again.csv"_s);
    WriteTestFile(path, Bom + "a,b\nc\xC3\xA9\n");
    ImportTextFile file;
    ASSERT_TRUE(file.open(path, "CP1252", 64 * Block));
    ImportTextFile::Line line;
    ASSERT_TRUE(file.readLine(line));
    ASSERT_TRUE(file.rewind());
    QString item;
    QStringList items;
    while (file.readItem(item, ImportTextFile::LoneLf::Separates))
        items << item;
    EXPECT_EQ(items, (QStringList{u"a"_s, u"b"_s, u"cé"_s}));
}

} // namespace
} // namespace hrx::test

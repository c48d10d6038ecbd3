/*
 * Checks that file reads accept regular files up to a given size and refuse pipes, devices,
 * folders and missing paths with a matching reason. The first test reads whole files in a child
 * process, the second opens a file for reading in steps, and the third turns refusals into
 * messages.
 */
#include "core/services/regularfile.h"

#include "support/oddfiles.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// The limit is inclusive: 16 bytes are read, 17 are refused.
constexpr qint64 Max = 16;

// What a read of each kind of path gives, each in a child that a hang or a read without end
// stops.
TEST(CoreRegularFile, OnlyARegularFileWithinTheBoundIsRead) {
    test::OddFiles files;
    ASSERT_TRUE(files.ok());
    const QString plain = files.file(u"plain.bin"_s, "0123456789");
    const struct Case {
        const char* what;
        QString path;
        FileRefusal refusal;
        QByteArray bytes = {};
    } cases[] = {
        {"a regular file", plain, FileRefusal::None, "0123456789"},
        {"a link to a regular file, followed", files.link(u"link.bin"_s, plain), FileRefusal::None,
         "0123456789"},
        {"a file of the bound's size", files.file(u"full.bin"_s, QByteArray(Max, 'x')),
         FileRefusal::None, QByteArray(Max, 'x')},
        {"a file a byte larger", files.file(u"over.bin"_s, QByteArray(Max + 1, 'x')),
         FileRefusal::TooLarge},
        {"a pipe", files.fifo(u"pipe"_s), FileRefusal::NotRegular},
        {"/dev/zero", u"/dev/zero"_s, FileRefusal::NotRegular},
        {"a link to /dev/zero", files.zeroLink(u"zero.bin"_s), FileRefusal::NotRegular},
        {"a link to a pipe", files.link(u"pipelink"_s, files.path(u"pipe"_s)),
         FileRefusal::NotRegular},
        {"a folder, named as the system names it", QDir::tempPath(), FileRefusal::ReadError},
        {"nothing", files.path(u"missing"_s), FileRefusal::NotFound},
        {"a link to nothing", files.link(u"dangling"_s, files.path(u"missing"_s)),
         FileRefusal::NotFound},
    };
    for (const Case& c : cases) {
        // The child's answer comes back as one text, the refusal's number, a colon and the bytes,
        // so a refused file must also yield no bytes to match.
        const auto got = test::BoundedRun([&] {
            const RegularFileBytes read = ReadRegularFile(c.path, Max);
            return std::to_string(int(read.check.refusal)) + ':' + read.bytes.toStdString();
        });
        // Must be an ASSERT, since the next line reads a result that is absent when the child was
        // stopped.
        ASSERT_TRUE(got) << c.what << ": the read did not end";
        EXPECT_EQ(*got, std::to_string(int(c.refusal)) + ':' + c.bytes.toStdString()) << c.what;
    }
}

TEST(CoreRegularFile, AnOpenedFileIsReadFromItsStartAndARefusedOneLeftClosed) {
    test::OddFiles files;
    ASSERT_TRUE(files.ok());
    const QString plain = files.file(u"plain.txt"_s, "line 1\nline 2\n");
    QFile file;
    ASSERT_TRUE(OpenRegularFile(file, files.link(u"link.txt"_s, plain), 100));
    // Two lines of 7 bytes each.
    EXPECT_EQ(file.size(), 14);
    EXPECT_EQ(file.readLine(), "line 1\n");
    ASSERT_TRUE(file.seek(0)) << "a regular file can be read again";
    EXPECT_EQ(file.readAll(), "line 1\nline 2\n");

    // The QFile is still open on the text file here, so the refusal must also leave that earlier
    // file closed.
    const FileCheck pipe = OpenRegularFile(file, files.fifo(u"pipe"_s), 100);
    EXPECT_EQ(pipe.refusal, FileRefusal::NotRegular);
    EXPECT_FALSE(file.isOpen());
    // One byte below the file's 14.
    const FileCheck large = OpenRegularFile(file, plain, 13);
    EXPECT_EQ(large.refusal, FileRefusal::TooLarge);
    EXPECT_FALSE(file.isOpen());
}

TEST(CoreRegularFile, TheRefusalNamesTheFileAndWhatIsWrongWithIt) {
    EXPECT_EQ(FileRefusalText(u"/tmp/pipe"_s, {FileRefusal::NotRegular, 0, {}, -1}),
              u"/tmp/pipe is not a regular file."_s);
    // The last value is the size limit quoted in the message.
    EXPECT_EQ(FileRefusalText(u"big.rdt"_s, {FileRefusal::TooLarge, 0, {}, 1000}),
              u"big.rdt is larger than any file of its kind (at most 1000 bytes)."_s);
    // The message carries the name passed here, not the longer path that was read.
    EXPECT_EQ(FileRefusalText(u"gone.rdt"_s, ReadRegularFile(u"/nonexistent/gone.rdt"_s, 1).check),
              u"gone.rdt: No such file or directory"_s);
    // A default check means no refusal, and so no text.
    EXPECT_TRUE(FileRefusalText(u"fine"_s, {}).isEmpty());
}

} // namespace
} // namespace hrx

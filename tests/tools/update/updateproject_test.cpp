// Update project files: the three files, the older header, enciphered data and the failures
// that refuse a project without ending the program.

#include "updatetestenv.h"

#include "tools/update/updateblocks.h"
#include "tools/update/updatecipher.h"
#include "tools/update/updateproject.h"

#include "support/oddfiles.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

const UpdateCipher Cipher{u"KEY4"_s, u"#"_s};

// Leaves the format tag at its default of 32 and the cipher flag unset; a test that needs another
// form changes them afterwards. The address offset is not 0, which lets tests see whether it is
// kept or reset.
SpiHeader Header(int blocks, int length) {
    SpiHeader h;
    h.BlockCount = int16_t(blocks);
    h.DataLength = length;
    h.AddressOffset = 0x1000;
    h.TargetModel.set(u"HRX-5N3"_s);
    h.TargetVersion.set(u"V100"_s);
    h.ModelText.set(u"Model text"_s);
    h.VersionText.set(u"1.02"_s);
    return h;
}

// Adds the NUL that ends the name in its field. The range is not checked against any data, so a
// test can also build a record that points outside.
CdiRecord Block(const QString& name, int32_t start, int32_t length, int32_t offset) {
    CdiRecord c;
    c.FileName.set(name + QChar(0));
    c.StartAddress = start;
    c.Length = length;
    c.DataOffset = offset;
    c.PlainFlag = 1;
    return c;
}

} // namespace

TEST(UpdateProject, HeaderAndRecordLayouts) {
    const SpiHeader h = Header(2, 70);
    const QByteArray bytes = EncodeSpiHeader(h);
    ASSERT_EQ(bytes.size(), SpiHeaderBytes);
    // Little-endian fields: tag 32 as 20000000, count 2 as 0200, length 70 as 46000000 and offset
    // 0x1000 as 00100000.
    EXPECT_EQ(bytes.left(14).toHex(), "2000000002004600000000100000");
    EXPECT_EQ(bytes.mid(14, 8), "HRX-5N3 ");
    EXPECT_EQ(bytes.mid(22, 4), "V100");
    const SpiHeader back = DecodeSpiHeader(bytes);
    EXPECT_EQ(back.TargetModel.text(), u"HRX-5N3"_s);
    EXPECT_EQ(back.VersionText.text(), u"1.02"_s);

    const QByteArray rec = EncodeCdiRecord(Block(u"a.bin"_s, 0x8020000, 33, 4));
    ASSERT_EQ(rec.size(), CdiRecordBytes);
    // The length is given because a plain literal would end at its NUL. After that NUL the field
    // is filled with spaces, not zeros.
    EXPECT_EQ(rec.left(6), QByteArray("a.bin\0", 6));
    EXPECT_EQ(rec.at(6), ' ');
    EXPECT_EQ(rec.mid(256).toHex(), QByteArray("00000208"
                                               "21000000"
                                               "04000000"
                                               "0000"
                                               "01000000"
                                               "00000000"));
    EXPECT_EQ(DecodeCdiRecord(rec).FileName.text(), u"a.bin"_s);
}

TEST(UpdateProject, SavedProjectOpensWithItsBlocksAndBytes) {
    UpdateEnv env;
    UpdateProject p;
    p.header = Header(0, 0);
    ASSERT_TRUE(AddDataBlock(p, env.write(u"a.bin"_s, Counting(33))));
    ASSERT_TRUE(AddDataBlock(p, env.write(u"b.bin"_s, Counting(5, 100))));
    // The 33 bytes of a.bin take two pages from 0x8020000, so this is the first free page after
    // them.
    p.blocks[1].StartAddress = 0x8020040;
    // With two dots in the name, just the last suffix is exchanged for CDI and CDD.
    const QString spi = env.path(u"p.x.spi"_s);
    ASSERT_TRUE(SaveUpdateProject(spi, p));
    EXPECT_EQ(env.read(u"p.x.CDI"_s).size(), 2 * CdiRecordBytes);
    // The data file follows the data offsets, not the addresses: the gap between the two blocks
    // takes no room in it.
    EXPECT_EQ(env.read(u"p.x.CDD"_s), Counting(33) + Counting(5, 100));

    const auto opened = OpenUpdateProject(spi, {});
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->form, u"V200"_s);
    // Header(0, 0) declared no blocks, so the count of 2 comes from the adds or the save.
    ASSERT_EQ(opened->project.blocks.size(), 2u);
    EXPECT_EQ(opened->project.blocks[1].StartAddress, 0x8020040);
    EXPECT_EQ(opened->project.blocks[1].DataOffset, 33);
    EXPECT_EQ(opened->project.data, p.data);
    // Not the 0x1000 that Header set: adding a block put it back to 0.
    EXPECT_EQ(opened->project.header.AddressOffset, 0);
    EXPECT_TRUE(env.reports.isEmpty());
}

TEST(UpdateProject, FailedSaveReportsEachFileAndStopsOnlyAtTheHeader) {
    UpdateEnv env;
    UpdateProject p;
    p.header = Header(0, 0);
    ASSERT_TRUE(AddDataBlock(p, env.write(u"a.bin"_s, Counting(33))));
    // A folder where a file should go makes that file fail.
    struct Case {
        const char* what;
        QString folderAt; // the name made a folder
        QStringList reports;
        bool cddWritten;
    };
    // The header goes first and its failure ends the save. After it, a refused index does not keep
    // the data from being written, yet the save as a whole returns false.
    const Case cases[] = {
        {"header", u"h.spi"_s, {u"File Error!"_s}, false},
        {"block index", u"i.CDI"_s, {u"Write .CDI File Failed"_s}, true},
        {"block data", u"d.CDD"_s, {u"Write .CDD File Failed"_s}, false},
    };
    for (const Case& c : cases) {
        env.reports.clear();
        ASSERT_TRUE(QDir().mkpath(env.path(c.folderAt)));
        // The folder's first letter names the project, so each case has a project of its own with
        // one file blocked.
        const QString spi = env.path(c.folderAt.first(1) + u".spi"_s);
        EXPECT_FALSE(SaveUpdateProject(spi, p)) << c.what;
        EXPECT_EQ(env.reports, c.reports) << c.what;
        EXPECT_EQ(QFileInfo(UpdateCompanionPath(spi, u"CDD"_s)).isFile(), c.cddWritten) << c.what;
    }
    // The header's failure wrote no index either.
    EXPECT_FALSE(QFileInfo::exists(env.path(u"h.CDI"_s)));
}

TEST(UpdateProject, HeaderForms) {
    UpdateEnv env;
    // 14 bytes: the older form, texts empty, never deciphered.
    SpiHeader h = Header(0, 0);
    // Set so that the two shorter forms show they do not take it over: both open with empty cipher
    // settings.
    h.Enciphered = 1;
    env.write(u"old.spi"_s, EncodeSpiHeader(h).left(SpiHeaderV100Bytes));
    auto old = OpenUpdateProject(env.path(u"old.spi"_s), {});
    ASSERT_TRUE(old);
    EXPECT_EQ(old->form, u"V100"_s);
    EXPECT_TRUE(old->project.header.TargetModel.isEmpty());
    EXPECT_EQ(old->project.header.Enciphered, 0);
    // The offset lies in bytes 10 to 13, inside the 14 that the older form has, so it is kept.
    EXPECT_EQ(old->project.header.AddressOffset, 0x1000);

    // 50 bytes: the flag counts as 0.
    env.write(u"fifty.spi"_s, EncodeSpiHeader(h).left(SpiHeaderBytesNoCipherFlag));
    auto fifty = OpenUpdateProject(env.path(u"fifty.spi"_s), {});
    ASSERT_TRUE(fifty);
    EXPECT_EQ(fifty->project.header.Enciphered, 0);

    // 52 bytes: refused with the format message on three lines.
    env.write(u"long.spi"_s, EncodeSpiHeader(h) + "x");
    EXPECT_FALSE(OpenUpdateProject(env.path(u"long.spi"_s), {}));
    ASSERT_EQ(env.reports.size(), 1);
    EXPECT_EQ(env.reports[0],
              u"File Format Failed!\n"_s + env.path(u"long.spi"_s) + u"\nIs Invalid."_s);

    // Format tag 31: refused without a message.
    env.reports.clear();
    h.FormatTag = 31;
    env.write(u"tag.spi"_s, EncodeSpiHeader(h));
    EXPECT_FALSE(OpenUpdateProject(env.path(u"tag.spi"_s), {}));
    EXPECT_TRUE(env.reports.isEmpty());
}

TEST(UpdateProject, FailuresAreReportedAndRefused) {
    UpdateEnv env;
    // A missing file is not the same as an empty one, so each companion file has a flag for being
    // written at all, apart from its bytes.
    struct Case {
        const char* name;
        QByteArray cdi;
        QByteArray cdd;
        bool writeCdi;
        bool writeCdd;
        QString message;
    };
    const QByteArray rec = EncodeCdiRecord(Block(u"a.bin"_s, 0, 8, 0));
    const QByteArray outside = EncodeCdiRecord(Block(u"a.bin"_s, 0, 8, 4));
    // The short index holds 200 of a record's 278 bytes. The last two cases share a message: 7
    // bytes where the header declares 8, and a block that ends at 4 + 8 = 12 in 8 bytes of data.
    const std::vector<Case> cases = {
        {"missing spi", {}, {}, false, false, u"Read .SPI File Error"_s},
        {"missing cdi", {}, Counting(8), false, true, u"Read .CDI File Failed"_s},
        {"short cdi", rec.left(200), Counting(8), true, true, u"Read .CDI File Failed"_s},
        {"missing cdd", rec, {}, true, false, u"Read .CDD File Failed"_s},
        {"short cdd", rec, Counting(7), true, true, u"File Format Error!"_s},
        {"block past the data", outside, Counting(8), true, true, u"File Format Error!"_s},
    };
    for (const Case& c : cases) {
        const QString base = QString::fromLatin1(c.name).replace(u' ', u'_');
        if (QByteArray(c.name) != "missing spi")
            env.write(base + u".spi"_s, EncodeSpiHeader(Header(1, 8)));
        if (c.writeCdi) env.write(base + u".CDI"_s, c.cdi);
        if (c.writeCdd) env.write(base + u".CDD"_s, c.cdd);
        env.reports.clear();
        EXPECT_FALSE(OpenUpdateProject(env.path(base + u".spi"_s), {})) << c.name;
        ASSERT_EQ(env.reports.size(), 1) << c.name;
        // Just the start is compared, as details of the cause may follow the message.
        EXPECT_TRUE(env.reports[0].startsWith(c.message))
            << c.name << " " << env.reports[0].toStdString();
    }
    // A data file longer than declared opens; the rest is ignored.
    env.write(u"longer.spi"_s, EncodeSpiHeader(Header(1, 8)));
    env.write(u"longer.CDI"_s, rec);
    env.write(u"longer.CDD"_s, Counting(20));
    const auto longer = OpenUpdateProject(env.path(u"longer.spi"_s), {});
    ASSERT_TRUE(longer);
    EXPECT_EQ(longer->project.data, Counting(8));
}

// A pipe would hold the open up for good and /dev/zero would never end: as a file of a
// project or as a data block each is refused by name and the project stays; a link to a file
// is followed. Each open runs in a child that a hang or a read without end stops.
TEST(UpdateProject, WhatIsNoRegularFileIsRefusedByNameAndALinkIsFollowed) {
    UpdateEnv env;
    test::OddFiles odd;
    ASSERT_TRUE(odd.ok());
    const QByteArray rec = EncodeCdiRecord(Block(u"a.bin"_s, 0, 8, 0));
    const QString spi = env.write(u"p.spi"_s, EncodeSpiHeader(Header(1, 8)));
    env.write(u"p.CDI"_s, rec);
    env.write(u"p.CDD"_s, Counting(8));
    const QString block = env.write(u"block.bin"_s, Counting(10));
    const QString linked = odd.link(u"link.spi"_s, spi);
    odd.link(u"link.CDI"_s, env.path(u"p.CDI"_s));
    odd.link(u"link.CDD"_s, env.path(u"p.CDD"_s));
    // For a data block the outcome is the reports, a bar and the block count; for a project it is
    // the number of bytes opened, or else the reports. An empty `replace` leaves the project's
    // files alone.
    const struct Case {
        const char* what;
        QString file;    // the project's .spi, or a data block
        QString replace; // the file of the project made a pipe, or a link to /dev/zero
        bool zero = false;
        QString outcome = {};
    } cases[] = {
        {"a pipe as the .spi file",
         odd.fifo(u"pipe.spi"_s),
         {},
         false,
         u"Read .SPI File Error\r\n"_s + odd.path(u"pipe.spi"_s) + u" is not a regular file."_s},
        {"a pipe as the .CDI file", spi, u"p.CDI"_s, false,
         u"Read .CDI File Failed\r\n"_s + env.path(u"p.CDI"_s) + u" is not a regular file."_s},
        {"a link to /dev/zero as the .CDD file", spi, u"p.CDD"_s, true,
         u"Read .CDD File Failed\r\n"_s + env.path(u"p.CDD"_s) + u" is not a regular file."_s},
        {"a link to a project, its files linked too", linked, {}, false, u"opened 8 bytes"_s},
        {"a pipe as a data block",
         odd.fifo(u"pipe.bin"_s),
         {},
         false,
         odd.path(u"pipe.bin"_s) + u" is not a regular file.|blocks 1"_s},
        {"a link to /dev/zero as a data block",
         odd.zeroLink(u"zero.bin"_s),
         {},
         false,
         odd.path(u"zero.bin"_s) + u" is not a regular file.|blocks 1"_s},
        {"a link to a data block", odd.link(u"link.bin"_s, block), {}, false, u"|blocks 2"_s},
    };
    for (const Case& c : cases) {
        if (!c.replace.isEmpty()) {
            // Neither a link nor a pipe can be created over an existing file, so the regular one
            // goes first.
            QFile::remove(env.path(c.replace));
            if (c.zero)
                QFile::link(u"/dev/zero"_s, env.path(c.replace));
            else
                ::mkfifo(QFile::encodeName(env.path(c.replace)).constData(), 0600);
        }
        // What the child adds to env.reports stays in the child, so everything to be compared
        // comes back as text.
        const auto got = test::BoundedRun([&] {
            env.reports.clear();
            if (c.file.endsWith(u".bin"_s)) {
                UpdateProject p;
                // One block is there beforehand, so a refused add shows as 1 and a good one as 2.
                p.blocks.resize(1);
                AddDataBlock(p, c.file);
                return (env.reports.join(u'|') + u"|blocks %1"_s.arg(p.blocks.size()))
                    .toStdString();
            }
            const auto opened = OpenUpdateProject(c.file, {});
            if (opened) return u"opened %1 bytes"_s.arg(opened->project.data.size()).toStdString();
            return env.reports.join(u'|').toStdString();
        });
        ASSERT_TRUE(got) << c.what << ": the open did not end";
        EXPECT_EQ(*got, c.outcome.toStdString()) << c.what;
        // Restored for the cases that follow, the linked project included, since its links lead to
        // these files. The pipe or link must go first: opening a pipe for writing waits for a
        // reader, and a write through the link would go to /dev/zero.
        if (!c.replace.isEmpty()) {
            QFile::remove(env.path(c.replace));
            env.write(c.replace, c.replace == u"p.CDI"_s ? rec : Counting(8));
        }
    }
}

TEST(UpdateCipher, KeyAndBlocks) {
    SpiHeader h = Header(0, 0);
    // 4 + 7 + 4 = 15 characters, so one fill character makes 16. The model counts without the
    // padding of its field.
    EXPECT_EQ(BuildCddKey(h, Cipher), "KEY4HRX-5N3V100#");
    h.TargetModel.set(u"ABCDEFGH"_s);
    EXPECT_EQ(BuildCddKey(h, Cipher), "KEY4ABCDEFGHV100") << "no fill";
    h.TargetModel.clear();
    h.TargetVersion.clear();
    EXPECT_EQ(BuildCddKey(h, Cipher), "KEY4############");

    const QByteArray key = "0123456789abcdef";
    const QByteArray data15 = Counting(15);
    // Just whole blocks of 16 bytes are changed, so 15 bytes pass through as they are.
    EXPECT_EQ(DecryptCddData(data15, key), data15);
    const QByteArray data33 = Counting(33, 1);
    const QByteArray out = DecryptCddData(data33, key);
    // 33 bytes are two blocks and a tail of one. The key starts anew with each block, so byte 16
    // meets key byte 0 again.
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(out.at(i), char(data33.at(i) ^ key.at(i % 16))) << i;
    EXPECT_EQ(out.at(32), data33.at(32));
    // XOR with the same key undoes itself, which is why the next test can encipher its data with
    // DecryptCddData.
    EXPECT_EQ(DecryptCddData(out, key), data33);
}

TEST(UpdateCipher, EncipheredProjectNeedsTheSettingsAndSavesPlain) {
    UpdateEnv env;
    SpiHeader h = Header(1, 20);
    h.Enciphered = 1;
    const QByteArray plain = Counting(20, 50);
    env.write(u"e.spi"_s, EncodeSpiHeader(h));
    env.write(u"e.CDI"_s, EncodeCdiRecord(Block(u"a.bin"_s, 0x8020000, 20, 0)));
    // The key takes model and version from the header, so h must already hold both. Of the 20
    // bytes the first 16 are enciphered and the last 4 stay plain.
    env.write(u"e.CDD"_s, DecryptCddData(plain, BuildCddKey(h, Cipher)));

    EXPECT_FALSE(OpenUpdateProject(env.path(u"e.spi"_s), {}));
    EXPECT_EQ(env.reports, QStringList{UpdateCipherMissingText()});

    const auto opened = OpenUpdateProject(env.path(u"e.spi"_s), Cipher);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->project.data, plain);
    // The open left plain bytes in the project, so the saved flag must be 0: with 1 the next open
    // would ask for the settings again.
    ASSERT_TRUE(SaveUpdateProject(env.path(u"s.spi"_s), opened->project));
    const auto again = OpenUpdateProject(env.path(u"s.spi"_s), {});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->project.header.Enciphered, 0);
    EXPECT_EQ(again->project.data, plain);

    // Enciphered with an empty model: read plain, no key needed.
    h.TargetModel.clear();
    // The flag is still 1 here. The empty model alone makes the open skip the cipher, although
    // BuildCddKey would give a key for it.
    env.write(u"m.spi"_s, EncodeSpiHeader(h));
    env.write(u"m.CDI"_s, EncodeCdiRecord(Block(u"a.bin"_s, 0x8020000, 20, 0)));
    env.write(u"m.CDD"_s, plain);
    const auto noModel = OpenUpdateProject(env.path(u"m.spi"_s), {});
    ASSERT_TRUE(noModel);
    EXPECT_EQ(noModel->project.data, plain);
}

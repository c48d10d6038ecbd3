// Damaged update projects: every open ends soon, either with a project whose blocks lie
// inside its data or with nothing, and what it opens can be laid out for the write. The
// three files are written here from their layouts, not by the program's writer.

#include "support/timebound.h"
#include "updatetestenv.h"

#include "tools/update/updateblocks.h"
#include "tools/update/updateproject.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

constexpr qint64 BoundMs = hrx::test::DamagedInputBoundMs;

void PutLe(QByteArray& b, int64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b.append(char((uint64_t(value) >> (8 * i)) & 0xFF));
}

// The 51-byte header: tag, block count, data length, address offset, the four texts of 8,
// 4, 16 and 8 bytes, the cipher flag.
QByteArray Spi(int32_t tag, int32_t blocks, int64_t length, char texts = ' ') {
    QByteArray b;
    PutLe(b, tag, 4);
    PutLe(b, blocks, 2);
    PutLe(b, length, 4);
    PutLe(b, 0, 4);
    b += QByteArray(36, texts);
    PutLe(b, 0, 1);
    return b;
}

// One 278-byte index record: the file name in 256 bytes, start, length, offset, kind, the
// plain flag and a spare field.
QByteArray Cdi(int64_t start, int64_t length, int64_t offset, const QByteArray& name = "a.bin") {
    QByteArray b = name.left(256);
    b += QByteArray(256 - b.size(), '\0');
    PutLe(b, start, 4);
    PutLe(b, length, 4);
    PutLe(b, offset, 4);
    PutLe(b, 0, 2);
    PutLe(b, 1, 4);
    PutLe(b, 0, 4);
    return b;
}

TEST(UpdateDamaged, DamagedProjectsOpenWithTheirBlocksInsideOrNotAtAll) {
    const QByteArray data = Counting(96);
    const QByteArray twoBlocks = Cdi(0x8020000, 40, 0) + Cdi(0x8020040, 56, 40);
    struct Case {
        const char* what;
        QByteArray spi, cdi, cdd;
        bool opens;
    };
    std::vector<Case> cases = {
        {"a good project", Spi(32, 2, 96), twoBlocks, data, true},
        {"an empty header", QByteArray(), twoBlocks, data, false},
        {"a one-byte header", "\x20", twoBlocks, data, false},
        {"a megabyte header", QByteArray(1 << 20, '\x20'), twoBlocks, data, false},
        {"another tag", Spi(33, 2, 96), twoBlocks, data, false},
        {"a negative block count", Spi(32, -1, 96), twoBlocks, data, true},
        {"the largest block count", Spi(32, 32767, 96), twoBlocks, data, false},
        {"a negative data length", Spi(32, 2, -5), twoBlocks, data, false},
        {"the largest data length", Spi(32, 2, 0x7FFFFFFF), twoBlocks, data, false},
        {"NUL texts", Spi(32, 2, 96, '\0'), twoBlocks, data, true},
        {"texts no code page holds", Spi(32, 2, 96, '\xFF'), twoBlocks, data, true},
        {"a block beyond the data", Spi(32, 1, 96), Cdi(0x8020000, 97, 0), data, false},
        {"a negative block length", Spi(32, 1, 96), Cdi(0x8020000, -1, 0), data, false},
        {"a negative data offset", Spi(32, 1, 96), Cdi(0x8020000, 8, -8), data, false},
        {"an offset that overflows", Spi(32, 1, 96), Cdi(0, 0x7FFFFFFF, 0x7FFFFFFF), data, false},
        {"a negative start", Spi(32, 1, 96), Cdi(-0x7FFFFFE0, 96, 0), data, true},
        // Opens, but its layout is refused: its end lies beyond the last address.
        {"a start that overflows with its length", Spi(32, 1, 96), Cdi(0x7FFFFFE0, 96, 0), data,
         true},
        {"a name of folders", Spi(32, 1, 96), Cdi(0, 96, 0, "../../etc/passwd"), data, true},
        {"a name without its NUL", Spi(32, 1, 96), Cdi(0, 96, 0, QByteArray(256, 'n')), data, true},
        {"a name of broken UTF-8", Spi(32, 1, 96), Cdi(0, 96, 0, "\xC3\x28\xFF"), data, true},
        {"no index file", Spi(32, 2, 96), QByteArray(), data, false},
        {"no data file", Spi(32, 2, 96), twoBlocks, QByteArray(), false},
    };
    // The header, the index and the data each cut at every field and record boundary.
    for (const int n : {4, 6, 10, 14, 15, 22, 26, 42, 50})
        cases.push_back({"a cut header", Spi(32, 2, 96).left(n), twoBlocks, data,
                         n == 14 || n == 50}); // the older 14-byte header, the one without flag
    for (const int n : {1, 256, 260, 277, 278, 300, 555})
        cases.push_back({"a cut index", Spi(32, 2, 96), twoBlocks.left(n), data, false});
    for (const int n : {1, 40, 95})
        cases.push_back({"a cut data file", Spi(32, 2, 96), twoBlocks, data.left(n), false});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UpdateEnv env;
        env.write(u"p.spi"_s, c.spi);
        if (!c.cdi.isEmpty()) env.write(u"p.CDI"_s, c.cdi);
        if (!c.cdd.isEmpty()) env.write(u"p.CDD"_s, c.cdd);
        QElapsedTimer timer;
        timer.start();
        const auto opened = OpenUpdateProject(env.path(u"p.spi"_s), {});
        EXPECT_EQ(opened.has_value(), c.opens);
        if (opened) {
            const UpdateProject& p = opened->project;
            for (const CdiRecord& b : p.blocks) {
                EXPECT_GE(b.Length, 0);
                EXPECT_GE(b.DataOffset, 0);
                EXPECT_LE(int64_t(b.DataOffset) + b.Length, p.data.size());
            }
            // What the write and the ".bin" file are built from.
            if (const auto table = CheckBlockLayout(p)) {
                // Every byte of every block goes out.
                int64_t pages = 0;
                for (const CdiRecord& b : p.blocks)
                    pages += (b.Length + UpdatePageBytes - 1) / UpdatePageBytes;
                EXPECT_EQ(table->pageCount, pages);
                EXPECT_EQ(BuildUpdatePackets(p, *table).size(), size_t(pages));
                BuildBinImage(p, *table);
            }
        }
        EXPECT_LT(timer.elapsed(), BoundMs);
    }
}

TEST(UpdateDamaged, ABlockEndingBeyondTheLastAddressIsRefused) {
    UpdateEnv env;
    UpdateProject p;
    p.data = Counting(96);
    CdiRecord block;
    block.StartAddress = 0x7FFFFFE0;
    block.Length = 96;
    p.blocks = {block};
    EXPECT_FALSE(CheckBlockLayout(p));
    ASSERT_EQ(env.reports.size(), 1);
    EXPECT_EQ(env.reports[0],
              u"A data block ends beyond the last address of the radio, please check!"_s);
    // Its end, one past its last byte, must be a 32-bit address: one byte less is laid out.
    p.blocks[0].Length = 31;
    const auto table = CheckBlockLayout(p);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->pageCount, 1);
}

} // namespace

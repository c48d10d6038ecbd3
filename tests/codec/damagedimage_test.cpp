// A radio whose memory is damaged, or a read cut short, must not hang or crash the decode of
// the image: it gives a codeplug, or fails with a message and leaves the working codeplug as
// it was. The images are made here area by area from the memory map, not by an encoder.

#include "codec/codecstate.h"
#include "codec/dispatch.h"
#include "codec/memorymap.h"
#include "support/timebound.h"

#include "codectesthelpers.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"

#include <QElapsedTimer>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

// Far above what a decode of any image takes, far below what naming every record of a fully
// marked image took when each name was searched over the whole list (about a minute).
constexpr qint64 DecodeBoundMs = hrx::test::DamagedInputBoundMs;

PagedImage& DamagedImageAt(CodecState& st, uint32_t address) {
    return st.CommData.contains(address) ? st.CommData : st.CommDataHigh;
}

// The codeplug read's areas (the received-contact databases are transfers of their own).
std::vector<MapArea> CodeplugAreas() {
    std::vector<MapArea> areas;
    for (const MapArea& m : MemoryMap())
        if (m.transfer == Transfer::Codeplug || m.transfer == Transfer::Every) areas.push_back(m);
    return areas;
}

// Fills every record of the first `count` areas with `byte()`, then sets every used-bit
// table to `bitmaps` (none: the tables keep what the fill gave them).
void FillAreas(CodecState& st, size_t count, const std::function<uint8_t()>& byte,
               std::optional<uint8_t> bitmaps) {
    const std::vector<MapArea> areas = CodeplugAreas();
    for (size_t k = 0; k < std::min(count, areas.size()); ++k) {
        const MapArea& m = areas[k];
        for (int n = 0; n < m.count; ++n) {
            const uint32_t a = m.recordAddress(n);
            PagedImage& image = DamagedImageAt(st, a);
            if (!image.contains(a) || !image.contains(a + m.bytes - 1)) continue;
            QByteArray bytes(int(m.bytes), Qt::Uninitialized);
            for (char& c : bytes)
                c = char(byte());
            image.setBytes(a, bytes);
        }
    }
    if (!bitmaps) return;
    for (const MapArea& m : areas)
        if (m.inUse == InUse::BitSet)
            DamagedImageAt(st, m.table).fill(m.table, (m.count + 7) / 8, *bitmaps);
}

class DamagedImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        working_ = std::make_unique<Codeplug>();
        InitCodeplugDefaults(*working_);
        st_ = std::make_unique<CodecState>();
    }

    // Decodes the image into a copy of the working codeplug; true when the copy was taken.
    bool decode(std::unique_ptr<Codeplug>& read, QStringList& messages, qint64& ms) {
        st_->CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
        st_->IsCommDecode = true;
        read = std::make_unique<Codeplug>(*working_);
        test::ReportRecorder reports;
        QElapsedTimer timer;
        timer.start();
        const bool ok = DecodeCodeplug(*read, *st_);
        ms = timer.elapsed();
        messages = reports.messages;
        return ok;
    }

    std::unique_ptr<Codeplug> working_;
    std::unique_ptr<CodecState> st_;
};

TEST_F(DamagedImageTest, FullyMarkedImageIsNamedInOnePass) {
    // Every record marked in use and every record of zeros: no record carries a name, so the
    // decode names 4,000 channels, 250 zones and 250 scan lists.
    FillAreas(
        *st_, 0, [] { return uint8_t(0); }, 0xFF);
    std::unique_ptr<Codeplug> read;
    QStringList messages;
    qint64 ms = 0;
    ASSERT_TRUE(decode(read, messages, ms)) << messages.join(u"\n"_s).toStdString();
    EXPECT_LT(ms, DecodeBoundMs);

    QSet<QString> names;
    int used = 0;
    for (int i = 0; i < ChannelCount; ++i) {
        const ChannelData& c = read->ChannelData[i];
        if (c.Valid <= 0) continue;
        ++used;
        names.insert(c.Name.text());
    }
    EXPECT_EQ(used, ChannelCount);
    EXPECT_EQ(names.size(), used); // every name differs
    EXPECT_EQ(read->ChannelData[0].Name.text(), u"Channel 1"_s);
    EXPECT_EQ(read->ChannelData[9].Name.text(), u"Channel10"_s);
    EXPECT_EQ(read->ChannelData[ChannelCount - 1].Name.text(), u"Chann4000"_s);
    EXPECT_EQ(read->zones[249].ZoneName.text(), u"Zon250"_s);
    EXPECT_EQ(read->ScanList[249].Name.text(), u"Scan Lis250"_s);
}

TEST_F(DamagedImageTest, DamagedImagesDecodeOrFailCleanly) {
    const size_t areas = CodeplugAreas().size();
    std::mt19937 random(41);
    const auto noise = [&random] { return uint8_t(random()); };
    const auto zeros = [] { return uint8_t(0); };
    const auto erased = [] { return uint8_t(0xFF); };
    struct Case {
        const char* what;
        size_t areas; // filled from the first; the rest read as zeros, as after a cut read
        std::function<uint8_t()> byte;
        std::optional<uint8_t> bitmaps;
    } cases[] = {
        {"noise everywhere, tables included", areas, noise, std::nullopt},
        {"noise, every record marked in use", areas, noise, 0xFF},
        {"noise, no record marked", areas, noise, 0x00},
        {"a read cut after a quarter of the areas", areas / 4, noise, 0xFF},
        {"a read cut half way", areas / 2, noise, std::nullopt},
        {"a read cut before its last area", areas - 1, noise, 0xFF},
        {"nothing read", 0, zeros, std::nullopt},
        {"every record 0xFF, every record marked", areas, erased, 0xFF},
        {"every record 0xFF, none marked", areas, erased, 0x00},
    };
    const auto before = std::make_unique<Codeplug>(*working_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        st_ = std::make_unique<CodecState>();
        FillAreas(*st_, c.areas, c.byte, c.bitmaps);
        std::unique_ptr<Codeplug> read;
        QStringList messages;
        qint64 ms = 0;
        const bool ok = decode(read, messages, ms);
        EXPECT_LT(ms, DecodeBoundMs);
        // The working codeplug is only ever read; a failure says why.
        EXPECT_TRUE(*working_ == *before);
        if (!ok) {
            EXPECT_FALSE(messages.isEmpty());
        }
    }
}

} // namespace

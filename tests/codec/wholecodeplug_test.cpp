// A whole transfer through the codec: a populated codeplug, with both databases chosen, is
// encoded as a write does it and decoded as a read does it into a fresh default codeplug.
// Both compare equal record by record, but for what the radio's format does not keep
// (radiounkept.h); every 16-byte line the encoders wrote is marked, and no other; and every
// line they mark is one a read of that image fetches.

#include "codec/categories.h"
#include "codec/codecstate.h"
#include "codec/dispatch.h"
#include "codec/memorymap.h"
#include "codec/nxdncontactcodec.h"
#include "codec/rxcontactcodec.h"

#include "codectesthelpers.h"
#include "filledcodeplug.h"
#include "radiounkept.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

// The lines of an image that hold a byte other than 0.
std::vector<uint32_t> WrittenLines(const PagedImage& image) {
    std::vector<uint32_t> lines;
    constexpr int Chunk = 4096;
    for (uint32_t a = image.begin(); a < image.end(); a += Chunk) {
        const int n = int(std::min<uint32_t>(Chunk, image.end() - a));
        const QByteArray bytes = image.bytesAt(a, n);
        if (bytes.count('\0') == n) continue;
        for (int l = 0; l < n; l += int(LineBytes))
            if (bytes.mid(l, int(LineBytes)).count('\0') != int(LineBytes))
                lines.push_back((a + uint32_t(l)) / LineBytes);
    }
    return lines;
}

class WholeCodeplugTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sent_ = std::make_unique<Codeplug>();
        InitCodeplugDefaults(*sent_);
        test::FillLists(*sent_);
        st_ = std::make_unique<CodecState>();
        st_->CommObj = {.RxContacts = 1, .OtherData = 1, .NxdnRx = 1};
        test::ReportRecorder reports;
        // A write: the codeplug, the database phase, the NXDN database phase.
        ClearCommData(*st_);
        ClearTransferMaps(*st_);
        encoded_ = SetAllCommData(*sent_, *st_);
        SetCommDataByRxContact(*sent_, *st_);
        ArrangeContactLists(*sent_, *st_);
        SetCommDataByNxdnRxContact(*sent_, *st_);
        encoded_ = encoded_ && st_->CommDataReady;
        encodeReports_ = reports.messages;
    }
    static void TearDownTestSuite() {
        sent_.reset();
        st_.reset();
    }

    static inline std::unique_ptr<Codeplug> sent_;
    static inline std::unique_ptr<CodecState> st_;
    static inline bool encoded_ = false;
    static inline QStringList encodeReports_;
};

TEST_F(WholeCodeplugTest, EveryListComesBack) {
    ASSERT_TRUE(encoded_) << encodeReports_.join(u"\n"_s).toStdString();
    CodecState& st = *st_;
    auto read = std::make_unique<Codeplug>();
    InitCodeplugDefaults(*read);
    test::ReportRecorder reports;
    // A read: both databases, then the codeplug on a copy that is taken over on success.
    st.IsCommDecode = true;
    GetRxContactFromCommData(*read, st);
    GetNxdnRxContactFromCommData(*read, st);
    ASSERT_TRUE(st.IsCommDecode) << reports.messages.join(u"\n"_s).toStdString();
    ASSERT_TRUE(DecodeCodeplug(*read, st)) << reports.messages.join(u"\n"_s).toStdString();
    EXPECT_TRUE(reports.messages.isEmpty()) << reports.messages.join(u"\n"_s).toStdString();

    const auto difference = test::DifferenceFromWhatTheRadioKeeps(*sent_, *read);
    EXPECT_FALSE(difference) << *difference;
}

// A line with data that is not marked never reaches the radio. (The converse cannot be
// told from the image: a line of written zeros reads as one never written.)
TEST_F(WholeCodeplugTest, EveryWrittenLineIsMarked) {
    ASSERT_TRUE(encoded_);
    const CodecState& st = *st_;
    std::vector<uint32_t> lowAndHigh = WrittenLines(st.CommData);
    for (uint32_t l : WrittenLines(st.CommDataHigh))
        lowAndHigh.push_back(l);
    struct Map {
        const char* name;
        std::vector<uint32_t> written;
        std::vector<uint32_t> marked;
    };
    const Map maps[] = {
        {"LineMapA", lowAndHigh, test::MarkedLines(st.LineMapA)},
        {"LineMapB", WrittenLines(st.CommDataContact), test::MarkedLines(st.LineMapB)},
    };
    for (const Map& m : maps) {
        std::vector<uint32_t> unmarked;
        std::set_difference(m.written.begin(), m.written.end(), m.marked.begin(), m.marked.end(),
                            std::back_inserter(unmarked));
        EXPECT_TRUE(unmarked.empty()) << m.name << ": " << unmarked.size()
                                      << " written lines not marked, the first at address "
                                      << std::hex << (unmarked.empty() ? 0 : unmarked[0] * 16);
    }
}

// The SHA-256 of every 4096-byte chunk of the three images that holds a byte other than 0,
// each after its image's number and its address, with the lines each map marks, as text.
QString WrittenImageDigest(const CodecState& st) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const PagedImage* images[] = {&st.CommData, &st.CommDataHigh, &st.CommDataContact};
    for (int k = 0; k < 3; ++k) {
        const PagedImage& image = *images[k];
        constexpr int Chunk = 4096;
        for (uint32_t a = image.begin(); a < image.end(); a += Chunk) {
            const int n = int(std::min<uint32_t>(Chunk, image.end() - a));
            const QByteArray bytes = image.bytesAt(a, n);
            if (bytes.count('\0') == n) continue;
            hash.addData(QByteArray::number(k) + ':' + QByteArray::number(a, 16) + '\n');
            hash.addData(bytes);
        }
    }
    for (const LineMap* map : {&st.LineMapA, &st.LineMapB})
        for (uint32_t l : test::MarkedLines(*map))
            hash.addData(QByteArray::number(l, 16) + ' ');
    return QString::fromLatin1(hash.result().toHex());
}

// The populated codeplug encodes to the very bytes and marks it always has: the encoders'
// walks may be rewritten, what goes to the radio may not change.
TEST_F(WholeCodeplugTest, EncodesToTheSameBytesAsBefore) {
    ASSERT_TRUE(encoded_);
    EXPECT_EQ(WrittenImageDigest(*st_).toStdString(),
              "a80c3d6158e58b2890c8cb119e6dab287a6eab69d0ba2219e9aab95d30d302f7");
}

// Whether one of the records of the area holds a byte of the line.
bool AreaHoldsLine(const MapArea& a, uint32_t line) {
    const uint64_t stride = a.stride ? a.stride : a.bytes;
    for (uint64_t address = uint64_t(line) * LineBytes; address < (line + 1ull) * LineBytes;
         ++address) {
        if (address < a.base) continue;
        const uint64_t off = address - a.base;
        const uint64_t inPage = a.perPage ? off % a.pageStride : off;
        const uint64_t slot = inPage / stride;
        const uint64_t n = a.perPage ? off / a.pageStride * uint64_t(a.perPage) + slot : slot;
        if ((a.perPage && slot >= uint64_t(a.perPage)) || n >= uint64_t(a.count)) continue;
        if (inPage % stride < a.bytes) return true;
    }
    return false;
}

// Every line an encoder marks lies in an area of the memory map, and the read passes over
// the image it wrote fetch it, unless it lies in a record the image marks as free or in an
// area every write builds again (pass 0): what no decoder needs. (That every record in use
// is fetched whole is the memory map's own test.)
TEST_F(WholeCodeplugTest, EveryMarkedLineIsReadOrInTheMap) {
    ASSERT_TRUE(encoded_);
    const CodecState& written = *st_;
    auto read = std::make_unique<CodecState>();
    read->CommObj = {.RxContacts = 1, .OtherData = 1, .NxdnRx = 1};
    read->CommData = written.CommData;
    read->CommDataHigh = written.CommDataHigh;
    read->CommDataContact = written.CommDataContact;
    for (const Transfer t :
         {Transfer::Every, Transfer::Codeplug, Transfer::RxDatabase, Transfer::NxdnRx})
        for (int pass = 3; pass >= 1; --pass)
            MarkAreas(*read, t, pass);

    auto inMap = [](uint32_t line, bool database) {
        return std::any_of(MemoryMap().begin(), MemoryMap().end(), [&](const MapArea& a) {
            return (a.transfer == Transfer::RxDatabase) == database && AreaHoldsLine(a, line);
        });
    };
    const struct {
        const char* name;
        const LineMap& marked;
        const LineMap& fetched;
        bool database;
    } maps[] = {{"LineMapA", written.LineMapA, read->LineMapA, false},
                {"LineMapB", written.LineMapB, read->LineMapB, true}};
    for (const auto& m : maps) {
        std::vector<uint32_t> lost;
        for (uint32_t l : test::MarkedLines(m.marked))
            if (m.fetched.at(l) == 0 && !inMap(l, m.database)) lost.push_back(l);
        std::string addresses;
        for (size_t i = 0; i < std::min<size_t>(lost.size(), 8); ++i)
            addresses += " " + QString::number(lost[i] * 16, 16).toStdString();
        EXPECT_TRUE(lost.empty()) << m.name << ": " << lost.size()
                                  << " marked lines outside the map, at" << addresses;
    }
}

} // namespace

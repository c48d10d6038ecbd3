/*
 * Pins the helpers that build the sorted ID tables and read the in-use marks of the radio image.
 * IdKey turns an ID and its call flag into a key, SortIdKeys orders keys and record numbers
 * together, and WriteIdTable writes the sorted pairs as eight-byte entries and reports each entry
 * to a marking callback. The bitmap tests rest on one convention: a clear bit means in use. The
 * sort is compared with a plain selection sort because the order of equal keys ends up in the
 * image.
 */
#include "codec/codecerror.h"
#include "codec/contacttables.h"
#include "codec/pagedimage.h"

#include "codectesthelpers.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ImageHex;
using hrx::test::PutHex;

namespace {

// The key is the decimal digits taken as hex nibbles, doubled, plus bit 0 of the flag: 163 gives
// 0x163 * 2 = 0x2C6, or 0x2C7 with flag 1. A negative code gives -1, which WriteIdTable refuses.
TEST(ContactTablesIdKey, DigitsBecomeNibbles) {
    struct Case {
        int64_t code;
        int flag;
        int64_t key;
    };
    const Case cases[] = {
        {1234567, 1, 0x02468ACF},
        {0, 0, 0},
        {163, 0, 0x2C6},
        {163, 1, 0x2C7},
        {16777215, 1, 0x2CEEE42B},  // the largest contact ID keeps below 0x80000000
        {99999999, 1, 0x133333333}, // too big for a table entry (WriteIdTable refuses it)
        {123456789, 0, 0x2468ACF0}, // a ninth digit is dropped, as the ID field drops it
        {5, 2, 0x0A},               // call type 2 (all call) adds nothing
        {5, 3, 0x0B},
        {-1, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IdKey(c.code, c.flag), c.key) << c.code << " flag " << c.flag;
}

// The radio's sort, as the text describes it.
void SelectionSort(std::vector<int64_t>& keys, std::vector<int32_t>& records) {
    const int n = int(keys.size());
    for (int p = 0; p + 1 < n; ++p) {
        int best = p;
        // The strict comparison picks the first of several equal smallest keys, and the exchange
        // below may carry an entry past others with the same key. Both decide the record order, so
        // a stable sort would not match.
        for (int q = p + 1; q < n; ++q)
            if (keys[q] < keys[best]) best = q;
        if (best != p) {
            std::swap(keys[p], keys[best]);
            std::swap(records[p], records[best]);
        }
    }
}

TEST(ContactTablesSort, SameExchangesAsTheSelectionSort) {
    // The fixed seed gives the same keys on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int n : {0, 1, 2, 3, 7, 64, 1000, 1001}) {
        for (int range : {2, 5, 1000000}) { // few distinct keys: equal keys get reordered
            std::vector<int64_t> keys(static_cast<size_t>(n));
            std::vector<int32_t> records(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) {
                keys[size_t(i)] = int64_t(rng() % unsigned(range));
                records[size_t(i)] = i;
            }
            auto expectedKeys = keys;
            auto expectedRecords = records;
            SelectionSort(expectedKeys, expectedRecords);
            SortIdKeys(keys, records);
            EXPECT_EQ(keys, expectedKeys) << n << " keys below " << range;
            EXPECT_EQ(records, expectedRecords) << n << " keys below " << range;
        }
    }
}

TEST(ContactTablesSort, EqualKeysAreNotKeptInOrder) {
    // 2a 2b 1: the 1 is exchanged with 2a, which lands behind 2b.
    std::vector<int64_t> keys{2, 2, 1};
    // Equal keys look alike, so only the record numbers show that 10 and 11 changed places.
    std::vector<int32_t> records{10, 11, 12};
    SortIdKeys(keys, records);
    EXPECT_EQ(keys, (std::vector<int64_t>{1, 2, 2}));
    EXPECT_EQ(records, (std::vector<int32_t>{12, 11, 10}));
}

// Writes a table at 0x1000 and collects the address of each entry reported to the callback. Record
// numbers start at 100 in input order, so the dumps show which record travelled with which key.
struct TableRun {
    PagedImage image{0, 0x100000};
    std::vector<uint32_t> marked;

    void write(std::vector<int64_t> keys, int fillTo) {
        std::vector<int32_t> records(keys.size());
        for (size_t k = 0; k < records.size(); ++k)
            records[k] = int32_t(100 + k);
        WriteIdTable(
            image, keys, records, [](int k) { return 0x1000 + 8 * uint32_t(k); }, fillTo,
            [this](uint32_t a, int count) {
                EXPECT_EQ(count, 8);
                marked.push_back(a);
            });
    }
};

TEST(ContactTablesWrite, EntriesSortedWithFillerAfterAnOddCount) {
    TableRun run;
    // The second key is the largest, so its record 101 (0x65) comes last. Key and record number
    // are both little-endian. The fourth entry is filler, and it is marked like the real ones.
    run.write({0x2C7, 0x02468ACF, 0x2C6}, 0);
    EXPECT_EQ(ImageHex(run.image, 0x1000, 32), u"C6 02 00 00 66 00 00 00 C7 02 00 00 64 00 00 00 "
                                               "CF 8A 46 02 65 00 00 00 FF FF FF FF FF FF FF FF"_s);
    EXPECT_EQ(ImageHex(run.image, 0x1020, 8), u"00 00 00 00 00 00 00 00"_s)
        << "nothing after the filler";
    EXPECT_EQ(run.marked, (std::vector<uint32_t>{0x1000, 0x1008, 0x1010, 0x1018}));
}

TEST(ContactTablesWrite, EvenCountHasNoFillerUnlessFilledTo) {
    TableRun even;
    even.write({4, 2}, 0);
    EXPECT_EQ(ImageHex(even.image, 0x1000, 24),
              u"02 00 00 00 65 00 00 00 04 00 00 00 64 00 00 00 00 00 00 00 00 00 00 00"_s);
    EXPECT_EQ(even.marked.size(), 2u);

    TableRun filled;
    // Filling to 5 adds entries 2 to 4, which are 24 bytes from 0x1010. The total stays odd, so no
    // further filler follows at 0x1028.
    filled.write({4, 2}, 5);
    EXPECT_EQ(ImageHex(filled.image, 0x1010, 24), QString(u"FF "_s.repeated(24)).trimmed());
    EXPECT_EQ(ImageHex(filled.image, 0x1028, 1), u"00"_s);
    EXPECT_EQ(filled.marked.size(), 5u);

    TableRun none;
    none.write({}, 0);
    EXPECT_TRUE(none.marked.empty());
    // An empty table must not even allocate a page of the image.
    EXPECT_EQ(none.image.allocatedBytes(), 0u);
}

TEST(ContactTablesWrite, KeyThatDoesNotFitThrows) {
    for (int64_t bad : {int64_t(-1), int64_t(0x100000000)}) {
        TableRun run;
        EXPECT_THROW(run.write({bad}, 0), CodecError) << bad;
    }
    TableRun largest;
    EXPECT_NO_THROW(largest.write({0xFFFFFFFF}, 0));
}

TEST(ContactTablesBitmap, ClearUsedBitClearsOnlyASetBit) {
    PagedImage image(0, 0x1000);
    image.fill(0x100, 2, 0xFF);
    ClearUsedBit(image, 0x100, 0);
    // Bits count from the lowest of each byte: 11 is bit 3 of the second byte, which turns FF into
    // F7.
    ClearUsedBit(image, 0x100, 11);
    EXPECT_EQ(ImageHex(image, 0x100, 2), u"FE F7"_s);
    EXPECT_THROW(ClearUsedBit(image, 0x100, 11), CodecError) << "already clear";
    EXPECT_THROW(ClearUsedBit(image, 0x100, 16), CodecError) << "past the bytes set to FF";
}

} // namespace

namespace {

TEST(ContactTablesIndexed, UsedEntriesNeedAClearBitAndAnIndexEntry) {
    // A list of 70 entries: index at 0x1000 (4 bytes an entry), bitmap at 0x2000.
    constexpr IndexedList Area{{.base = 0x1000, .bytes = 4, .count = 70, .stride = 4},
                               0x2000,
                               9,
                               {.base = 0x3000, .bytes = 8, .count = 70, .stride = 8}};
    PagedImage img(0, 0x10000);
    img.fill(0x2000, 9, 0xFF);
    img.fill(0x1000, 70 * 4, 0xFF);
    // Entries 0, 8, 64 and 69 clear in the bitmap; 8's index entry stays free (FF FF FF FF),
    // 64's names a record whose top byte is 0x7F (still in use).
    for (const int i : {0, 8, 64, 69}) {
        // Entry 69 lies in byte 8, bit 5, the last of the 9 bytes that 70 entries need.
        const uint32_t b = 0x2000 + uint32_t(i) / 8;
        img.setByte(b, uint8_t(img.byteAt(b) & ~(1u << (i % 8))));
    }
    PutHex(img, 0x1000, "00 00 00 00");
    PutHex(img, 0x1000 + 64 * 4, "40 00 00 7F");
    PutHex(img, 0x1000 + 69 * 4, "45 00 00 00");
    // Entry 30 has an index entry but its bit is set: not used.
    PutHex(img, 0x1000 + 30 * 4, "1E 00 00 00");
    EXPECT_EQ(UsedIndexedEntries(img, Area, 70), (std::vector<int>{0, 64, 69}));
    EXPECT_EQ(UsedIndexedEntries(img, Area, 64), (std::vector<int>{0})) << "a shorter count";
    for (const int i : {0, 8, 30, 64, 69})
        EXPECT_EQ(IsIndexedEntryUsed(img, Area, i), i == 0 || i == 64 || i == 69) << i;

    // The index is left at zeros here, which would pass as entries in use; the set bitmap bits
    // alone keep the list empty.
    PagedImage empty(0, 0x10000);
    empty.fill(0x2000, 9, 0xFF);
    EXPECT_TRUE(UsedIndexedEntries(empty, Area, 70).empty());
}

} // namespace

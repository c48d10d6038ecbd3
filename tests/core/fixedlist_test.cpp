// The lists of a codeplug take memory only where records are touched: untouched records read
// as the list's defaults (zero records, or what setEach made of them), and copies, moves and
// comparisons neither fill nor lose them.

#include "core/records/fixedlist.h"

#include "support/addresslimit.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <unistd.h>
#endif

using namespace hrx;

namespace {

// 64 bytes: 1024 records to a chunk, so the list below has five, the last one short.
struct Rec {
    int32_t ID{};
    int16_t Valid{};
    std::array<char16_t, 29> Name{};
    bool operator==(const Rec&) const = default;
};
static_assert(sizeof(Rec) == 64);

constexpr std::size_t N = 4500;
using List = FixedList<Rec, N>;

void Numbered(Rec& r, std::size_t position) {
    r.ID = int32_t(position) + 1;
    r.Name.fill(u' ');
}
void Other(Rec& r, std::size_t position) {
    r.ID = -int32_t(position);
}

Rec NumberedAt(std::size_t position) {
    Rec r;
    Numbered(r, position);
    return r;
}

TEST(FixedList, UntouchedRecordsReadAsTheirDefaults) {
    List zero;
    EXPECT_EQ(zero.touchedRecords(), 0u);
    EXPECT_EQ(std::as_const(zero)[N - 1], Rec{});

    List list;
    list.setEach(Numbered);
    for (const std::size_t i : {std::size_t(0), std::size_t(1023), std::size_t(1024), N - 1})
        EXPECT_EQ(std::as_const(list)[i], NumberedAt(i)) << i;
    // Whole-list access sees the same records.
    std::size_t i = 0;
    for (const Rec& r : std::as_const(list))
        ASSERT_EQ(r, NumberedAt(i++));
    EXPECT_EQ(i, N);
}

TEST(FixedList, ResetDropsEveryRecordAndPreparingChangesNone) {
    List list;
    list.setEach(Other);
    for (std::size_t i = 0; i < N; i += 7)
        list[i].Valid = 1;
    list.resetTo(Numbered);
    EXPECT_EQ(list.touchedRecords(), 0u);
    List fresh;
    fresh.setEach(Numbered);
    EXPECT_EQ(list, fresh);

    // Room taken up front, and more than the list: every record reads as before.
    list[3].Valid = 5;
    list.prepare(2000);
    list.prepare(N + 100);
    fresh[3].Valid = 5;
    EXPECT_EQ(list, fresh);
    std::size_t i = 0;
    for (const Rec& r : std::as_const(list))
        ASSERT_EQ(r.ID, int32_t(++i));
}

// Writing in position order over old records gives the list that writing through
// operator[] gives: defaults wherever no record landed, a chunk touched before keeps its
// records, a position written again takes the later record, and chunks never reached stay
// untouched.
TEST(FixedList, InOrderWritesGiveWhatIndexedWritesGive) {
    List list;
    list.setEach(Other);
    for (std::size_t i = 0; i < N; i += 3)
        list[i].Valid = 9; // old records in every chunk
    list.resetTo(Numbered);
    list[2100].Valid = 4; // a chunk touched before the writes
    List expected;
    expected.setEach(Numbered);
    expected[2100].Valid = 4;

    const auto record = [](std::size_t p) {
        Rec r = NumberedAt(p);
        r.Valid = 1;
        r.ID = int32_t(p) * 10;
        return r;
    };
    const std::size_t positions[] = {5, 6, 1023, 2050, 2051, 2101, 2101, 3072, 3000, 3073};
    {
        List::InOrder inOrder(list);
        for (const std::size_t p : positions)
            inOrder.at(p) = record(p);
    }
    for (const std::size_t p : positions)
        expected[p] = record(p);
    EXPECT_EQ(list, expected);
    for (std::size_t i = 0; i < N; ++i)
        ASSERT_EQ(std::as_const(list)[i], std::as_const(expected)[i]) << i;
    // Only the chunks a record lands in are made.
    List reached;
    reached.resetTo(Numbered);
    {
        List::InOrder inOrder(reached);
        inOrder.at(0) = record(0);
        inOrder.at(2048) = record(2048);
    }
    EXPECT_EQ(reached.touchedRecords(), 2048u);
}

// Taking over the first records of a shorter list of other defaults gives what copying them
// one by one gives: below the count the other list's records (its defaults where it touched
// nothing), from the count on the list's own, and a chunk either side of the count in part.
// Only the chunks the other list used, and the one the count cuts, are made; fields set on
// every record afterwards reach both kinds of defaults.
TEST(FixedList, TakingOverTheFirstRecordsKeepsBothListsDefaults) {
    const auto unused = [](Rec& r, std::size_t) { r.Valid = 0; };
    FixedList<Rec, 3000> from;
    from.setEach(Other);
    from[5].Valid = 2;
    from[2100].Valid = 3; // in the chunk the count cuts
    from[2900].Valid = 4; // past the count
    for (const std::size_t count : {std::size_t(0), std::size_t(1024), std::size_t(2500)}) {
        List list, expected;
        for (List* l : {&list, &expected}) {
            l->setEach(Numbered);
            (*l)[1030].Valid = 7; // the list's own, a chunk that from leaves untouched
            (*l)[4000].Valid = 8;
        }
        list.assignFirst(from, count);
        for (std::size_t i = 0; i < count; ++i)
            expected[i] = from.read(i, [](const Rec& r) { return r; });
        EXPECT_EQ(list, expected) << count;
        for (std::size_t i = 0; i < N; ++i)
            ASSERT_EQ(std::as_const(list)[i], std::as_const(expected)[i]) << count << " " << i;

        List copy = list;
        copy.setEach(unused);
        expected.setEach(unused);
        copy[0].Valid = 1;
        expected[0].Valid = 1;
        EXPECT_EQ(copy, expected) << count;
    }
    List taken;
    taken.setEach(Numbered);
    taken.assignFirst(from, 2500);
    // Chunks 0 and 2 of from, and nothing more.
    EXPECT_EQ(taken.touchedRecords(), 2048u);
    const auto id = [](const Rec& r) { return r.ID; };
    EXPECT_EQ(taken.read(1500, id), -1500);
    EXPECT_EQ(taken.read(2400, id), -2400);
    EXPECT_EQ(taken.read(2500, id), 2501);
}

TEST(FixedList, CopiesAndComparisonsTouchOnlyWhatIsUsed) {
    List a;
    a.setEach(Numbered);
    a[3000].Valid = 1;
    const std::size_t touched = a.touchedRecords();
    EXPECT_LT(touched, N / 2);

    List b = a;
    EXPECT_EQ(b.touchedRecords(), touched);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.touchedRecords(), touched);

    // A filled record equals the untouched default it holds; one changed field differs,
    // whichever side is untouched.
    List c;
    c.setEach(Numbered);
    EXPECT_FALSE(a == c);
    c[3000].Valid = 1;
    (void)c[0];
    EXPECT_TRUE(a == c);
    EXPECT_TRUE(c == a);
    c[N - 1].Name[0] = u'x';
    EXPECT_FALSE(a == c);
    EXPECT_FALSE(c == a);

    // Untouched lists of different defaults differ; a zero list equals one filled with
    // zero records.
    List other;
    other.setEach(Other);
    List zero, zeroFilled;
    (void)zeroFilled.data();
    EXPECT_FALSE(b == other);
    EXPECT_TRUE(zero == zeroFilled);
    EXPECT_FALSE(zero == b);
}

// Ranges that cut chunks anywhere compare as the whole list does, and fill nothing.
TEST(FixedList, RangesCompareAsTheWholeListAndFillNothing) {
    List a;
    a.setEach(Numbered);
    a[3000].Valid = 1;
    List c = a;
    (void)c[0];
    c[N - 1].Name[0] = u'x';
    const std::size_t touchedA = a.touchedRecords(), touchedC = c.touchedRecords();
    struct Case {
        std::size_t first, last;
        bool equal;
    };
    const Case cases[] = {{0, 3001, true},
                          {3001, N - 1, true},
                          {N - 1, N, false},
                          {1000, N + 10, false},
                          {5, 5, true}};
    for (const Case& k : cases) {
        EXPECT_EQ(a.equalIn(c, k.first, k.last), k.equal) << k.first << " to " << k.last;
        EXPECT_EQ(c.equalIn(a, k.first, k.last), k.equal) << k.first << " to " << k.last;
    }
    EXPECT_EQ(a.touchedRecords(), touchedA);
    EXPECT_EQ(c.touchedRecords(), touchedC);

    List zero, other;
    other.setEach(Other);
    EXPECT_FALSE(zero.equalIn(other, 10, 20));
    EXPECT_TRUE(zero.equalIn(List{}, 10, 20));

    // Untouched chunks that read another list's defaults (assignFirst) are not the list's own
    // defaults, though the list's own functions are the same on both sides.
    FixedList<Rec, 3000> from;
    from.setEach(Other);
    List taken, own;
    taken.setEach(Numbered);
    own.setEach(Numbered);
    taken.assignFirst(from, 2048);
    EXPECT_FALSE(taken.equalIn(own, 10, 20));
    EXPECT_FALSE(taken == own);
    EXPECT_TRUE(taken.equalIn(own, 2048, N));
}

// A copy takes the memory of a long run of used chunks in one step: every record comes over,
// and the untouched chunks around the run stay untouched.
TEST(FixedList, CopiesOfLongRunsKeepEveryRecordAndTouchNothingMore) {
    using Long = FixedList<Rec, 100000>; // 6.4 MB, a run of 3 MB in it
    auto a = std::make_unique<Long>();
    a->setEach(Numbered);
    for (std::size_t p = 20000; p < 70000; ++p)
        (*a)[p].Valid = int16_t(p % 7 + 1);
    (*a)[90000].Valid = 9;
    const std::size_t touched = a->touchedRecords();
    ASSERT_LT(touched, a->size());

    const auto copied = std::make_unique<Long>(*a);
    auto assigned = std::make_unique<Long>();
    *assigned = *a;
    for (const Long* b : {copied.get(), assigned.get()}) {
        EXPECT_EQ(b->touchedRecords(), touched);
        EXPECT_TRUE(*b == *a);
        EXPECT_EQ((*b)[69999].Valid, 69999 % 7 + 1);
        EXPECT_EQ((*b)[90000].Valid, 9);
        EXPECT_EQ((*b)[10].ID, 11);
    }
}

TEST(FixedList, AssignmentReplacesEveryRecord) {
    // The target's own records must not show through where the source is untouched.
    List target;
    for (Rec& r : target)
        r.Valid = 7;
    List source;
    source.setEach(Numbered);
    source[10].Valid = 1;
    target = source;
    EXPECT_TRUE(target == source);
    EXPECT_EQ(std::as_const(target)[N - 1], NumberedAt(N - 1));
    EXPECT_EQ(target[10].Valid, 1);

    // Setting fields again keeps those the function does not name, in touched records as in
    // the rest.
    target[10].ID = 99;
    target.setEach(Other);
    EXPECT_EQ(target[10].ID, -10);
    EXPECT_EQ(target[10].Valid, 1);
    EXPECT_EQ(target[10].Name, NumberedAt(10).Name);
    EXPECT_EQ(target[2000].ID, -2000);
    EXPECT_EQ(target[2000].Name, NumberedAt(2000).Name);
}

// A reader empties a list of defaults before it reads a few records: setting fields again
// makes no pass over the untouched records, which read as every function given in turn,
// however many there were.
TEST(FixedList, SettingFieldsAgainTouchesNothingNew) {
    const auto unused = [](Rec& r, std::size_t) { r.Valid = 0; };
    const auto marked = [](Rec& r, std::size_t p) { r.Name[0] = char16_t(u'a' + p % 26); };
    List lazy, eager;
    lazy.setEach(Numbered);
    for (Rec& r : eager)
        Numbered(r, std::size_t(&r - eager.data()));
    lazy[2000].Valid = 3;
    eager[2000].Valid = 3;
    lazy[2001].Valid = 4;
    eager[2001].Valid = 4;
    const std::size_t touched = lazy.touchedRecords();
    // More functions than the list keeps pending: the first ones are then made for good.
    const List::SetRecord sets[] = {unused, marked, Other, unused, marked, Other};
    for (List::SetRecord set : sets) {
        lazy.setEach(set);
        for (std::size_t i = 0; i < N; ++i)
            set(eager[i], i);
        EXPECT_EQ(lazy, eager);
    }
    EXPECT_EQ(lazy.touchedRecords(), N) << "the fifth function fills the list";
    for (std::size_t i = 0; i < N; ++i)
        ASSERT_EQ(lazy[i], eager[i]) << i;

    List few;
    few.setEach(Numbered);
    few[2000].Valid = 3;
    few.setEach(unused);
    few.setEach(unused); // the same function again is no new one
    few.setEach(marked);
    few.setEach(Other);
    EXPECT_EQ(few.touchedRecords(), touched);
    EXPECT_EQ(few[2000].Valid, 0);
    Rec expected = NumberedAt(4400);
    marked(expected, 4400);
    Other(expected, 4400);
    EXPECT_EQ(std::as_const(few)[4400], expected);
    // Lists made by the same functions compare equal untouched; a copy keeps them pending.
    List same = few;
    EXPECT_EQ(same.touchedRecords(), few.touchedRecords());
    EXPECT_EQ(same, few);
    List fewer;
    fewer.setEach(Numbered);
    fewer[2000].Valid = 3;
    fewer.setEach(marked);
    fewer.setEach(Other);
    EXPECT_FALSE(fewer == few);
}

// Fields set from a position on: the records below keep theirs, touched or not; the others
// read as set, and only the chunks below the position are made.
TEST(FixedList, SettingFieldsFromAPositionKeepsTheRecordsBelow) {
    const auto unused = [](Rec& r, std::size_t) { r.Valid = 0; };
    List list, eager;
    list.setEach(Numbered);
    eager.setEach(Numbered);
    for (std::size_t i = 0; i < N; i += 100) {
        list[i].Valid = 1;
        eager[i].Valid = 1;
    }
    List fresh;
    fresh.setEach(Numbered);
    fresh[10].Valid = 1;
    fresh.setEachFrom(2000, Other);
    EXPECT_EQ(fresh.touchedRecords(), 2048u);
    EXPECT_EQ(fresh[10].Valid, 1);
    EXPECT_EQ(fresh[1999].ID, 2000);
    EXPECT_EQ(fresh[2000].ID, -2000);
    EXPECT_EQ(std::as_const(fresh)[4400].ID, -4400);

    list.setEachFrom(1500, unused);
    for (std::size_t i = 1500; i < N; ++i)
        eager[i].Valid = 0;
    EXPECT_EQ(list, eager);
    for (std::size_t i = 0; i < N; ++i)
        ASSERT_EQ(std::as_const(list)[i], std::as_const(eager)[i]) << i;
    list.setEachFrom(N, Other); // nothing from the end on
    EXPECT_EQ(list, eager);
}

// The first records as one array, for a reader that fills slots 0 to n - 1: only the chunks
// they lie in are made.
TEST(FixedList, TheFirstRecordsMakeOnlyTheirChunks) {
    List list;
    list.setEach(Numbered);
    Rec* records = list.first(1025);
    EXPECT_EQ(list.touchedRecords(), 2048u);
    EXPECT_EQ(records[1024], NumberedAt(1024));
    records[1024].Valid = 2;
    EXPECT_EQ(list[1024].Valid, 2);
    EXPECT_EQ(list.first(0), records);
    EXPECT_EQ(list.touchedRecords(), 2048u);
}

// A walk over the records in use visits the touched chunks whole, in order, with what they
// hold, passes over the untouched ones, makes no chunk, and stops where the visit says.
TEST(FixedList, WalksOverTouchedChunksOnly) {
    List list;
    std::vector<std::size_t> seen;
    const auto record = [&](std::size_t i, const Rec&) { seen.push_back(i); };
    list.forEachTouched(record);
    EXPECT_TRUE(seen.empty()) << "a new list has no block";

    list.setEach(Numbered);
    list[4499].Valid = 1; // the last, short chunk
    list[1030].Valid = 2; // the second chunk
    list.resetTo(Numbered);
    list[2050].Valid = 3; // the third chunk, after a reset dropped the others
    list[4400].Valid = 4;
    std::vector<std::pair<std::size_t, Rec>> visits;
    list.forEachTouched([&](std::size_t i, const Rec& r) { visits.emplace_back(i, r); });
    EXPECT_EQ(list.touchedRecords(), 1024u + (N - 4096)) << "the walk made no chunk";
    ASSERT_EQ(visits.size(), list.touchedRecords());
    EXPECT_EQ(visits.front().first, 2048u);
    EXPECT_EQ(visits[1023].first, 3071u);
    EXPECT_EQ(visits[1024].first, 4096u);
    EXPECT_EQ(visits.back().first, N - 1);
    for (const auto& [i, r] : visits)
        ASSERT_EQ(r, list[i]);
    std::size_t inUse = 0;
    for (const auto& [i, r] : visits)
        inUse += r.Valid > 0;
    EXPECT_EQ(inUse, 2u);

    std::optional<std::size_t> firstUsed;
    list.forEachTouched([&](std::size_t i, const Rec& r) {
        seen.push_back(i);
        if (r.Valid > 0) firstUsed = i;
        return r.Valid > 0;
    });
    EXPECT_EQ(firstUsed, 2050u);
    EXPECT_EQ(seen.size(), 3u) << "the walk stops at the first record in use";
}

// Reads and a walk over every record see each record as it reads, defaults of untouched
// chunks included, make no chunk, and stop where the visit says.
TEST(FixedList, ReadsOfEveryRecordMakeNoChunk) {
    List list;
    list.setEach(Numbered);
    list[1030].Valid = 2;
    const List& seen = list;
    EXPECT_EQ(seen.read(5, [](const Rec& r) { return r; }), NumberedAt(5));
    EXPECT_EQ(seen.read(1030, [](const Rec& r) { return r.Valid; }), 2);
    std::size_t next = 0, used = 0;
    seen.forEachRecord([&](std::size_t i, const Rec& r) {
        ASSERT_EQ(i, next++);
        Rec expected = NumberedAt(i);
        expected.Valid = i == 1030 ? 2 : 0;
        ASSERT_EQ(r, expected) << i;
        used += r.Valid > 0;
    });
    EXPECT_EQ(next, N);
    EXPECT_EQ(used, 1u);
    EXPECT_EQ(list.touchedRecords(), 1024u) << "the reads made no chunk";

    std::size_t stoppedAt = 0;
    seen.forEachRecord([&](std::size_t i, const Rec& r) {
        stoppedAt = i;
        return r.Valid > 0;
    });
    EXPECT_EQ(stoppedAt, 1030u);

    List zero;
    std::size_t zeros = 0;
    std::as_const(zero).forEachRecord([&](std::size_t, const Rec& r) { zeros += r == Rec{}; });
    EXPECT_EQ(zeros, N);
    EXPECT_EQ(zero.touchedRecords(), 0u);
}

TEST(FixedList, MovesWithoutCopying) {
    List a;
    a.setEach(Numbered);
    a[4400].Valid = 1;
    const Rec* records = a.data();

    List b = std::move(a);
    EXPECT_EQ(b.data(), records);
    EXPECT_EQ(b[4400].Valid, 1);
    EXPECT_EQ(b[5], NumberedAt(5));

    List c;
    c[0].Valid = 2;
    c = std::move(b);
    EXPECT_EQ(c.data(), records);
    EXPECT_EQ(c[4400].Valid, 1);
    // A moved-from list is empty and usable.
    EXPECT_EQ(b.touchedRecords(), 0u);
    b[1].Valid = 3;
    EXPECT_EQ(b[1].Valid, 3);
    EXPECT_EQ(b[0], Rec{});
}

// A dropped list's block serves the next list of its size: nothing it held shows through.
TEST(FixedList, AReusedBlockHoldsNothingOfTheListBefore) {
    const Rec* block = nullptr;
    {
        List old;
        old.setEach(Other);
        for (Rec& r : old) {
            r.Valid = 7;
            r.Name.fill(u'x');
        }
        block = old.data();
    }
    List next;
    next.setEach(Numbered);
#if defined(__linux__)
    EXPECT_EQ(next.first(1), block) << "the block is taken again";
#endif
    for (std::size_t i = 0; i < N; ++i)
        ASSERT_EQ(std::as_const(next)[i], NumberedAt(i)) << i;
    {
        List old;
        for (Rec& r : old)
            r.Valid = 3;
    }
    List zero;
    zero[2].ID = 1;
    EXPECT_EQ(std::as_const(zero)[N - 1], Rec{});
    EXPECT_EQ(zero[2].Valid, 0);
}

// A copy into a list that cannot have its block (the memory ran out) leaves the list as it
// was; a list that took its block before takes a copy without any memory.
TEST(FixedList, ACopyWithoutMemoryLeavesTheListAsItWas) {
    using Large = FixedList<Rec, 1 << 20>; // a block of 64 MB
    auto source = std::make_unique<Large>();
    source->setEach(Numbered);
    (*source)[5].Valid = 2;
    auto target = std::make_unique<Large>();
    auto reserved = std::make_unique<Large>();
    reserved->reserve();
    const std::string found = test::InChildWithAddressBudget(16 << 20, [&]() -> std::string {
        try {
            *target = *source;
            return "the copy took a block past the budget";
        } catch (const std::bad_alloc&) {
        }
        if (target->touchedRecords() != 0 ||
            target->read(5, [](const Rec& r) { return r; }) != Rec{})
            return "the list changed";
        try {
            target->reserveFor(*source);
            return "the block was taken past the budget";
        } catch (const std::bad_alloc&) {
        }
        *reserved = *source;
        if (!(*reserved == *source) || (*reserved)[5].Valid != 2)
            return "the list with its block did not take the copy";
        return {};
    });
    EXPECT_EQ(found, "");
}

// A large list's records are mapped on their own: a read just past either end of its block
// faults rather than reading what lies beside it.
#if defined(__linux__)
TEST(FixedListDeathTest, AReadPastALargeListFaults) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    static_assert(sizeof(Rec) * N >= 256 * 1024, "a list of the guarded size");
    List list;
    const Rec* records = list.first(1);
    const auto read = [](const Rec* r) {
        volatile int32_t id = r->ID;
        return int(id);
    };
    EXPECT_EQ(read(records + N - 1), 0);
    EXPECT_DEATH(read(records + N), "");
    // Before the first record lies the rest of its first page, then the guard.
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(records);
    EXPECT_DEATH(read(reinterpret_cast<const Rec*>(start / page * page - sizeof(Rec))), "");
}
#endif

} // namespace

#pragma once
// A codeplug list: exactly N records, with value semantics.
//
// Lists are never resized. A list compares and copies as a whole object, so the working copy
// and the file image can be copied and compared as whole values. A new list holds
// zero-initialised records; `setEach` runs a function of the position over every record.
//
// The records live in one block that is taken from the system when a record is first
// touched, and is filled a chunk at a time: a chunk nobody has touched yet holds no memory
// and reads as its default records. So a codeplug with half a million received contacts is
// cheap to make, copy and compare while those lists are unused, and a copy or a comparison
// costs only the chunks in use. Moving a list moves its block. The defaults are the functions
// setEach was given since the last reset, applied in turn, so a reader that empties a list of
// defaults before it reads a few records makes no pass over it either. The first records may
// hold the defaults of another list (assignFirst), so that taking over a list a reader filled
// costs the chunks it used.
//
// Touching a record (either operator[], begin(), data()) fills its chunk first, so every read
// returns the same records it would if the whole list were filled up front. A walk or a test
// that only reads (read(), forEachRecord()) makes no chunk: it sees an untouched record as its
// default made for the call alone, so it costs memory by the records in use.

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace hrx {

// Takes the memory of a block about to be written in one step, rather than a page fault at a
// time; the block's bytes do not change. A hint: where the system has no such call it does
// nothing.
void TakeMemoryNow(void* block, std::size_t bytes);
// Asks for large pages for a block to be written over time: its memory is then taken a large
// page per fault, and only where written. A hint, as above.
void PreferLargePages(void* block, std::size_t bytes);

// The block of a list's records, `bytes` long, or nullptr. Its bytes are not set (a list
// writes every chunk before it reads it) and take memory only where written. A large block
// is mapped from the system on its own, between two pages that no access may touch, so that
// a read past either end faults at once; one given back serves the next block of its size.
void* AllocateBlock(std::size_t bytes);
// Gives back a block of AllocateBlock(bytes); nullptr is none.
void FreeBlock(void* block, std::size_t bytes);

template <class T, std::size_t N> class FixedList {
    // Records are plain values: a block of zero bytes may hold them, and filling a chunk
    // again over old records needs no destructor.
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    using value_type = T;
    static constexpr std::size_t Count = N;
    // Sets fields of the record at a position: how a list's untouched records are made.
    using SetRecord = void (*)(T& record, std::size_t position);

    FixedList() = default;
    FixedList(const FixedList& other)
        : setters_(other.setters_), lowSetters_(other.lowSetters_), lowChunks_(other.lowChunks_),
          filled_(other.filled_) {
        if (!other.d_) return;
        if (!anyFilled()) return;
        allocate();
        takeFilledMemory();
        for (std::size_t c = 0; c < Chunks; ++c)
            if (filled_[c]) copyChunk(other, c);
    }
    FixedList(FixedList&& other) noexcept
        : d_(std::move(other.d_)), setters_(other.setters_), lowSetters_(other.lowSetters_),
          lowChunks_(other.lowChunks_), filled_(other.filled_) {
        other.dropDefaults();
        other.filled_.fill(false);
    }
    // A copy that cannot have its block (std::bad_alloc) leaves the list as it was; a list
    // with a block (reserveFor) takes none, so its copy cannot fail.
    FixedList& operator=(const FixedList& other) {
        if (this == &other) return *this;
        if (!d_ && other.anyFilled()) allocate();
        // A block that held nothing (new, or taken by reserveFor) takes its memory in runs.
        const bool empty = !anyFilled();
        setters_ = other.setters_;
        lowSetters_ = other.lowSetters_;
        lowChunks_ = other.lowChunks_;
        filled_ = other.filled_;
        if (empty && d_) takeFilledMemory();
        for (std::size_t c = 0; c < Chunks; ++c)
            if (filled_[c]) copyChunk(other, c);
        return *this;
    }
    FixedList& operator=(FixedList&& other) noexcept {
        if (this == &other) return *this;
        d_ = std::move(other.d_);
        setters_ = other.setters_;
        lowSetters_ = other.lowSetters_;
        lowChunks_ = other.lowChunks_;
        filled_ = other.filled_;
        other.dropDefaults();
        other.filled_.fill(false);
        return *this;
    }
    ~FixedList() = default;

    static constexpr int size() { return int(N); }

    // Takes its block now, so that no later write or copy into the list takes memory or can
    // fail; no record changes. Throws std::bad_alloc, the list as it was, when there is no
    // memory for it. The block costs address space, and memory only where records are written.
    void reserve() { allocate(); }
    // The same when a copy of `other` into this list would take a block.
    void reserveFor(const FixedList& other) {
        if (other.anyFilled()) allocate();
    }

    // Sets fields of every record by `set(record, position)`, as a loop over the list
    // would: records already touched now, the others when they are first touched (after the
    // functions given before, in their order). `set` assigns values of the position alone, so
    // applying it twice is applying it once.
    void setEach(SetRecord set) { setEachFrom(0, set); }

    // The same for the records from position `first` on; those below keep what they hold.
    // Their chunks are made now, so that `set` waits only in chunks wholly from `first` on.
    void setEachFrom(std::size_t first, SetRecord set) {
        if (!set) return;
        for (std::size_t c = 0; c < Chunks && chunkBegin(c) < first; ++c)
            fillChunk(c);
        if (first >= N) return;
        if (!hasRoom(setters_, set) || (lowChunks_ > 0 && !hasRoom(lowSetters_, set))) {
            // The untouched records are made with the functions so far, which then stay
            // underneath.
            fillAll();
            dropDefaults();
        }
        append(setters_, set);
        if (lowChunks_ > 0) append(lowSetters_, set);
        for (std::size_t c = 0; c < Chunks; ++c)
            if (filled_[c])
                for (std::size_t i = std::max(first, chunkBegin(c)); i < chunkEnd(c); ++i)
                    set(d_.get()[i], i);
    }

    // Every record becomes the default `set` makes, as in a new list given setEach(set): what
    // the list held is dropped without a pass over it, and a record is made again only when
    // it is touched. A reader that fills some records of a list starts from this.
    void resetTo(SetRecord set) {
        dropDefaults();
        setters_ = {set};
        filled_.fill(false);
    }

    // The records below `count` become those of `from`, a list of the same records of any
    // length; the others keep what they hold. Only the chunks `from` has touched are copied:
    // the others read as `from`'s defaults until first touched, so taking over the records a
    // reader filled costs what it filled, not the whole range.
    template <std::size_t M> void assignFirst(const FixedList<T, M>& from, std::size_t count) {
        if (static_cast<const void*>(&from) == this) return;
        count = std::min({count, N, M});
        std::size_t whole = 0; // the chunks that lie below `count` entirely
        while (whole < Chunks && chunkEnd(whole) <= count)
            ++whole;
        // Chunks whose defaults are about to change and that stay partly or wholly ours.
        for (std::size_t c = whole; c < lowChunks_; ++c)
            fillChunk(c);
        if (whole < Chunks && chunkBegin(whole) < count) {
            fillChunk(whole);
            for (std::size_t i = chunkBegin(whole); i < count; ++i)
                d_.get()[i] = from.read(i, [](const T& r) { return r; });
        }
        lowChunks_ = whole;
        lowSetters_ = from.setters_;
        for (std::size_t c = 0; c < whole; ++c) {
            filled_[c] = from.filled_[c] || c < from.lowChunks_;
            if (!filled_[c]) continue;
            allocate();
            if (from.filled_[c])
                std::copy(from.d_.get() + chunkBegin(c), from.d_.get() + chunkEnd(c),
                          d_.get() + chunkBegin(c));
            else // made by defaults of a third list, which this one does not hold
                from.makeDefaults(d_.get() + chunkBegin(c), chunkBegin(c), chunkEnd(c));
        }
    }

    // The first `count` records are about to be written: their memory is taken in one step.
    // What every record reads stays as it was.
    void prepare(std::size_t count) {
        if (count == 0) return;
        allocate();
        TakeMemoryNow(d_.get(), std::min(count, N) * sizeof(T));
    }

    // The same for records to be written by InOrder writers side by side: the block is taken
    // now, so that no writer takes it, and its pages are taken as each writer first writes
    // them, by the writer's own thread, a large page at a time where the system has them.
    void prepareSideBySide(std::size_t count) {
        if (count == 0) return;
        allocate();
        PreferLargePages(d_.get(), std::min(count, N) * sizeof(T));
    }

    // The records of one chunk: writers of different chunks share nothing.
    static constexpr std::size_t chunkRecords() { return ChunkRecords; }

    // Writes records at ascending positions, as a reader of records kept in position order
    // does: a chunk untouched so far is made as the writes go, its defaults only where no
    // record lands, rather than made whole and then written over. A record from `at` is to be
    // written whole; a position not above an earlier one is written over what it holds. The
    // list is not read while a writer is at work; it reads as usual once the writer is gone.
    // Writers of different chunks may work at once, each on a thread of its own, once the
    // block is taken (prepare, prepareSideBySide).
    class InOrder {
    public:
        explicit InOrder(FixedList& list) : list_(list) {}
        ~InOrder() { finish(); }
        InOrder(const InOrder&) = delete;
        InOrder& operator=(const InOrder&) = delete;

        T& at(std::size_t i) {
            assert(i < N);
            const std::size_t c = i / ChunkRecords;
            if (c != chunk_) {
                finish();
                if (list_.filled_[c]) return list_.d_.get()[i];
                list_.allocate();
                list_.filled_[c] = true;
                chunk_ = c;
                next_ = chunkBegin(c);
            }
            T* d = list_.d_.get();
            if (i >= next_) {
                list_.makeDefaults(d + next_, next_, i);
                next_ = i + 1;
            }
            return d[i];
        }

    private:
        // Makes the rest of the chunk being written.
        void finish() {
            if (chunk_ == Chunks) return;
            list_.makeDefaults(list_.d_.get() + next_, next_, chunkEnd(chunk_));
            chunk_ = Chunks;
        }

        FixedList& list_;
        std::size_t chunk_ = Chunks; // the chunk being made, if any
        std::size_t next_ = 0;       // its records below this are made
    };

    // Calls `visit(position, record)` for the records of the chunks in use, in ascending
    // position, touching nothing; a `visit` that returns true stops the walk there. Records of
    // untouched chunks are passed over: they read as the defaults the setEach functions make,
    // so a walk may use this only where it would pass over every such default, as one looking
    // for records in use does while no setEach function puts a record in use. Such a walk
    // then costs the chunks in use, not the whole list.
    template <class Visit> void forEachTouched(Visit visit) const {
        if (!d_) return;
        for (std::size_t c = 0; c < Chunks; ++c) {
            if (!filled_[c]) continue;
            for (std::size_t i = chunkBegin(c); i < chunkEnd(c); ++i)
                if (stops(visit, i, d_.get()[i])) return;
        }
    }

    // Calls `visit(position, record)` for every record, in ascending position, touching
    // nothing; a `visit` that returns true stops the walk there. A record of an untouched chunk
    // is its default, made for that call alone in a record of the walk's own: `visit` keeps no
    // reference or pointer to a record past its call (the list's operator[] gives one that
    // lasts). The walk costs the chunks in use, not the whole list.
    template <class Visit> void forEachRecord(Visit visit) const {
        T spare{};
        for (std::size_t c = 0; c < Chunks; ++c)
            for (std::size_t i = chunkBegin(c); i < chunkEnd(c); ++i) {
                const T* r = filled_[c] ? d_.get() + i : makeDefault(spare, i);
                if (stops(visit, i, *r)) return;
            }
    }

    // What `get(record)` gives of the record at `i`, touching nothing: an untouched record is
    // its default, made for the call alone, so `get` returns a value and keeps no reference or
    // pointer to the record (operator[] gives one that lasts).
    template <class Get> auto read(std::size_t i, Get get) const {
        static_assert(!std::is_reference_v<decltype(get(std::declval<const T&>()))>,
                      "a read gives a value: the record it saw may not outlive the call");
        assert(i < N);
        if (filled_[i / ChunkRecords]) return get(std::as_const(d_.get()[i]));
        T spare{};
        return get(std::as_const(*makeDefault(spare, i)));
    }

    // How many records hold memory of their own (the rest read as defaults): what the list
    // costs.
    std::size_t touchedRecords() const {
        std::size_t n = 0;
        for (std::size_t c = 0; c < Chunks; ++c)
            if (filled_[c]) n += chunkEnd(c) - chunkBegin(c);
        return n;
    }

    T& operator[](std::size_t i) {
        assert(i < N);
        fillChunk(i / ChunkRecords);
        return d_.get()[i];
    }
    const T& operator[](std::size_t i) const {
        assert(i < N);
        fillChunk(i / ChunkRecords);
        return d_.get()[i];
    }

    // The whole list as one array: fills every chunk.
    T* data() {
        fillAll();
        return d_.get();
    }
    const T* data() const {
        fillAll();
        return d_.get();
    }
    // The first `n` records as one array: fills only the chunks they lie in.
    T* first(std::size_t n) {
        allocate();
        for (std::size_t c = 0; c < Chunks && chunkBegin(c) < n; ++c)
            fillChunk(c);
        return d_.get();
    }
    T* begin() { return data(); }
    T* end() { return data() + N; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + N; }

    bool operator==(const FixedList& other) const { return equalIn(other, 0, N); }
    // Whether the records of positions `first` to `last` - 1 are equal in both lists, as ==
    // compares them: ranges that cover the list compare as the whole list, so that their
    // comparisons can run side by side. Fills nothing.
    bool equalIn(const FixedList& other, std::size_t first, std::size_t last) const {
        return rangeEqual(other, first, last, SameRecords{});
    }

    // Whether a copy of `other` would leave the records of positions `first` to `last` - 1 as
    // they are: they are the same bytes in both lists (records equal but for the bytes
    // between their fields count as different). Fills nothing; much quicker than equalIn on
    // long lists, as a run of records is compared at once.
    bool sameBytesIn(const FixedList& other, std::size_t first, std::size_t last) const {
        return rangeEqual(other, first, last, SameBytes{});
    }

private:
    // About 64 KB of records per chunk.
    static constexpr std::size_t ChunkRecords = std::max<std::size_t>(1, 65536 / sizeof(T));
    static constexpr std::size_t Chunks = (N + ChunkRecords - 1) / ChunkRecords;

    static constexpr std::size_t chunkBegin(std::size_t c) { return c * ChunkRecords; }
    static constexpr std::size_t chunkEnd(std::size_t c) {
        return std::min(N, (c + 1) * ChunkRecords);
    }

    struct Free {
        void operator()(T* p) const { FreeBlock(p, N * sizeof(T)); }
    };

    // A block costs no memory until written; what it holds is never read before a chunk is
    // made (fillChunk, InOrder, copyChunk).
    void allocate() const {
        if (d_) return;
        void* p = AllocateBlock(N * sizeof(T));
        if (!p) throw std::bad_alloc();
        d_.reset(static_cast<T*>(p));
    }

    bool anyFilled() const {
        return std::any_of(filled_.begin(), filled_.end(), [](bool f) { return f; });
    }

    // A new block about to take the filled chunks of a copy: their memory is taken a run of
    // chunks at a time, rather than a page fault at a time. Runs of less than a large page
    // gain nothing from it and are left to fault.
    void takeFilledMemory() {
        constexpr std::size_t LargePageBytes = 2 * 1024 * 1024;
        for (std::size_t c = 0; c < Chunks;) {
            if (!filled_[c]) {
                ++c;
                continue;
            }
            std::size_t end = c;
            while (end < Chunks && filled_[end])
                ++end;
            const std::size_t bytes = (chunkEnd(end - 1) - chunkBegin(c)) * sizeof(T);
            if (bytes >= LargePageBytes) TakeMemoryNow(d_.get() + chunkBegin(c), bytes);
            c = end;
        }
    }

    // Makes the default record of position `i` in `out`, whatever it held; returns it.
    T* makeDefault(T& out, std::size_t i) const {
        T* r = ::new (static_cast<void*>(&out)) T();
        for (SetRecord set : settersOf(i / ChunkRecords))
            if (set) set(*r, i);
        return r;
    }
    // Writes the default records of a chunk from `first` to `last` into `out`.
    void makeDefaults(T* out, std::size_t first, std::size_t last) const {
        for (std::size_t i = first; i < last; ++i)
            makeDefault(out[i - first], i);
    }

    // Calls a walk's `visit` on one record; true when the walk stops there.
    template <class Visit> static bool stops(Visit& visit, std::size_t i, const T& record) {
        if constexpr (std::is_same_v<decltype(visit(i, record)), bool>) {
            return visit(i, record);
        } else {
            visit(i, record);
            return false;
        }
    }

    using Setters = std::array<SetRecord, 4>;

    // The functions that make the untouched records of chunk `c`.
    const Setters& settersOf(std::size_t c) const {
        return c < lowChunks_ ? lowSetters_ : setters_;
    }
    static std::size_t setterCount(const Setters& s) {
        std::size_t n = 0;
        while (n < s.size() && s[n])
            ++n;
        return n;
    }
    // Whether `set` can be added after the functions of `s` (it is the last one already, or
    // there is a free place).
    static bool hasRoom(const Setters& s, SetRecord set) {
        const std::size_t n = setterCount(s);
        return n < s.size() || s[n - 1] == set;
    }
    static void append(Setters& s, SetRecord set) {
        const std::size_t n = setterCount(s);
        if (n == 0 || s[n - 1] != set) s[n] = set;
    }
    void dropDefaults() {
        setters_ = {};
        lowSetters_ = {};
        lowChunks_ = 0;
    }

    void fillChunk(std::size_t c) const {
        if (filled_[c]) return;
        allocate();
        makeDefaults(d_.get() + chunkBegin(c), chunkBegin(c), chunkEnd(c));
        filled_[c] = true;
    }
    void fillAll() const {
        for (std::size_t c = 0; c < Chunks; ++c)
            fillChunk(c);
    }

    void copyChunk(const FixedList& other, std::size_t c) {
        std::copy(other.d_.get() + chunkBegin(c), other.d_.get() + chunkEnd(c),
                  d_.get() + chunkBegin(c));
    }

    // A chunk's records: its own when filled, else its defaults made in `scratch`.
    const T* chunkRecords(std::size_t c,
                          std::unique_ptr<std::array<T, ChunkRecords>>& scratch) const {
        if (filled_[c]) return d_.get() + chunkBegin(c);
        scratch = std::make_unique<std::array<T, ChunkRecords>>();
        makeDefaults(scratch->data(), chunkBegin(c), chunkEnd(c));
        return scratch->data();
    }

    // How chunkEqual compares a run of records: by their operator==, or byte for byte.
    struct SameRecords {
        bool operator()(const T* a, const T* b, std::size_t n) const {
            return std::equal(a, a + n, b);
        }
    };
    struct SameBytes {
        bool operator()(const T* a, const T* b, std::size_t n) const {
            return std::memcmp(a, b, n * sizeof(T)) == 0;
        }
    };

    // Compares records `first` to `last` - 1 of two lists a chunk at a time.
    template <class Same>
    bool rangeEqual(const FixedList& other, std::size_t first, std::size_t last, Same same) const {
        last = std::min(last, N);
        for (std::size_t c = first / ChunkRecords; first < last && chunkBegin(c) < last; ++c) {
            const std::size_t from = std::max(first, chunkBegin(c)) - chunkBegin(c);
            const std::size_t to = std::min(last, chunkEnd(c)) - chunkBegin(c);
            if (!chunkEqual(other, c, from, to, same)) return false;
        }
        return true;
    }

    // Compares records `from` to `to` - 1 (counted from the chunk's first) of one chunk of two
    // lists, without filling either.
    template <class Same>
    bool chunkEqual(const FixedList& other, std::size_t c, std::size_t from, std::size_t to,
                    Same same) const {
        if (!filled_[c] && !other.filled_[c] && settersOf(c) == other.settersOf(c)) return true;
        std::unique_ptr<std::array<T, ChunkRecords>> mineScratch, theirScratch;
        const T* mine = chunkRecords(c, mineScratch);
        const T* theirs = other.chunkRecords(c, theirScratch);
        return same(mine + from, theirs + from, to - from);
    }

    // Filling a chunk changes no record's value, so it is done on const access too.
    mutable std::unique_ptr<T, Free> d_;
    // The functions that make an untouched record, in order; the unused ones null. The chunks
    // below lowChunks_ are made by lowSetters_ instead (assignFirst).
    Setters setters_{};
    Setters lowSetters_{};
    std::size_t lowChunks_ = 0;
    mutable std::array<bool, Chunks> filled_{};

    template <class, std::size_t> friend class FixedList;
};

} // namespace hrx

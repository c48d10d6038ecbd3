#include "bodylayout.h"

#include "bodyfields.h"
#include "bodyio.h"
#include "bodypacker.h"
#include "packthreads.h"

#include "core/lists/memberclean.h"
#include "core/records/codeplug.h"
#include "core/records/fixedlist.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <vector>

namespace hrx {

namespace {

using body::Section;

// Sections 0 to 53 in body order.
std::array<std::span<const Section>, 4> SectionGroups() {
    return {body::SettingsSections(), body::ListSections(), body::ExtraSections(),
            body::NxdnSections()};
}

// The number of the last settings section: level 0 reads no further.
constexpr int LastSettingsSection = 12;

// The sections that take longest to pack, the longest first: the received contacts (half a
// million records, each packed to 7-bit texts), the NXDN received contacts, the channels. Each
// is packed on a thread of its own while the others are packed in body order on the calling
// thread; without a thread for each, the calling thread takes those left after its own, so
// that the longest one starts first on the thread there is.
constexpr std::array ApartSections{21, 51, 13};
// The friend flags go with the received contacts: the walk that packs those finds them.
constexpr int WithReceivedContacts = 22;

bool packedApart(int section) {
    return std::find(ApartSections.begin(), ApartSections.end(), section) != ApartSections.end();
}

// A list makes its untouched chunks when a record is first read, which two threads must not
// do at once. The sections packed apart read only these lists, and a body of the newest tag
// (what a save writes) walks them whole, so making them whole first costs nothing a pack on
// one thread would not; after it every thread only reads.
void makeApartListsWhole(const Codeplug& image) {
    image.ChannelData.data();
    image.RxContacts.data();
    image.PrivateRxContacts.data();
}

// What a piece's writer handed on before the piece was done: bytes, or a patch of bytes
// handed on before it.
struct HandedRun {
    QByteArray bytes;
    qsizetype patchAt = -1; // the piece's offset patched, or -1 for the next bytes
};

// The lock and the signal of the pieces' progress: a piece is done, or has handed on bytes.
struct Progress {
    std::mutex mutex;
    std::condition_variable changed;
};

// The buffers of bytes the sink has taken, for the writers to write into again: a long block
// is handed on a buffer at a time, and a buffer written again costs no new pages. A few are
// kept, the rest go.
class SpareRoom {
public:
    void give(QByteArray bytes) {
        // A buffer someone else holds too is theirs to read.
        if (bytes.capacity() < Smallest || !bytes.isDetached()) return;
        const std::lock_guard lock(mutex_);
        if (spare_.size() < Most) spare_.push_back(std::move(bytes));
    }
    QByteArray take() {
        const std::lock_guard lock(mutex_);
        if (spare_.empty()) return {};
        QByteArray bytes = std::move(spare_.back());
        spare_.pop_back();
        return bytes;
    }

private:
    static constexpr qsizetype Smallest = 256 * 1024;
    static constexpr std::size_t Most = 8;
    std::mutex mutex_;
    std::vector<QByteArray> spare_;
};

// A run of sections packed into a writer of its own, and where each of them starts in it:
// one piece for each section packed apart, one for each run of the others between them.
// When the body streams into a sink, the writer may hand its bytes on before the piece is
// done (a long block, part by part): they wait here for the sink's turn.
struct Piece final : BodyRelay {
    Piece(const QByteArray& codePage, bool isApart, Progress& shared, SpareRoom& room)
        : apart(isApart), writer(codePage, isApart ? 0 : SmallPiece), progress(shared),
          spares(room) {}

    // The others' pieces are small: their writers start small too.
    static constexpr qsizetype SmallPiece = 64 * 1024;

    void handOn(QByteArray bytes) override { push({std::move(bytes)}); }
    void patch(qsizetype offset, QByteArray bytes) override { push({std::move(bytes), offset}); }
    QByteArray spareRoom() override { return spares.take(); }

    const bool apart;
    std::vector<const Section*> sections;
    BodyWriter writer;
    std::vector<qsizetype> starts;
    std::atomic<bool> taken{false}; // a thread packs it
    std::exception_ptr thrown;      // what packing it threw (the memory ran out)
    Progress& progress;
    SpareRoom& spares;
    // Guarded by progress.mutex:
    std::deque<HandedRun> handed; // handed on, not yet given to the sink
    bool done = false;            // packed, or failed, by the thread that took it

private:
    void push(HandedRun run) {
        {
            const std::lock_guard lock(progress.mutex);
            handed.push_back(std::move(run));
        }
        progress.changed.notify_all();
    }
};

// The pieces of a body, packed by the calling thread and helpers, then joined in body order:
// the body is the same bytes with or without helpers.
class PiecePacker {
public:
    PiecePacker(const Codeplug& image, int tagValue, int edition, const QByteArray& codePage)
        : image_(image), tagValue_(tagValue), edition_(edition) {
        for (std::span<const Section> group : SectionGroups()) {
            for (const Section& s : group) {
                const bool apart = packedApart(s.number);
                const bool withPrevious = s.number == WithReceivedContacts;
                if (pieces_.empty() || apart || (pieces_.back().apart && !withPrevious))
                    pieces_.emplace_back(codePage, apart, progress_, spares_);
                pieces_.back().sections.push_back(&s);
            }
        }
    }

    // Packs every piece: helpers, one for each apart piece while the save has a thread free
    // for it, take the apart pieces in ApartSections' order, while the calling thread packs
    // the others in body order and then takes what apart pieces are left. With a sink, the
    // calling thread hands it the body in body order, each piece once it and all before it
    // are packed, and of a piece not done yet what its writer has handed on: between its own
    // pieces what is ready, then the rest as it comes.
    void pack(BodySink* sink) {
        makeApartListsWhole(image_);
        if (sink)
            for (Piece& p : pieces_)
                p.writer.relayTo(&p);
        {
            std::deque<Beside> helpers;
            for (std::size_t h = 0; h < ApartSections.size(); ++h)
                helpers.emplace_back(Beside::IfFree{}, [this] { packApart(); });
            for (Piece& p : pieces_) {
                if (p.apart) continue;
                pack(p);
                if (sink) handOver(*sink, false);
            }
            packApart();
            // Every piece is taken now: waiting for one waits for a thread that packs it.
            if (sink) handOver(*sink, true);
        } // joins the helpers
        for (const Piece& p : pieces_)
            if (p.thrown) std::rethrow_exception(p.thrown);
    }

    // The first failure in body order, at its offset in the body, with the section starts up
    // to it.
    BodyError failure(BodySectionStarts* starts = nullptr) const {
        qsizetype size = 0;
        for (const Piece& p : pieces_) {
            for (std::size_t i = 0; i < p.starts.size(); ++i)
                if (starts) (*starts)[std::size_t(p.sections[i]->number)] = size + p.starts[i];
            if (!p.writer.ok()) {
                BodyError e = p.writer.error();
                e.offset += size;
                return e;
            }
            size += p.writer.pos();
        }
        if (starts) starts->back() = size;
        return {};
    }

    // The pieces joined in body order, with their section starts; the first failure in that
    // order is the body's.
    BodyError join(QByteArray& body, BodySectionStarts* starts) const {
        if (BodyError e = failure(starts); !e.ok()) return e;
        qsizetype size = 0;
        for (const Piece& p : pieces_)
            size += p.writer.pos();
        body.resize(size);
        TakeMemoryNow(body.data(), std::size_t(size));
        char* out = body.data();
        for (const Piece& p : pieces_) {
            const QByteArray& bytes = p.writer.bytes();
            out = std::copy(bytes.begin(), bytes.end(), out);
        }
        return {};
    }

private:
    // Hands the sink the pieces from the first not handed yet up to the first not packed yet
    // and what that one has handed on (or, with `wait`, all of them), and none from a failed
    // one on: the body ends there.
    void handOver(BodySink& sink, bool wait) {
        std::unique_lock lock(progress_.mutex);
        bool sinkWork = true; // the sink may have work of its own for the waits
        for (; handed_ < pieces_.size(); ++handed_) {
            Piece& p = pieces_[handed_];
            for (;;) {
                while (!p.handed.empty()) {
                    HandedRun run = std::move(p.handed.front());
                    p.handed.pop_front();
                    lock.unlock();
                    if (run.patchAt < 0)
                        sink.put(run.bytes);
                    else
                        sink.overwrite(pieceStart_ + run.patchAt, run.bytes);
                    spares_.give(std::move(run.bytes));
                    lock.lock();
                }
                if (p.done) break;
                if (!wait) return;
                if (sinkWork) {
                    lock.unlock();
                    sinkWork = sink.whileWaiting();
                    lock.lock();
                    continue;
                }
                progress_.changed.wait(lock);
            }
            if (p.thrown || !p.writer.ok()) {
                handed_ = pieces_.size();
                return;
            }
            sink.put(p.writer.bytes());
            pieceStart_ += p.writer.pos();
        }
    }

    void packApart() {
        for (int number : ApartSections)
            for (Piece& p : pieces_)
                if (p.sections.front()->number == number) pack(p);
    }

    // Packs the piece unless a thread has taken it.
    void pack(Piece& piece) {
        if (piece.taken.exchange(true)) return;
        try {
            body::BodyOut out(piece.writer, image_, tagValue_, edition_);
            for (const Section* s : piece.sections) {
                piece.starts.push_back(piece.writer.pos());
                piece.writer.at(s->name);
                s->write(out);
                if (!piece.writer.ok()) break;
            }
        } catch (...) {
            piece.thrown = std::current_exception();
        }
        {
            const std::lock_guard lock(progress_.mutex);
            piece.done = true;
        }
        progress_.changed.notify_all();
    }

    const Codeplug& image_;
    int tagValue_;
    int edition_;
    Progress progress_;
    SpareRoom spares_;         // before the pieces, which take from it to the end
    std::deque<Piece> pieces_; // in body order; a deque, as a piece does not move
    std::size_t handed_ = 0;   // the pieces handed to a sink
    qsizetype pieceStart_ = 0; // the body offset of pieces_[handed_]
};

// Before the edition byte existed, the digital contacts were always packed.
int bodyEdition(int tagValue, bool englishEdition) {
    return tagValue >= 1253 ? (englishEdition ? 1 : 0) : 1;
}

} // namespace

BodyError WriteBody(const Codeplug& image, int tagValue, bool englishEdition,
                    const QByteArray& codePage, QByteArray& body, BodySectionStarts* starts) {
    body.clear();
    if (tagValue < body::FirstTag || tagValue > body::LatestTag)
        return {BodyErrorKind::Unsupported, 0, "body tag"};
    PiecePacker packer(image, tagValue, bodyEdition(tagValue, englishEdition), codePage);
    packer.pack(nullptr);
    return packer.join(body, starts);
}

BodyError WriteBody(const Codeplug& image, int tagValue, bool englishEdition,
                    const QByteArray& codePage, BodySink& body) {
    if (tagValue < body::FirstTag || tagValue > body::LatestTag)
        return {BodyErrorKind::Unsupported, 0, "body tag"};
    PiecePacker packer(image, tagValue, bodyEdition(tagValue, englishEdition), codePage);
    packer.pack(&body);
    return packer.failure();
}

BodyError ReadBody(QByteArrayView body, int tagValue, int level, const QByteArray& codePage,
                   Codeplug& image, BodyExtras& extras) {
    if (tagValue < body::FirstTag || tagValue > body::LatestTag)
        return {BodyErrorKind::Unsupported, 0, "body tag"};
    BodyReader r(body, codePage);
    BodyExtras read;
    body::BodyIn in(r, image, tagValue, read);
    for (std::span<const Section> group : SectionGroups()) {
        for (const Section& s : group) {
            r.at(s.name);
            s.read(in);
            if (!r.ok()) return r.error();
            if (level == 0 && s.number == LastSettingsSection) return {};
        }
    }
    if (!r.atEnd()) {
        r.at("end of body");
        r.fail(BodyErrorKind::TrailingBytes);
        return r.error();
    }
    extras = read;
    return {};
}

bool SameBodyContent(const Codeplug& a, const Codeplug& b) {
    std::vector<body::Visited> stepsA;
    std::vector<body::Visited> stepsB;
    body::BodyVisit visitA(a, stepsA);
    body::BodyVisit visitB(b, stepsB);
    for (std::span<const Section> group : SectionGroups()) {
        for (const Section& s : group) {
            s.visit(visitA);
            s.visit(visitB);
        }
    }
    // The steps differ in number only where the records in use differ.
    if (stepsA.size() != stepsB.size()) return false;
    for (std::size_t i = 0; i < stepsA.size(); ++i) {
        const body::Visited& x = stepsA[i];
        const body::Visited& y = stepsB[i];
        if (x.same != y.same || x.table != y.table || x.form != y.form || !x.same(x, y))
            return false;
    }
    return true;
}

void PrepareImageForSave(Codeplug& image, bool nxdnEnabled) {
    for (GCall_List& g : image.GCall_List)
        Fix_GroupList_Count(g);
    for (GCall_List& g : image.NxdnGCall_List)
        Fix_GroupList_Count(g);
    for (Tone5Infomation2& t : image.CodeplugSettings.Tone5Data.Tone5Infomation2) {
        body::StoreBodyText(t.Tones, t.Tones.text());
        body::StoreBodyText(t.ToneShow, t.ToneShow.text());
    }
    image.Optional_Ex.isNXDN = nxdnEnabled ? 1 : 0;
}

// The current format: read under any tag, written under the newest one.
BodyError UnpackFileData(QByteArrayView body, int tagValue, int level, const QByteArray& codePage,
                         Codeplug& image, BodyExtras& extras) {
    return ReadBody(body, tagValue, level, codePage, image, extras);
}

BodyError PackFileData(Codeplug& image, const PackOptions& options, QByteArray& body) {
    PrepareImageForSave(image, options.nxdnEnabled);
    return WriteBody(image, 1321, options.englishEdition, options.codePage, body);
}

BodyError PackFileData(Codeplug& image, const PackOptions& options, BodySink& body) {
    PrepareImageForSave(image, options.nxdnEnabled);
    return WriteBody(image, 1321, options.englishEdition, options.codePage, body);
}

} // namespace hrx

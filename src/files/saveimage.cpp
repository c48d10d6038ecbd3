#include "saveimage.h"

#include "packthreads.h"

#include "core/records/codeplugmembers.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <type_traits>

namespace hrx {

namespace {

// The lists the image has copies of rather than the working copy's: the two group lists,
// which packing repairs, and the NXDN group contacts, the file image's own.
template <class List> bool imageOwns(List list) {
    if constexpr (std::is_same_v<List, decltype(&Codeplug::GCall_List)>)
        return list == &Codeplug::GCall_List || list == &Codeplug::NxdnGCall_List;
    else
        return std::is_same_v<List, decltype(&Codeplug::GroupContact)>;
}

// A part of the comparison reads about this much of each list: the received contacts go in
// parts that the free threads share out, the others whole.
constexpr std::size_t ComparedPartBytes = 4 * 1024 * 1024;

} // namespace

class SaveImage::Comparison {
public:
    struct Part {
        std::size_t list; // its place in CodeplugLists
        std::function<bool()> same;
    };

    explicit Comparison(std::vector<Part> parts)
        : parts_(std::move(parts)), same_(parts_.size(), 0) {}
    // A save that ends early wants no more of it: the parts not taken are left, and the
    // helpers (joined as they go, before the parts) end with the part they have.
    ~Comparison() { next_ = parts_.size(); }
    Comparison(const Comparison&) = delete;
    Comparison& operator=(const Comparison&) = delete;

    // One part on the calling thread; false when none was left.
    bool takeOne() {
        const std::size_t p = next_++;
        if (p >= parts_.size()) return false;
        compare(p);
        return p + 1 < parts_.size();
    }
    // The parts left, taken by the threads the save has free.
    void takeBeside() {
        for (std::size_t h = 0; h + 1 < SaveThreads(); ++h)
            helpers_.emplace_back(Beside::IfFree{}, [this] { takeParts(); });
    }
    // The parts no helper has taken, then the helpers' end.
    void finish() {
        takeParts();
        for (Beside& h : helpers_)
            h.join();
        helpers_.clear();
    }

    // Whether the list at `list` in CodeplugLists is the same in both; after finish.
    bool same(std::size_t list) const {
        for (std::size_t p = 0; p < parts_.size(); ++p)
            if (parts_[p].list == list && !same_[p]) return false;
        return true;
    }

private:
    void takeParts() {
        for (std::size_t p = next_++; p < parts_.size(); p = next_++)
            compare(p);
    }
    // A part that could not be compared (its scratch records found no memory) counts as
    // different: the copy it then gets is what comparing would have found needed, or nothing.
    void compare(std::size_t p) {
        try {
            same_[p] = parts_[p].same() ? 1 : 0;
        } catch (...) {
            same_[p] = 0;
        }
    }

    const std::vector<Part> parts_;
    std::vector<char> same_; // each part's, written by the thread that took it
    std::atomic<std::size_t> next_{0};
    std::deque<Beside> helpers_;
};

SaveImage::SaveImage(Codeplug& cur, const Codeplug& pre)
    : cur_(cur), image_(std::make_unique<Codeplug>()) {
    // The copies first: nothing is lent while something can still fail.
    Codeplug& image = *image_;
    image.GCall_List = cur.GCall_List;
    image.NxdnGCall_List = cur.NxdnGCall_List;
    image.GroupContact = pre.GroupContact;
    ForEachRecord([&](auto record) { image.*record = cur.*record; });
    ForEachList([&](auto list) {
        if (!imageOwns(list)) image.*list = std::move(cur.*list);
    });
}

SaveImage::~SaveImage() {
    compared_.reset(); // its threads read the lists
    auto& db = image_->RxContacts;
    for (std::size_t k = 0; k < leftOut_.size(); ++k)
        db[leftOut_[k]].Valid = leftOutValid_[k];
    ForEachList([&](auto list) {
        if (!imageOwns(list)) cur_.*list = std::move(image_.get()->*list);
    });
}

void SaveImage::leaveOutReceivedContactsFrom(std::size_t first) {
    auto& db = image_->RxContacts;
    // The packing has made the whole list (PackedBlockFit reads it all), so the touched
    // records are all of them. Every `Valid` from `first` on becomes 0, as the records were
    // never there; those that are 0 already need nothing given back.
    std::vector<std::size_t> positions;
    std::vector<decltype(Contacts::Valid)> valid;
    db.forEachTouched([&](std::size_t p, const Contacts& r) {
        if (p < first || r.Valid == 0) return;
        positions.push_back(p);
        valid.push_back(r.Valid);
    });
    leftOut_ = std::move(positions);
    leftOutValid_ = std::move(valid);
    for (std::size_t p : leftOut_)
        db[p].Valid = 0;
}

void SaveImage::reserveIn(Codeplug& pre) const {
    ForEachList([&](auto list) { (pre.*list).reserveFor(image_.get()->*list); });
}

void SaveImage::compareWith(const Codeplug& pre) {
    std::vector<Comparison::Part> parts;
    std::size_t index = 0;
    ForEachList([&](auto member) {
        const auto& mine = image_.get()->*member;
        const auto& theirs = pre.*member;
        using List = std::remove_cvref_t<decltype(mine)>;
        constexpr std::size_t records = List::Count;
        constexpr std::size_t bytes = records * sizeof(typename List::value_type);
        constexpr std::size_t count = std::max<std::size_t>(1, bytes / ComparedPartBytes);
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t first = records * k / count;
            const std::size_t last = records * (k + 1) / count;
            parts.push_back({index, [&mine, &theirs, first, last] {
                                 return mine.sameBytesIn(theirs, first, last);
                             }});
        }
        ++index;
    });
    compared_ = std::make_unique<Comparison>(std::move(parts));
}

bool SaveImage::compareSome() {
    return compared_ && compared_->takeOne();
}

void SaveImage::compareBeside() {
    if (compared_) compared_->takeBeside();
}

void SaveImage::finishComparing() {
    if (compared_) compared_->finish();
}

void SaveImage::giveTo(Codeplug& pre) {
    finishComparing();
    std::size_t index = 0;
    ForEachList([&](auto list) {
        const bool same = compared_ && compared_->same(index);
        ++index;
        if (!same) pre.*list = image_.get()->*list;
    });
    ForEachRecord([&](auto record) { pre.*record = image_.get()->*record; });
}

} // namespace hrx

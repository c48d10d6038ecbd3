#pragma once
// The codeplug a save packs, made without a second copy of the working codeplug.
//
// Packing repairs the image it packs (the group lists' counts, texts of the settings, the NXDN
// switch), and the file image takes the saved state only once the file is written, so the
// image cannot be the working copy or the file image itself. It is the working copy's own
// lists, lent to it for the save and given back however the save ends, with copies of its own
// of what packing repairs: the settings records and the two group lists. The NXDN group
// contacts, which no file keeps, are the file image's. While the lists are lent the working
// copy holds none: nothing may look at it (no message is shown) until the image is gone.
//
// Once the file is written, the file image takes the image's state: its lists are compared
// with the image's byte for byte while the save would wait (for a part packed on another
// thread, for the file's sync to the disk), and only those that differ are copied. The memory
// for those copies is taken before the file is written, so that nothing after it can fail for
// want of memory.

#include "core/records/codeplug.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace hrx {

class SaveImage {
public:
    // Lends `cur`'s lists to the image. Throws std::bad_alloc, with `cur` as it was, when the
    // copies cannot be had.
    SaveImage(Codeplug& cur, const Codeplug& pre);
    // Gives the lists back to the working copy, with every record left out of the image in it.
    ~SaveImage();
    SaveImage(const SaveImage&) = delete;
    SaveImage& operator=(const SaveImage&) = delete;

    Codeplug& image() { return *image_; }

    // The received contacts from position `first` on are left out of the image (not in use
    // there) and stay in the working copy. Throws std::bad_alloc before any record changes.
    void leaveOutReceivedContactsFrom(std::size_t first);

    // The blocks the file image needs to take the image's state, taken now. Throws
    // std::bad_alloc, the file image as it was, when they cannot be had.
    void reserveIn(Codeplug& pre) const;

    // The comparison of the file image's lists with the image's, in parts, to be taken by
    // compareSome (one part on the calling thread, while it would wait; false when none is
    // left), compareBeside (the parts left, on the threads the save has free) and
    // finishComparing (the rest on the calling thread, and the end of the helpers). Neither
    // codeplug may change meanwhile but for the blocks reserveIn takes.
    void compareWith(const Codeplug& pre);
    bool compareSome();
    void compareBeside();
    void finishComparing();

    // The file image that was compared takes the image's state: the lists the comparison found
    // different and every settings record; it keeps its own NXDN group contacts. After
    // reserveIn, cannot fail.
    void giveTo(Codeplug& pre);

private:
    class Comparison;

    Codeplug& cur_;
    std::unique_ptr<Codeplug> image_;
    // The received contacts left out of the image: their positions and `Valid`.
    std::vector<std::size_t> leftOut_;
    std::vector<decltype(Contacts::Valid)> leftOutValid_;
    std::unique_ptr<Comparison> compared_;
};

} // namespace hrx

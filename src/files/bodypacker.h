#pragma once
// The writer of a codeplug file body (tag "V1321").

#include "bodystream.h"

#include <QByteArray>
#include <QByteArrayView>

namespace hrx {

struct Codeplug;

struct PackOptions {
    bool englishEdition = false;    // the edition text is "Soft_English": packed digital contacts
    bool nxdnEnabled = false;       // saved as `isNXDN`
    QByteArray codePage = "CP1252"; // the code page texts are saved in (the system's)
};

// Where a packer puts a body: its bytes in body order, each run of them handed over as soon as it
// and all before it are packed, so that a save writes them while the rest is packed. Runs are
// handed on the packer's calling thread. A sink that cannot keep them (its file failed) drops
// them; the packer packs on, so that its own failure is still the one known.
class BodySink {
public:
    virtual void put(QByteArrayView bytes) = 0;
    // Bytes put before, from body offset `offset` on, replaced by as many others: a length
    // known only once what it counts was put.
    virtual void overwrite(qsizetype offset, QByteArrayView bytes) = 0;
    // Called on the packer's calling thread while it has nothing to do but wait for bytes
    // packed on another thread: a short piece of work of the sink's own. True when it did one
    // and has more; the packer calls again until it has not, between handing on bytes.
    virtual bool whileWaiting() { return false; }

protected:
    ~BodySink() = default;
};

// Packs the file image `image` into `body`. Packing repairs the file image as the save
// defines it (group-list member counts, the 5Tone information texts, `isNXDN`). Fails, with
// `body` to be dropped, when a field cannot be written or a list holds more records than the
// format can carry (TooLarge, `where` naming the list).
BodyError PackFileData(Codeplug& image, const PackOptions& options, QByteArray& body);
// The same into a sink. On failure the runs handed over are the body up to the failure at
// most, to be dropped with it.
BodyError PackFileData(Codeplug& image, const PackOptions& options, BodySink& body);

} // namespace hrx

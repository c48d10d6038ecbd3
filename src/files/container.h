#pragma once
// The codeplug file container and the open and save paths.
//
// A codeplug file is a 5-character version tag ("V" and four digits; written as "V1321"),
// the body length N (signed 32-bit little-endian), the N body bytes and the tag again: 14 + N
// bytes, no checksum. An own body begins with the model text (8 bytes, "HRX-5N3"), the band
// code (2 bytes) and the layout version (4 bytes, "V100" or "V101").
//
// Opening reads the file into a fresh codeplug and only then replaces the working copy and
// the file image, so a file that cannot be read leaves both, and the open file's name, as
// they were. Saving packs the working copy's lists, lent to the image it packs (saveimage.h),
// and writes it through a temporary file that replaces the target only when complete; the
// file image takes the saved state only after that.

#include "bodypacker.h"
#include "bodyparser.h"
#include "bodystream.h"
#include "core/records/codeplug.h"
#include "core/records/programstate.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace hrx {

inline constexpr char OwnFileTag[] = "V1321";
inline constexpr int OldestFileTagValue = 1231;
inline constexpr int NewestFileTagValue = 1321;
inline constexpr int FileTagLength = 5;
// Tag, body length and trailing tag.
inline constexpr int ContainerOverhead = 14;
// The body header that recognition reads: model, band code, layout version.
inline constexpr int BodyHeaderLength = 14;
// The largest codeplug file: a container states its body's length in a signed 32-bit number,
// and the older untagged layout is far smaller. Bytes after a container's trailing tag, which
// the open ignores, are no part of a valid file.
inline constexpr qint64 LargestCodeplugFileBytes = ContainerOverhead + qint64(INT32_MAX);

// 1 when the tag is not a version tag ("V" followed by four characters that read as a
// number), else 0.
int IsOldFileTag(QByteArrayView tag);
// The tag's number (1290 for "V1290") when the tag is accepted ("V1231" to `newest`), else -1.
int AcceptedFileTagValue(QByteArrayView tag, int newest = NewestFileTagValue);
// What a version gate (IsFileData_Ver, a family's *_IsFileData_Ver) says of a container's tag,
// by the codes the open path has always used.
enum class VersionGate : int {
    Accepted = 0,
    NotVersionTag = 1, // refused without a message
    Refused = 3,       // a version tag the gate refuses, with the version message
};
// What a family's recognizer (*_IsModelFile) says of a body header's model and layout version.
enum class ModelMatch : int {
    Accepted = 0,
    OtherModel = 1,
    OtherLayoutVersion = 2, // the family's model with a layout version it does not know
};

// What the version gates of this program and of the sibling families differ by: the newest
// tag accepted and the tag a refusal names as the program's own.
struct TagGate {
    int newest = NewestFileTagValue;
    int named = NewestFileTagValue;
};

// The version gate: Accepted for the tags "V1231" to the gate's newest; Refused for any other
// version tag, with `message` set to the version message naming the gate's tag; NotVersionTag
// for the rest.
VersionGate IsFileData_Ver(QByteArrayView tag, const TagGate& gate, QString* message = nullptr);
// The gate of this program's own files.
VersionGate IsFileData_Ver(QByteArrayView tag, QString* message = nullptr);
// "IsFileData_Ver_Error!", "Soft FileVersion:" with the named tag ("V1321") and "Open
// FileVersion:" with the tag, on three lines.
QString FileVersionErrorText(QByteArrayView tag, int named = NewestFileTagValue);

enum class FileType {
    Own,         // a file of the current container and the own model
    OlderLayout, // no version tag: the older untagged layout
    OtherModel,  // another model, or the own model with another layout version
    Refused,     // damaged, or a version the gate refuses
};

struct FileRecognition {
    FileType type = FileType::Refused;
    QByteArray tag;
    QByteArrayView body; // into the file's bytes
    QString model;       // the body header's model text (CutNull)
    int band = 0;
    QString modelVersion;
    QString message; // what a refused file shows
};

// Decides what kind of file the bytes are (the header's texts read in `codePage`). Bytes
// after the trailing tag are ignored.
FileRecognition GetFileType(QByteArrayView file, const QByteArray& codePage);

// The container of a body.
QByteArray BuildContainer(QByteArrayView tag, QByteArrayView body);

// The body reader and writer the paths use; tests give stand-ins. A packer may repair the
// settings records and the two group lists of the image it packs, nothing else: during a save
// its other lists are the working copy's own, lent to the image (SaveFileData). It hands the
// body to the sink, the file being saved, as it packs it.
using BodyParser = BodyError (*)(QByteArrayView body, int tagValue, int level,
                                 const QByteArray& codePage, Codeplug& image, BodyExtras& extras);
using BodyPacker = BodyError (*)(Codeplug& image, const PackOptions& options, BodySink& body);

// A file read into a fresh codeplug, or why it was not.
struct OpenedFile {
    bool ok = false;
    QString message;     // the failure message
    BodyError bodyError; // the parser's failure, when that was the cause
    std::unique_ptr<Codeplug> image;
    BodyExtras extras;
    int band = 0;
    // Another model's file, converted: the codeplug it gives has no file of its own.
    bool imported = false;
};

// A read that succeeded into `image`, which carries its own APRS height unit: the image with
// its band code (the old layout and the sibling imports end so).
OpenedFile OpenedImage(std::unique_ptr<Codeplug> image);

// The open path on the bytes of a file: recognition, the version gate and the body parser,
// into a fresh codeplug of defaults. Files of other models go to the registered sibling
// families (siblingfamilies.h), which keep the content of `open` (the defaults without it)
// where the file carries nothing. Texts are read in `codePage` (the system's, which the shell
// gives); `limits` are the working band limits the families may need. Touches no program
// state.
OpenedFile ReadCodeplugFile(QByteArrayView file, const QByteArray& codePage,
                            const BandLimits& limits, BodyParser parse = UnpackFileData,
                            const Codeplug* open = nullptr);

// What an open hands the shell, which keeps it: the band of the file with its limits
// (BandLimitsOf, whatever band was held before), the NXDN switch when the file carries one,
// the APRS height unit, and the name the file is kept under.
struct OpenedFileState {
    BandLimits band;
    std::optional<bool> nxdnEnabled;
    int heightUnit = 0;
    QString currentFile;
    bool untitled = true;
};

// Opens the file at `path` into the working codeplug and the file image. On success: the
// file image is the file's content and the working copy a copy of it (member clean-up and
// the ring fields normalised in both, so that an own file opened and left unchanged asks no
// question), and "Load File OK" is shown unless `quiet`. The open file becomes `path` for an
// own ".rdt" file; another model's file, or a file of another name, counts as imported: the
// codeplug has no file of its own and is named UntitledFileName, as after a read from the
// radio, so that the first save asks for a name and the earlier file is never written over
// unasked. On failure the message is shown, nothing changes and the result is empty.
// Touches no program state.
std::optional<OpenedFileState> OpenCodeplugFile(const QString& path, Codeplug& cur, Codeplug& pre,
                                                bool quiet, const QByteArray& codePage,
                                                const BandLimits& limits,
                                                BodyParser parse = UnpackFileData);

// Saves the working codeplug to `path` with the tag "V1321", packed with `options` (the
// shell's edition and NXDN switch). True when the file was written whole; only then does the
// file image take the saved state and "File saved." appear (the shell then names the open
// file `path`). On failure a warning says why (a file that cannot be written: the file and
// the system's reason) and the earlier file stays intact. When the memory for the save runs
// out, throws std::bad_alloc with the earlier file, the working copy and the file image as
// they were (the command around it reports it).
//
// When the received contacts do not all fit the format's packed block (the packing then fails
// there), `askDrop` is asked
// (its text names how many records and which positions do not fit): true saves without
// them (the working copy keeps them, so it still counts as changed), false saves nothing.
// Without `askDrop` such a save is refused with a message.
bool SaveFileData(const QString& path, Codeplug& cur, Codeplug& pre, const PackOptions& options,
                  BodyPacker pack = PackFileData,
                  const std::function<bool(const QString& text)>& askDrop = {});

} // namespace hrx

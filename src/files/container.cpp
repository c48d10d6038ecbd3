#include "container.h"

#include "bodypacker.h"
#include "defaultimage.h"
#include "fileimage.h"
#include "oldlayout.h"
#include "packedcontacts.h"
#include "saveimage.h"
#include "siblingfamilies.h"

#include "core/lists/memberclean.h"
#include "core/records/codeplug.h"
#include "core/records/tables.h"
#include "core/services/convert.h"
#include "core/services/filereason.h"
#include "core/services/language.h"
#include "core/services/regularfile.h"
#include "core/services/reporter.h"
#include "core/services/wholefile.h"

#include <algorithm>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

QString tagText(QByteArrayView tag) {
    return QString::fromLatin1(tag);
}

QString fileErrorText() {
    return GetLanguageText("OTHER", 99113);
}

int32_t readLe32(QByteArrayView bytes, qsizetype at) {
    uint32_t u = 0;
    for (int i = 3; i >= 0; --i)
        u = (u << 8) | uint8_t(bytes[at + i]);
    return int32_t(u);
}

void appendLe32(QByteArray& out, int32_t v) {
    const auto u = uint32_t(v);
    for (int i = 0; i < 4; ++i)
        out.append(char((u >> (8 * i)) & 0xFF));
}

// A container is its tag, the body's length, the body and the tag again; the head is the
// first two.
QByteArray containerHead(QByteArrayView tag, qsizetype bodySize) {
    QByteArray head;
    head.reserve(ContainerOverhead);
    head.append(tag);
    appendLe32(head, int32_t(bodySize));
    return head;
}

// The own model with a layout version this program reads.
bool isOwnModelHeader(const QString& model, const QString& version) {
    return model == OwnModelString && (version == u"V100"_s || version == u"V101"_s);
}

bool endsWithRdt(const QString& path) {
    return path.endsWith(u"rdt"_s, Qt::CaseInsensitive);
}

void normaliseAfterOpen(Codeplug& cp) {
    CheckListMembers(cp);
    option& o = cp.CodeplugSettings.option;
    o.MsgRing = int16_t(o.MsgRing % 2);
    o.CallRing = int16_t(o.CallRing % 2);
}

// Where in the body a read or a write stopped, one line each for the section, the offset and
// the field, so that a damaged file can be looked at (or reported) at the right place.
QString bodyPlaceLines(const BodyError& e) {
    QString text;
    if (e.where && *e.where)
        text += u"\r\n"_s + ProgramText(1031).arg(QString::fromLatin1(e.where));
    text += u"\r\n"_s + ProgramText(1032).arg(e.offset);
    if (e.field && *e.field)
        text += u"\r\n"_s + ProgramText(1033).arg(QString::fromLatin1(e.field));
    return text;
}

using ReceivedContacts = decltype(Codeplug::RxContacts);

QString bodyErrorMessage(const BodyError& e) {
    if (e.kind == BodyErrorKind::Unsupported) return fileErrorText();
    return u"Get_FileData_Ver_Error"_s + bodyPlaceLines(e);
}

// A save that failed says so in its own words (the open's text would call the file damaged),
// then names the file and why.
QString saveFailedText() {
    return ProgramText(1030);
}

QString saveErrorMessage(const QString& path, const BodyError& e) {
    if (e.kind != BodyErrorKind::TooLarge)
        return saveFailedText() + u"\r\n"_s + path + bodyPlaceLines(e);
    const QString reason = e.where && *e.where ? ProgramText(1035).arg(QString::fromLatin1(e.where))
                                               : ProgramText(1034);
    return FileFailureText(saveFailedText(), path, reason);
}

// The question before a save without the received contacts from position `first` on, which
// the packed block cannot hold; it names how many records in use that leaves out and which.
QString unfitReceivedContactsText(const ReceivedContacts& db, std::size_t first) {
    int count = 0;
    int last = int(first);
    for (int p = int(first); p < db.size(); ++p)
        if (db.read(std::size_t(p), [](const Contacts& r) { return r.Valid; }) > 0) {
            ++count;
            last = p;
        }
    return ProgramText(1036).arg(count).arg(first + 1).arg(last + 1);
}

// The file a save writes: the head, the body as it is packed, the tag. The head carries the
// body's length, known only once the body is packed: room is left for it, and it is written
// last.
class ContainerFile final : public BodySink {
public:
    explicit ContainerFile(const QString& path) : file_(path) {
        file_.append(QByteArray(HeadLength, '\0'));
    }

    void put(QByteArrayView bytes) override { file_.append(bytes); }
    void overwrite(qsizetype offset, QByteArrayView bytes) override {
        file_.overwrite(HeadLength + offset, bytes);
    }
    // The work the save has for the packer's waits.
    void setWhileWaiting(std::function<bool()> work) { whileWaiting_ = std::move(work); }
    bool whileWaiting() override { return whileWaiting_ && whileWaiting_(); }
    qint64 bodySize() const { return file_.size() - HeadLength; }
    // The system's reason for the first failure to make or write the file.
    QString errorString() const { return file_.errorString(); }
    // The tag after the body, the head before it, and the file in place. False, with the
    // earlier file as it was, on any failure.
    bool commit() {
        const qint64 size = bodySize();
        file_.append(QByteArrayView(OwnFileTag));
        file_.overwrite(0, containerHead(OwnFileTag, size));
        return file_.commit();
    }

private:
    static constexpr qsizetype HeadLength = ContainerOverhead - FileTagLength;
    WholeFileWriter file_;
    std::function<bool()> whileWaiting_;
};

} // namespace

int IsOldFileTag(QByteArrayView tag) {
    if (tag.size() != FileTagLength || tag[0] != 'V') return 1;
    return IsNumericText(QString::fromLatin1(tag.sliced(1))) ? 0 : 1;
}

int AcceptedFileTagValue(QByteArrayView tag, int newest) {
    if (tag.size() != FileTagLength || tag[0] != 'V') return -1;
    int value = 0;
    for (qsizetype i = 1; i < FileTagLength; ++i) {
        if (tag[i] < '0' || tag[i] > '9') return -1;
        value = value * 10 + (tag[i] - '0');
    }
    return value >= OldestFileTagValue && value <= newest ? value : -1;
}

QString FileVersionErrorText(QByteArrayView tag, int named) {
    return u"IsFileData_Ver_Error!\r\nSoft FileVersion:V"_s + QString::number(named) +
           u"\r\nOpen FileVersion:"_s + tagText(tag);
}

VersionGate IsFileData_Ver(QByteArrayView tag, const TagGate& gate, QString* message) {
    if (IsOldFileTag(tag) == 1) return VersionGate::NotVersionTag;
    if (AcceptedFileTagValue(tag, gate.newest) > 0) return VersionGate::Accepted;
    if (message) *message = FileVersionErrorText(tag, gate.named);
    return VersionGate::Refused;
}

VersionGate IsFileData_Ver(QByteArrayView tag, QString* message) {
    return IsFileData_Ver(tag, TagGate{}, message);
}

FileRecognition GetFileType(QByteArrayView file, const QByteArray& codePage) {
    FileRecognition r;
    if (file.size() < FileTagLength) {
        r.message = fileErrorText();
        return r;
    }
    r.tag = file.first(FileTagLength).toByteArray();
    if (IsOldFileTag(r.tag) == 1) {
        r.type = FileType::OlderLayout;
        return r;
    }
    // The stated length must leave room for the body header and the trailing tag.
    const qsizetype room = file.size() - ContainerOverhead;
    const int32_t n = file.size() >= 9 ? readLe32(file, FileTagLength) : -1;
    if (n < BodyHeaderLength || n > room ||
        file.sliced(9 + n, FileTagLength) != QByteArrayView(r.tag)) {
        r.message = fileErrorText();
        return r;
    }
    r.body = file.sliced(9, n);
    QByteArrayView model = r.body.first(8);
    if (const qsizetype nul = model.indexOf('\0'); nul >= 0) model = model.first(nul);
    r.model = CutNull(BodyTextFromBytes(model, codePage));
    r.band = uint8_t(r.body[8]) | (uint8_t(r.body[9]) << 8);
    r.modelVersion = CutNull(QString::fromLatin1(r.body.sliced(10, 4)));
    if (!isOwnModelHeader(r.model, r.modelVersion)) {
        r.type = FileType::OtherModel;
        return r;
    }
    if (IsFileData_Ver(r.tag, &r.message) != VersionGate::Accepted) return r;
    r.type = FileType::Own;
    return r;
}

QByteArray BuildContainer(QByteArrayView tag, QByteArrayView body) {
    QByteArray out = containerHead(tag, body.size());
    out.reserve(ContainerOverhead + body.size());
    out.append(body);
    out.append(tag);
    return out;
}

namespace {

// The codeplug an import keeps content of: the open one, or the defaults without one.
OpenedFile readSibling(const Codeplug* open, auto read) {
    OpenedFile result;
    if (open) {
        result = read(*open);
    } else {
        auto defaults = std::make_unique<Codeplug>();
        BuildDefaultCodeplug(*defaults);
        result = read(*defaults);
    }
    result.imported = true;
    return result;
}

// An untagged file that is not of the own model: the sibling family its header names.
OpenedFile readUntaggedSibling(QByteArrayView file, const QByteArray& codePage,
                               const Codeplug* open) {
    OpenedFile refused = ReadOldLayoutFile(file, codePage);
    if (refused.ok || file.size() < BodyHeaderLength) return refused;
    const QString model = CutNull(BodyTextFromBytes(file.first(8), codePage));
    const QString version = CutNull(BodyTextFromBytes(file.sliced(10, 4), codePage));
    if (CheckFileModelVer(model, version) == 0) return refused; // own model, damaged
    const SiblingFamily* family = FindSiblingFamily(model, version);
    if (!family || !family->readUntagged) return refused;
    return readSibling(
        open, [&](const Codeplug& base) { return family->readUntagged(file, base, codePage); });
}

} // namespace

OpenedFile ReadCodeplugFile(QByteArrayView file, const QByteArray& codePage,
                            const BandLimits& limits, BodyParser parse, const Codeplug* open) {
    OpenedFile result;
    const FileRecognition kind = GetFileType(file, codePage);
    switch (kind.type) {
    case FileType::Own:
        break;
    case FileType::Refused:
        result.message = kind.message;
        return result;
    case FileType::OlderLayout:
        return readUntaggedSibling(file, codePage, open);
    case FileType::OtherModel: {
        // Offered to the sibling families in their fixed order.
        const SiblingFamily* family = FindSiblingFamily(kind.model, kind.modelVersion);
        if (!family || !family->readTagged) {
            result.message = fileErrorText();
            return result;
        }
        return readSibling(open, [&](const Codeplug& base) {
            return family->readTagged(kind.tag, kind.body, base, codePage, limits);
        });
    }
    }
    // What the body does not hold keeps the defaults of the file's own band.
    auto image = std::make_unique<Codeplug>();
    image->CodeplugSettings.Band = int16_t(kind.band);
    BuildDefaultCodeplug(*image);
    result.bodyError =
        parse(kind.body, AcceptedFileTagValue(kind.tag), 2, codePage, *image, result.extras);
    if (!result.bodyError.ok()) {
        result.message = bodyErrorMessage(result.bodyError);
        return result;
    }
    result.band = image->CodeplugSettings.Band;
    result.image = std::move(image);
    result.ok = true;
    return result;
}

OpenedFile OpenedImage(std::unique_ptr<Codeplug> image) {
    OpenedFile result;
    result.band = image->CodeplugSettings.Band;
    result.extras.heightUnit = image->APRS_Information.highunit;
    result.image = std::move(image);
    result.ok = true;
    return result;
}

std::optional<OpenedFileState> OpenCodeplugFile(const QString& path, Codeplug& cur, Codeplug& pre,
                                                bool quiet, const QByteArray& codePage,
                                                const BandLimits& limits, BodyParser parse) {
    const RegularFileBytes file = ReadRegularFile(path, LargestCodeplugFileBytes);
    if (!file.check) {
        // A pipe or a device (which would never end) is named as what it is.
        Report(file.check.named() ? fileErrorText() + u"\r\n"_s + FileRefusalText(path, file.check)
                                  : fileErrorText());
        return std::nullopt;
    }

    OpenedFile opened = ReadCodeplugFile(file.bytes, codePage, limits, parse, &cur);
    if (!opened.ok) {
        Report(opened.message);
        return std::nullopt;
    }

    // All that may run out of memory comes before the file image changes: the copy into the
    // working codeplug is made whole or not at all, and the image is then moved in.
    OpenedFileState state;
    state.band = BandLimitsOf(opened.image->CodeplugSettings.Band);
    state.nxdnEnabled = opened.extras.nxdnEnabled;
    state.heightUnit = opened.extras.heightUnit;
    state.untitled = opened.imported || !endsWithRdt(path);
    state.currentFile = state.untitled ? UntitledFileName.toString() : path;
    SetCurAllData(cur, *opened.image);
    pre = std::move(*opened.image);
    opened.image.reset();
    // The working copy's clean-ups are made in the file image too, so that an open followed
    // by nothing asks no question.
    normaliseAfterOpen(cur);
    normaliseAfterOpen(pre);
    if (!quiet) Report(u"Load File OK"_s);
    return state;
}

bool SaveFileData(const QString& path, Codeplug& cur, Codeplug& pre, const PackOptions& options,
                  BodyPacker pack, const std::function<bool(const QString& text)>& askDrop) {
    // The body goes into the file as it is packed; the file replaces the earlier one only once
    // it is whole, and a file left unwritten is dropped with its writer. A failure to make or
    // write it counts only if the packing succeeds, whose failure is the one reported first.
    // The working copy's lists are lent to the image being packed: nothing is shown while it
    // has them. While the packing waits for parts packed on other threads, the file image is
    // compared with what is being saved.
    StampOwnModel(cur);
    std::optional<SaveImage> image;
    std::unique_ptr<ContainerFile> file;
    const auto packImage = [&] {
        file = std::make_unique<ContainerFile>(path);
        image->compareWith(pre);
        file->setWhileWaiting([&image] { return image->compareSome(); });
        return pack(image->image(), options, *file);
    };
    image.emplace(cur, pre);
    BodyError packed = packImage();
    // The packing goes on as if the received contacts fit the packed block, as they almost
    // always do: a block that was packed holds them all. Only a packing that failed may have
    // found more than the block holds; when it did, that packing is dropped and the save starts
    // again from the user's answer.
    if (!packed.ok() && askDrop) {
        const auto& db = image->image().RxContacts;
        const std::size_t first = PackedBlockFit(std::span<const Contacts>(db.data(), db.size()));
        if (first < std::size_t(db.size())) {
            file.reset(); // the file of that packing goes before the question is asked
            image.reset();
            if (!askDrop(unfitReceivedContactsText(cur.RxContacts, first))) return false;
            image.emplace(cur, pre);
            image->leaveOutReceivedContactsFrom(first);
            packed = packImage();
        }
    }
    if (!packed.ok()) {
        image.reset();
        Report(saveErrorMessage(path, packed), ReportIcon::Warning);
        return false;
    }
    if (file->bodySize() > std::numeric_limits<int32_t>::max() - ContainerOverhead) {
        image.reset();
        Report(saveErrorMessage(path, {BodyErrorKind::TooLarge, 0, ""}), ReportIcon::Warning);
        return false;
    }

    // The file image is to take the saved state, copying only the lists that changed: the
    // memory for those copies is taken now, and what is left to compare is compared while the
    // file is synced to the disk, on the threads the packing has left, then by this one.
    image->reserveIn(pre);
    image->compareBeside();
    if (!file->commit()) {
        image.reset();
        Report(FileFailureText(saveFailedText(), path, file->errorString()), ReportIcon::Warning);
        return false;
    }
    image->giveTo(pre);
    image.reset();
    Report(u"File saved."_s);
    return true;
}

} // namespace hrx

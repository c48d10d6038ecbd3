/*
 * Converts update projects between memory and their three files. FieldWriter and FieldReader
 * handle the fixed-width fields, and the header and record functions apply them in file order.
 * Opening goes from the header to the block index and then the data, since the header states how
 * much of each companion file to read; the data is deciphered if needed, and the block ranges are
 * checked before anything is returned. Saving recomputes the counts and writes the files in the
 * same order.
 */
#include "updateproject.h"

#include "core/services/language.h"
#include "core/services/regularfile.h"
#include "core/services/reporter.h"
#include "core/services/textcodec.h"
#include "core/services/wholefile.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Little-endian fields and code-page texts of fixed byte length, written and read in order.
class FieldWriter {
public:
    // Lowest byte first: 0x8020000 in four bytes becomes 00 00 02 08. The unsigned cast keeps the
    // two's complement bits of negative values.
    void number(int64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.append(char(uint64_t(value) >> (8 * i)));
    }
    // Writes exactly N bytes, which keeps the following fields in place. The first NUL survives,
    // later ones are dropped, and the result is cut or filled with spaces. With N = 8, the text
    // AB, NUL, C becomes those four bytes and four spaces.
    template <int N> void text(const FixedText<N>& field) {
        const QString raw = field.raw();
        const qsizetype nul = raw.indexOf(QChar(0));
        QByteArray bytes = EncodeCodePage(nul < 0 ? raw : raw.left(nul), SystemCodePageName());
        if (nul >= 0) {
            bytes.append('\0');
            bytes.append(EncodeCodePage(raw.mid(nul + 1).remove(QChar(0)), SystemCodePageName()));
        }
        bytes = bytes.left(N);
        bytes.append(QByteArray(N - bytes.size(), ' '));
        out.append(bytes);
    }
    QByteArray out;
};

class FieldReader {
public:
    // Only a reference is kept, so the byte array must outlive the reader.
    explicit FieldReader(const QByteArray& bytes) : in_(bytes) {}
    int64_t number(int bytes, bool isSigned = true) {
        uint64_t v = 0;
        // Bytes past the end read as zero, which lets a short header be decoded with the same
        // field list as a full one.
        for (int i = 0; i < bytes; ++i)
            v |= uint64_t(uint8_t(byteAt(at_ + i))) << (8 * i);
        at_ += bytes;
        // Extends the sign: the two bytes FF FF give 0xFFFF, bit 15 is set, the upper bits are
        // filled and the result is -1. Eight-byte values are left out because a shift by 64 is
        // undefined.
        if (isSigned && bytes < 8 && (v >> (8 * bytes - 1)) & 1) v |= ~uint64_t(0) << (8 * bytes);
        return int64_t(v);
    }
    template <int N> void text(FixedText<N>& field) {
        const QByteArray bytes = in_.mid(at_, N);
        // Moves on by the full field width even when the text ends early at a NUL; otherwise the
        // next field would start inside this one.
        at_ += N;
        const qsizetype nul = bytes.indexOf('\0');
        QString text = DecodeCodePage(nul < 0 ? bytes : bytes.left(nul), SystemCodePageName());
        if (nul >= 0) text.append(QChar(0));
        field.set(text);
    }

private:
    char byteAt(qsizetype i) const { return i < in_.size() ? in_.at(i) : '\0'; }
    const QByteArray& in_;
    qsizetype at_ = 0;
};

// The order is the file format and must match ReadSpi. The four numbers take 14 bytes, the whole
// of the older header; the texts add 8 + 4 + 16 + 8 and the flag 1, which makes 51.
void WriteSpi(FieldWriter& w, const SpiHeader& h) {
    w.number(h.FormatTag, 4);
    w.number(h.BlockCount, 2);
    w.number(h.DataLength, 4);
    w.number(h.AddressOffset, 4);
    w.text(h.TargetModel);
    w.text(h.TargetVersion);
    w.text(h.ModelText);
    w.text(h.VersionText);
    w.number(h.Enciphered, 1);
}

void ReadSpi(FieldReader& r, SpiHeader& h) {
    h.FormatTag = int32_t(r.number(4));
    h.BlockCount = int16_t(r.number(2));
    h.DataLength = int32_t(r.number(4));
    h.AddressOffset = int32_t(r.number(4));
    r.text(h.TargetModel);
    r.text(h.TargetVersion);
    r.text(h.ModelText);
    r.text(h.VersionText);
    h.Enciphered = uint8_t(r.number(1, false));
}

QString InvalidText(const QString& head, const QString& path) {
    return ProgramText(2301).arg(head, path);
}

// Opens a file of the project; one that is no regular file is refused with `failure` and its
// name. Every read of a project's file is bounded by what its header states, and a longer
// file is read no further, so no size is refused here.
bool openProjectFile(QFile& file, const QString& path, const QString& failure) {
    const FileCheck check = OpenRegularFile(file, path, std::numeric_limits<qint64>::max());
    // A refusal that check.named() marks gets the file's own reason after the general message;
    // other failures show the general message alone.
    if (check.named())
        Report(failure + u"\r\n"_s + FileRefusalText(path, check));
    else if (!check)
        Report(failure);
    return check.ok();
}

} // namespace

QByteArray EncodeSpiHeader(const SpiHeader& header) {
    FieldWriter w;
    WriteSpi(w, header);
    return w.out;
}

SpiHeader DecodeSpiHeader(const QByteArray& bytes) {
    SpiHeader h;
    FieldReader r(bytes);
    ReadSpi(r, h);
    return h;
}

// The fields add up to CdiRecordBytes: 256 + 4 + 4 + 4 + 2 + 4 + 4 = 278. DecodeCdiRecord must
// read them in the same order, and opening steps through the index by this size.
QByteArray EncodeCdiRecord(const CdiRecord& c) {
    FieldWriter w;
    w.text(c.FileName);
    w.number(c.StartAddress, 4);
    w.number(c.Length, 4);
    w.number(c.DataOffset, 4);
    w.number(c.BlockKind, 2);
    w.number(c.PlainFlag, 4);
    w.number(c.Reserved, 4);
    return w.out;
}

CdiRecord DecodeCdiRecord(const QByteArray& bytes) {
    CdiRecord c;
    FieldReader r(bytes);
    r.text(c.FileName);
    c.StartAddress = int32_t(r.number(4));
    c.Length = int32_t(r.number(4));
    c.DataOffset = int32_t(r.number(4));
    c.BlockKind = int16_t(r.number(2));
    c.PlainFlag = int32_t(r.number(4));
    c.Reserved = int32_t(r.number(4));
    return c;
}

// The dot stays because only three characters are cut: base.spi with CDI gives base.CDI.
QString UpdateCompanionPath(const QString& spiPath, const QString& extension) {
    return spiPath.left(spiPath.size() - 3) + extension;
}

std::optional<OpenedUpdateProject> OpenUpdateProject(const QString& spiPath,
                                                     const UpdateCipher& cipher) {
    OpenedUpdateProject opened;
    SpiHeader& h = opened.project.header;

    QFile spi;
    if (!openProjectFile(spi, spiPath, ProgramText(2300))) return std::nullopt;
    // A byte more than the longest header tells a longer file.
    const QByteArray head = spi.read(SpiHeaderBytes + 1);
    spi.close();
    if (head.size() == SpiHeaderBytes || head.size() == SpiHeaderBytesNoCipherFlag) {
        opened.form = QString::fromLatin1(UpdateFormV200);
        h = DecodeSpiHeader(head); // a 50-byte header reads its missing flag as 0
    } else if (head.size() == SpiHeaderV100Bytes) {
        // The older header holds the four numbers only; its texts read as empty.
        opened.form = QString::fromLatin1(UpdateFormV100);
        const SpiHeader old = DecodeSpiHeader(head);
        h = SpiHeader{};
        h.FormatTag = old.FormatTag;
        h.BlockCount = old.BlockCount;
        h.DataLength = old.DataLength;
        h.AddressOffset = old.AddressOffset;
        h.TargetModel.clear();
        h.TargetVersion.clear();
        h.ModelText.clear();
        h.VersionText.clear();
    } else {
        Report(InvalidText(ProgramText(2302), spiPath));
        return std::nullopt;
    }
    if (h.FormatTag != SpiFormatTag) return std::nullopt;

    // Negative numbers count as zero, so the matching companion file is not opened at all.
    const int count = std::max<int>(h.BlockCount, 0);
    const int32_t length = std::max<int32_t>(h.DataLength, 0);
    const QString cdiPath = UpdateCompanionPath(spiPath, u"CDI"_s);
    const QString cddPath = UpdateCompanionPath(spiPath, u"CDD"_s);

    if (count > 0) {
        QFile cdi;
        const qint64 need = qint64(count) * CdiRecordBytes;
        if (!openProjectFile(cdi, cdiPath, ProgramText(2304))) return std::nullopt;
        // Three blocks need 834 bytes. A file that is too small is refused before reading, and the
        // size test after the read catches one that delivers less than expected.
        if (cdi.size() < need) {
            Report(ProgramText(2304));
            return std::nullopt;
        }
        const QByteArray records = cdi.read(need);
        if (records.size() != need) {
            Report(ProgramText(2304));
            return std::nullopt;
        }
        opened.project.blocks.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            opened.project.blocks.push_back(
                DecodeCdiRecord(records.mid(qsizetype(i) * CdiRecordBytes, CdiRecordBytes)));
    }

    if (length > 0) {
        QFile cdd;
        if (!openProjectFile(cdd, cddPath, ProgramText(2305))) return std::nullopt;
        if (cdd.size() < length) {
            Report(InvalidText(ProgramText(2303), cddPath));
            return std::nullopt;
        }
        QByteArray data = cdd.read(length);
        if (data.size() != length) {
            Report(ProgramText(2305));
            return std::nullopt;
        }
        // Deciphering needs both the flag and a target model; without a model the data is taken as
        // it is.
        if (h.Enciphered > 0 && !h.TargetModel.isEmpty()) {
            if (!cipher.isSet()) {
                Report(UpdateCipherMissingText());
                return std::nullopt;
            }
            // From here on the data is plain although the header keeps its Enciphered value;
            // SaveUpdateProject writes that flag as 0.
            data = DecryptCddData(data, BuildCddKey(h, cipher));
        }
        opened.project.data = data;
    }

    // Every block must lie inside the data: the window, the image and the write read it.
    for (const CdiRecord& block : opened.project.blocks) {
        // The sum is taken in 64 bits because an offset near the 32-bit limit plus a length would
        // overflow and could pass the test. With no data, only blocks of length 0 at offset 0 are
        // accepted.
        if (block.Length < 0 || block.DataOffset < 0 ||
            int64_t(block.DataOffset) + block.Length > length) {
            Report(InvalidText(ProgramText(2303), cdiPath));
            return std::nullopt;
        }
    }
    // Stores the clamped numbers, so the header agrees with the loaded blocks and data even if the
    // file held negative ones.
    h.BlockCount = int16_t(count);
    h.DataLength = length;
    return opened;
}

bool SaveUpdateProject(const QString& spiPath, const UpdateProject& project) {
    // Works on a copy, so the caller's header stays unchanged while the counts are taken from the
    // actual blocks and data.
    SpiHeader h = project.header;
    h.BlockCount = int16_t(project.blocks.size());
    h.DataLength = int32_t(project.data.size());
    h.Enciphered = 0; // the data written is always plain
    bool ok = true;
    if (!SaveWholeFile(spiPath, EncodeSpiHeader(h))) {
        Report(ProgramText(2306));
        return false;
    }
    QByteArray records;
    for (const CdiRecord& block : project.blocks)
        records += EncodeCdiRecord(block);
    if (!records.isEmpty() && !SaveWholeFile(UpdateCompanionPath(spiPath, u"CDI"_s), records)) {
        Report(ProgramText(2307));
        ok = false;
    }
    if (!project.data.isEmpty() &&
        !SaveWholeFile(UpdateCompanionPath(spiPath, u"CDD"_s), project.data)) {
        Report(ProgramText(2308));
        ok = false;
    }
    return ok;
}

} // namespace hrx

// Writes the seed files of the file reader's corpus into the folder given: own files that
// open ("ok_*.rdt") and damaged ones that are refused ("bad_*.rdt").
#include "files/bodypacker.h"
#include "files/container.h"
#include "files/defaultimage.h"
#include "files/oldrecords.h"

#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The corpus files are written as an English system writes them.
const QByteArray CodePage = "CP1252";

// A failure is printed and returned as false, not ended on the spot, so main can still try the
// other files. The folder must already exist: nothing here makes it.
bool writeFile(const QDir& dir, const char* name, const QByteArray& bytes) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", name);
        return false;
    }
    std::printf("%s: %lld bytes\n", name, static_cast<long long>(bytes.size()));
    return true;
}

// Overwrites four bytes in place, low byte first, so `at + 4` must not pass the end of the file.
// The shift works on the unsigned value: 4003 (0xFA3) becomes A3 0F 00 00, and -1 becomes four FF
// bytes.
void setLe32(QByteArray& file, qsizetype at, int32_t v) {
    for (int i = 0; i < 4; ++i)
        file[at + i] = char((uint32_t(v) >> (8 * i)) & 0xFF);
}

// Grows the array first, because setLe32 only overwrites bytes that are there.
void appendLe32(QByteArray& file, int32_t v) {
    file.append(4, '\0');
    setLe32(file, file.size() - 4, v);
}

// An older untagged file, counted layout: the header, the count table, one channel, two
// empty packed contact blocks and the fixed parts.
QByteArray olderCountedFile(const hrx::Codeplug& cp) {
    // A copy, so that the model, version and flags set here do not reach the caller's codeplug.
    hrx::CodeplugSettings header = cp.CodeplugSettings;
    header.Model.set(u"HRX-5N3"_s + QChar(0));
    header.Version.set(u"V101"_s);
    header.option.File_Optimization = 1;
    header.option.Contact_Compression = 1;
    header.option.RX_Contact_Compression = 1;
    QByteArray file = hrx::RecordBytes(hrx::OldHeaderForm(), header, CodePage);
    // 100 counts of four bytes, 400 in all. Only the first is 1, and it must match the single
    // channel record appended below.
    for (int i = 0; i < 100; ++i)
        appendLe32(file, i == 0 ? 1 : 0);
    hrx::ChannelData channel = cp.ChannelData[0];
    channel.ID = 3;
    channel.Valid = 1;
    hrx::AppendRecord(file, hrx::ChannelDataFileForm(), channel, CodePage);
    // Each block is five bytes: the number 1, then the one zero byte it counts.
    for (int block = 0; block < 2; ++block) {
        appendLe32(file, 1);
        file.append('\0');
    }
    for (const hrx::EMG_Codes& c : cp.EMG_Codes)
        hrx::AppendRecord(file, hrx::EmgCodeFileForm(), c, CodePage);
    for (double f : cp.AutoRepFreqs) {
        char bytes[8];
        hrx::recordbytes::putNumber(bytes, f);
        file.append(bytes, 8);
    }
    for (const hrx::Tone2_Decode& d : cp.Tone2_Decode)
        hrx::AppendRecord(file, hrx::Tone2DecodeFileForm(), d, CodePage);
    hrx::AppendRecord(file, hrx::ToneTipFileForm(), cp.ToneTip, CodePage);
    file.append(32, '\0'); // GPS example text
    hrx::AppendRecord(file, hrx::OptionalExFileForm(), cp.Optional_Ex, CodePage);
    return file;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_corpus <folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));

    auto cp = std::make_unique<hrx::Codeplug>();
    hrx::BuildDefaultCodeplug(*cp);
    QByteArray body;
    if (const hrx::BodyError e = hrx::PackFileData(*cp, {}, body); !e.ok()) {
        std::fprintf(stderr, "pack failed: %s\n", qPrintable(hrx::DescribeBodyError(e)));
        return 1;
    }
    const QByteArray own = hrx::BuildContainer(hrx::OwnFileTag, body);
    const qsizetype n = body.size();

    // The length stands right after the leading tag. It claims one byte more than the body has,
    // while the body and the trailing tag stay as they were.
    QByteArray badLength = own;
    setLe32(badLength, hrx::FileTagLength, int32_t(n + 1));
    QByteArray negativeLength = own;
    setLe32(negativeLength, hrx::FileTagLength, -1);
    QByteArray badTrailer = own;
    badTrailer[own.size() - 1] = '0';
    QByteArray otherModel = own;
    // The body starts at 9, after five tag bytes and four length bytes; 4 more reaches the "5" of
    // "HRX-5N3".
    otherModel[9 + 4] = 'X'; // "HRX-X..." is another model
    // The container holds, the body ends half-way.
    const QByteArray cutBody = hrx::BuildContainer(hrx::OwnFileTag, body.first(n / 2));

    bool ok = writeFile(dir, "ok_default.rdt", own);
    // writeFile stands left of `&&` so that it runs even when an earlier file failed; the other
    // way round, one failure would skip all later files.
    ok = writeFile(dir, "ok_trailing_bytes.rdt", own + QByteArray(16, '\x5A')) && ok;
    ok = writeFile(dir, "bad_empty.rdt", {}) && ok;
    // Seven bytes hold the tag and only two of the four length bytes.
    ok = writeFile(dir, "bad_cut_header.rdt", own.first(7)) && ok;
    // The cut falls in the trailing tag; the body is still whole.
    ok = writeFile(dir, "bad_cut_file.rdt", own.first(own.size() - 3)) && ok;
    ok = writeFile(dir, "bad_tag_version.rdt", hrx::BuildContainer("V9999", body)) && ok;
    ok = writeFile(dir, "bad_tag_old.rdt", hrx::BuildContainer("V1230", body)) && ok;
    ok = writeFile(dir, "bad_length_long.rdt", badLength) && ok;
    ok = writeFile(dir, "bad_length_negative.rdt", negativeLength) && ok;
    ok = writeFile(dir, "bad_trailing_tag.rdt", badTrailer) && ok;
    ok = writeFile(dir, "bad_other_model.rdt", otherModel) && ok;
    ok = writeFile(dir, "bad_body_cut.rdt", cutBody) && ok;
    const QByteArray older = olderCountedFile(*cp);
    QByteArray olderBadCount = older;
    // The count table follows the header directly, so this changes its first entry, the channel
    // count, from 1 to 4003.
    setLe32(olderBadCount, hrx::OldHeaderForm().size(), 4003); // more channels than slots
    ok = writeFile(dir, "ok_old_counted.rdt", older) && ok;
    ok = writeFile(dir, "bad_old_cut.rdt", older.first(older.size() - 1)) && ok;
    ok = writeFile(dir, "bad_old_count.rdt", olderBadCount) && ok;
    return ok ? 0 : 1;
}

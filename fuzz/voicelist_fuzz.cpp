// Feeds the voice-record list as a list read leaves it. The first byte chooses the list
// format (bit 0) and the filter (the other bits: one kind, one call type, the interval
// choice); the next 16 bytes are the drive key of format 1; every further 32 bytes are one
// entry of the radio's list. The list the window shows is made, with every record's texts,
// the file it has on the radio's drive and the name it is copied under, all of which must
// stay inside their folders.
#include "fuzzsupport.h"

#include "tools/voice/recorddrive.h"
#include "tools/voice/recordlist.h"
#include "tools/voice/wavfile.h"

using namespace hrx;
using namespace hrx::fuzz;

namespace {

void checkInside(const QString& root, const QString& path) {
    if (!QDir::cleanPath(path).startsWith(root + u'/')) Broken("a record path leaves its folder");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = Bytes(data, size);
    ByteTaker in(input);
    const uint8_t choice = in.next();
    VoiceRecordListDownload download;
    download.format = choice & 1;
    for (int i = 0; i < 16; ++i)
        download.driveKey += char(in.next());
    const QByteArrayView rest = in.rest();
    for (qsizetype at = 0; at + RecordEntryBytes <= rest.size(); at += RecordEntryBytes)
        download.entries.push_back(
            {qint32(download.entries.size()), rest.sliced(at, RecordEntryBytes).toByteArray()});

    RecordFilter filter;
    if (choice & 2) filter.RecKind = int16_t(choice >> 4 & 7);
    if (choice & 4) filter.RecAttr = int16_t(choice >> 7);
    filter.ByTime2 = int16_t(choice >> 3 & 1);
    const QString root = QStringLiteral("/drive");
    for (const QString& probe : MakeRecordProbePaths(download.driveKey))
        checkInside(root, QDir(root).filePath(probe));
    for (const RecordFileInfo& e : MakeRecordFileList(download, filter)) {
        GetRecordTimeText(e);
        GetRecordKindText(e.Kind);
        GetRecordCallTypeText(e.CallType);
        GetRecordCallIdText(e.CallId, e.Kind);
        GetDurationText(e.Duration);
        checkInside(root, GetRecordMp3Path(root, e));
        checkInside(root, FileInFolder(root, GetRecordExportName(e)));
    }
    return 0;
}

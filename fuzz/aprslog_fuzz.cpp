// Feeds the received-APRS log readers. The first byte chooses the reader:
//   0      the log file as it stands (the rest must have the file's length);
//   1      the log file from the rest, cut or filled with zeros to the file's length, so that
//          small inputs reach the records;
//   other  a download of the log: the next two bytes count the analog and the digital
//          entries (in fours, so that counts beyond the log's 513 entries come too), then
//          each entry's 32 bytes and its 256-byte payload follow; past the input's end
//          they are short or empty, which the decoder reads as zeros.
// A log that decodes is shown in the window's grids and written as CSV, as the window does.
#include "fuzzsupport.h"

#include "aprs/aprslogcsv.h"
#include "aprs/aprslogdecode.h"
#include "aprs/aprslogfile.h"
#include "aprs/aprsloggrid.h"

using namespace hrx;
using namespace hrx::fuzz;

namespace {

void checkLog(const AprsLog& log) {
    if (log.AprsRxRecordCount < 0 || log.AprsRxRecordCount > AprsLogEntries ||
        log.AprsRxItemCount < 0 || log.AprsRxItemCount > AprsLogEntries)
        Broken("a decoded log counts more entries than it holds");
    AprsLogCsvBytes(BuildAprsLogGrids(log));
}

// The next `count` bytes of the input as they stand, without a copy: shorter at the input's
// end, empty past it. The decoder reads the bytes a header or payload lacks as zeros.
QByteArray view(ByteTaker& in, qsizetype count) {
    const QByteArrayView rest = in.rest();
    in.skip(count);
    return QByteArray::fromRawData(rest.data(), std::min(rest.size(), count));
}

// The bytes cut or filled with zeros to the file's length, in an image kept from input to
// input: only what the last input wrote is cleared again, rather than 232 KB made and zeroed
// for each.
const QByteArray& paddedFile(QByteArrayView bytes) {
    static QByteArray file(AprsLogFileBytes, '\0');
    static qsizetype written = 0;
    const qsizetype n = std::min(bytes.size(), qsizetype(AprsLogFileBytes));
    char* const at = file.data();
    std::copy_n(bytes.data(), n, at);
    if (written > n) std::fill(at + n, at + written, '\0');
    written = n;
    return file;
}

// Entries past the log's 513 count but are never read: they take their bytes of the input
// and hold none.
std::vector<RecordListEntry> takeEntries(ByteTaker& in, int count,
                                         std::vector<QByteArray>& payloads) {
    std::vector<RecordListEntry> entries(static_cast<size_t>(count));
    payloads.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        entries[size_t(i)].number = i;
        if (i < AprsLogEntries) {
            entries[size_t(i)].raw = view(in, RecordEntryBytes);
            payloads[size_t(i)] = view(in, RecordPayloadBytes);
        } else {
            in.skip(RecordEntryBytes + RecordPayloadBytes);
        }
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = Bytes(data, size);
    ByteTaker in(input);
    const uint8_t reader = in.next();
    if (reader <= 1) {
        // Shares the kept image or the input's bytes; neither is copied.
        const QByteArray file = reader == 1 ? paddedFile(in.rest()) : view(in, in.rest().size());
        AprsLogFileError error;
        const std::optional<AprsLog> log = DecodeAprsLogFile(file, &error);
        if (log.has_value() == (error.kind != AprsLogFileError::None))
            Broken("a log file both decoded and refused, or neither");
        if (log) checkLog(*log);
        return 0;
    }
    AprsLogDownload download;
    const int analog = in.next() * 4;
    const int digital = in.next() * 4;
    download.analog = takeEntries(in, analog, download.analogPayload);
    download.digital = takeEntries(in, digital, download.digitalPayload);
    checkLog(DecodeAprsLog(download, TextCoding{}));
    return 0;
}

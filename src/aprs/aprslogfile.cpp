#include "aprslogfile.h"

#include "core/services/language.h"
#include "core/services/regularfile.h"
#include "core/services/textcodec.h"
#include "core/services/wholefile.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

namespace hrx {

namespace {

bool isAscii(const QString& s) {
    for (QChar c : s)
        if (c.unicode() >= 0x80) return false;
    return true;
}

// Eight bytes at a time: a log file holds some 230,000 bytes of texts.
bool isAscii(QByteArrayView b) {
    const char* p = b.data();
    qsizetype n = b.size();
    uint64_t seen = 0;
    for (; n >= 8; p += 8, n -= 8) {
        uint64_t word = 0;
        std::memcpy(&word, p, 8);
        seen |= word;
    }
    for (; n > 0; ++p, --n)
        seen |= uint8_t(*p);
    return (seen & 0x8080808080808080u) == 0;
}

// Appends the fields of a file form; texts are cut or blank-padded to their byte length.
class LogWriter {
public:
    explicit LogWriter(QByteArray& out) : out_(out) {}

    template <class T> void number(T& v) {
        using U = std::make_unsigned_t<T>;
        const U u = U(v);
        for (size_t i = 0; i < sizeof(T); ++i)
            out_.append(char(uint8_t(u >> (8 * i))));
    }
    template <int N> void text(FixedText<N>& t) {
        const QString raw = t.raw();
        // ASCII is the same in every code page the program uses; the rest goes through it.
        QByteArray bytes =
            isAscii(raw) ? raw.toLatin1() : EncodeCodePage(raw, SystemCodePageName());
        if (bytes.size() > N)
            bytes = EncodeCodePage(CutToCodePageBytes(raw, N, SystemCodePageName()),
                                   SystemCodePageName());
        bytes = bytes.left(N);
        bytes.append(N - bytes.size(), ' ');
        out_.append(bytes);
    }

private:
    QByteArray& out_;
};

// Reads the same fields back; the caller has checked the length.
class LogReader {
public:
    LogReader(const QByteArray& in, qsizetype at) : in_(in), at_(at) {}
    void seek(qsizetype at) { at_ = at; }

    template <class T> void number(T& v) {
        v = qFromLittleEndian<T>(in_.constData() + at_);
        at_ += qsizetype(sizeof(T));
    }
    template <int N> void text(FixedText<N>& t) {
        const QByteArrayView bytes(in_.constData() + at_, N);
        at_ += N;
        if (!isAscii(bytes)) {
            t = decoder_.decode(bytes.toByteArray());
            return;
        }
        // ASCII bytes are their characters, N of them: no text is made on the way. A log
        // holds some 17,000 fields.
        const auto* from = reinterpret_cast<const uint8_t*>(bytes.data());
        std::copy(from, from + N, t.ch.begin());
    }
    qsizetype at() const { return at_; }

private:
    const QByteArray& in_;
    qsizetype at_;
    // One converter for every field that needs one, rather than one opened per field.
    CodePageDecoder decoder_{SystemCodePageName()};
};

// The file forms, one walk for both directions.
template <class Io> void walk(Io& io, AprsRxRecord& r) {
    io.number(r.Valid);
    io.text(r.CallSign);
    io.number(r.SSID);
    io.number(r.FirstByte);
    io.number(r.SymbolCode);
    io.number(r.Direction);
    io.number(r.Distance);
    io.text(r.Humidity);
    io.number(r.SymbolTable);
    io.text(r.Temperature);
    io.text(r.RxTime);
    for (auto& p : r.Path)
        io.text(p);
    io.text(r.InfoText);
    io.text(r.Course);
    io.text(r.Speed);
    io.text(r.Altitude);
    io.text(r.Latitude);
    io.text(r.Longitude);
    io.text(r.Reserved);
    io.number(r.PacketKind);
}

template <class Io> void walk(Io& io, AprsRxItem& w) {
    io.number(w.Valid);
    io.text(w.CallSign);
    io.number(w.SSID);
    io.text(w.RxTime);
    io.text(w.HeadText);
    io.text(w.WindDir);
    io.text(w.WindSpeed);
    io.text(w.WindGust);
    io.text(w.Temperature);
    io.text(w.RainHour);
    io.text(w.Rain24h);
    io.text(w.RainMidnight);
    io.text(w.Humidity);
    io.text(w.Pressure);
}

// The tables follow both counts, all records and then all items.
constexpr qsizetype RecordsAt = 8;
constexpr qsizetype ItemsAt = RecordsAt + qsizetype(AprsLogEntries) * AprsRxRecordFileBytes;

template <class Entry> void writeTable(LogWriter& io, const AprsLogTable<Entry>& table) {
    for (size_t i = 0; i < table.size(); ++i) {
        Entry entry = table[i];
        walk(io, entry);
    }
}

constexpr std::array<char, std::max(AprsRxRecordFileBytes, AprsRxItemFileBytes)> ZeroEntry{};

// An entry of zero bytes reads as a new one (numbers 0, texts of NULs), which the table holds
// unwritten: a file of a few entries fills a few. The library compare looks at the bytes
// faster than a loop of ours.
template <class Entry>
void readTable(LogReader& io, const QByteArray& bytes, qsizetype at, int entryBytes,
               AprsLogTable<Entry>& table) {
    for (size_t i = 0; i < table.size(); ++i, at += entryBytes) {
        if (std::memcmp(bytes.constData() + at, ZeroEntry.data(), size_t(entryBytes)) == 0)
            continue;
        io.seek(at);
        walk(io, table[i]);
    }
}

void fail(AprsLogFileError* error, AprsLogFileError::Kind kind, qsizetype offset = 0,
          const QString& reason = {}) {
    if (error) *error = {kind, offset, reason};
}

} // namespace

QByteArray EncodeAprsLogFile(const AprsLog& log) {
    QByteArray out;
    out.reserve(AprsLogFileBytes);
    LogWriter io(out);
    int32_t counts[] = {log.AprsRxRecordCount, log.AprsRxItemCount};
    for (int32_t& count : counts)
        io.number(count);
    writeTable(io, log.AprsRxRecords);
    writeTable(io, log.AprsRxItems);
    return out;
}

std::optional<AprsLog> DecodeAprsLogFile(const QByteArray& bytes, AprsLogFileError* error) {
    fail(error, AprsLogFileError::None);
    if (bytes.size() != AprsLogFileBytes) {
        fail(error, AprsLogFileError::WrongSize, bytes.size());
        return std::nullopt;
    }
    AprsLog log;
    LogReader io(bytes, 0);
    io.number(log.AprsRxRecordCount);
    io.number(log.AprsRxItemCount);
    if (log.AprsRxRecordCount < 0 || log.AprsRxRecordCount > AprsLogEntries) {
        fail(error, AprsLogFileError::BadCount, 0);
        return std::nullopt;
    }
    if (log.AprsRxItemCount < 0 || log.AprsRxItemCount > AprsLogEntries) {
        fail(error, AprsLogFileError::BadCount, 4);
        return std::nullopt;
    }
    readTable(io, bytes, RecordsAt, AprsRxRecordFileBytes, log.AprsRxRecords);
    readTable(io, bytes, ItemsAt, AprsRxItemFileBytes, log.AprsRxItems);
    return log;
}

bool SaveAprsLogFile(const QString& path, const AprsLog& log, QString* reason) {
    return SaveWholeFile(path, EncodeAprsLogFile(log), reason);
}

std::optional<AprsLog> LoadAprsLogFile(const QString& path, AprsLogFileError* error) {
    const RegularFileBytes file = ReadRegularFile(path, AprsLogFileBytes);
    if (file.check.named()) {
        fail(error, AprsLogFileError::NotRegular, 0, FileRefusalText(path, file.check));
        return std::nullopt;
    }
    if (!file.check) {
        fail(error, AprsLogFileError::CannotRead, 0, file.check.reasonText());
        return std::nullopt;
    }
    return DecodeAprsLogFile(file.bytes, error);
}

} // namespace hrx

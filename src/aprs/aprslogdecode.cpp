#include "aprslogdecode.h"

#include "core/services/textcodec.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Byte i of a header or payload; bytes past its end read as 0.
uint8_t at(const QByteArray& bytes, int i) {
    return i >= 0 && i < bytes.size() ? uint8_t(bytes.at(i)) : 0;
}
uint8_t at(const AprsBody& body, int i) {
    return i >= 0 && i < AprsBodyBytes ? body[size_t(i)] : 0;
}

// Two bytes, low first, kept as the 16-bit field takes them (a high byte of 80 or above
// gives a negative value).
template <class Bytes> int16_t word(const Bytes& b, int i) {
    return int16_t(uint16_t(at(b, i) | (at(b, i + 1) << 8)));
}

// Four bytes, low first; all four FF means no distance.
template <class Bytes> int32_t distance(const Bytes& b, int i) {
    if (at(b, i) == 0xFF && at(b, i + 1) == 0xFF && at(b, i + 2) == 0xFF && at(b, i + 3) == 0xFF)
        return 0;
    return int32_t(uint32_t(at(b, i)) | uint32_t(at(b, i + 1)) << 8 | uint32_t(at(b, i + 2)) << 16 |
                   uint32_t(at(b, i + 3)) << 24);
}

// The code-page text of at most `count` bytes from `start`, ended by 00 or FF.
QString text(const TextCoding& c, const QByteArray& bytes, int start, int count) {
    return CutNull(GetAnsiStrFromBytes(bytes, start, count, c));
}

QByteArray bodyBytes(const AprsBody& body) {
    return QByteArray(reinterpret_cast<const char*>(body.data()), AprsBodyBytes);
}

AprsBody bodyOf(const std::vector<QByteArray>& payloads, size_t i) {
    AprsBody body{};
    if (i >= payloads.size()) return body;
    const QByteArray& p = payloads[i];
    // Byte 256 stays 0 whatever the payload holds.
    const int n = std::min<int>(int(p.size()), AprsBodyBytes - 1);
    std::copy_n(reinterpret_cast<const uint8_t*>(p.constData()), n, body.begin());
    return body;
}

size_t bounded(size_t count) {
    return std::min(count, size_t(AprsLogEntries));
}

// Splits at every comma; parts past the end are empty.
QString part(const QStringList& parts, int i) {
    return i < parts.size() ? parts.at(i) : QString();
}

// The time a record was received: the year as a word, then month, day, hour, minute and
// second a byte each; analog and digital heads hold it at different offsets.
template <class Record> void readStamp(Record& r, const QByteArray& h, int start) {
    r.Year = word(h, start);
    r.Month = at(h, start + 2);
    r.Day = at(h, start + 3);
    r.Hour = at(h, start + 4);
    r.Minute = at(h, start + 5);
    r.Second = at(h, start + 6);
}

template <class Record> QString stampText(const Record& r) {
    return AprsRxTimeText(r.Year, r.Month, r.Day, r.Hour, r.Minute, r.Second);
}

// Each downloaded entry of one list as a raw record, at most the log's entries: its number,
// the head's first word, the fields `fill` reads from the head, and its payload as the body.
template <class Record, class Fill>
void copyEntries(const std::vector<RecordListEntry>& entries,
                 const std::vector<QByteArray>& payloads, std::vector<Record>& records, Fill fill) {
    records.resize(bounded(entries.size()));
    for (size_t i = 0; i < records.size(); ++i) {
        const QByteArray& h = entries[i].raw;
        Record& r = records[i];
        r.Index = int16_t(entries[i].number);
        r.Head = word(h, 0);
        fill(r, h);
        r.Body = bodyOf(payloads, i);
    }
}

} // namespace

QString AprsRxTimeText(int year, int month, int day, int hour, int minute, int second) {
    return u"%1-%2-%3 %4:%5:%6"_s.arg(year).arg(month).arg(day).arg(hour).arg(minute).arg(second);
}

AprsRawTables CopyRawToAprsRawTables(const AprsLogDownload& download, const TextCoding& c) {
    AprsRawTables raw;
    copyEntries(download.analog, download.analogPayload, raw.analog,
                [&c](AprsAnaRawRecord& a, const QByteArray& h) {
                    a.CallSign = text(c, h, 2, 6);
                    a.SSID = at(h, 8);
                    readStamp(a, h, 12);
                    a.Kind = at(h, 19);
                });
    copyEntries(download.digital, download.digitalPayload, raw.digital,
                [](AprsDigiRawRecord& d, const QByteArray& h) {
                    QString id;
                    for (int b = 2; b <= 5; ++b)
                        id += QString::number(at(h, b), 16).toUpper();
                    d.IdText = id;
                    readStamp(d, h, 6);
                    d.Distance = distance(h, 16);
                    d.Direction = word(h, 20);
                });
    return raw;
}

namespace {

// The weather letters and the item field each one fills, in the order they are tested.
struct WeatherField {
    char letter;
    int length;
    void (*store)(AprsRxItem&, const QString&);
};
constexpr WeatherField WeatherFields[] = {
    {'c', 3, [](AprsRxItem& w, const QString& t) { w.WindDir = t; }},
    {'s', 3, [](AprsRxItem& w, const QString& t) { w.WindSpeed = t; }},
    {'g', 3, [](AprsRxItem& w, const QString& t) { w.WindGust = t; }},
    {'t', 3, [](AprsRxItem& w, const QString& t) { w.Temperature = t; }},
    {'r', 3, [](AprsRxItem& w, const QString& t) { w.RainHour = t; }},
    {'p', 3, [](AprsRxItem& w, const QString& t) { w.Rain24h = t; }},
    {'P', 3, [](AprsRxItem& w, const QString& t) { w.RainMidnight = t; }},
    {'h', 2, [](AprsRxItem& w, const QString& t) { w.Humidity = t; }},
    {'b', 5, [](AprsRxItem& w, const QString& t) { w.Pressure = t; }},
};

void decodeAnalog(const AprsAnaRawRecord& a, AprsRxRecord& r, const TextCoding& c) {
    const QByteArray b = bodyBytes(a.Body);
    r.Valid = 1;
    r.CallSign = a.CallSign.raw();
    r.SSID = a.SSID;
    r.PacketKind = int16_t(a.Kind + 2);
    r.RxTime = stampText(a);
    r.FirstByte = at(a.Body, 0);
    r.SymbolCode = at(a.Body, 1);
    r.Direction = word(a.Body, 2);
    r.Distance = distance(a.Body, 4);
    r.Humidity = text(c, b, 8, 2);
    r.SymbolTable = at(a.Body, 10);
    r.Temperature = text(c, b, 11, 3);
    for (int k = 0; k < 4; ++k)
        r.Path[size_t(k)] = text(c, b, 14 + 9 * k, 9);
    if (a.Kind != 0) {
        r.InfoText = text(c, b, 50, 203);
        return;
    }
    r.Course = text(c, b, 50, 5);
    r.Speed = text(c, b, 55, 5);
    r.Altitude = text(c, b, 60, 6);
    r.Latitude = text(c, b, 66, 8);
    r.Longitude = text(c, b, 74, 9);
    r.InfoText = text(c, b, 83, 45);
}

void decodeWeather(const AprsAnaRawRecord& a, AprsRxItem& w, const TextCoding& c) {
    const QByteArray b = bodyBytes(a.Body);
    w.Valid = 1;
    w.CallSign = a.CallSign.raw();
    w.SSID = a.SSID;
    w.RxTime = stampText(a);
    w.HeadText = text(c, b, 0, 8);
    // Every position of the body, so the last occurrence of a letter wins; a value that would
    // run past the body reads zeros there and ends.
    for (int p = 0; p < AprsBodyBytes; ++p) {
        for (const WeatherField& f : WeatherFields)
            if (a.Body[size_t(p)] == uint8_t(f.letter)) f.store(w, text(c, b, p + 1, f.length));
    }
}

void decodeDigital(const AprsDigiRawRecord& d, AprsRxRecord& r, const TextCoding& c) {
    r.Valid = 1;
    r.PacketKind = AprsDigital;
    r.CallSign = d.IdText.raw();
    r.RxTime = stampText(d);
    r.Distance = d.Distance;
    r.Direction = d.Direction;
    r.InfoText = text(c, bodyBytes(d.Body), 5, 250);
    // The stored field, trailing blanks included, divides like an RMC sentence.
    const QStringList parts = r.InfoText.raw().split(u',');
    r.Latitude = part(parts, 3) + part(parts, 4);
    r.Longitude = part(parts, 5) + part(parts, 6);
    r.Speed = part(parts, 7);
    r.Course = part(parts, 8);
}

} // namespace

void MakeAprsRxRecords(const AprsRawTables& raw, AprsLog& log, const TextCoding& c) {
    if (log.AprsRxRecords.size() < size_t(AprsLogEntries)) log.AprsRxRecords.resize(AprsLogEntries);
    if (log.AprsRxItems.size() < size_t(AprsLogEntries)) log.AprsRxItems.resize(AprsLogEntries);
    int r = 0;
    int w = 0;
    for (const AprsAnaRawRecord& a : raw.analog) {
        if (a.Kind == 5) {
            if (w < AprsLogEntries) decodeWeather(a, log.AprsRxItems[size_t(w++)], c);
        } else if (a.Kind <= 7) {
            if (r < AprsLogEntries) decodeAnalog(a, log.AprsRxRecords[size_t(r++)], c);
        }
    }
    for (const AprsDigiRawRecord& d : raw.digital)
        if (r < AprsLogEntries) decodeDigital(d, log.AprsRxRecords[size_t(r++)], c);
    log.AprsRxRecordCount = r;
    log.AprsRxItemCount = w;
}

AprsLog DecodeAprsLog(const AprsLogDownload& download, const TextCoding& coding) {
    AprsLog log;
    MakeAprsRxRecords(CopyRawToAprsRawTables(download, coding), log, coding);
    return log;
}

} // namespace hrx

#include "aprslogdecode.h"

#include "core/services/textcodec.h"
#include "decimaltext.h"

#include <QByteArray>
#include <QStringView>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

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

// Stores a text in a field as FixedText::set does, from parts: a log's some 10,000 fields
// are written without a text made for each.
// Blanks to pad a field with, copied in one step rather than written one by one.
constexpr auto Blanks = [] {
    std::array<char16_t, 256> blanks{};
    blanks.fill(u' ');
    return blanks;
}();

template <int N> void store(FixedText<N>& field, QStringView first, QStringView second = {}) {
    static_assert(N <= int(Blanks.size()));
    using Units = std::char_traits<char16_t>;
    size_t n = 0;
    for (const QStringView part : {first, second}) {
        const size_t take = std::min(size_t(part.size()), N - n);
        Units::copy(field.ch.data() + n, part.utf16(), take);
        n += take;
    }
    Units::copy(field.ch.data() + n, Blanks.data(), N - n);
}

// The code-page text of at most `count` bytes from `start`, ended by 00 or FF, into a field.
template <int N>
void readText(AnsiFieldReader& fields, FixedText<N>& into, const QByteArray& bytes, int start,
              int count) {
    store(into, fields.read(bytes, start, count));
}

// The body's bytes as an array, without a copy: the body outlives every use of it.
QByteArray bodyBytes(const AprsBody& body) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(body.data()), AprsBodyBytes);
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

constexpr char16_t HexDigits[] = u"0123456789ABCDEF";

size_t bounded(size_t count) {
    return std::min(count, size_t(AprsLogEntries));
}

// The parts of a text between its commas, from the first on; parts past its last are empty.
template <int Parts> struct CommaParts {
    std::array<QStringView, Parts> parts{};

    explicit CommaParts(QStringView text) {
        qsizetype from = 0;
        for (QStringView& part : parts) {
            if (from > text.size()) break;
            qsizetype comma = text.indexOf(u',', from);
            if (comma < 0) comma = text.size();
            part = text.sliced(from, comma - from);
            from = comma + 1;
        }
    }
};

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

// "2024-3-5 9:7:2" into `out`, which has room for the longest; its length.
int stampUnits(char16_t (&out)[72], int year, int month, int day, int hour, int minute,
               int second) {
    const int values[] = {year, month, day, hour, minute, second};
    constexpr char16_t after[] = {u'-', u'-', u' ', u':', u':'};
    char16_t* at = out;
    for (size_t i = 0; i < std::size(values); ++i) {
        at = WriteDecimal(at, values[i]);
        if (i < std::size(after)) *at++ = after[i];
    }
    return int(at - out);
}

template <class Record> void storeStamp(FixedText<20>& into, const Record& r) {
    char16_t units[72];
    const int n = stampUnits(units, r.Year, r.Month, r.Day, r.Hour, r.Minute, r.Second);
    store(into, QStringView(units, n));
}

// Entry i of a downloaded list as a raw record: its number, the head's first word, the fields
// `fill` reads from the head, and its payload as the body.
template <class Record, class Fill>
void copyEntry(const std::vector<RecordListEntry>& entries, const std::vector<QByteArray>& payloads,
               size_t i, Record& r, Fill& fill) {
    const QByteArray& h = entries[i].raw;
    r.Index = int16_t(entries[i].number);
    r.Head = word(h, 0);
    fill(r, h);
    r.Body = bodyOf(payloads, i);
}

// The head fields of an analog entry.
struct AnalogHead {
    AnsiFieldReader& fields;

    void operator()(AprsAnaRawRecord& a, const QByteArray& h) {
        readText(fields, a.CallSign, h, 2, 6);
        a.SSID = at(h, 8);
        readStamp(a, h, 12);
        a.Kind = at(h, 19);
    }
};

// The head fields of a digital entry.
struct DigitalHead {
    void operator()(AprsDigiRawRecord& d, const QByteArray& h) {
        // Each of the four bytes in upper-case hexadecimal, without leading zeros.
        char16_t id[8];
        int n = 0;
        for (int b = 2; b <= 5; ++b) {
            const uint8_t v = at(h, b);
            if (v >= 0x10) id[n++] = HexDigits[v >> 4];
            id[n++] = HexDigits[v & 0xF];
        }
        store(d.IdText, QStringView(id, n));
        readStamp(d, h, 6);
        d.Distance = distance(h, 16);
        d.Direction = word(h, 20);
    }
};

// Each downloaded entry of one list as a raw record, at most the log's entries.
template <class Record, class Fill>
void copyEntries(const std::vector<RecordListEntry>& entries,
                 const std::vector<QByteArray>& payloads, std::vector<Record>& records, Fill fill) {
    records.resize(bounded(entries.size()));
    for (size_t i = 0; i < records.size(); ++i)
        copyEntry(entries, payloads, i, records[i], fill);
}

} // namespace

QString AprsRxTimeText(int year, int month, int day, int hour, int minute, int second) {
    char16_t units[72];
    const int n = stampUnits(units, year, month, day, hour, minute, second);
    return QString(reinterpret_cast<const QChar*>(units), n);
}

AprsRawTables CopyRawToAprsRawTables(const AprsLogDownload& download, const TextCoding& c) {
    AprsRawTables raw;
    AnsiFieldReader fields(c);
    copyEntries(download.analog, download.analogPayload, raw.analog, AnalogHead{fields});
    copyEntries(download.digital, download.digitalPayload, raw.digital, DigitalHead{});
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

void decodeAnalog(const AprsAnaRawRecord& a, AprsRxRecord& r, AnsiFieldReader& fields) {
    const QByteArray b = bodyBytes(a.Body);
    r.Valid = 1;
    store(r.CallSign, QStringView(a.CallSign.ch.data(), a.CallSign.Size));
    r.SSID = a.SSID;
    r.PacketKind = int16_t(a.Kind + 2);
    storeStamp(r.RxTime, a);
    r.FirstByte = at(a.Body, 0);
    r.SymbolCode = at(a.Body, 1);
    r.Direction = word(a.Body, 2);
    r.Distance = distance(a.Body, 4);
    readText(fields, r.Humidity, b, 8, 2);
    r.SymbolTable = at(a.Body, 10);
    readText(fields, r.Temperature, b, 11, 3);
    for (int k = 0; k < 4; ++k)
        readText(fields, r.Path[size_t(k)], b, 14 + 9 * k, 9);
    if (a.Kind != 0) {
        readText(fields, r.InfoText, b, 50, 203);
        return;
    }
    readText(fields, r.Course, b, 50, 5);
    readText(fields, r.Speed, b, 55, 5);
    readText(fields, r.Altitude, b, 60, 6);
    readText(fields, r.Latitude, b, 66, 8);
    readText(fields, r.Longitude, b, 74, 9);
    readText(fields, r.InfoText, b, 83, 45);
}

void decodeWeather(const AprsAnaRawRecord& a, AprsRxItem& w, AnsiFieldReader& fields) {
    const QByteArray b = bodyBytes(a.Body);
    w.Valid = 1;
    store(w.CallSign, QStringView(a.CallSign.ch.data(), a.CallSign.Size));
    w.SSID = a.SSID;
    storeStamp(w.RxTime, a);
    readText(fields, w.HeadText, b, 0, 8);
    // Every position of the body, so the last occurrence of a letter wins; a value that would
    // run past the body reads zeros there and ends.
    for (int p = 0; p < AprsBodyBytes; ++p) {
        for (const WeatherField& f : WeatherFields)
            if (a.Body[size_t(p)] == uint8_t(f.letter))
                f.store(w, fields.read(b, p + 1, f.length).toString());
    }
}

void decodeDigital(const AprsDigiRawRecord& d, AprsRxRecord& r, AnsiFieldReader& fields) {
    r.Valid = 1;
    r.PacketKind = AprsDigital;
    store(r.CallSign, QStringView(d.IdText.ch.data(), d.IdText.Size));
    storeStamp(r.RxTime, d);
    r.Distance = d.Distance;
    r.Direction = d.Direction;
    readText(fields, r.InfoText, bodyBytes(d.Body), 5, 250);
    // The stored field, trailing blanks included, divides like an RMC sentence.
    const CommaParts<9> rmc(QStringView(r.InfoText.ch.data(), r.InfoText.Size));
    store(r.Latitude, rmc.parts[3], rmc.parts[4]);
    store(r.Longitude, rmc.parts[5], rmc.parts[6]);
    store(r.Speed, rmc.parts[7]);
    store(r.Course, rmc.parts[8]);
}

} // namespace

namespace {

// Each raw entry of one kind into the next record or item of its table. In a fresh log an
// entry equal to the one before it of its kind, but for its number, decodes to the same, which
// is copied: a download holds hundreds of empty entries.
template <class Raw, class Target> class Decoding {
public:
    explicit Decoding(bool fresh) : fresh_(fresh) {}

    template <class Decode> void operator()(const Raw& raw, Target& into, Decode decode) {
        if (previous_ && sameButNumber(raw)) {
            into = *previous_;
        } else {
            decode(raw, into);
            if (fresh_) previousRaw_ = raw;
        }
        if (fresh_) previous_ = &into;
    }

private:
    // The entry before is kept as a copy: a download's entries are made one at a time.
    bool sameButNumber(const Raw& raw) {
        previousRaw_.Index = raw.Index;
        return SameEntry(raw, previousRaw_);
    }

    bool fresh_;
    Raw previousRaw_{};
    const Target* previous_ = nullptr;
};

// The raw records of one list in turn, as the decoding reads them: from a raw table...
template <class Raw> struct TableEntries {
    const std::vector<Raw>& records;

    size_t size() const { return records.size(); }
    uint8_t kind(size_t i) const { return records[i].Kind; }
    const Raw& operator[](size_t i) const { return records[i]; }
};

// ... or from a download, each entry made into its raw record when it is read, valid until the
// next is read: a download is decoded without its raw tables.
template <class Raw, class Fill> class DownloadEntries {
public:
    DownloadEntries(const std::vector<RecordListEntry>& entries,
                    const std::vector<QByteArray>& payloads, Fill fill)
        : entries_(entries), payloads_(payloads), fill_(fill) {}

    size_t size() const { return bounded(entries_.size()); }
    // An analog entry's kind, from its head as the raw record takes it.
    uint8_t kind(size_t i) const { return at(entries_[i].raw, 19); }
    const Raw& operator[](size_t i) {
        // An entry of the same bytes as the one made last gives the same record but for its
        // number: a download holds hundreds of empty entries.
        if (madeFrom_ < entries_.size() && entries_[i].raw == entries_[madeFrom_].raw &&
            payload(i) == payload(madeFrom_)) {
            made_.Index = int16_t(entries_[i].number);
        } else {
            copyEntry(entries_, payloads_, i, made_, fill_);
        }
        madeFrom_ = i;
        return made_;
    }

private:
    // An entry without a payload reads as one with an empty payload.
    const QByteArray& payload(size_t i) const {
        static const QByteArray none;
        return i < payloads_.size() ? payloads_[i] : none;
    }

    const std::vector<RecordListEntry>& entries_;
    const std::vector<QByteArray>& payloads_;
    Fill fill_;
    Raw made_{};
    size_t madeFrom_ = size_t(-1); // the entry `made_` holds
};

// `fresh`: every record and item of the log is as a new log holds it.
template <class AnalogEntries, class DigitalEntries>
void makeRecords(AnalogEntries analogRaw, DigitalEntries digitalRaw, AprsLog& log,
                 AnsiFieldReader& fields, bool fresh) {
    // The decodings keep the entry they wrote last: the tables grow without moving it.
    size_t weatherReports = 0;
    size_t packets = digitalRaw.size();
    for (size_t i = 0; i < analogRaw.size(); ++i) {
        const uint8_t kind = analogRaw.kind(i);
        if (kind == 5)
            ++weatherReports;
        else if (kind <= 7)
            ++packets;
    }
    log.AprsRxRecords.reserve(bounded(packets));
    log.AprsRxItems.reserve(bounded(weatherReports));
    Decoding<AprsAnaRawRecord, AprsRxItem> weather(fresh);
    Decoding<AprsAnaRawRecord, AprsRxRecord> analog(fresh);
    Decoding<AprsDigiRawRecord, AprsRxRecord> digital(fresh);
    const auto decodeWith = [&fields](auto decode) {
        return [&fields, decode](const auto& from, auto& into) { decode(from, into, fields); };
    };
    int r = 0;
    int w = 0;
    for (size_t i = 0; i < analogRaw.size(); ++i) {
        const uint8_t kind = analogRaw.kind(i);
        if (kind == 5) {
            if (w < AprsLogEntries)
                weather(analogRaw[i], log.AprsRxItems[size_t(w++)], decodeWith(decodeWeather));
        } else if (kind <= 7) {
            if (r < AprsLogEntries)
                analog(analogRaw[i], log.AprsRxRecords[size_t(r++)], decodeWith(decodeAnalog));
        }
    }
    for (size_t i = 0; i < digitalRaw.size() && r < AprsLogEntries; ++i)
        digital(digitalRaw[i], log.AprsRxRecords[size_t(r++)], decodeWith(decodeDigital));
    log.AprsRxRecordCount = r;
    log.AprsRxItemCount = w;
}

} // namespace

void MakeAprsRxRecords(const AprsRawTables& raw, AprsLog& log, const TextCoding& c) {
    AnsiFieldReader fields(c);
    makeRecords(TableEntries<AprsAnaRawRecord>{raw.analog},
                TableEntries<AprsDigiRawRecord>{raw.digital}, log, fields, false);
}

AprsLog DecodeAprsLog(const AprsLogDownload& download, const TextCoding& coding) {
    AprsLog log;
    AnsiFieldReader fields(coding);
    makeRecords(DownloadEntries<AprsAnaRawRecord, AnalogHead>(
                    download.analog, download.analogPayload, AnalogHead{fields}),
                DownloadEntries<AprsDigiRawRecord, DigitalHead>(
                    download.digital, download.digitalPayload, DigitalHead{}),
                log, fields, true);
    return log;
}

} // namespace hrx

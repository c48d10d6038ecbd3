/*
 * Turns the raw entries of a downloaded list into decoded, filtered and sorted records, keeps the
 * filter settings in an ini file, and renders the fields as text. MakeRecordFileList drives the
 * first part: each entry is decoded through a field table, then tested by IsRecordInFilter, which
 * also sets its Time. The sort and the interval choice read that Time, so they can only run after
 * the filter. Time itself is parsed from the string GetRecordTimeText builds, which ties that text
 * to TimeFormat.
 */
#include "recordlist.h"

#include "core/services/inifile.h"
#include "core/services/language.h"
#include "core/services/paths.h"

#include <QDir>
#include <QLocale>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <span>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

uint32_t ReadLe(const QByteArray& b, int at, int count) {
    uint32_t v = 0;
    // Starting at the highest byte puts the first byte lowest: 34 12 gives 0x1234. The caller must
    // keep at + count within the array.
    for (int i = count - 1; i >= 0; --i)
        v = v << 8 | uint8_t(b.at(at + i));
    return v;
}

uint8_t At(const QByteArray& b, int at) {
    return uint8_t(b.at(at));
}

bool BothFF(const QByteArray& b, int at) {
    return At(b, at) == 0xFF && At(b, at + 1) == 0xFF;
}

const QString& SetupFileName() {
    static const QString name = u"language/mysetup.ini"_s;
    return name;
}

constexpr auto TimeFormat = "yyyy-MM-dd hh:mm:ss";

} // namespace

qint32 RecordCallIdFromBytes(const QByteArray& four) {
    bool ok = false;
    // A nibble from A to F makes the conversion fail, so 00 12 34 5A gives 0. Eight decimal digits
    // are at most 99999999, which fits qint32.
    const qint32 id = four.toHex().toInt(&ok, 10);
    return ok ? id : 0;
}

// Where each field lies in the 32 bytes of an entry, per list format (little-endian).
struct EntryField {
    // The kind tells which of the two member pointers is set; the other stays null and must not be
    // used.
    enum Kind { Int32, Byte } kind;
    qint32 RecordFileInfo::*wide = nullptr;
    uint8_t RecordFileInfo::*narrow = nullptr;
    int at = 0;
    int width = 1;
};

constexpr EntryField Wide(qint32 RecordFileInfo::*f, int at, int width) {
    return {EntryField::Int32, f, nullptr, at, width};
}
constexpr EntryField Narrow(uint8_t RecordFileInfo::*f, int at) {
    return {EntryField::Byte, nullptr, f, at, 1};
}

using R = RecordFileInfo;
// This format has no seconds byte, so Second keeps its default of 0.
constexpr EntryField Format0Fields[] = {
    Wide(&R::SizeUnits, 8, 4), Wide(&R::Duration, 12, 2), Wide(&R::Year, 14, 2),
    Narrow(&R::Month, 16),     Narrow(&R::Day, 17),       Narrow(&R::Hour, 18),
    Narrow(&R::Minute, 19),    Narrow(&R::Kind, 20),      Narrow(&R::CallType, 21),
};
// Format 1 keeps the duration and the year in the halves of the length.
constexpr EntryField Format1Fields[] = {
    Wide(&R::SizeUnits, 8, 4), Wide(&R::Duration, 8, 2), Wide(&R::Year, 10, 2),
    Narrow(&R::Month, 12),     Narrow(&R::Day, 13),      Narrow(&R::Hour, 14),
    Narrow(&R::Minute, 15),    Narrow(&R::Second, 16),   Narrow(&R::Kind, 17),
    Narrow(&R::CallType, 18),
};

RecordFileInfo DecodeRecordEntry(const RecordListEntry& raw, int format) {
    // Padding or cutting to exactly 32 bytes keeps the fixed offsets in range for an entry of any
    // length; the last byte read is at 27.
    const QByteArray b = raw.raw.leftJustified(32, '\0', true);
    RecordFileInfo e;
    e.EntryNo = raw.number;
    // FF FF in the upper half of the number marks it as absent, and it is stored as 0.
    e.RecordId = BothFF(b, 2) ? 0 : qint32(ReadLe(b, 0, 4));
    const bool one = format == 1;
    // The two tables differ in length and so in type; the spans give the conditional one common
    // type. In format 1 the bytes 0A 00 E8 07 at offset 8 are read three times: as the whole
    // length, as duration 10 and as year 2024.
    for (const EntryField& f : one ? std::span<const EntryField>(Format1Fields)
                                   : std::span<const EntryField>(Format0Fields)) {
        if (f.kind == EntryField::Int32)
            e.*f.wide = qint32(ReadLe(b, f.at, f.width));
        else
            e.*f.narrow = At(b, f.at);
    }
    // Bytes 10 and 11 are the upper half of the length here. Format 1 is left out because it keeps
    // the year there.
    if (!one && BothFF(b, 10)) e.SizeUnits = 0;
    // Format 1 has a call ID only for digital records.
    if (!one || (e.Kind & 1)) e.CallId = RecordCallIdFromBytes(b.mid(one ? 19 : 24, 4));
    return e;
}

bool IsRecordInFilter(RecordFileInfo& e, const RecordFilter& f) {
    // Set before any test can return, since sorting and the interval choice need it. Date bytes
    // such as month 0 leave it invalid.
    e.Time = QDateTime::fromString(GetRecordTimeText(e), QString::fromLatin1(TimeFormat));
    // An undated record is dropped only while the time filter is on. Both ends of the range count
    // as inside.
    if (f.ByTime > 0 && (!e.Time.isValid() || e.Time < f.StartTime || e.Time > f.EndTime))
        return false;
    // ByTime2 switches this duration test as well as the interval choice in MakeRecordFileList.
    if (f.ByTime2 > 0 && (e.Duration < f.StartDuration || e.Duration > f.EndDuration)) return false;
    if (f.RecKind < 5 && e.Kind != f.RecKind) return false;
    if (f.RecAttr < 2 && e.CallType != f.RecAttr) return false;
    bool numeric = false;
    // Empty or non-numeric text leaves numeric false, and the call ID is then not tested.
    const qint64 id = f.CallID.trimmed().toLongLong(&numeric);
    if (numeric && e.CallId != id) return false;
    return true;
}

bool IsIntervalInFilter(const RecordFileInfo& a, const RecordFileInfo& b, const RecordFilter& f) {
    if (!a.Time.isValid() || !b.Time.isValid()) return false;
    // The absolute value makes the order of the two records irrelevant.
    const qint64 seconds = std::llabs(a.Time.secsTo(b.Time));
    return seconds >= f.StartInterval && seconds <= f.EndInterval;
}

std::vector<RecordFileInfo> MakeRecordFileList(const VoiceRecordListDownload& download,
                                               const RecordFilter& filter) {
    std::vector<RecordFileInfo> list;
    list.reserve(download.entries.size());
    for (const RecordListEntry& raw : download.entries) {
        RecordFileInfo e = DecodeRecordEntry(raw, download.format);
        if (IsRecordInFilter(e, filter)) list.push_back(std::move(e));
    }
    // Records of equal time keep the order of the download, which matters in format 0, where times
    // are exact only to the minute.
    std::stable_sort(list.begin(), list.end(),
                     [](const RecordFileInfo& a, const RecordFileInfo& b) {
                         if (a.Time.isValid() != b.Time.isValid()) return !a.Time.isValid();
                         return a.Time < b.Time;
                     });
    // Fewer than two records form no pair to measure, so such a list is returned as it stands.
    if (filter.ByTime2 <= 0 || list.size() < 2) return list;

    // The records close to a neighbour, each once, in their order.
    std::vector<size_t> chosen;
    // With seconds 0, 10, 20 and 5000 and an interval of 1 to 60, the first pair adds 0 and 1, the
    // second only 2, and the last record is left out.
    for (size_t k = 0; k + 1 < list.size(); ++k) {
        if (!IsIntervalInFilter(list[k], list[k + 1], filter)) continue;
        // The index may already be there as the right side of the previous pair. A second copy
        // would make the loop below move from the same record twice.
        if (chosen.empty() || chosen.back() != k) chosen.push_back(k);
        chosen.push_back(k + 1);
    }
    std::vector<RecordFileInfo> close;
    close.reserve(chosen.size());
    for (const size_t k : chosen)
        close.push_back(std::move(list[k]));
    return close;
}

RecordFilter LoadRecordFilter() {
    RecordFilter f;
    const auto ini = IniFile::load(ProgramFile(SetupFileName()));
    if (!ini) return f;
    const auto text = [&](const char16_t* key) {
        return ini->value(u"language", QStringView(key)).trimmed();
    };
    const auto number = [&](const char16_t* key, auto& field) {
        bool ok = false;
        const int v = text(key).toInt(&ok);
        // The field arrives as a reference, so the reference must be stripped before casting to
        // its type, int16_t or qint32.
        if (ok) field = std::remove_reference_t<decltype(field)>(v);
    };
    const auto time = [&](const char16_t* key, QDateTime& field) {
        const QString t = text(key);
        QDateTime v = QDateTime::fromString(t, QString::fromLatin1(TimeFormat));
        // Text not in the fixed format gets a second try in the system's short date format.
        if (!v.isValid()) v = QLocale::system().toDateTime(t, QLocale::ShortFormat);
        if (v.isValid()) field = v;
    };
    time(u"StartTime", f.StartTime);
    time(u"EndTime", f.EndTime);
    number(u"RecKind", f.RecKind);
    number(u"RecAttr", f.RecAttr);
    f.CallID = text(u"CallID");
    number(u"ByTime", f.ByTime);
    number(u"ByTime2", f.ByTime2);
    number(u"StartDuration", f.StartDuration);
    number(u"EndDuration", f.EndDuration);
    number(u"StartInterval", f.StartInterval);
    number(u"EndInterval", f.EndInterval);
    return f;
}

bool SaveRecordFilter(const RecordFilter& f) {
    std::optional<IniFile> ini = IniFile::load(ProgramFile(SetupFileName()));
    if (!ini) return false;
    const auto set = [&](const char16_t* key, const QString& value) {
        return ini->setValue(u"language", QStringView(key), value);
    };
    const QString format = QString::fromLatin1(TimeFormat);
    // The chain stops at the first key that cannot be set, and save then does not run, so a
    // half-updated filter is not written.
    const bool ok = set(u"StartTime", f.StartTime.toString(format)) &&
                    set(u"EndTime", f.EndTime.toString(format)) &&
                    set(u"RecKind", QString::number(f.RecKind)) &&
                    set(u"RecAttr", QString::number(f.RecAttr)) && set(u"CallID", f.CallID) &&
                    set(u"ByTime", QString::number(f.ByTime)) &&
                    set(u"ByTime2", QString::number(f.ByTime2)) &&
                    set(u"StartDuration", QString::number(f.StartDuration)) &&
                    set(u"EndDuration", QString::number(f.EndDuration)) &&
                    set(u"StartInterval", QString::number(f.StartInterval)) &&
                    set(u"EndInterval", QString::number(f.EndInterval));
    return ok && ini->save(QDir(UserDir()).filePath(SetupFileName()));
}

QString GetRecordTimeText(const RecordFileInfo& e) {
    // IsRecordInFilter parses this text with TimeFormat; a change to the padding or separators
    // here would make the times invalid.
    return QString::number(e.Year).rightJustified(4, u'0') + u'-' + TwoDigits(e.Month) + u'-' +
           TwoDigits(e.Day) + u' ' + TwoDigits(e.Hour) + u':' + TwoDigits(e.Minute) + u':' +
           TwoDigits(e.Second);
}

QString GetRecordTimeText2(const RecordFileInfo& e) {
    // Colons are not allowed in Windows file names.
    return GetRecordTimeText(e).replace(u':', u' ');
}

QString TwoDigits(int v) {
    return QString::number(v % 100).rightJustified(2, u'0');
}

QString GetDurationText(qint32 s) {
    // Hours are not padded, minutes and seconds are: 59 gives 0:00:59.
    return QString::number((s / 3600) % 60) + u':' + TwoDigits((s / 60) % 60) + u':' +
           TwoDigits(s % 60);
}

QString GetRecordKindText(int kind) {
    // "ANA RX", "Digi RX", "ANA TX", "Digi TX", "Local"; any other kind is unknown.
    static constexpr int keys[] = {2224, 2225, 2226, 2227, 2228};
    // The kind comes from a raw byte, so the range is checked before it indexes the table.
    return ProgramText(kind >= 0 && kind < int(std::size(keys)) ? keys[kind] : 2230);
}

QString GetRecordCallTypeText(int callType) {
    if (callType == 0) return ProgramText(2221);
    if (callType == 1) return ProgramText(2222);
    return ProgramText(2230);
}

QString GetRecordCallIdText(qint32 callId, int kind) {
    // Format 0 decodes a call ID for every kind; testing bit 0 shows it for kinds 1 and 3 only,
    // and leaves the text empty for the rest.
    return (kind & 1) ? QString::number(callId) : QString();
}

} // namespace hrx

#include "recordlist.h"

#include "core/services/inifile.h"
#include "core/services/paths.h"

#include <QDir>
#include <QLocale>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

uint32_t Le(const QByteArray& b, int at, int count) {
    uint32_t v = 0;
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

QString Two(int v) {
    return QString::number(v % 100).rightJustified(2, u'0');
}

} // namespace

qint32 RecordCallIdFromBytes(const QByteArray& four) {
    bool ok = false;
    const qint32 id = four.toHex().toInt(&ok, 10);
    return ok ? id : 0;
}

RecordFileInfo DecodeRecordEntry(const RecordListEntry& raw, int format) {
    const QByteArray b = raw.raw.leftJustified(32, '\0', true);
    RecordFileInfo e;
    e.EntryNo = raw.number;
    e.RecordId = BothFF(b, 2) ? 0 : qint32(Le(b, 0, 4));
    if (format == 1) {
        e.SizeUnits = qint32(Le(b, 8, 4));
        e.Duration = qint32(Le(b, 8, 2));
        e.Year = qint32(Le(b, 10, 2));
        e.Month = At(b, 12);
        e.Day = At(b, 13);
        e.Hour = At(b, 14);
        e.Minute = At(b, 15);
        e.Second = At(b, 16);
        e.Kind = At(b, 17);
        e.CallType = At(b, 18);
        if (e.Kind & 1) e.CallId = RecordCallIdFromBytes(b.mid(19, 4));
    } else {
        e.SizeUnits = BothFF(b, 10) ? 0 : qint32(Le(b, 8, 4));
        e.Duration = qint32(Le(b, 12, 2));
        e.Year = qint32(Le(b, 14, 2));
        e.Month = At(b, 16);
        e.Day = At(b, 17);
        e.Hour = At(b, 18);
        e.Minute = At(b, 19);
        e.Kind = At(b, 20);
        e.CallType = At(b, 21);
        e.CallId = RecordCallIdFromBytes(b.mid(24, 4));
    }
    return e;
}

bool IsRecordInFilter(RecordFileInfo& e, const RecordFilter& f) {
    e.Time = QDateTime::fromString(GetRecordTimeText(e), QString::fromLatin1(TimeFormat));
    if (f.ByTime > 0 && (!e.Time.isValid() || e.Time < f.StartTime || e.Time > f.EndTime))
        return false;
    if (f.ByTime2 > 0 && (e.Duration < f.StartDuration || e.Duration > f.EndDuration))
        return false;
    if (f.RecKind < 5 && e.Kind != f.RecKind) return false;
    if (f.RecAttr < 2 && e.CallType != f.RecAttr) return false;
    bool numeric = false;
    const qint64 id = f.CallID.trimmed().toLongLong(&numeric);
    if (numeric && e.CallId != id) return false;
    return true;
}

bool IsIntervalInFilter(const RecordFileInfo& a, const RecordFileInfo& b, const RecordFilter& f) {
    if (!a.Time.isValid() || !b.Time.isValid()) return false;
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
    std::stable_sort(list.begin(), list.end(), [](const RecordFileInfo& a, const RecordFileInfo& b) {
        if (a.Time.isValid() != b.Time.isValid()) return !a.Time.isValid();
        return a.Time < b.Time;
    });
    if (filter.ByTime2 <= 0 || list.size() < 2) return list;

    // The records close to a neighbour, each once, in their order.
    std::vector<size_t> chosen;
    for (size_t k = 0; k + 1 < list.size(); ++k) {
        if (!IsIntervalInFilter(list[k], list[k + 1], filter)) continue;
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
        if (ok) field = std::remove_reference_t<decltype(field)>(v);
    };
    const auto time = [&](const char16_t* key, QDateTime& field) {
        const QString t = text(key);
        QDateTime v = QDateTime::fromString(t, QString::fromLatin1(TimeFormat));
        if (!v.isValid()) v = QLocale::system().toDateTime(t, QLocale::ShortFormat);
        if (v.isValid()) field = v;
    };
    f.comPort = text(u"comPort");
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
    const bool ok = set(u"comPort", f.comPort) &&
                    set(u"StartTime", f.StartTime.toString(format)) &&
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
    return QString::number(e.Year).rightJustified(4, u'0') + u'-' + Two(e.Month) + u'-' +
           Two(e.Day) + u' ' + Two(e.Hour) + u':' + Two(e.Minute) + u':' + Two(e.Second);
}

QString GetRecordTimeText2(const RecordFileInfo& e) {
    return GetRecordTimeText(e).replace(u':', u' ');
}

QString GetDurationText(qint32 s) {
    return QString::number((s / 3600) % 60) + u':' + Two((s / 60) % 60) + u':' + Two(s % 60);
}

QString GetRecordKindText(int kind, int langIndex) {
    static const char16_t* const english[] = {u"ANA RX", u"Digi RX", u"ANA TX", u"Digi TX",
                                              u"Local"};
    static const char16_t* const chinese[] = {u"模拟接收", u"数字接收", u"模拟发射", u"数字发射",
                                              u"本机"};
    const bool zh = langIndex == 2;
    if (kind < 0 || kind > 4) return zh ? u"未知"_s : u"Unknown"_s;
    return QString::fromUtf16(zh ? chinese[kind] : english[kind]);
}

QString GetRecordCallTypeText(int callType, int langIndex) {
    const bool zh = langIndex == 2;
    if (callType == 0) return zh ? u"个呼"_s : u"Private"_s;
    if (callType == 1) return zh ? u"组呼"_s : u"Group"_s;
    return zh ? u"未知"_s : u"Unknown"_s;
}

QString GetRecordCallIdText(qint32 callId, int kind) {
    return (kind & 1) ? QString::number(callId) : QString();
}

QString GetRecordDigitChar(uint8_t byte, int selector) {
    if (selector == 0 && byte >= 'A' && byte <= 'J') return QString(QChar(char16_t(byte)));
    if (selector == 1 && byte >= '0' && byte <= '9') return QString(QChar(char16_t(byte)));
    return {};
}

} // namespace hrx

/*
 * Collects text lines in one process-wide list and writes them to disk on request. Both add calls
 * ask full() first, so at the limit new lines are dropped and the oldest stay. The caller decides
 * on masking: IsSecretBlock classifies an address, and AddLogBytes hides bytes from the index it
 * is given.
 */
#include "commlog.h"

#include "core/services/language.h"
#include "core/services/paths.h"
#include "core/services/reporter.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTime>

#include <array>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

struct SecretRange {
    uint32_t begin;
    uint32_t end; // exclusive
};

// The radio's password line, the power-on password, the 256-bit keys, ARC4 keys and
// encryption codes, and the NXDN encryption codes.
constexpr std::array<SecretRange, 4> SecretRanges{{
    {0x4F80020, 0x4F80030},
    {0x3500940, 0x3500950},
    {0x3580000, 0x3586000},
    {0x4B00200, 0x4B00340},
}};

} // namespace

bool IsSecretBlock(uint32_t address) {
    // The end is exclusive: 0x4F8002F still matches the first range, 0x4F80030 no longer does.
    for (const SecretRange& r : SecretRanges)
        if (address >= r.begin && address < r.end) return true;
    return false;
}

CommLog& Log() {
    static CommLog log;
    return log;
}

bool CommLog::full() {
    if (lines_.size() < limit_) return false;
    // Reported again for each line that is refused, not just once.
    Report(ProgramText(2010));
    return true;
}

void CommLog::AddLogLine(const QString& text) {
    if (full()) return;
    lines_.append(text + u':' +
                  QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat));
}

void CommLog::AddLogBytes(const QByteArray& bytes, int direction, int secretFrom) {
    if (full()) return;
    QString line = direction == LogSent       ? u"PC Tx:"_s
                   : direction == LogReceived ? u"PC Rx:"_s
                                              : QString();
    for (int i = 0; i < bytes.size(); ++i) {
        // With `secretFrom` 6, bytes 0 to 5 stay readable and the rest show as "**". The cast to
        // uint8_t below keeps a byte such as 0xFF from being sign-extended to FFFFFFFF where char
        // is signed.
        if (secretFrom >= 0 && i >= secretFrom)
            line += u"** "_s;
        else
            line += QString::asprintf("%02X ", unsigned(uint8_t(bytes.at(i))));
    }
    lines_.append(line);
}

QString CommLog::LogFilePath() {
    return QDir(UserDir()).filePath(u"Log_Str.txt"_s);
}

bool CommLog::SaveLogFile(const QString& path) const {
    QFile file(path.isEmpty() ? LogFilePath() : path);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // The first failed write ends the loop, and `ok` carries the failure to the report.
    for (qsizetype i = 0; ok && i < lines_.size(); ++i)
        ok = file.write((u'"' + lines_.at(i) + u"\"\r\n"_s).toUtf8()) >= 0;
    // QFile buffers its writes, so a full disk may show only here.
    if (ok) ok = file.flush();
    if (!ok) Report(ProgramText(2011));
    return ok;
}

} // namespace hrx

/*
 * Loads and stores two small binary settings files and holds the shell's own state. Reads give
 * zeros for whatever a missing or short file lacks; writes share one helper that notes a failure
 * on the status line and returns false. The view flags travel as plain values, while the extended
 * switches are read into and written from Program().ExtendedFlags.
 */
#include "shellsettings.h"

#include "core/records/programstate.h"
#include "core/services/mysetup.h"
#include "core/services/paths.h"
#include "core/services/regularfile.h"
#include "core/services/wholefile.h"
#include "programinstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The first `max` bytes; none from what is no regular file (a pipe, a device).
QByteArray readBytes(const QString& path, qint64 max) {
    QFile file;
    if (!OpenRegularFile(file, path, std::numeric_limits<qint64>::max())) return {};
    return file.read(max);
}

// A failure is noted on the status line.
bool writeWhole(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString reason;
    if (SaveWholeFile(path, bytes, &reason)) return true;
    ReportSettingsNotSaved(path, reason);
    return false;
}

} // namespace

ShellState& Shell() {
    static ShellState state;
    return state;
}

QString SettingFilePath() {
    return QDir(UserDir()).filePath(u"Setting.ini"_s);
}

std::array<int16_t, 4> ReadSettingFile() {
    const QString path = SettingFilePath();
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.close();
    }
    QByteArray bytes = readBytes(path, SettingFileSize);
    // Pads a short or unreadable file with zeros, so the loop below can index all eight bytes.
    bytes.resize(SettingFileSize, '\0');
    std::array<int16_t, 4> flags{};
    for (int i = 0; i < 4; ++i) {
        const auto lo = uint8_t(bytes[2 * i]);
        const auto hi = uint8_t(bytes[2 * i + 1]);
        // Low byte first: the bytes 34 12 (hex) give 0x1234, and FF FF gives -1.
        flags[size_t(i)] = int16_t(uint16_t(lo | hi << 8));
    }
    return flags;
}

bool WriteSettingFile(const std::array<int16_t, 4>& flags) {
    QByteArray bytes;
    for (int16_t f : flags) {
        const auto u = uint16_t(f);
        bytes += char(u & 0xFF);
        bytes += char(u >> 8);
    }
    return writeWhole(SettingFilePath(), bytes);
}

void LoadExtendedFile() {
    auto& flags = Program().ExtendedFlags;
    // Cleared first, so that a missing, short or unreadable file leaves no switch from an earlier
    // load.
    flags.fill(0);
    const QString path = ProgramFile(u"Init.EXT"_s);
    if (!QFileInfo::exists(path)) return;
    const QByteArray bytes = readBytes(path, ExtendedFileSize);
    std::copy(bytes.begin(), bytes.end(), flags.begin());
}

bool SaveExtendedFile() {
    const auto& flags = Program().ExtendedFlags;
    // The element count serves as the byte count, which holds only while a switch is one byte
    // wide.
    QByteArray bytes(reinterpret_cast<const char*>(flags.data()), qsizetype(flags.size()));
    return writeWhole(QDir(UserDir()).filePath(u"Init.EXT"_s), bytes);
}

} // namespace hrx

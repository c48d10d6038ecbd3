#pragma once
// The communication log: milestone lines and every frame sent and received, kept in memory
// while logging is on (LinkState::LogOn) and saved as "Log_Str.txt" after a successful read
// or write. Frames that carry the radio's password or encryption keys are logged with their
// address but with their data bytes masked.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace hrx {

enum LogDirection : int { LogSent = 0, LogReceived = 1 };

// The most lines the log keeps (indices 0 to 0x800000).
inline constexpr int64_t LogLineLimit = 0x800001;
// Lines a page of the log window shows.
inline constexpr int LogPageLines = 1000;

class CommLog {
public:
    void ClearLog() { lines_.clear(); }
    // The text, ":" and the time of day.
    void AddLogLine(const QString& text);
    // "PC Tx:" or "PC Rx:" and every byte as two hex digits and a blank. `secretFrom`, when
    // not negative, is the first byte index shown as "**" (data of a secret block).
    void AddLogBytes(const QByteArray& bytes, int direction, int secretFrom = -1);
    // Writes the lines to "Log_Str.txt" in the per-user folder (or `path`), each in double
    // quotes; reports "Save_Log Error!" when that fails.
    bool SaveLogFile(const QString& path = QString()) const;
    static QString LogFilePath();

    int64_t count() const { return lines_.size(); }
    const QString& line(int64_t i) const { return lines_.at(i); }
    // The number of pages the log window lists: 0 to count / 1000.
    int pageCount() const { return int(count() / LogPageLines) + 1; }

    // Tests: a smaller limit than LogLineLimit.
    void setLimit(int64_t limit) { limit_ = limit; }

private:
    bool full();
    QStringList lines_;
    int64_t limit_ = LogLineLimit;
};

// The program's log.
CommLog& Log();

// Whether a block at `address` carries secrets (the password line, the key areas): its
// data bytes are never written to the log.
bool IsSecretBlock(uint32_t address);

} // namespace hrx

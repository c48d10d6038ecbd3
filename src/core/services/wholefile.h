#pragma once
// Writing a file whole or not at all, for the settings files, the codeplug files and the
// files the tools save: an existing file is replaced only once the new one is complete.

#include <QByteArray>
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

#include <initializer_list>

namespace hrx {

// False on any failure (an empty path included); the file is then as it was, and `reason`, when
// given, holds the system's reason in the user's language ("No space left on device").
bool SaveWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);
// The same for a file made of `parts` laid end to end; they are written one after another, so a
// large part (a codeplug's body) is not copied to join them first.
bool SaveWholeFile(const QString& path, std::initializer_list<QByteArrayView> parts,
                   QString* reason = nullptr);

// A file written whole or not at all from bytes given as they are made: each run of them is
// written at once and starts on its way to the disk, so that the sync at the end waits only for
// what is still in flight. The file at `path` is replaced on commit() alone; a writer that ends
// without it (or whose writes failed) leaves that file as it was and no temporary one behind.
class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString& path);
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // False once the file could not be made or a write failed; further writes are dropped.
    bool ok() const { return ok_; }
    // The system's reason for the first failure in the user's language ("Is a directory", "No
    // space left on device"); empty while nothing failed.
    QString errorString() const { return reason_; }
    // The bytes given so far.
    qint64 size() const { return size_; }
    // The next bytes of the file.
    void append(QByteArrayView bytes);
    // Bytes given before, at `offset`, replaced by as many others (a length known only after
    // what it counts).
    void overwrite(qint64 offset, QByteArrayView bytes);
    // The bytes synced to the disk, then the file put in place of the one at `path`. False, with
    // that file as it was, when a write failed or the file could not be put there.
    bool commit();

private:
    void write(QByteArrayView bytes);
    void startToDisk();
    void fail(const QString& reason);

    QSaveFile file_;
    bool ok_ = false;
    qint64 size_ = 0;
    qint64 onTheWay_ = 0; // the bytes before this offset are on their way to the disk
    QString reason_;
};

} // namespace hrx

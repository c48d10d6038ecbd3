#pragma once
// Writing a file whole or not at all, for the settings files, the codeplug files and the
// files the tools save: an existing file is replaced only once the new one is complete. A
// file is written to a temporary file of a short name of its own in the same folder, so that
// any name the folder can hold can be written, and renamed over the file at the end.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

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
// what is still in flight. The file at `path` (the file a link there points to) is replaced on
// commit() alone, and keeps its permissions; a writer that ends without it (or whose writes
// failed) leaves that file as it was and no temporary one behind.
class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString& path);
    ~WholeFileWriter();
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
    // The bytes synced to the disk and the file closed, ready to be put in place; no bytes can
    // be given after it. False when a write or the sync failed. commit() begins with it; the
    // members of a WholeFileSet are finished one by one and put in place together.
    bool finish();
    // finish(), then the file put in place of the one at `path`. False, with that file as it
    // was, when a write failed or the file could not be put there.
    bool commit();

private:
    friend class WholeFileSet;

    void write(QByteArrayView bytes);
    void startToDisk();
    void fail(const QString& reason);
    // The rename over the target. The file replaced, when there was one, is handed out still
    // open in `replaced` (else -1), for the caller to release.
    bool putInPlace(int& replaced);

    QString target_;    // the file replaced
    QString temporary_; // the file written, until it is put in place or removed
    int file_ = -1;     // the temporary file's handle, until it is finished
    bool ok_ = false;
    bool finished_ = false;
    qint64 size_ = 0;
    qint64 onTheWay_ = 0; // the bytes before this offset are on their way to the disk
    QString reason_;
};

// Files that take the place of their earlier ones together: a list file and the files it
// names. Every member is written whole to a temporary file of its own first; only once all are
// finished are they put in place, one rename right after another in the order added, the list
// last. A set that fails or ends before then leaves every earlier file as it was and removes
// every temporary file; the set on the disk is all old or all new but for the moment of the
// renames.
class WholeFileSet {
public:
    // The list is made first, so that a set whose list cannot be made stops at once.
    explicit WholeFileSet(const QString& listPath);
    WholeFileWriter& list() { return list_; }
    // A member at `path`; the writer lives as long as the set.
    WholeFileWriter& add(const QString& path);
    // Every member and the list finished, then put in place. False when one could not be, with
    // its path and the system's reason.
    bool commit();
    QString failedPath() const { return failedPath_; }
    QString errorString() const { return reason_; }

private:
    bool failed(const WholeFileWriter& file, const QString& path);

    WholeFileWriter list_;
    QString listPath_;
    std::vector<std::pair<QString, std::unique_ptr<WholeFileWriter>>> members_;
    QString failedPath_;
    QString reason_;
};

} // namespace hrx

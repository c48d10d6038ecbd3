#pragma once
// The text of an imported list file, read block by block in the given code page: CSV
// lines for the list files, delimited items for the downloaded lists and the headerless
// contact files. Nothing but the current block is kept, so a file of 500,000 lines is read
// in little memory.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace hrx {

class ImportTextFile {
public:
    // False when the file cannot be opened. Its text is in `codePage`.
    bool open(const QString& path, const QByteArray& codePage);
    // Back to the start of the file; false when it cannot be read again.
    bool rewind();
    // True after a read error: what was read before it is all there is.
    bool failed() const { return failed_; }
    // True when no character is left (or a read failed).
    bool atEnd();

    struct Line {
        QString text;
        bool tooLong = false; // more than the limit: `text` holds the first characters only
        int number = 0;       // the line of the file it starts on, counted from 1
        // A double quote that is never closed: the line (as `number` counts) where it opened,
        // the line then running to the end of the file; 0 when every quote is closed.
        int openQuoteLine = 0;
    };
    // The next line without its end. A line ends at CR LF or CR outside double quotes; a lone
    // LF, and a line break inside quotes, belong to the line. A line longer than `maxChars`
    // characters (when above 0) is read to its end but kept only up to the limit. False at
    // the end of the file. Lines are counted by their CR ends, those inside quotes too.
    bool readLine(Line& line, qsizetype maxChars = 0);

    // The next delimited item: items are separated by commas or by CR or CR LF; a lone LF
    // belongs to the item. An item in double quotes loses its quotes (and may hold commas and
    // line ends), an unquoted one the blanks around it. False at the end of the file.
    bool readItem(QString& item);

private:
    bool fill();
    QChar peek() { return chunk_.at(pos_); }
    // Skips the LF of a CR LF whose CR was just taken.
    void skipLfAfterCr();

    static constexpr qint64 BlockSize = 1 << 20;
    QFile file_;
    QByteArray codePage_;
    QByteArray carry_; // bytes read but not decoded yet (after the block's last line end)
    QString chunk_;
    qsizetype pos_ = 0;
    int lineNumber_ = 1; // the line readLine is at
    bool eof_ = false;
    bool failed_ = false;
};

} // namespace hrx

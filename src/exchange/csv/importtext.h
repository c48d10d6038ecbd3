#pragma once
// The text of an imported list file, read block by block: CSV lines for the list files,
// delimited items for the list sets, the downloaded lists and the headerless contact files.
// Nothing but the current block is kept, so a file of 500,000 lines is read in little memory.
//
// Files come back from spreadsheets and editors in other forms than the export wrote them:
// with LF line ends, or as UTF-8 with or without a byte-order mark. A file that starts with
// the mark, or whose bytes are valid UTF-8 and hold a byte of 0x80 or more, is read as
// UTF-8; any other in the given code page. The choice holds for the whole file: it is made
// at its first byte beyond ASCII (ASCII reads alike either way) by a pass over the rest of the
// file, which a file of ASCII alone never takes.

#include "core/services/regularfile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace hrx {

class ImportTextFile {
public:
    // How the coding is chosen: by the rule above, or the code page whatever the bytes are (a
    // reader trying the code pages one by one; a byte-order mark is still left out).
    enum class Choice { ByTheFile, CodePage };
    // Opens a regular file of at most `maxBytes` bytes; the check says why another is not.
    FileCheck open(const QString& path, const QByteArray& codePage, qint64 maxBytes,
                   Choice choice = Choice::ByTheFile);
    // Back to the start of the text; false when it cannot be read again.
    bool rewind();
    // Back to the start of the text, read from there on in `codePage`: the language of a file
    // is known from its first line, and the file is in the code page of that language. A file
    // read as UTF-8 stays UTF-8.
    bool rewind(const QByteArray& codePage);
    // True after a read error: what was read before it is all there is.
    bool failed() const { return failed_; }
    // True when no character is left (or a read failed).
    bool atEnd();

    struct Line {
        QString text;
        bool tooLong = false;   // more than the limit: `text` holds the first characters only
        bool endedByLf = false; // the line ended at a LF alone
        int number = 0;         // the line of the file it starts on, counted from 1
        // A double quote that is never closed: the line (as `number` counts) where it opened,
        // the line then running to the end of the file; 0 when every quote is closed.
        int openQuoteLine = 0;
    };
    // The next line without its end. A line ends at CR LF, CR or LF outside double quotes; a
    // line break inside quotes belongs to the line. In a file whose first line ends with a LF
    // alone, a lone LF inside quotes is given as the CR LF that the export writes there. A line
    // longer than `maxChars` characters (when above 0) is read to its end but kept only up to
    // the limit. False at the end of the file. Line breaks are counted as lines, those inside
    // quotes too (CR LF as one).
    bool readLine(Line& line, qsizetype maxChars = 0);

    // Whether a lone LF separates items (a list set) or belongs to the item (the downloaded
    // lists, and the headerless contact files whose records it separates).
    enum class LoneLf { InItem, Separates };
    // The next delimited item: items are separated by commas or by CR or CR LF (and a lone
    // LF, when it separates). An item in double quotes loses its quotes (and may hold commas
    // and line ends), an unquoted one the blanks around it. False at the end of the file.
    bool readItem(QString& item, LoneLf lf = LoneLf::InItem);

private:
    enum class Coding {
        Undecided, // ASCII alone so far
        CodePage,
        Utf8
    };
    // The reading state of a file's start.
    void restart();
    bool fill();
    // The coding of the file, from the undecoded bytes and the rest of the file.
    void decide();
    QChar peek() { return chunk_.at(pos_); }
    // Skips the LF of a CR LF whose CR was just taken.
    void skipLfAfterCr();

    static constexpr qint64 BlockSize = 1 << 20;
    QFile file_;
    QByteArray codePage_;
    Coding coding_ = Coding::Undecided;
    qint64 textStart_ = 0; // after a byte-order mark
    // The first line end outside quotes was a LF alone: quoted lone LFs read as CR LF.
    bool lfLines_ = false;
    bool lineEndSeen_ = false;
    QByteArray carry_; // bytes read but not decoded yet (after the block's last line end)
    QString chunk_;
    qsizetype pos_ = 0;
    int lineNumber_ = 1; // the line readLine is at
    bool eof_ = false;
    bool failed_ = false;
};

} // namespace hrx

#pragma once
// The lines of a JSON record file as the export writes them: each ended by CR LF. Only that
// pair ends a line, so a lone CR or LF inside a value stays in its record.

#include <QByteArray>

class QIODevice;

namespace hrx::appdata {

class RecordLines {
public:
    explicit RecordLines(QIODevice& in) : in_(in) {}
    // The next line without its CR LF; false at the end. A last line without CR LF counts.
    // A read failure throws std::runtime_error.
    bool next(QByteArray& line);
    // The number of the line `next` gave last, from 1.
    int number() const { return number_; }

private:
    QIODevice& in_;
    QByteArray buffer_;
    qsizetype start_ = 0;
    bool atEnd_ = false;
    int number_ = 0;
};

} // namespace hrx::appdata

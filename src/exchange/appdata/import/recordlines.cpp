#include "recordlines.h"

#include <QIODevice>

#include <algorithm>
#include <stdexcept>

namespace hrx::appdata {

bool RecordLines::next(QByteArray& line) {
    constexpr qint64 Block = 1 << 20;
    for (;;) {
        const qsizetype end = buffer_.indexOf("\r\n", start_);
        if (end >= 0) {
            line = buffer_.mid(start_, end - start_);
            start_ = end + 2;
            ++number_;
            return true;
        }
        if (atEnd_) {
            if (start_ >= buffer_.size()) return false;
            line = buffer_.mid(start_);
            start_ = buffer_.size();
            ++number_;
            return true;
        }
        buffer_.remove(0, start_);
        start_ = 0;
        // A file is read in blocks no larger than what is left of it: a block is taken whole
        // before it is filled.
        const qint64 left = in_.isSequential() ? Block : in_.size() - in_.pos();
        const QByteArray more = in_.read(std::clamp<qint64>(left, 1, Block));
        if (more.isEmpty()) {
            if (in_.atEnd())
                atEnd_ = true;
            else
                throw std::runtime_error(in_.errorString().toStdString());
        }
        buffer_ += more;
    }
}

} // namespace hrx::appdata

/*
 * Keeps the text at the front of a larger buffer and counts its length apart in used_. The methods
 * that add text first make room through reserve, then overwrite characters in place and move used_
 * on; removing only shifts the tail down, so stale characters may stay behind the used text.
 */
#include "stringbuilder.h"

#include <limits>
#include <stdexcept>

namespace hrx::appdata {

void StringBuilder::reserve(int64_t needed) {
    if (needed > std::numeric_limits<int32_t>::max()) throw std::overflow_error("overflow");
    int64_t capacity = buffer_.size();
    if (needed <= capacity) return;
    while (capacity < needed)
        capacity += chunk_;
    // Rounding up to whole chunks can pass the limit even when needed does not; checking before
    // the resize leaves the buffer as it was.
    if (capacity > std::numeric_limits<int32_t>::max()) throw std::overflow_error("overflow");
    buffer_.resize(qsizetype(capacity), QChar(u' '));
}

void StringBuilder::setString(const QString& text) {
    if (text.isEmpty()) {
        clear();
        return;
    }
    reserve(text.size());
    buffer_.replace(0, text.size(), text);
    used_ = int(text.size());
}

void StringBuilder::clear() {
    buffer_.clear();
    used_ = 0;
}

void StringBuilder::append(const QString& text) {
    if (text.isEmpty()) return;
    reserve(int64_t(used_) + text.size());
    buffer_.replace(used_, text.size(), text);
    used_ += int(text.size());
}

void StringBuilder::append(QChar c) {
    reserve(int64_t(used_) + 1);
    buffer_[used_++] = c;
}

void StringBuilder::appendNL(const QString& text) {
    append(text);
    append(QStringLiteral("\r\n"));
}

void StringBuilder::insert(int position, const QString& text) {
    if (position < 0 || position > used_) throw std::out_of_range("index out of range");
    if (text.isEmpty()) return;
    reserve(int64_t(used_) + text.size());
    // Copied out first because the new text overwrites it: "XY" put at 1 into "abc" saves "bc",
    // then writes it back at 3.
    const QString tail = buffer_.mid(position, used_ - position);
    buffer_.replace(position, text.size(), text);
    buffer_.replace(position + text.size(), tail.size(), tail);
    used_ += int(text.size());
}

void StringBuilder::remove(int position, int count) {
    if (position < 0 || count < 0 || int64_t(position) + count > used_)
        throw std::out_of_range("index out of range");
    const QString tail = buffer_.mid(position + count, used_ - position - count);
    buffer_.replace(position, tail.size(), tail);
    used_ -= count;
}

int StringBuilder::find(const QString& text, int start, Qt::CaseSensitivity cs) const {
    const int from = start < 1 ? 0 : start - 1;
    if (from > used_) return 0;
    // The view ends at used_, so stale characters cannot match. Start 3 searches from index 2, and
    // a match there returns 3.
    const qsizetype at = QStringView(buffer_).left(used_).indexOf(text, from, cs);
    return at < 0 ? 0 : int(at) + 1;
}

void StringBuilder::heapMinimize() {
    qsizetype capacity = buffer_.size();
    // With chunks of 8192, a capacity of 24576 and 100 used, this stops at 8192.
    while (capacity - used_ > chunk_)
        capacity -= chunk_;
    if (capacity != buffer_.size()) {
        buffer_.truncate(capacity);
        buffer_.squeeze();
    }
}

} // namespace hrx::appdata

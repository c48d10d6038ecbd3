#pragma once
// A text collected piece by piece: the buffer grows by whole chunks (8192 characters at
// first), so appending copies only the new piece. Positions are 0-based except Find's
// result, which is 1-based (0 for none).

#include <QString>

#include <cstdint>

namespace hrx::appdata {

class StringBuilder {
public:
    static constexpr int DefaultChunk = 8192;

    int length() const { return used_; }
    int capacity() const { return int(buffer_.size()); }
    int chunkSize() const { return chunk_; }
    // A chunk below one character would stop the buffer from growing: it becomes one.
    void setChunkSize(int characters) { chunk_ = characters < 1 ? 1 : characters; }

    QString toString() const { return buffer_.left(used_); }
    // Replaces the whole content; an empty text empties the buffer as Clear does.
    void setString(const QString& text);
    void clear();

    void append(const QString& text);
    void append(QChar c);
    void appendNL(const QString& text); // the text, then CR LF
    // Inserts before the position (0 to length()); throws std::out_of_range outside it.
    void insert(int position, const QString& text);
    // Removes count characters from the position; throws std::out_of_range when the range
    // leaves the used text.
    void remove(int position, int count);
    // The 1-based position of the text's first match wholly within the used text, searched
    // from the 1-based start (below 1: from the first character); 0 when there is none.
    int find(const QString& text, int start = 1, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    // Gives back spare whole chunks while more than one chunk is spare.
    void heapMinimize();

private:
    void reserve(int64_t needed);

    QString buffer_; // its size is the capacity; what lies beyond used_ is never shown
    int used_ = 0;
    int chunk_ = DefaultChunk;
};

} // namespace hrx::appdata

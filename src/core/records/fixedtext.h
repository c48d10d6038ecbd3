#pragma once
// A fixed-width text field of a codeplug record.
//
// The field always holds exactly N characters: storing a shorter text pads it with
// blanks, a longer one keeps its first N characters. Its value, wherever it is shown,
// compared or encoded, is the stored text read through CutNull. A field that was never
// written holds N NULs and reads as empty, like the program's own start-up state.
//
// The characters are kept inline (UTF-16 code units) so that records stay plain
// aggregates: a whole list is copied and compared without touching the heap.

#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace hrx {

// The text of a fixed-length field: without a NUL, trailing blanks (U+0020 only) are
// removed; then the text is cut before its first NUL.
QString CutNull(const QString& text);
// As CutNull, and leading blanks are removed as well.
QString TrimNull(const QString& text);

template <int N> struct FixedText {
    static_assert(N > 0);
    static constexpr int Size = N;

    std::array<char16_t, N> ch{};

    // Stores the text padded with blanks or cut to N characters.
    void set(const QString& text) {
        const int n = text.size() < N ? int(text.size()) : N;
        for (int i = 0; i < n; ++i)
            ch[i] = text.at(i).unicode();
        for (int i = n; i < N; ++i)
            ch[i] = u' ';
    }
    // The same for a text given as its `n` UTF-16 code units.
    void setUnits(const char16_t* units, int n) {
        n = n < N ? n : N;
        std::copy_n(units, n, ch.data());
        std::fill(ch.data() + n, ch.data() + N, u' ');
    }
    // All blanks: the plain empty form.
    void clear() { ch.fill(u' '); }
    // A NUL followed by blanks: the other empty form the defaults use.
    void setNulEmpty() {
        ch.fill(u' ');
        ch[0] = u'\0';
    }
    // The stored N characters as they are.
    QString raw() const { return QString(reinterpret_cast<const QChar*>(ch.data()), N); }
    // The field's value (CutNull of the stored characters) as a view of them: callers that
    // only look at it or copy it make no text.
    QStringView textView() const {
        const std::u16string_view all(ch.data(), N);
        size_t end = all.find(u'\0');
        if (end == all.npos) {
            const size_t last = all.find_last_not_of(u' ');
            end = last == all.npos ? 0 : last + 1;
        }
        return QStringView(ch.data(), qsizetype(end));
    }
    // The field's value; its length is found first so that the text is made once.
    QString text() const { return textView().toString(); }
    bool isEmpty() const { return text().isEmpty(); }

    FixedText& operator=(const QString& text) {
        set(text);
        return *this;
    }
    bool operator==(const FixedText&) const = default;
};

} // namespace hrx

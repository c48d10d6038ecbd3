#pragma once
// The user 5-tone set dialog without its widgets: the frequencies of the 16 tone digits of
// the user-defined standard, in 0.1 Hz in the 5Tone dialog's edit copy, shown and typed in
// hertz. A box that is left holds 288.5 to 3106.0; OK writes each box that holds a number.

#include <QString>

#include <array>
#include <cstdint>

namespace hrx {

class FiveToneToneSet {
public:
    static constexpr int Tones = 16;

    explicit FiveToneToneSet(std::array<int16_t, Tones>& tones);

    const QString& text(int i) const { return texts_[size_t(i)]; }
    void setText(int i, const QString& text) { texts_[size_t(i)] = text; }
    // The leave check: no number gives "288.5"; the range ends stand for numbers beyond
    // them; any other number stays as typed.
    void leave(int i);
    // OK: `focused` is the box that has the focus (-1 for none); it is checked first.
    void ok(int focused);

private:
    std::array<int16_t, Tones>& tones_;
    std::array<QString, Tones> texts_;
};

} // namespace hrx

#pragma once
// A set of main-window views (View, 0-26) whose grids must be refilled after a list changed.
//
// The list operations and the reference repair change records only; they hand back which
// views are affected and the window does the drawing.

#include <cstdint>

namespace hrx {

enum class View : int; // core/lists/views.h

class ViewSet {
public:
    ViewSet() = default;

    void add(int view) {
        if (view >= 0 && view < 32) bits_ |= 1u << view;
    }
    void add(View view) { add(int(view)); }
    bool has(int view) const { return view >= 0 && view < 32 && (bits_ >> view & 1u) != 0; }
    bool has(View view) const { return has(int(view)); }
    bool empty() const { return bits_ == 0; }

    ViewSet& operator|=(ViewSet other) {
        bits_ |= other.bits_;
        return *this;
    }
    friend ViewSet operator|(ViewSet a, ViewSet b) { return a |= b; }
    bool operator==(const ViewSet&) const = default;

    static ViewSet of(View view) { return of(int(view)); }
    static ViewSet of(int view) {
        ViewSet s;
        s.add(view);
        return s;
    }

private:
    uint32_t bits_ = 0;
};

} // namespace hrx

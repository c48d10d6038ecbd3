#pragma once
// Allocation-free views of fixed-width record texts, for the loops that visit hundreds of
// thousands of records (packing, change detection).

#include "core/records/fixedtext.h"

namespace hrx {

// The length of the field's value (CutNull): up to its first NUL, or, without one, without
// its trailing blanks.
template <int N> int CutNullLength(const FixedText<N>& t) {
    for (int i = 0; i < N; ++i)
        if (t.ch[i] == u'\0') return i;
    int n = N;
    while (n > 0 && t.ch[n - 1] == u' ')
        --n;
    return n;
}

// True when the two fields hold the same value (CutNull of each).
template <int N> bool SameText(const FixedText<N>& a, const FixedText<N>& b) {
    const int n = CutNullLength(a);
    if (n != CutNullLength(b)) return false;
    for (int i = 0; i < n; ++i)
        if (a.ch[i] != b.ch[i]) return false;
    return true;
}

} // namespace hrx

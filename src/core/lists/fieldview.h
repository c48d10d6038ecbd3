#pragma once
// Allocation-free access to the value of a fixed text field, for the loops that compare
// one name against every record of a list (up to 500,000 received contacts).

#include "core/records/fixedtext.h"

#include <QStringView>

namespace hrx {

// The CutNull value of a text field, viewed in place.
template <int N> QStringView CutNullView(const FixedText<N>& field) {
    const char16_t* p = field.ch.data();
    int end = 0;
    while (end < N && p[end] != u'\0')
        ++end;
    if (end == N) // no NUL: only the trailing blanks go
        while (end > 0 && p[end - 1] == u' ')
            --end;
    return QStringView(p, end);
}

// True when the field's value equals the given (already CutNull'ed) text exactly.
template <int N> bool FieldEquals(const FixedText<N>& field, QStringView text) {
    return CutNullView(field) == text;
}

} // namespace hrx

#pragma once
// The import's id of a table column found by its caption in the current language, as the
// reader's header map gives it.

#include "exchange/csv/importfields.h"
#include "exchange/csv/listcolumns.h"

namespace hrx::test {

inline int ImportId(ListKind kind, const QString& caption) {
    ListTexts texts;
    for (const ListColumn& c : GetListLayout(kind).columns)
        if (TrimNull(c.caption(texts) + c.captionSuffix) == caption) return ImportColumnId(kind, c);
    return -1;
}

} // namespace hrx::test

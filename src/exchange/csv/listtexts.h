#pragma once
// The language texts of one export or import, each read once: a lookup of the language
// service reads the file, which a list of 500,000 rows must not do per cell. The texts are
// those of the language current when the object was made.

#include "listkind.h"

#include <QHash>
#include <QString>

#include <cstdint>

namespace hrx {

class ListTexts {
public:
    // The text of a key in section "OTHER".
    QString other(int key);
    // The text of a key in section "OPTION".
    QString option(int key);

private:
    QHash<int, QString> other_;
    QHash<int, QString> option_;
};

// The text of an enumerated value of a column: `code` names the column's value table within
// the kind (kinds 5 and 15 share theirs); "" for a (kind, code) pair without one.
QString GetListValueText(ListTexts& texts, ListKind kind, int code, int value, int aux = 0);

// The name of a 5Tone standard (0-15); "" for any other index.
QString Get5ToneStandardName(ListTexts& texts, int index);

} // namespace hrx

#pragma once
// The hexadecimal boxes of the key and code editors: they take the digits 0 to 9 and A to F,
// a to f shown in upper case. The filter decides a typed key; the cleaner holds the same rule
// for text that arrives otherwise (pasted from a context menu, set by a test).

#include <QChar>
#include <QString>

namespace hrx {

struct CodeKey {
    bool accept = true;     // the key goes into the box, as `ch`
    bool focusNext = false; // Enter: dropped, and the focus moves on
    QChar ch;
};
// `code` is the character code of the key: copy, paste and cut (3, 22, 24) and codes from 128
// on are dropped, other control characters pass; of the printable ones only the hexadecimal
// digits pass.
CodeKey FilterHexKey(int code);

// The text with every character that is no hexadecimal digit removed (a to f upper-cased),
// cut to `maxLength` characters.
QString CleanHexText(const QString& text, int maxLength);

} // namespace hrx

#pragma once
// The boxes of the key, code and master-ID editors that take numbers only: decimal digits, or
// hexadecimal digits shown in upper case. The filter decides a typed key; the cleaners hold
// the same rule for text that arrives otherwise (pasted from a context menu, set by a test).

#include <QChar>
#include <QString>

namespace hrx {

enum class CodeBox { Digits, Hex };

struct CodeKey {
    bool accept = true;     // the key goes into the box, as `ch`
    bool focusNext = false; // Enter: dropped, and the focus moves on
    QChar ch;
};
// `code` is the character code of the key: copy, paste and cut (3, 22, 24) and codes from 128
// on are dropped, other control characters pass; of the printable ones only the digits (and
// for Hex "A" to "F", "a" to "f" upper-cased) pass.
CodeKey FilterCodeKey(CodeBox box, int code);

// The text with every character the box does not take removed (a to f upper-cased), cut to
// `maxLength` characters.
QString CleanCodeText(CodeBox box, const QString& text, int maxLength);

} // namespace hrx

#pragma once
// Expected image bytes in the form ImageHex gives ("00 FF 12"), built from parts: a run of
// one byte value, parts joined by blanks, and a text as UTF-16LE bytes.

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace hrx::test {

// `count` bytes of one value ("FF FF FF").
inline QString RepeatHex(const char* byte, int count) {
    QStringList bytes;
    for (int k = 0; k < count; ++k)
        bytes << QString::fromLatin1(byte);
    return bytes.join(u' ');
}
// The parts joined by blanks; empty parts are left out.
inline QString JoinHex(std::initializer_list<QString> parts) {
    QStringList joined;
    for (const QString& p : parts)
        if (!p.isEmpty()) joined << p;
    return joined.join(u' ');
}
// The text as UTF-16LE bytes.
inline QString Utf16Hex(const QString& text) {
    QStringList bytes;
    for (const QChar c : text) {
        bytes << QString::number(c.unicode() & 0xFF, 16).rightJustified(2, u'0').toUpper();
        bytes << QString::number(c.unicode() >> 8, 16).rightJustified(2, u'0').toUpper();
    }
    return bytes.join(u' ');
}

} // namespace hrx::test

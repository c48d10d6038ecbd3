/*
 * Converts text fields between UTF-16 characters and fixed-width code page bytes. Pure ASCII is
 * copied directly, keeping what follows a NUL; other text goes through the codec. Both directions
 * zero the rest of the destination.
 */
#include "recordform.h"

#include "bodystream.h"

#include "core/services/textcodec.h"

#include <QString>

namespace hrx::recordbytes {

namespace {

bool isAsciiRun(const char16_t* ch, int n) {
    for (int i = 0; i < n; ++i)
        if (ch[i] >= 0x80) return false;
    return true;
}

bool isAsciiRun(const char* in, int n) {
    // Where char is signed, bytes from 0x80 up would compare as negative and pass as ASCII without
    // the cast.
    for (int i = 0; i < n; ++i)
        if (uint8_t(in[i]) >= 0x80) return false;
    return true;
}

} // namespace

void putText(const char16_t* ch, int chars, char* out, int width, const QByteArray& codePage) {
    if (isAsciiRun(ch, chars)) {
        const int n = std::min(chars, width);
        for (int i = 0; i < n; ++i)
            out[i] = char(ch[i]);
        std::fill(out + n, out + width, '\0');
        return;
    }
    // The field's value, cut where a double-byte character would be split.
    const QString value = CutNull(QString(reinterpret_cast<const QChar*>(ch), chars));
    QByteArray bytes = BodyTextBytes(value, codePage);
    if (bytes.size() > width) {
        bytes = BodyTextBytes(CutToCodePageBytes(value, width, codePage), codePage);
        // Last bound on the encoded size: the copy below writes every byte and must not run past
        // the field.
        if (bytes.size() > width) bytes.truncate(width);
    }
    std::copy(bytes.cbegin(), bytes.cend(), out);
    std::fill(out + bytes.size(), out + width, '\0');
}

void getText(const char* in, int width, char16_t* ch, int chars, const QByteArray& codePage) {
    // Every byte counts, even after a NUL: A, NUL, B in width 3 keeps the B, but A, NUL, 0xC4 is
    // decoded only up to the NUL.
    if (isAsciiRun(in, width)) {
        const int n = std::min(chars, width);
        for (int i = 0; i < n; ++i)
            ch[i] = char16_t(uint8_t(in[i]));
        std::fill(ch + n, ch + chars, u'\0');
        return;
    }
    int len = 0;
    while (len < width && in[len] != '\0')
        ++len;
    const QString text = BodyTextFromBytes(QByteArrayView(in, len), codePage);
    const int n = std::min(chars, int(text.size()));
    for (int i = 0; i < n; ++i)
        ch[i] = text.at(i).unicode();
    std::fill(ch + n, ch + chars, u'\0');
}

} // namespace hrx::recordbytes

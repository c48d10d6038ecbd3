#pragma once
// The decipher of enciphered update data. Another tool enciphers the ".CDD" data with a
// 16-byte key: a fixed text of four characters, the project's target model and target
// version, then a fill character up to 16 characters; every whole 16-byte block of the data
// is combined byte by byte with the key (XOR), a shorter rest stays as it is.
//
// The fixed text and the fill character belong to that tool and are not part of this
// program: they are settings (group "Update", keys "CipherKeyText" and "CipherFillChar"),
// empty until the user sets them. Without them an enciphered project cannot be opened.

#include <QByteArray>
#include <QString>

namespace hrx {

struct SpiHeader;

struct UpdateCipher {
    QString keyText;  // exactly four characters
    QString fillChar; // exactly one character

    bool isSet() const { return keyText.size() == 4 && fillChar.size() == 1; }
};

// The cipher settings of the program (QSettings).
UpdateCipher UpdateCipherSettings();

// The message of an enciphered project opened without the cipher settings.
QString UpdateCipherMissingText();

// The 16 key bytes for the header just read: the fixed text, the cut target model and
// version, the fill character up to 16 characters, each character as its code-page byte.
QByteArray BuildCddKey(const SpiHeader& header, const UpdateCipher& cipher);

// The plain bytes of `data`; `key` holds 16 bytes. Applying it twice gives the data back.
QByteArray DecryptCddData(const QByteArray& data, const QByteArray& key);

} // namespace hrx

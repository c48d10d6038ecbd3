/*
 * Builds a 16-byte key from the two stored settings and a project's header, and combines block
 * data with it by XOR. The header has to be decoded first, because its target model and version
 * are part of the key.
 */
#include "updatecipher.h"

#include "updateproject.h"

#include "core/records/tables.h"
#include "core/services/language.h"
#include "core/services/textcodec.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace hrx {

UpdateCipher UpdateCipherSettings() {
    QSettings settings(ProgramName.toString(), ProgramName.toString());
    return {settings.value(u"Update/CipherKeyText"_s).toString(),
            settings.value(u"Update/CipherFillChar"_s).toString()};
}

QString UpdateCipherMissingText() {
    return ProgramText(2309);
}

QByteArray BuildCddKey(const SpiHeader& header, const UpdateCipher& cipher) {
    const QByteArray codePage = SystemCodePageName();
    QByteArray key = EncodeCodePage(
        cipher.keyText + header.TargetModel.text() + header.TargetVersion.text(), codePage);
    const QByteArray fill = EncodeCodePage(cipher.fillChar, codePage).left(1);
    // Eleven bytes so far get five fill bytes. With an empty fill setting, zero bytes pad the key
    // instead.
    while (key.size() < 16)
        key.append(fill.isEmpty() ? '\0' : fill.at(0));
    return key.left(16);
}

QByteArray DecryptCddData(const QByteArray& data, const QByteArray& key) {
    QByteArray out = data;
    if (key.size() < 16) return out;
    // For 40 bytes, whole is 32 and the last 8 stay unchanged.
    const qsizetype whole = data.size() / 16 * 16;
    for (qsizetype i = 0; i < whole; ++i)
        out[i] = char(data.at(i) ^ key.at(i % 16));
    return out;
}

} // namespace hrx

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
    return u"This update project is enciphered, and no decipher key is set.\r\n"
           u"Set the key text (four characters) and the fill character of the tool that made "
           u"it under \"CipherKeyText\" and \"CipherFillChar\" in the group \"Update\" of the "
           u"program's settings."_s;
}

QByteArray BuildCddKey(const SpiHeader& header, const UpdateCipher& cipher) {
    const QByteArray codePage = SystemCodePageName();
    QByteArray key = EncodeCodePage(
        cipher.keyText + header.TargetModel.text() + header.TargetVersion.text(), codePage);
    const QByteArray fill = EncodeCodePage(cipher.fillChar, codePage).left(1);
    while (key.size() < 16)
        key.append(fill.isEmpty() ? '\0' : fill.at(0));
    return key.left(16);
}

QByteArray DecryptCddData(const QByteArray& data, const QByteArray& key) {
    QByteArray out = data;
    if (key.size() < 16) return out;
    const qsizetype whole = data.size() / 16 * 16;
    for (qsizetype i = 0; i < whole; ++i)
        out[i] = char(data.at(i) ^ key.at(i % 16));
    return out;
}

} // namespace hrx

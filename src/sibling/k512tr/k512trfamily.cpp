#include "k512trfamily.h"

#include "sibling/shared/treesections.h"

#include "files/container.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

int isModelFile(const char* family, const QString& model, const QString& version) {
    if (CutNull(model) != QLatin1StringView(family)) return 1;
    const QString v = CutNull(version);
    return v == u"V102"_s || v == u"V100"_s || v == u"V101"_s ? 0 : 2;
}

int isFileDataVer(int newest, QByteArrayView tag, QString* message) {
    if (IsOldFileTag(tag) == 1) return 1;
    const int value = AcceptedFileTagValue(tag);
    if (value >= 1231 && value <= newest) return 0;
    if (message)
        *message = u"IsFileData_Ver_Error!\r\nSoft FileVersion:V"_s + QString::number(newest) +
                   u"\r\nOpen FileVersion:"_s + QString::fromLatin1(tag);
    return 3;
}

} // namespace

int K512TR_IsModelFile(const QString& model, const QString& version) {
    return isModelFile(K512TR_Model, model, version);
}

int K106TR_IsModelFile(const QString& model, const QString& version) {
    return isModelFile(K106TR_Model, model, version);
}

int K512TR_IsFileData_Ver(QByteArrayView tag, QString* message) {
    return isFileDataVer(K512TR_NewestTag, tag, message);
}

int K106TR_IsFileData_Ver(QByteArrayView tag, QString* message) {
    return isFileDataVer(K106TR_NewestTag, tag, message);
}

QString K512TR_GetBandText(int bandCode) {
    static const char* const texts[] = {
        "UHF{400 - 480 MHz} VHF{136 - 174 MHz}",
        "UHF{400 - 480 MHz} VHF{144 - 146 MHz}",
        "UHF{430 - 440 MHz} VHF{136 - 174 MHz}",
        "UHF{430 - 440 MHz} VHF{144 - 146 MHz}",
        "UHF{440 - 480 MHz} VHF{136 - 174 MHz}",
        "UHF{440 - 480 MHz} VHF{144 - 146 MHz}",
        "UHF{446 - 447 MHz} VHF{136 - 174 MHz}",
        "UHF{446 - 447 MHz} VHF{144 - 146 MHz}",
        "UHF{400 - 470 MHz} VHF{136 - 174 MHz}",
        "UHF{430 - 432 MHz} VHF{144 - 146 MHz}",
        "UHF{Rx(400 - 480 MHz) Tx(420 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}",
        "UHF{400 - 520 MHz} VHF{136 - 174 MHz}",
        "UHF{400 - 490 MHz} VHF{136 - 174 MHz}",
        "UHF{403 - 470 MHz} VHF{136 - 174 MHz}",
        "UHF{400 - 520 MHz} MHF{220 - 225 MHz} VHF{136 - 174 MHz}",
        "UHF{420 - 450 MHz} VHF{144 - 148 MHz}",
    };
    if (bandCode < 0 || bandCode > 15) return {};
    return QString::fromLatin1(texts[bandCode]);
}

QString K512TR_GetKeyOptionName(int index) {
    return sibling::tenKeyName(index);
}

} // namespace hrx

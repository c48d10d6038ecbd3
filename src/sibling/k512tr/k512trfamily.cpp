#include "k512trfamily.h"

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
    static const char* const names[] = {"PF1_S", "PF2_S", "PF3_S", "P1_S", "P2_S",
                                        "PF1_L", "PF2_L", "PF3_L", "P1_L", "P2_L"};
    if (index < 0 || index > 9) return {};
    return QString::fromLatin1(names[index]);
}

void K512TR_Set_Default_Tone5Infomation2(Tone5Data& tone5) {
    for (Tone5Infomation2& e : tone5.Tone5Infomation2) {
        e.CodeType = e.UncodeAck = e.ToneCount = 0;
        e.Tones.setNulEmpty();
        e.ToneShow.setNulEmpty();
    }
}

void K512TR_Set_Default_OneKeys(OneKeyData& oneKey) {
    for (int i = 0; i < 18; ++i) {
        OneKeys& k = oneKey.OneKeys[std::size_t(i)];
        k.Kind = 1;
        k.MenuType = int16_t(i % 13 + 1);
        k.CallAttr = 1;
        k.CallList = 0;
        k.CallKind = 0;
        k.Content_ID = 0;
    }
}

void K512TR_Set_Default_List32(FixedList<EMG_Codes, 32>& codes) {
    for (EMG_Codes& c : codes)
        c.Code_N = c.Code_E = 65535;
}

void K512TR_Set_Default_AutoRepFreq(FixedList<double, 250>& offsets) {
    for (double& v : offsets)
        v = 0;
}

} // namespace hrx

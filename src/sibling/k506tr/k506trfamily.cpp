#include "k506trfamily.h"

#include "files/container.h"

using namespace Qt::StringLiterals;

namespace hrx {

int K506TR_IsModelFile(const QString& model, const QString& version) {
    if (CutNull(model) != QLatin1StringView(K506TR_Model)) return 1;
    const QString v = CutNull(version);
    return v == u"V102"_s || v == u"V100"_s || v == u"V101"_s ? 0 : 2;
}

int K506TR_IsFileData_Ver(QByteArrayView tag, QString* message) {
    if (IsOldFileTag(tag) == 1) return 1;
    const int value = AcceptedFileTagValue(tag);
    if (value >= 1231 && value <= 1244) return 0;
    if (message)
        *message = u"IsFileData_Ver_Error!\r\nSoft FileVersion:"_s +
                   QLatin1StringView(K506TR_NewestTag) + u"\r\nOpen FileVersion:"_s +
                   QString::fromLatin1(tag);
    return 3;
}

QString K506TR_GetBandText(int bandCode) {
    switch (bandCode) {
    case 1:
        return u"UHF {Rx(400 - 480MHz) Tx(430-440MHz)} VHF {Rx(136-174MHz) Tx(144-146 MHz)}"_s;
    case 2:
        return u"UHF {Rx(400-480MHz) Tx(420-450MHz)} VHF {Rx(136-174MHz) Tx(144-148 MHz)}"_s;
    case 3:
        return u"UHF {Rx(400-480MHz) Tx(430-440MHz)} VHF {Rx(136-174MHz) Tx(144-146 MHz)}"_s;
    case 4:
        return u"UHF {Rx(400-480MHz) Tx(420-450MHz)} MHF{Rx(222-225MHz) Tx(222-225MHz)} "
               u"VHF{Rx(136-174MHz) Tx(144-148 MHz)}"_s;
    case 5:
        return u"UHF{434 - 438 MHz} VHF{144 - 146 MHz}"_s;
    case 6:
        return u"UHF{403 - 470 MHz} VHF{136 - 174 MHz}"_s;
    case 7:
        return u"UHF{400 - 520 MHz} VHF{136 - 174 MHz}"_s;
    case 8:
        return u"UHF{400-520MHz} MHF{222-225MHz} VHF{136-174MHz}"_s;
    default:
        return u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}"_s;
    }
}

QString K506TR_GetKeyOptionName(int index) {
    static const char* const names[] = {"PF1_S", "PF2_S", "PF3_S", "P1_S", "P2_S",
                                        "PF1_L", "PF2_L", "PF3_L", "P1_L", "P2_L"};
    if (index < 0 || index > 9) return {};
    return QString::fromLatin1(names[index]);
}

void K506TR_Set_Default_Tone5Infomation2(Tone5Data& tone5) {
    for (Tone5Infomation2& e : tone5.Tone5Infomation2) {
        e.CodeType = e.UncodeAck = e.ToneCount = 0;
        e.Tones.setNulEmpty();
        e.ToneShow.setNulEmpty();
    }
}

void K506TR_Set_Default_OneKeys(OneKeyData& oneKey) {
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

void K506TR_Set_Default_List32(FixedList<EMG_Codes, 32>& codes) {
    for (EMG_Codes& c : codes)
        c.Code_N = c.Code_E = 65535;
}

void K506TR_Set_Default_AutoRepFreq(FixedList<double, 250>& offsets) {
    for (double& v : offsets)
        v = 0;
}

} // namespace hrx

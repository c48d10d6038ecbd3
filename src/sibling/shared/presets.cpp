#include "presets.h"

namespace hrx::sibling {

void presetTone5Codes(Tone5Data& tone5) {
    for (Tone5Infomation2& e : tone5.Tone5Infomation2) {
        e.CodeType = e.UncodeAck = e.ToneCount = 0;
        e.Tones.setNulEmpty();
        e.ToneShow.setNulEmpty();
    }
}

void presetOneKeys(OneKeyData& oneKey) {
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

void presetEmgCodes(FixedList<EMG_Codes, 32>& codes) {
    for (EMG_Codes& c : codes)
        c.Code_N = c.Code_E = 65535;
}

void presetAutoRepFreqs(FixedList<double, 250>& offsets) {
    for (double& v : offsets)
        v = 0;
}

} // namespace hrx::sibling

#include "toneboxkeys.h"

namespace hrx {

namespace {

bool isDigitKey(int c) {
    return c >= '0' && c <= '9';
}

int upperKey(int c) {
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// The printableToneKey character as the box takes it; 0 when it is dropped.
int printableToneKey(ToneBox box, int c) {
    switch (box) {
    case ToneBox::DtmfCode:
        return isDigitKey(c) || c == '*' || c == '#' || (upperKey(c) >= 'A' && upperKey(c) <= 'D')
                   ? upperKey(c)
                   : 0;
    case ToneBox::Digits:
        return isDigitKey(c) ? c : 0;
    case ToneBox::Frequency:
        return isDigitKey(c) || c == '.' ? c : 0;
    case ToneBox::ToneName:
        return c == '~' || c == '\\' ? 0 : c;
    case ToneBox::Hex:
        return isDigitKey(c) || (upperKey(c) >= 'A' && upperKey(c) <= 'F') ? upperKey(c) : 0;
    }
    return 0;
}

} // namespace

ToneKey FilterToneKey(ToneBox box, int code) {
    if (code < 0 || code > 127) return {};
    if (code == 13) return {0, true};
    if (code == 3 || code == 22 || code == 24) return {};
    if (code < 32 || code == 127) return {code, false};
    return {printableToneKey(box, code), false};
}

} // namespace hrx

/*
 * Turns a typed character code into the one a text box accepts. FilterToneKey settles Enter, the
 * clipboard keys and the other control codes, then leaves codes 32 to 126 to the test for the box.
 */
#include "toneboxkeys.h"

#include "keychars.h"

#include "core/services/convert.h"

namespace hrx {

namespace {

// The printable character as the box takes it; 0 when it is dropped.
int printableToneKey(ToneBox box, int c) {
    switch (box) {
    case ToneBox::DtmfCode:
        return IsDigitKey(c) || c == '*' || c == '#' || (RaisedKey(c) >= 'A' && RaisedKey(c) <= 'D')
                   ? RaisedKey(c)
                   : 0;
    case ToneBox::Digits:
        return IsDigitKey(c) ? c : 0;
    case ToneBox::Frequency:
        return IsDigitKey(c) || DecimalPointCode(c) == '.' ? DecimalPointCode(c) : 0;
    case ToneBox::ToneName:
        return c == '~' || c == '\\' ? 0 : c;
    case ToneBox::Hex:
        return IsDigitKey(c) || (RaisedKey(c) >= 'A' && RaisedKey(c) <= 'F') ? RaisedKey(c) : 0;
    }
    return 0;
}

} // namespace

ToneKey FilterToneKey(ToneBox box, int code) {
    if (code < 0 || code > 127) return {};
    if (code == 13) return {0, true};
    // Must come before the control-code line below, which would pass these three on to the box.
    if (code == 3 || code == 22 || code == 24) return {};
    if (code < 32 || code == 127) return {code, false};
    return {printableToneKey(box, code), false};
}

} // namespace hrx

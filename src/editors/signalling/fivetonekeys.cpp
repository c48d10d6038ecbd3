#include "fivetonekeys.h"

#include "keychars.h"

#include "core/services/convert.h"

namespace hrx {

namespace {

// The printable character as the box takes it; 0 when it is dropped.
int printable(FiveToneBox box, int c) {
    switch (box) {
    case FiveToneBox::OwnId:
        return IsDigitKey(c) ? c : 0;
    case FiveToneBox::Code:
        return IsDigitKey(c) || (RaisedKey(c) >= 'A' && RaisedKey(c) <= 'F') ? RaisedKey(c) : 0;
    case FiveToneBox::InfoName:
        return c;
    case FiveToneBox::NameCell:
        return c <= 125 && c != '\\' ? c : 0;
    case FiveToneBox::SideId:
        return IsDigitKey(c) || RaisedKey(c) == 'A' ? RaisedKey(c) : 0;
    case FiveToneBox::DataText:
        return IsDigitKey(c) || (RaisedKey(c) >= 'A' && RaisedKey(c) <= 'Z') ? RaisedKey(c) : 0;
    case FiveToneBox::Frequency:
        return IsDigitKey(c) || DecimalPointCode(c) == '.' ? DecimalPointCode(c) : 0;
    }
    return 0;
}

} // namespace

FiveToneKey FilterFiveToneKey(FiveToneBox box, int code) {
    if (code < 0 || code > 127) return {};
    if (code == 13) return {0, box != FiveToneBox::InfoName};
    if (code < 32 || code == 127) {
        // The name box takes the clipboard keys as well; the others drop them.
        const bool clipboard = code == 3 || code == 22 || code == 24;
        return {clipboard && box != FiveToneBox::InfoName ? 0 : code, false};
    }
    return {printable(box, code), false};
}

} // namespace hrx

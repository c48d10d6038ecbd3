#pragma once
// The character tests the key filters of the tone dialogs' boxes share.

namespace hrx {

inline bool IsDigitKey(int c) {
    return c >= '0' && c <= '9';
}

// A lower-case letter as its capital; any other character as it is.
inline int RaisedKey(int c) {
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

} // namespace hrx

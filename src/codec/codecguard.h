#pragma once
// The frame every encoder and decoder shares: the field helpers throw CodecError
// (codecerror.h) for what cannot be stored or read, and each category stops at its own
// boundary, reports and clears its flag (FailEncode, FailDecode in codecstate.h), so that no
// exception leaves the codec.

#include "codecerror.h"
#include "codecstate.h"

#include <QString>

namespace hrx {

// Runs an encoder's `write()`; a CodecError inside it fails the encode with `errorText`.
template <class Write> void GuardEncode(CodecState& st, const QString& errorText, Write write) {
    try {
        write();
    } catch (const CodecError&) {
        FailEncode(st, errorText);
    }
}

// Runs a decoder's `read()` unless an earlier decoder failed; a CodecError inside it fails
// the decode with the message `failure()` builds. `failure` runs after the throw, so it sees
// the record and address the read stopped at.
template <class Read, class Failure> void GuardDecode(CodecState& st, Read read, Failure failure) {
    if (!st.IsCommDecode) return;
    try {
        read();
    } catch (const CodecError&) {
        FailDecode(st, failure());
    }
}

// A decoder over the records 0 to count - 1: read(i) for each in turn, unless an earlier
// decoder failed. A CodecError stops the list and fails the decode with the message
// failure(i) builds for the record that threw.
template <class Read, class Failure>
void DecodeEach(CodecState& st, int count, Read read, Failure failure) {
    int i = 0;
    GuardDecode(
        st,
        [&] {
            for (i = 0; i < count; ++i)
                read(i);
        },
        [&] { return failure(i); });
}

} // namespace hrx

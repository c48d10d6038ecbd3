#pragma once
// The two dispatchers that run every category's encoder or decoder in the radio's order,
// and GetModel, which takes over the radio's band after a read.

#include <QString>

#include <span>

namespace hrx {

struct BandLimits;
struct Codeplug;
struct CodecState;

using CodecStepFn = void (*)(Codeplug& cp, CodecState& st);

// One step of a dispatch: a category's function (a step without one does nothing).
struct CodecStep {
    const char* name;
    CodecStepFn run;
    bool always = false; // decoders: runs even when the codeplug itself is not chosen
};

// The encoder steps after ArrangeContactLists, and the decoder steps, in order.
std::span<const CodecStep> EncoderSteps();
std::span<const CodecStep> DecoderSteps();

// Encodes the codeplug into st.CommData (cleared before by ClearCommData): sets
// CommDataReady, packs the contact lists, and when the codeplug itself is chosen
// (CommObj.OtherData) runs every encoder to its end whatever an earlier one did. True when
// CommDataReady is still set. `steps` replaces the encoder table (tests).
bool SetAllCommData(Codeplug& cp, CodecState& st,
                    std::span<const CodecStep> steps = EncoderSteps());

// Decodes the image into `cp` in place, the decoders one after the other; nothing when
// IsCommDecode is not set. True when every decoder succeeded; records dropped for bad data
// are then reported once. On false `cp` is half decoded: decode into a copy and take it
// over only on true (DecodeCodeplug does that). `steps` replaces the decoder table (tests).
bool GetAllFromCommData(Codeplug& cp, CodecState& st,
                        std::span<const CodecStep> steps = DecoderSteps());
// The decode of a read: what the image holds of the transfer choice (CommObj), decoded into a
// copy of `working` (the received-contact database, the NXDN received contacts, then the
// decoder steps) under an IsCommDecode of its own, which it leaves cleared. Only when every
// decoder succeeded does the copy become the working codeplug; on failure, its message
// reported, `working` is untouched.
bool DecodeCodeplug(Codeplug& working, CodecState& st,
                    std::span<const CodecStep> steps = DecoderSteps());

// After a read: the band text and code of `limits` become the radio's (the identify
// reply's band code and its band text) and the band limits are rebuilt. A band code the
// program does not know fails: IsCommDecode false, "GetModel_Error" and `limits` unchanged.
bool GetModel(CodecState& st, int radioBandCode, const QString& radioBandText, BandLimits& limits);

} // namespace hrx

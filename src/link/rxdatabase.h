#pragma once
// The codecs of the two received-contact databases, as the exchange's database phases call
// them.

namespace hrx {

struct Codeplug;
struct CodecState;

// The digital received-contact database: encoder (marks map B, clears CommDataReady on
// failure) and decoder (clears IsCommDecode on failure).
void EncodeRxDatabase(Codeplug& cp, CodecState& st);
void DecodeRxDatabase(Codeplug& cp, CodecState& st);

} // namespace hrx

#pragma once
// The empty states that reading a codeplug file body gives four settings lists before their
// carried records are read, and the tests by which the writer leaves records out. The
// sibling-model loaders reset the same lists with them.

namespace hrx {

struct Codeplug;
struct OneKeys;
struct Tone5Infomation2;

// Every one-touch key k to its default: Kind 1, MenuType k mod 13 + 1, CallAttr 1, CallList,
// CallKind and Content_ID 0 (the two look-up indexes keep their values).
void Set_Default_OneKeys(Codeplug& cp);
// The 16 5Tone information codes: the three codes 0, both texts empty.
void Set_Default_Tone5Infomation2(Codeplug& cp);
// The 32 encryption codes: 65535 / 65535, the pair that marks an empty entry.
void Set_Default_EMG_Codes(Codeplug& cp);
// The 250 auto-repeater offsets: 0.
void Set_Default_AutoRepFreqs(Codeplug& cp);

// One record of the above.
void Set_Default_OneKey(OneKeys& key, int k);
void Set_Default_Tone5Infomation2(Tone5Infomation2& code);
// Key k is at its default (on the six fields a body carries): a body leaves it out.
bool OneKeyIsDefault(const OneKeys& key, int k);
// No code and both texts empty: a body leaves the information code out.
bool Tone5InformationIsEmpty(const Tone5Infomation2& code);

} // namespace hrx

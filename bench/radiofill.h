#pragma once
// A codeplug that the radio's encoders accept, for the benches that run a whole transfer:
// every list the codec carries filled on top of the defaults (the option area keeps its
// defaults; frequencies are whole 10 Hz units inside the common bands), and the two
// received-contact databases filled to the counts asked for.

namespace hrx {
struct Codeplug;
}

namespace hrx::bench {

// 4000 used channels, 10,000 used digital contacts and every other list at its largest
// count.
void FillForTheRadio(Codeplug& cp);

// The first `rxContacts` received contacts and `nxdnRxContacts` NXDN received contacts in
// use. The radio's used bitmap of the NXDN received contacts has entries 0 to 64007 only.
void FillDatabases(Codeplug& cp, int rxContacts, int nxdnRxContacts);

} // namespace hrx::bench

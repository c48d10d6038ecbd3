#pragma once
// Codeplugs for the body round trips: every carried field of every list and settings record
// filled with its own value (bodysample.h), Chinese and Latin names, records in use with
// Valid 1, and nothing the body cannot keep, so that a body written from one reads back
// into the same codeplug.

namespace hrx {
struct Codeplug;
}

namespace hrx::test {

enum class FillSize {
    Few,  // a few records in every list, at both ends of the list
    Full, // every list at its largest count (the NXDN received contacts at the 65,535 a
          // body can count)
};

void FillCodeplug(Codeplug& cp, FillSize size);

} // namespace hrx::test

#pragma once
// A codeplug holding the defaults of a new codeplug, without touching the program state:
// what a file is read into, so that nothing of the previously open codeplug remains.

namespace hrx {

struct Codeplug;

// Every list and settings record of `cp` to its default, in the order InitAllData uses.
void BuildDefaultCodeplug(Codeplug& cp);

} // namespace hrx

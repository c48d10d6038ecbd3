#pragma once
// How long a reader may take on one damaged or hostile input before a test calls it a hang.
// The inputs that once hung the readers took from 15 s to about a minute; any sound run takes
// well under a second. The bound leaves room for a small machine shared by other test
// programs, with the sanitizers on.

#include <QtGlobal>

namespace hrx::test {

inline constexpr qint64 DamagedInputBoundMs = 12000;

} // namespace hrx::test

#pragma once
// What the benches share: the memory column of their rows and the stop on a codec refusal.

#include <QString>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace hrx::bench {

// The process's peak resident memory so far.
inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // ru_maxrss is in kilobytes
}

// The report sink of the codec benches: a reported message means the codec refused what the
// bench gave it, so the numbers would not measure a whole transfer and the run stops.
[[noreturn]] inline void StopOnReport(const QString& text) {
    std::fprintf(stderr, "codec reported: %s\n", qPrintable(text));
    std::exit(1);
}

} // namespace hrx::bench

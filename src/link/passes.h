#pragma once
// Transfer marks and passes. A read moves the radio's memory in three passes over the line
// maps: pass 3 a few fixed lines (the password line and the contact bitmaps), pass 2 the
// setting areas, bitmaps and index tables, pass 1 exactly the records those mark as used.
// A write reads the password line in pass 3 and in pass 1 sends what the encoders marked.
// The contact databases have passes of their own. The maps themselves (LineMapA/B) and the
// encoders' MarkChanged live in the codec state, the areas each pass reads in the memory map
// (codec/memorymap.h).

#include "linkstate.h"

#include <cstdint>
#include <optional>

namespace hrx {

struct CodecState;
class LineMap;

// Zeroes both maps, marks the first lines of `kind`, pass 3, CommAddr -16.
void ClearLineMarks(CodecState& st, LinkState& ls, ExchangeKind kind);
// The same without the first lines.
void ResetLineMarks(CodecState& st, LinkState& ls);
void MarkFirstLines(CodecState& st, ExchangeKind kind);

// Pass 2 of `kind`; the records in use for pass 1 of a codeplug read; the database records
// (choice 0); the NXDN received contacts (choice 2).
void MarkReadMapLines(CodecState& st, ExchangeKind kind);
void MarkValidRecordLines(CodecState& st);
void MarkRxContactLines(CodecState& st);
void MarkNxdnRxContactLines(CodecState& st);

// The address of the first line from `address` / 16 on whose mark is the current pass, or
// -16 when none is left.
int64_t FindNextMarkedLine(const CodecState& st, const LinkState& ls, int64_t address);
// The same over any map, for the pass `phase`.
int64_t FindNextMarkedLine(const LineMap& map, int phase, int64_t address);

// Moves to the next lower pass, marks the lines a read takes in it and counts the lines of a
// counted pass; false when there is none. A write's pass 1 sends the lines its encode marked
// (SetAllCommData), which runs before it.
bool StartMarkPhase(CodecState& st, LinkState& ls, ExchangeKind kind);
bool StartMarkPhaseB(CodecState& st, LinkState& ls, ExchangeKind kind);
bool StartMarkPhaseNxdn(CodecState& st, LinkState& ls, ExchangeKind kind);

// Pass 1 of a read or a write, and pass 2 of a read, show progress.
bool IsCountedPhase(const LinkState& ls, ExchangeKind kind);
void CountPhaseLines(const CodecState& st, LinkState& ls);
void CountPhaseLinesB(const CodecState& st, LinkState& ls);
// Counts one line; the new percentage when it changed (nearest whole, a half to even).
std::optional<int> ShowLineProgress(LinkState& ls);

} // namespace hrx

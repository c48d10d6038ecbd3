/*
 * Decides which 16-byte lines each pass transfers and counts them for the progress display. A run
 * starts with the marks cleared and CurPhase at 3; the start functions then lower the pass, mark
 * its lines and count them, and FindNextMarkedLine walks the marks until it returns -16. Marks for
 * later passes are set when a pass starts, not all at the beginning, because they can depend on
 * data read by the passes before. The state sits in CodecState (maps and choices) and LinkState
 * (pass, cursor, counts).
 */
#include "passes.h"

#include "codec/codecstate.h"
#include "codec/memorymap.h"

#include <algorithm>

namespace hrx {

// With CommAddr one line below zero, a step of 16 lands on address 0, the first line.
void ResetLineMarks(CodecState& st, LinkState& ls) {
    ClearTransferMaps(st);
    ls.CurPhase = 3;
    ls.CommAddr = -16;
}

void ClearLineMarks(CodecState& st, LinkState& ls, ExchangeKind kind) {
    ResetLineMarks(st, ls);
    MarkFirstLines(st, kind);
}

void MarkFirstLines(CodecState& st, ExchangeKind kind) {
    MarkAreas(st, Transfer::Every, 3);
    if (kind == ExchangeKind::Read && st.CommObj.otherDataChosen())
        MarkAreas(st, Transfer::Codeplug, 3);
}

void MarkReadMapLines(CodecState& st, ExchangeKind kind) {
    // The information block is read in pass 1, after the password line of pass 3.
    if (kind == ExchangeKind::RadioInfo) {
        // This runs on entering pass 2, yet it marks for pass 1. Pass 2 itself gets no marks here
        // for this kind.
        MarkArea(st, area::RadioInfoBlock, 1);
        return;
    }
    if (kind == ExchangeKind::Read && st.CommObj.otherDataChosen())
        MarkAreas(st, Transfer::Codeplug, 2);
}

void MarkValidRecordLines(CodecState& st) {
    if (st.CommObj.otherDataChosen()) MarkAreas(st, Transfer::Codeplug, 1);
}

void MarkRxContactLines(CodecState& st) {
    if (st.CommObj.rxContactsChosen()) MarkAreas(st, Transfer::RxDatabase, 1);
}

void MarkNxdnRxContactLines(CodecState& st) {
    if (st.CommObj.nxdnRxChosen()) MarkAreas(st, Transfer::NxdnRx, 1);
}

int64_t FindNextMarkedLine(const LineMap& map, int phase, int64_t address) {
    if (address < 0) address = 0;
    const auto line = map.findNext(uint32_t(address / LineBytes), uint8_t(phase));
    return line ? int64_t(*line) * LineBytes : -16;
}

int64_t FindNextMarkedLine(const CodecState& st, const LinkState& ls, int64_t address) {
    return FindNextMarkedLine(st.LineMapA, ls.CurPhase, address);
}

// Marking has to come before counting, or LinesTotal would miss the new lines. After the last pass
// CurPhase stays at 0, and CommAddr is left alone throughout.
bool StartMarkPhase(CodecState& st, LinkState& ls, ExchangeKind kind) {
    ls.CurPhase -= 1;
    if (ls.CurPhase < 1) return false;
    if (ls.CurPhase == 2) MarkReadMapLines(st, kind);
    if (ls.CurPhase == 1 && kind == ExchangeKind::Read) MarkValidRecordLines(st);
    if (IsCountedPhase(ls, kind)) CountPhaseLines(st, ls);
    return true;
}

namespace {

// The next pass over a received-contact list: a read marks the list's lines for the last pass,
// and a counted pass counts its lines with `countLines`.
bool startListPhase(CodecState& st, LinkState& ls, ExchangeKind kind, void (*markList)(CodecState&),
                    void (*countLines)(const CodecState&, LinkState&)) {
    ls.CurPhase -= 1;
    if (ls.CurPhase < 1) return false;
    if (ls.CurPhase == 1 && kind == ExchangeKind::Read) markList(st);
    if (IsCountedPhase(ls, kind)) countLines(st, ls);
    return true;
}

} // namespace

// This list is counted over LineMapB, while the NXDN list below is counted over LineMapA like the
// codeplug.
bool StartMarkPhaseB(CodecState& st, LinkState& ls, ExchangeKind kind) {
    return startListPhase(st, ls, kind, MarkRxContactLines, CountPhaseLinesB);
}

bool StartMarkPhaseNxdn(CodecState& st, LinkState& ls, ExchangeKind kind) {
    return startListPhase(st, ls, kind, MarkNxdnRxContactLines, CountPhaseLines);
}

// Other kinds and passes are not counted, so starting them leaves the earlier totals and
// percentage as they were.
bool IsCountedPhase(const LinkState& ls, ExchangeKind kind) {
    return (ls.CurPhase == 1 && (kind == ExchangeKind::Read || kind == ExchangeKind::Write)) ||
           (ls.CurPhase == 2 && kind == ExchangeKind::Read);
}

void CountPhaseLines(const CodecState& st, LinkState& ls) {
    ls.LinesTotal = int64_t(st.LineMapA.count(uint8_t(ls.CurPhase)));
    ls.LinesDone = 0;
    ls.CommPercent = 0;
}

void CountPhaseLinesB(const CodecState& st, LinkState& ls) {
    ls.LinesTotal = int64_t(st.LineMapB.count(uint8_t(ls.CurPhase)));
    ls.LinesDone = 0;
    ls.CommPercent = 0;
}

// Call it once for each finished line. The count rises even when the total is 0, but then no
// percentage is given.
std::optional<int> ShowLineProgress(LinkState& ls) {
    ls.LinesDone += 1;
    if (ls.LinesTotal <= 0) return std::nullopt;
    const int64_t num = ls.LinesDone * 100;
    int64_t percent = num / ls.LinesTotal;
    const int64_t twice = 2 * (num % ls.LinesTotal);
    if (twice > ls.LinesTotal || (twice == ls.LinesTotal && percent % 2 == 1)) ++percent;
    // More lines than were counted would pass 100, so the shown value stops there.
    const int shown = int(std::min<int64_t>(percent, 100));
    if (shown == ls.CommPercent) return std::nullopt;
    ls.CommPercent = shown;
    return shown;
}

} // namespace hrx

/*
 * Shared operations on one CodecState: clearing images and line maps, marking changed lines,
 * logging and recording failures. An encoder asks IsMarkChanged before it marks, and NormalMarking
 * then picks the transfer or the test map. A failure clears a flag; for decoders, GuardDecode
 * tests it and skips the decoders that follow.
 */
#include "codecstate.h"

#include "codecerror.h"

#include "core/services/reporter.h"

#include <algorithm>

namespace hrx {

void ClearCommData(CodecState& st) {
    st.CommData.clear();
    // Both other images are cleared too, so that nothing of an earlier transfer is ever
    // decoded or sent again.
    st.CommDataHigh.clear();
    st.CommDataContact.clear();
    // The transfer maps keep their marks here; ClearTransferMaps zeroes those.
    if (st.AutoTestOpen) ClearTestLineMap(st);
}

void ClearTestLineMap(CodecState& st) {
    st.TestLineMap.clear();
    st.TestLineMapHigh.clear();
    st.TestChannelLog.clear();
}

void ClearTransferMaps(CodecState& st) {
    st.LineMapA.clear();
    st.LineMapB.clear();
}

bool IsMarkChanged(const CodecState& st, int16_t flag) {
    if (st.NormalMarking) return true;
    // The marking functions do not test the block flag themselves, so a caller has to ask here
    // first.
    return flag >= 1 && st.AutoTestOpen;
}

namespace {

// Marks the lines of the bytes, keeping to the map when `clip` is set.
void MarkInto(LineMap& map, uint32_t address, int count, bool clip) {
    if (count <= 0) return;
    if (!clip) {
        map.markBytes(address, uint32_t(count), 1);
        return;
    }
    const uint64_t first = address / LineBytes;
    const uint64_t last = (uint64_t(address) + uint32_t(count) - 1) / LineBytes;
    const uint64_t from = std::max<uint64_t>(first, map.firstLine());
    const uint64_t to = std::min<uint64_t>(last, uint64_t(map.endLine()) - 1);
    // A range wholly outside the map leaves `from` above `to` and marks nothing.
    if (from <= to) map.setLines(uint32_t(from), uint32_t(to), 1);
}

} // namespace

void MarkChanged(CodecState& st, uint32_t address, int count) {
    if (st.NormalMarking)
        MarkInto(st.LineMapA, address, count, false);
    else
        MarkInto(st.TestLineMap, address, count, true);
}

void MarkChangedHigh(CodecState& st, uint32_t address, int count) {
    if (st.NormalMarking)
        MarkInto(st.LineMapB, address, count, false);
    else
        MarkInto(st.TestLineMapHigh, address, count, true);
}

void MarkChangedHighPaged(CodecState& st, uint32_t address, int count) {
    if (count <= 0) return;
    LineMap& map = st.NormalMarking ? st.LineMapB : st.TestLineMapHigh;
    const uint32_t first = address / LineBytes;
    const uint32_t last = uint32_t((uint64_t(address) + uint32_t(count) - 1) / LineBytes);
    // Folding moves single lines, so the map's bounds are checked on each folded line, not on the
    // range. The exit test comes before the increment, so `last` is marked too.
    for (uint32_t line = first;; ++line) {
        const uint32_t folded = FoldPagedLine(line);
        if (st.NormalMarking || map.containsLine(folded)) map.set(folded, 1);
        if (line == last) break;
    }
}

void LogTestChannel(CodecState& st, const ChannelData& channel, int displayOffset,
                    int radioOffset) {
    if (st.NormalMarking) return;
    // The entry holds its own copy of the channel, so later edits to the codeplug do not change
    // the log.
    st.TestChannelLog.push_back({channel, displayOffset, radioOffset});
}

void LogComm(const CodecState& st, const QString& line) {
    if (st.CommLog) st.CommLog(line);
}

void FailEncode(CodecState& st, const QString& errorText) {
    st.CommDataReady = false;
    Report(errorText);
}

void FailDecode(CodecState& st, const QString& message) {
    st.IsCommDecode = false;
    Report(message);
}

void NoteDropped(CodecState& st, const QString& kind) {
    // One entry per kind, in order of first drop: three dropped channels leave a single entry
    // counting 3.
    for (auto& [k, n] : st.DroppedRecords) {
        if (k == kind) {
            ++n;
            return;
        }
    }
    st.DroppedRecords.emplace_back(kind, 1);
}

} // namespace hrx

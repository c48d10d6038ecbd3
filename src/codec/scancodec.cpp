#include "scancodec.h"

#include "codecerror.h"
#include "codecstate.h"
#include "imagefields.h"

#include "core/lists/defaultnames.h"
#include "core/records/codeplug.h"
#include "core/services/byteimage.h"
#include "core/services/textcodec.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr uint32_t NameOffset = 14;
constexpr int NameBytes = 34;
constexpr uint32_t MembersOffset = 48;
constexpr uint32_t RevertOffset = 148;
// The decoder's message dumps the settings, name and members.
constexpr int ErrorDumpBytes = 132;

// Record value 1 is stored as 0, channel k (value k + 2) as k + 1, 0 as FFFF.
int PriorityToComm(int16_t value) {
    return value >= 1 ? value - 1 : 0xFFFF;
}
int16_t PriorityFromComm(uint16_t stored) {
    return stored < ScanChannelEnd ? int16_t(stored + 1) : 0;
}

void SetScanList(ByteImage& image, const ScanList& s, uint32_t a) {
    image.setByte(a + 0, s.Scn_Mode);
    image.setByte(a + 1, s.Scn_PriorityCh);
    SetU16(image, a + 2, PriorityToComm(s.Scn_PriorityCH1));
    SetU16(image, a + 4, PriorityToComm(s.Scn_PriorityCH2));
    image.setByte(a + 6, s.Scn_LookBackTimeA);
    image.setByte(a + 8, s.Scn_LookBackTimeB);
    image.setByte(a + 10, s.Scn_DropoutDelay);
    image.setByte(a + 12, s.Scn_DwellTime);
    SetUnicodeStrToCommData(image, a + NameOffset, s.Name.text(), NameBytes);
    for (int k = 0; k < ScanMemberCount; ++k)
        SetU16(image, a + MembersOffset + 2 * uint32_t(k), k < s.CH_Count ? s.CH_Index[k] : 0xFFFF);
    image.setByte(a + RevertOffset + 0, s.Scn_RevertCh);
    image.setByte(a + RevertOffset + 1, s.ScanDigiGroupHold);
    image.setByte(a + RevertOffset + 2, s.ScanDigiPriHold);
    image.setByte(a + RevertOffset + 3, s.ScanAnaHold);
}

void GetScanList(const Codeplug& cp, const ByteImage& image, ScanList& s, int i, uint32_t a) {
    s.Scn_Mode = image.byteAt(a + 0);
    s.Scn_PriorityCh = image.byteAt(a + 1);
    s.Scn_PriorityCH1 = PriorityFromComm(GetU16(image, a + 2));
    s.Scn_PriorityCH2 = PriorityFromComm(GetU16(image, a + 4));
    s.Scn_LookBackTimeA = image.byteAt(a + 6);
    s.Scn_LookBackTimeB = image.byteAt(a + 8);
    s.Scn_DropoutDelay = image.byteAt(a + 10);
    s.Scn_DwellTime = image.byteAt(a + 12);
    s.Scn_RevertCh = image.byteAt(a + RevertOffset + 0);
    s.ScanDigiGroupHold = image.byteAt(a + RevertOffset + 1);
    s.ScanDigiPriHold = image.byteAt(a + RevertOffset + 2);
    s.ScanAnaHold = image.byteAt(a + RevertOffset + 3);

    const QString name =
        CutNull(GetUnicodeStrFromCommData(image, a + NameOffset, NameBytes).left(16));
    s.Name.set(name.isEmpty() ? GetNewScanListName(cp, i) : name);

    // Entries past the members keep their old values.
    s.CH_Count = 0;
    for (int k = 0; k < ScanMemberCount; ++k) {
        const uint16_t channel = GetU16(image, a + MembersOffset + 2 * uint32_t(k));
        if (channel >= ScanChannelEnd) break;
        s.CH_Index[k] = int16_t(channel);
        ++s.CH_Count;
    }
    if (s.CH_Count < 1) s.Valid = 0; // a list without members is not taken over
}

} // namespace

void SetCommDataByScan(Codeplug& cp, CodecState& st) {
    try {
        const bool mark = IsMarkChanged(st, st.AutoTestFlags[TestScanLists]);
        for (int i = 0; i < cp.ScanList.size(); ++i) {
            const ScanList& s = cp.ScanList[i];
            if (s.Valid <= 0) continue;
            SetBitmapBit(st.CommData, ScanListBitmap, i);
            SetScanList(st.CommData, s, ScanListAddress(i));
            if (mark) MarkChanged(st, ScanListAddress(i), ScanListSlotBytes);
        }
        if (mark) MarkChanged(st, ScanListBitmap, ScanListBitmapBytes);
    } catch (const CodecError&) {
        FailEncode(st, u"SetCommDataByScanError"_s);
    }
}

void GetScanFromCommData(Codeplug& cp, CodecState& st) {
    if (!st.IsCommDecode) return;
    int i = 0;
    try {
        for (i = 0; i < cp.ScanList.size(); ++i) {
            ScanList& s = cp.ScanList[i];
            s.Valid = GetBitmapBit(st.CommData, ScanListBitmap, i) ? 1 : 0;
            if (s.Valid == 0) continue;
            GetScanList(cp, st.CommData, s, i, ScanListAddress(i));
        }
    } catch (const CodecError&) {
        FailDecode(st, DecodeErrorText(u"GetScanFromCommData_Error:"_s, i, st.CommData,
                                       {{ScanListAddress(i), ErrorDumpBytes}},
                                       DumpLayout::BelowDashes));
    }
}

} // namespace hrx

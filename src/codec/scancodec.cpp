/*
 * Moves the scan lists between the codeplug's records and the radio image. One field walk,
 * walkScanList, serves both directions: with a RecordWriter it puts a record into its slot, with a
 * RecordReader it takes the record out, so the slot layout stands in one place. The encoder passes
 * used lists to that walk and marks the bitmap when marking is on. The decoder looks at a list's
 * bitmap bit first and walks the slot only if the bit is set.
 */
#include "scancodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "imagefields.h"
#include "memberlists.h"
#include "recordfields.h"
#include "usedrecords.h"

#include "core/lists/defaultnames.h"
#include "core/lists/views.h"
#include "core/records/codeplug.h"
#include "core/services/byteimage.h"
#include "core/services/textcodec.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The parts of a slot adjoin: the name takes bytes 14 to 47, the members start at 48, and 100
// bytes are left for them before the revert settings at 148.
constexpr uint32_t ScanNameOffset = 14;
constexpr int ScanNameBytes = 34;
constexpr uint32_t MembersOffset = 48;
constexpr uint32_t RevertOffset = 148;
// The decoder's message dumps the settings, name and members.
constexpr int ErrorDumpBytes = 132;

constexpr MemberForm ScanMemberForm{ScanMemberCount, ScanMemberCount, ScanChannelEnd, false};

// A priority channel of record value 1 is stored as 0, channel k (value k + 2) as k + 1, and 0
// as FFFF.
template <class Io, class T> void priority(Io& io, uint32_t a, T& value) {
    // A record value of 5 is stored as 4 and read back as 5. The last stored value that gives a
    // channel is 3999, read as 4000; from 4000 up, FFFF included, the result is 0.
    if constexpr (Io::Writing) {
        SetU16(io.image(), a, value >= 1 ? value - 1 : 0xFFFF);
    } else {
        const uint16_t stored = GetU16(io.image(), a);
        value = T(stored < ScanChannelEnd ? stored + 1 : 0);
    }
}

// The list's record, for either direction (recordfields.h); `List` is const when writing.
// Read, a list without a name gets `defaultName()`.
template <class Io, class List, class DefaultName>
void walkScanList(Io& io, uint32_t a, List& s, DefaultName defaultName) {
    io.byte(a + 0, s.Scn_Mode);
    io.byte(a + 1, s.Scn_PriorityCh);
    priority(io, a + 2, s.Scn_PriorityCH1);
    priority(io, a + 4, s.Scn_PriorityCH2);
    io.byte(a + 6, s.Scn_LookBackTimeA);
    io.byte(a + 8, s.Scn_LookBackTimeB);
    io.byte(a + 10, s.Scn_DropoutDelay);
    io.byte(a + 12, s.Scn_DwellTime);
    if constexpr (Io::Writing) {
        io.utf16(a + ScanNameOffset, s.Name, ScanNameBytes);
    } else {
        // The field has room for 17 UTF-16 units, of which at most 16 are kept.
        const QString name = CutNull(
            GetUnicodeStrFromCommData(io.image(), a + ScanNameOffset, ScanNameBytes).left(16));
        s.Name.set(name.isEmpty() ? defaultName() : name);
    }
    // Read, the entries past the members keep their old values.
    MemberList(io, a + MembersOffset, s.CH_Index, s.CH_Count, ScanMemberForm);
    io.byte(a + RevertOffset + 0, s.Scn_RevertCh);
    io.byte(a + RevertOffset + 1, s.ScanDigiGroupHold);
    io.byte(a + RevertOffset + 2, s.ScanDigiPriHold);
    io.byte(a + RevertOffset + 3, s.ScanAnaHold);
}

} // namespace

void SetCommDataByScan(Codeplug& cp, CodecState& st) {
    GuardEncode(st, u"SetCommDataByScanError"_s, [&] {
        const bool mark = IsMarkChanged(st, st.AutoTestFlags[TestScanLists]);
        RecordWriter io(st.CommData);
        WriteUsedRecords(st, std::as_const(cp.ScanList), area::ScanLists, mark,
                         [&](const ScanList& s, uint32_t a) {
                             walkScanList(io, a, s, [] { return QString(); });
                         });
        if (mark) MarkChanged(st, ScanListBitmap, ScanListBitmapBytes);
    });
}

void GetScanFromCommData(Codeplug& cp, CodecState& st) {
    // Declared outside the guard so that the error text can name and dump the list at which
    // decoding stopped.
    int i = 0;
    GuardDecode(
        st,
        [&] {
            RecordReader io(st.CommData);
            ListNamer names(cp, ViewNumber(View::ScanLists));
            for (i = 0; i < cp.ScanList.size(); ++i) {
                ScanList& s = cp.ScanList[i];
                s.Valid = GetBitmapBit(st.CommData, ScanListBitmap, i) ? 1 : 0;
                if (s.Valid != 0) {
                    walkScanList(io, area::ScanLists.recordAddress(i), s,
                                 [&] { return names.newName(i); });
                    if (s.CH_Count < 1) s.Valid = 0; // a list without members is not taken over
                }
                // Runs for unused lists too, and only once Valid is final, since the step above
                // may just have dropped the list.
                names.refresh(i);
            }
        },
        [&] {
            return DecodeErrorText(u"GetScanFromCommData_Error:"_s, i, st.CommData,
                                   {{area::ScanLists.recordAddress(i), ErrorDumpBytes}},
                                   DumpLayout::BelowDashes);
        });
}

} // namespace hrx

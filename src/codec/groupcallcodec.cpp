/*
 * Moves receive group lists between the codeplug and the radio image, with one template per
 * direction that serves both the digital and the NXDN family. The layout passed in supplies the
 * addresses, the contact limit and the number of bytes to mark. Encoding calls Fix_GroupList_Count
 * first, because the count decides which slots hold members. Decoding rebuilds the count from the
 * slots.
 */
#include "groupcallcodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "imagefields.h"

#include "core/lists/memberclean.h"
#include "core/records/codeplug.h"
#include "core/services/textcodec.h"

#include <cstddef>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr int GroupListNameBytes = 34;
// The bytes of the name the error message shows.
constexpr int NameDumpBytes = 20;
constexpr uint32_t EmptySlot = 0xFFFFFFFF;

uint32_t SlotAddress(const GroupListLayout& layout, int list, int slot) {
    return layout.recordAddress(list) + 4 * uint32_t(slot);
}

template <std::size_t N>
void EncodeGroupLists(FixedList<GCall_List, N>& lists, const GroupListLayout& layout,
                      CodecState& st) {
    // This decides only what is marked for transfer; the image is written either way.
    const bool mark = IsMarkChanged(st, st.AutoTestFlags[TestGroupLists]);
    for (int i = 0; i < lists.size(); ++i) {
        GCall_List& g = lists[i];
        Fix_GroupList_Count(g, true); // the encoders leave the working list so
        // Bits are set but not cleared here, so a list out of use has a clear bit only if the
        // bitmap started clear.
        if (g.Valid == 1) SetBitmapBit(st.CommData, layout.bitmap, i);
        if (g.Valid <= 0) continue;
        for (int j = 0; j < GroupMemberCount; ++j)
            SetU32(st.CommData, SlotAddress(layout, i, j),
                   j < g.G_Count ? uint32_t(g.G_Call[std::size_t(j)]) : EmptySlot);
        SetUnicodeStrToCommData(st.CommData, layout.recordAddress(i) + GroupListNameOffset,
                                g.G_Name.text(), GroupListNameBytes);
        if (mark) MarkChanged(st, layout.recordAddress(i), layout.markedRecordBytes);
    }
    // Marked even when no list is in use, so that the clear bits reach the radio too.
    if (mark) MarkChanged(st, layout.bitmap, GroupListBitmapBytes);
}

template <std::size_t N>
void DecodeGroupLists(FixedList<GCall_List, N>& lists, const GroupListLayout& layout,
                      CodecState& st) {
    // Kept outside the decode lambda so that the error text can name the list and slot reached
    // when a read threw.
    int i = 0;
    int j = 0;
    GuardDecode(
        st,
        [&] {
            const ByteImage& img = st.CommData;
            for (i = 0; i < lists.size(); ++i) {
                GCall_List& g = lists[i];
                j = 0;
                g.Valid = GetBitmapBit(img, layout.bitmap, i) &&
                                  !IsErased(img, layout.recordAddress(i), layout.markedRecordBytes)
                              ? 1
                              : 0;
                if (g.Valid == 0) continue;
                g.G_Count = 0;
                for (j = 0; j < GroupMemberCount; ++j) {
                    const uint32_t a = SlotAddress(layout, i, j);
                    // A top byte above 127 means bit 31 is set, as in an empty slot. The first
                    // such slot ends the list, and later slots are not read.
                    if (img.byteAt(a + 3) > 127) break;
                    const uint32_t member = GetU32(img, a);
                    // For digital lists the limit is 10000, so member 9999 is kept and 10000 ends
                    // the list.
                    if (member >= uint32_t(layout.contactCount)) break;
                    g.G_Call[std::size_t(g.G_Count++)] = int32_t(member);
                }
                g.G_Name.set(CutNull(GetUnicodeStrFromCommData(
                    img, layout.recordAddress(i) + GroupListNameOffset, GroupListNameBytes)));
            }
        },
        [&] {
            // If the name read fails after 64 full slots, j is 64 and this address, 4 x 64 = 0x100
            // into the record, is that of the name itself.
            const uint32_t slot = SlotAddress(layout, i, j);
            const uint32_t name = layout.recordAddress(i) + GroupListNameOffset;
            const QString text = u"GetGCallFromCommData_Error:"_s + QString::number(i) + u","_s;
            return DecodeErrorText(text, j, st.CommData, {{slot, 4}, {name, NameDumpBytes}},
                                   DumpLayout::BelowDashes);
        });
}

} // namespace

void SetCommDataByGCall(Codeplug& cp, CodecState& st) {
    GuardEncode(st, u"SetCommDataByGCallError"_s,
                [&] { EncodeGroupLists(cp.GCall_List, DigitalGroupListLayout, st); });
}

void SetCommDataByNxdnGCall(Codeplug& cp, CodecState& st) {
    GuardEncode(st, u"SetCommDataByNxdnGCallError"_s,
                [&] { EncodeGroupLists(cp.NxdnGCall_List, NxdnGroupListLayout, st); });
}

void GetGCallFromCommData(Codeplug& cp, CodecState& st) {
    DecodeGroupLists(cp.GCall_List, DigitalGroupListLayout, st);
}

void GetNxdnGCallFromCommData(Codeplug& cp, CodecState& st) {
    DecodeGroupLists(cp.NxdnGCall_List, NxdnGroupListLayout, st);
}

} // namespace hrx

/*
 * Writes the pre-set messages into the image as a linked chain of slots and rebuilds the list from
 * that chain. Writing keeps each message in the slot of its own index and links it to the next
 * used one. Reading goes in two stages: all slots are first decoded into a local table, then the
 * chain is followed from the head byte and its messages are packed to the front of the list. The
 * moves noted on the way finally redirect the references that name a message by slot.
 */
#include "smscodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "imagefields.h"

#include "core/lists/refrepair.h"
#include "core/records/codeplug.h"
#include "core/services/textcodec.h"

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Header bytes; the others are 0.
constexpr uint32_t NextOffset = 2;
constexpr uint32_t SlotOffset = 3;
constexpr uint32_t AttrOffset = 7;
constexpr uint32_t CodeOffset = 12;

constexpr uint8_t SlotUsed = 0;

} // namespace

uint8_t GetNextValidPreSMS(const Codeplug& cp, int after) {
    // With `after` at -1 the search starts at slot 0; with 99 the loop does not run and the result
    // is 255, which ends the chain.
    for (int s = after + 1; s < PreSMSSlotCount; ++s)
        if (cp.SMSData[s].Valid > 0) return uint8_t(s);
    return PreSMSNone;
}

bool GetPreSMSIndexFromCommData(Codeplug& cp, std::span<const SMSData> stored, int& target,
                                int& source) {
    // `source` comes from image bytes and can be up to 255, so it is tested before it indexes the
    // table.
    if (source < 0 || source >= int(stored.size()) || target < 0 || target >= cp.SMSData.size())
        return false;
    const SMSData& slot = stored[source];
    if (slot.Valid <= 0) return false;
    SMSData& message = cp.SMSData[target];
    message.Valid = 1;
    message.Attr = slot.Attr;
    message.Code = slot.Code;
    message.Context = slot.Context;
    ++target;
    source = slot.NextIndex;
    // False here still means that a message was copied: it was the last of the chain. A caller
    // tells this from a rejected slot by whether `target` moved.
    return source < PreSMSSlotCount;
}

void SetCommDataByPreSMS(Codeplug& cp, CodecState& st) {
    GuardEncode(st, u"SetCommDataByPreSMSError"_s, [&] {
        const bool mark = IsMarkChanged(st, st.AutoTestFlags[TestShortMessages]);
        st.CommData.setByte(PreSMSHead, GetNextValidPreSMS(cp, -1));
        for (int s = 0; s < PreSMSSlotCount; ++s) {
            const SMSData& m = cp.SMSData[s];
            if (m.Valid < 1) {
                // A free slot gets only its state byte; its header and text keep what the image
                // held.
                st.CommData.setByte(PreSMSStates + uint32_t(s), PreSMSNone);
                continue;
            }
            st.CommData.setByte(PreSMSStates + uint32_t(s), SlotUsed);
            const uint32_t h = PreSMSHeaderAddress(s);
            // Clears the whole header first, because the lines below set only some of its bytes.
            st.CommData.fill(h, PreSMSHeaderBytes, 0);
            st.CommData.setByte(h + NextOffset, GetNextValidPreSMS(cp, s));
            st.CommData.setByte(h + SlotOffset, uint8_t(s));
            SetByteChecked(st.CommData, h + AttrOffset, m.Attr);
            SetBcdNumber(st.CommData, h + CodeOffset, m.Code, 4);
            const uint32_t t = area::SmsTexts.recordAddress(s);
            SetUnicodeStrToCommData(st.CommData, t, m.Context.text(), PreSMSTextBytes);
            if (mark) {
                MarkChanged(st, h, PreSMSHeaderBytes);
                MarkChanged(st, t, PreSMSTextBytes);
            }
        }
        if (mark) {
            MarkChanged(st, PreSMSStates, PreSMSStatesMarkBytes);
            MarkChanged(st, PreSMSHead, 1);
        }
    });
}

void GetPreSMSFromCommData(Codeplug& cp, CodecState& st) {
    // Kept outside the guard for the error text, which reports the slot and dumps its header.
    int s = 0;
    uint32_t h = 0; // the last header read
    GuardDecode(
        st,
        [&] {
            const int head = st.CommData.byteAt(PreSMSHead);
            std::vector<SMSData> stored(PreSMSSlotCount);
            for (s = 0; s < PreSMSSlotCount; ++s) {
                SMSData& slot = stored[s];
                slot.Valid = st.CommData.byteAt(PreSMSStates + uint32_t(s)) == SlotUsed ? 1 : 0;
                if (slot.Valid <= 0) continue;
                h = PreSMSHeaderAddress(s);
                slot.NextIndex = st.CommData.byteAt(h + NextOffset);
                // The text is looked up by this number from the header, not by `s`. The encoder
                // stores the slot's own index here, so for its images the two agree.
                slot.NoteAdd = st.CommData.byteAt(h + SlotOffset);
                slot.Attr = st.CommData.byteAt(h + AttrOffset);
                slot.Code = int32_t(GetBcdValueChecked(st.CommData, h + CodeOffset, 4));
                // A slot number past the list would take another area's bytes for the text.
                if (slot.NoteAdd >= PreSMSSlotCount) throw CodecError("message slot out of range");
                slot.Context.set(GetUnicodeStrFromCommData(
                    st.CommData, area::SmsTexts.recordAddress(slot.NoteAdd), PreSMSTextBytes));
            }

            // The list is touched only now, after every slot has been decoded, so an exception in
            // the loop above leaves the messages as they were.
            for (SMSData& m : cp.SMSData)
                m.Valid = 0;
            // The chain may loop: at most one message per list entry. `movedTo` is where the
            // message of each slot now stands (its first place, for a slot met twice), -1 for a
            // slot the chain does not reach.
            std::array<int, PreSMSSlotCount> movedTo;
            movedTo.fill(-1);
            int target = 0;
            // With head 4, slot 4 linking to 9 and slot 9 to 255, message 0 comes from slot 4 and
            // message 1 from slot 9; movedTo[4] is 0 and movedTo[9] is 1.
            int source = head;
            for (int n = 0; n < PreSMSSlotCount; ++n) {
                // Both values are saved because the call below changes them.
                const int slot = source;
                const int placed = target;
                const bool more = GetPreSMSIndexFromCommData(cp, stored, target, source);
                // `target` moves only when `slot` was a valid index, so this test also keeps a
                // head of 255 from indexing movedTo.
                if (target > placed && movedTo[size_t(slot)] < 0) movedTo[size_t(slot)] = placed;
                if (!more) break;
            }
            // The hot keys name a message by its slot, as the one-key decoder (run before this
            // one) read them: they follow it to its place in the list.
            MapMessageRefs(cp, [&movedTo](int slot) {
                return slot >= 0 && slot < PreSMSSlotCount ? movedTo[size_t(slot)] : -1;
            });
        },
        [&] {
            return DecodeErrorText(u"GetPreSMSFromCommData_Error:"_s, s, st.CommData,
                                   {{h, PreSMSHeaderBytes}}, DumpLayout::BelowDashes);
        });
}

} // namespace hrx

/*
 * Translates the quick calls, state texts and one-touch keys between OneKeyData and the image.
 * List choices are held in the records as position + 1 with 0 for none, and in the image as the
 * bare position. The encoder drops a key's reference to an unused short message or state text; the
 * decoder limits each stored position to the size of its list. Decoding works on a copy that is
 * taken over at the end, so a failure changes nothing in the codeplug.
 */
#include "onekeycodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "imagefields.h"

#include "core/records/codeplug.h"
#include "core/services/byteimage.h"
#include "core/services/convert.h"
#include "core/services/textcodec.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Lets through any position that fits a byte, so the encoder applies no list size here; the
// decoder does that with its own maxima.
constexpr int16_t NoByteLimit = 255;
constexpr int32_t ContactNumberMax = 10000;

// CallKind values whose Content_ID names a record.
constexpr int16_t ContentShortMessage = 4;
// Compared with the record's number, not the stored byte: kind 6 is stored as 5.
constexpr int16_t ContentStatusText = 6;

// The largest stored entry (number - 1) of the quick call's encode list; -1 for no list.
int16_t QuickCallMaximum(int16_t kind) {
    // For kind 1 a stored 15 reads as entry 16, while a stored 16 lies beyond the list and reads
    // as none.
    switch (kind) {
    case 1:
        return 15; // DTMF
    case 2:
        return 23; // 2Tone
    case 3:
        return 99; // 5Tone
    default:
        return -1;
    }
}

// Content_ID as the key stores it: none (0) when it names a short message or state text
// not in use; other kinds are not checked.
int16_t CheckedContent(const Codeplug& cp, const OneKeyData& keys, const OneKeys& key) {
    // Zero-based position in the list. The test below returns early for 0, which would otherwise
    // index at -1.
    const int n = key.Content_ID - 1;
    if (n < 0) return key.Content_ID;
    // Content_ID 3 is looked up as SMSData[2]; the size test comes first so that a number beyond
    // the list is never used as an index.
    if (key.CallKind == ContentShortMessage)
        return n < cp.SMSData.size() && cp.SMSData[n].Valid >= 1 ? key.Content_ID : 0;
    if (key.CallKind == ContentStatusText)
        return n < int(keys.StatusInformation.size()) && keys.StatusInformation[n].Valid >= 1
                   ? key.Content_ID
                   : 0;
    return key.Content_ID;
}

} // namespace

// The image is filled in either case; the automatic test's result only decides whether the ranges
// are marked as changed.
void SetCommDataByOneKey(Codeplug& cp, CodecState& st) {
    GuardEncode(st, u"SetCommDataByOneKeyError"_s, [&] {
        const bool mark = IsMarkChanged(st, st.AutoTestFlags[TestOneKey]);
        const OneKeyData& keys = cp.CodeplugSettings.OneKeyData;
        for (int k = 0; k < int(keys.QiuckCall.size()); ++k) {
            const QiuckCall& q = keys.QiuckCall[k];
            SetByteChecked(st.CommData, QuickCallAddress(k), q.Kind);
            st.CommData.setByte(QuickCallAddress(k) + 1, IndexToCommByte(q.Call_ID, NoByteLimit));
        }
        for (int k = 0; k < int(keys.StatusInformation.size()); ++k) {
            const StatusInformation& s = keys.StatusInformation[k];
            // A set bit means the text is in use. Bits are only set here, never cleared, so the
            // bitmap has to be zero beforehand.
            if (s.Valid == 1) SetBitmapBit(st.CommData, StatusBitmap, k);
            // An unused entry is written as an empty text, so its old content does not stay in the
            // image.
            SetUnicodeStrToCommData(st.CommData, StatusTextAddress(k),
                                    s.Valid > 0 ? s.Content.text() : QString(), StatusTextBytes);
        }
        for (int k = 0; k < int(keys.OneKeys.size()); ++k) {
            const OneKeys& key = keys.OneKeys[k];
            // Within the 48-byte key only offsets 0 to 8 are written: four single bytes, the
            // 32-bit contact at 4 and the content at 8.
            const uint32_t a = OneTouchKeyAddress(k);
            SetByteChecked(st.CommData, a, key.Kind);
            SetByteChecked(st.CommData, a + 1, key.MenuType);
            st.CommData.setByte(a + 2, IndexToCommByte(key.CallAttr, NoByteLimit));
            st.CommData.setByte(a + 3, IndexToCommByte(key.CallKind, NoByteLimit));
            // Contact numbers run up to 10000, too large for a byte: number 10000 is position
            // 9999, stored as 0F 27 00 00.
            SetIndex32ToCommData(st.CommData, a + 4, key.CallList, ContactNumberMax);
            st.CommData.setByte(a + 8, IndexToCommByte(CheckedContent(cp, keys, key), NoByteLimit));
        }
        if (mark) {
            // The keys end at offset 0x1000 + 18 * 48 = 0x1360, but the marked range runs on to
            // 0x1530. The bitmap needs a mark of its own.
            MarkChanged(st, OneKeyBlock, OneKeyBlockBytes);
            MarkChanged(st, StatusBitmap, StatusBitmapBytes);
        }
    });
}

void GetOneKeyFromCommData(Codeplug& cp, CodecState& st) {
    // Shared by the three loops and declared outside them because the failure message needs the
    // index reached.
    int k = 0;
    GuardDecode(
        st,
        [&] {
            // Taken over only when every table was read.
            OneKeyData keys = cp.CodeplugSettings.OneKeyData;
            for (k = 0; k < int(keys.QiuckCall.size()); ++k) {
                QiuckCall& q = keys.QiuckCall[k];
                q.Kind = st.CommData.byteAt(QuickCallAddress(k));
                // The kind must be read first, since it selects the list that limits the second
                // byte.
                const int16_t maximum = QuickCallMaximum(q.Kind);
                q.Call_ID =
                    maximum < 0
                        ? 0
                        : CommByteToIndex(st.CommData.byteAt(QuickCallAddress(k) + 1), maximum);
            }
            for (k = 0; k < int(keys.StatusInformation.size()); ++k) {
                StatusInformation& s = keys.StatusInformation[k];
                s.Valid = GetBitmapBit(st.CommData, StatusBitmap, k) ? 1 : 0;
                if (s.Valid == 0) {
                    s.Content.clear();
                    continue;
                }
                // A set bit with an empty text is not enough: such an entry is turned back to
                // unused below.
                const QString text = CutNull(
                    GetUnicodeStrFromCommData(st.CommData, StatusTextAddress(k), StatusTextBytes));
                if (text.isEmpty())
                    s.Valid = 0; // the text stays as it was
                else
                    s.Content.set(text);
            }
            for (k = 0; k < int(keys.OneKeys.size()); ++k) {
                OneKeys& key = keys.OneKeys[k];
                const uint32_t a = OneTouchKeyAddress(k);
                key.Kind = st.CommData.byteAt(a);
                key.MenuType = st.CommData.byteAt(a + 1);
                // The maxima are positions, so CallAttr ends up as 0 to 2 and CallKind as 0 to 6,
                // which includes the state text kind.
                key.CallAttr = CommByteToIndex(st.CommData.byteAt(a + 2), 1);
                key.CallKind = CommByteToIndex(st.CommData.byteAt(a + 3), 5);
                // A top byte above 127 would turn negative in the cast to int32_t; an erased FF FF
                // FF FF therefore reads as no contact.
                key.CallList = st.CommData.byteAt(a + 7) > 127
                                   ? 0
                                   : CommLongToIndex(int32_t(GetU32(st.CommData, a + 4)),
                                                     ContactNumberMax - 1);
                // Depends on CallKind decoded above. The limits allow 100 short messages and 32
                // state texts; for other kinds Content_ID keeps the value the record had.
                if (key.CallKind == ContentShortMessage)
                    key.Content_ID = CommByteToIndex(st.CommData.byteAt(a + 8), 99);
                else if (key.CallKind == ContentStatusText)
                    key.Content_ID = CommByteToIndex(st.CommData.byteAt(a + 8), 31);
            }
            cp.CodeplugSettings.OneKeyData = keys;
        },
        [&] {
            // The index does not tell which loop failed, so the message shows that entry in all
            // three tables. For k = 2 the text is at 0x3700180 and the key at 0x3701060.
            const uint32_t q = QuickCallAddress(k);
            const uint32_t s = StatusTextAddress(k);
            const uint32_t a = OneTouchKeyAddress(k);
            return DecodeErrorText(u"GetOneKeyFromCommData_Error:"_s, k, st.CommData,
                                   {{q, 2}, {s, StatusTextBytes}, {a, 52}},
                                   DumpLayout::BelowDashes);
        });
}

} // namespace hrx

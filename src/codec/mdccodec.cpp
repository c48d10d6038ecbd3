#include "mdccodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "imagefields.h"
#include "recordfields.h"

#include "core/records/codeplug.h"
#include "core/services/textcodec.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr int MdcEncNameOffset = 8;
constexpr int MdcEncNameBytes = 48;
constexpr int SettingsLineBytes = 16;

// The decode settings, for either direction (recordfields.h); `Mdc` is const when writing.
template <class Io, class Mdc> void walkMdcSettings(Io& io, Mdc& m) {
    const uint32_t s = MdcDecodeSettings;
    io.byteOrZero(s + 0, m.DEC_Beep);
    io.byteOrZero(s + 2, m.DEC_PreTm);
    io.byteOrZero(s + 3, m.DEC_DECTM);
    io.wordOrZero(s + 4, m.DEC_PRI_ID);
    io.wordOrZero(s + 6, m.DEC_GROUP_ID);
    io.byteOrZero(s + 9, m.DEC_ACK_WAIT);
    io.byte(s + 10, m.DEC_COUNT);
    io.cappedByte(s + 11, m.MdcKillEn, 1);
    io.cappedByte(s + 12, m.MdcRemoteEn, 1);
    io.cappedByte(s + 13, m.MdcMoniTime, MdcMoniTimeMax);
}

// One entry of the call list, for either direction.
template <class Io, class Entry> void walkEntry(Io& io, uint32_t a, Entry& e) {
    io.byteOrZero(a + 0, e.Enc_Type);
    io.byteOrZero(a + 1, e.ENC_KIND);
    io.byteOrZero(a + 2, e.ENC_MDC_ACK);
    io.word(a + 4, e.ENC_GROUP_ID);
    // An entry without a group ID is dropped; the rest of it is still read.
    if constexpr (!Io::Writing) {
        if (e.ENC_GROUP_ID == 0xFFFF) {
            e.ENC_GROUP_ID = 0;
            e.ENC_Valid = 0;
        }
    }
    io.wordOrZero(a + 6, e.ENC_PRI_ID);
    io.utf16Trimmed(a + MdcEncNameOffset, e.ENC_MDC_ENC_NAME, MdcEncNameBytes);
}

} // namespace

void SetCommDataByMDC(Codeplug& cp, CodecState& st) {
    const mdc& m = cp.mdc;
    GuardEncode(st, u"SetCommDataByMDCError"_s, [&] {
        RecordWriter io(st.CommData);
        walkMdcSettings(io, m);

        for (int k = 0; k < MdcListCount; ++k) {
            const mdc_list& e = m.mdc_list[std::size_t(k)];
            if (e.ENC_Valid == 1) SetBitmapBit(st.CommData, MdcBitmap, k);
            if (e.ENC_Valid == 0) continue;
            const uint32_t a = area::MdcCallList.recordAddress(k);
            walkEntry(io, a, e);
            // A used entry is sent even in the automatic test's blocks left out.
            MarkChanged(st, a, MdcEntryBytes);
        }

        if (IsMarkChanged(st, st.AutoTestFlags[TestTwoTone])) {
            MarkChanged(st, MdcDecodeSettings, SettingsLineBytes);
            MarkChanged(st, MdcBitmap, SettingsLineBytes);
        }
    });
}

// Runs whatever IsCommDecode says: the settings are read even after an earlier decoder
// failed (the exchange fails all the same).
void GetMDCFromCommData(Codeplug& cp, CodecState& st) {
    mdc& m = cp.mdc;
    int k = 0;
    uint32_t a = MdcDecodeSettings;
    try {
        const ByteImage& img = st.CommData;
        RecordReader io(img);
        walkMdcSettings(io, m);

        for (k = 0; k < MdcListCount; ++k) {
            mdc_list& e = m.mdc_list[std::size_t(k)];
            e.ENC_Valid = GetBitmapBit(img, MdcBitmap, k) ? 1 : 0;
            if (e.ENC_Valid == 0) continue;
            a = area::MdcCallList.recordAddress(k);
            walkEntry(io, a, e);
        }
    } catch (const CodecError&) {
        FailDecode(st, DecodeErrorText(u"GetMDCFromCommData_Error:"_s, k, st.CommData,
                                       {{a, MdcEntryBytes}}, DumpLayout::BelowDashes));
    }
}

} // namespace hrx

#include "dtmfcodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "dtmfcode.h"
#include "imagefields.h"
#include "recordfields.h"

#include "core/records/codeplug.h"
#include "core/services/byteimage.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr uint32_t IdOffset = 6;
constexpr int IdDigits = 3;

// The separator and group digits are A-F; anything else falls back.
constexpr int16_t InterCodeDefault = 14;
constexpr int16_t NoGroupCode = 255;
constexpr int16_t UncodeAckMax = 2;
constexpr int16_t EncodeDelayMax = 250;

bool IsDigitCode(int value) {
    return value >= 10 && value <= 15;
}

// A byte that `allowed` takes, otherwise `fallback`: written so, and read so.
template <class Io, class T, class Allowed>
void allowedOr(Io& io, uint32_t a, T& value, Allowed allowed, int16_t fallback) {
    if constexpr (Io::Writing) {
        io.byte(a, allowed(value) ? int(value) : fallback);
    } else {
        const int16_t b = io.at(a);
        value = allowed(b) ? b : fallback;
    }
}

// The three ID digits, one a byte; an ID with a digit above 9 reads as "000".
template <class Io, class Id> void idDigits(Io& io, uint32_t a, Id& field) {
    if constexpr (Io::Writing) {
        const QString id = field.text();
        SetDigitBytes(io.image(), a, id, int(id.size()), IdDigits);
    } else {
        QString id;
        for (int k = 0; k < IdDigits; ++k) {
            const int16_t digit = io.at(a + uint32_t(k));
            if (digit > 9) {
                id = u"000"_s;
                break;
            }
            id += QString::number(digit);
        }
        field.set(id);
    }
}

// The settings block, for either direction (recordfields.h); `Data` is const when writing.
template <class Io, class Data> void walkDtmfSettings(Io& io, Data& d) {
    const uint32_t s = DtmfSettings;
    allowedOr(io, s + 0, d.InterCode, IsDigitCode, InterCodeDefault);
    allowedOr(io, s + 1, d.GroupCode, IsDigitCode, NoGroupCode);
    allowedOr(
        io, s + 2, d.UncodeAck, [](int v) { return v <= UncodeAckMax; }, 0);
    io.byte(s + 3, d.DTMF_TM);
    allowedOr(
        io, s + 4, d.EncodeDelay, [](int v) { return v <= EncodeDelayMax; }, 0);
    io.byte(s + 5, d.DTMF_DECTM);
    idDigits(io, s + IdOffset, d.DTMFID);
    io.byte(s + 9, d.DTMF_Beep);
    io.byte(s + 10, d.DTMF_ENDTM);
    io.byte(s + 11, d.DTMF_LOCKOUTTM);
    io.byte(s + 12, d.PTTID);
    io.byte(s + 13, d.D_Code);
}

// The four special codes and the encode list, for either direction. Every code is written, a
// code of length 0 as 16 bytes FF.
template <class Io, class Data> void walkDtmfCodes(Io& io, Data& d) {
    auto code = [&io](uint32_t a, auto& c) {
        PairedField(io, a, c, SetDTMFCodeToCommData, GetDTMFCodeFromCommData);
    };
    code(DtmfStartCode, d.DTMFEncStart);
    code(DtmfEndCode, d.DTMFEncEnd);
    code(DtmfKillCode, d.DTMFKill);
    code(DtmfStunCode, d.DTMFStun);
    for (int j = 0; j < int(d.DTMFEncInfo.size()); ++j)
        code(DtmfEncodeAddress(j), d.DTMFEncInfo[j]);
}

} // namespace

void SetCommDataByDTMF(Codeplug& cp, CodecState& st) {
    GuardEncode(st, u"SetCommDataByDTMFError"_s, [&] {
        const bool mark = IsMarkChanged(st, st.AutoTestFlags[TestDtmf]);
        const DTMFData& d = cp.CodeplugSettings.DTMFData;
        RecordWriter io(st.CommData);
        walkDtmfSettings(io, d);
        walkDtmfCodes(io, d);
        if (mark) {
            MarkChanged(st, DtmfSettings, DtmfSettingsAreaBytes);
            MarkChanged(st, DtmfEncodeList, 16 * DtmfCodeBytes);
        }
    });
}

void GetDTMFFromCommData(Codeplug& cp, CodecState& st) {
    GuardDecode(
        st,
        [&] {
            DTMFData d = cp.CodeplugSettings.DTMFData; // DTMFSpeed is not in the image
            RecordReader io(st.CommData);
            walkDtmfSettings(io, d);
            walkDtmfCodes(io, d);
            cp.CodeplugSettings.DTMFData = d;
        },
        [&] {
            return DecodeErrorTextNoIndex(u"GetDTMFFromCommData_Error:"_s, st.CommData,
                                          {{DtmfSettings, 16}});
        });
}

} // namespace hrx

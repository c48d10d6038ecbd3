/*
 * Runs the codecs of the radio-wide settings one after another under a single guard: general
 * block, option texts, APRS, roaming channels and zones, master ID. The encoder fills the image
 * and, if the automatic test or the user's choice calls for it, marks the ranges to send. The
 * decoder calls the matching readers in the same order, and a failure in one of them skips the
 * rest.
 */
#include "optioncodec.h"

#include "aprscodec.h"
#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "generalblock.h"
#include "memorymap.h"
#include "roamcodec.h"
#include "tonetipcodec.h"

#include "core/records/codeplug.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr uint32_t ZoneBarsArea = area::ZoneBars.base;
constexpr int ZoneBarsAreaBytes = 0x400;

} // namespace

// Shows the general block whichever of the areas failed, so the dump need not contain the
// offending bytes.
QString OptionDecodeErrorText(const PagedImage& image) {
    return DecodeErrorTextNoIndex(u"GetOptionFromCommData_Error:"_s, image,
                                  {{GeneralBlockAddress, GeneralBlockLineBytes}});
}

void SetCommDataByOption(Codeplug& codeplug, CodecState& st) {
    const Codeplug& cp = codeplug; // the encoder changes no record
    GuardEncode(st, u"SetCommDataByOptionError"_s, [&] {
        // Asked once, so that every range below and both roaming encoders follow the same
        // decision.
        const bool mark = IsMarkChanged(st, st.AutoTestFlags[TestOptions]);
        SetCommDataByGeneralBlock(cp, st.CommData);
        SetCommDataByOptionTexts(cp, st.CommData, st.Texts.codePage);
        if (mark) {
            MarkChanged(st, GeneralBlockAddress, GeneralBlockLineBytes);
            MarkChanged(st, BootText1Address, 0x60); // both boot lines and the password
            MarkChanged(st, GpsTextAddress, 0x30);
            MarkChanged(st, ZoneBarsArea, ZoneBarsAreaBytes);
        }
        SetCommDataByAprs(cp.APRS_Information, st.CommData, st.AprsPositionChoice,
                          st.Texts.codePage);
        // The roaming encoders are given the decision too, while their bitmaps are marked further
        // down.
        SetCommDataByRoamChannels(cp, st, mark);
        SetCommDataByRoamZones(cp, st, mark);
        SetCommDataByMasterId(cp.MasterCodeData, st.CommData);
        // The last bytes of the eighth APRS text and of the transmit text lie on lines that
        // are not sent.
        if (mark) {
            // Marking comes after the encoders, so one that throws leaves these ranges unmarked. A
            // range missing here would be encoded into the image without being marked by this
            // function.
            MarkChanged(st, AprsBlockAddress, 0x100);
            MarkChanged(st, AprsExtTextAddress, 0x100);
            MarkChanged(st, AprsTxTextAddress, 0x52);
            MarkChanged(st, RoamChannelBitmap, RoamChannelBitmapBytes);
            MarkChanged(st, RoamZoneBitmap, RoamZoneBitmapBytes);
            MarkChanged(st, AprsFilterAddress, 0x100);
            MarkChanged(st, MasterIdAddress, 0x40);
        }
    });
}

void GetOptionFromCommData(Codeplug& cp, CodecState& st) {
    // Fails the whole decode, so that the settings are never taken over half read.
    GuardDecode(
        st,
        [&] {
            // These readers fill the codeplug directly, without a copy; a failure therefore has to
            // fail the decode as a whole.
            GetGeneralBlockFromCommData(cp, st.CommData);
            GetOptionTextsFromCommData(cp, st.CommData, st.Texts.codePage);
            GetAprsFromCommData(cp.APRS_Information, st.CommData, st.AprsPositionChoice,
                                st.Texts.codePage);
            GetRoamChannelsFromCommData(cp, st);
            GetRoamZonesFromCommData(cp, st);
            GetMasterIdFromCommData(cp.MasterCodeData, st.CommData);
        },
        [&] { return OptionDecodeErrorText(st.CommData); });
}

} // namespace hrx

/*
 * Drives the encoding and decoding of a codeplug by walking ordered tables of functions that share
 * one Codeplug and one CodecState. The steps return nothing, so the outcome travels in two flags
 * of the state: CommDataReady for a write and IsCommDecode for a read. A write packs the contact
 * lists before its table runs. A read works on a copy that replaces the working codeplug only
 * after success, and GetModel separately takes over the band.
 */
#include "dispatch.h"

#include "categories.h"
#include "codecstate.h"
#include "nxdncontactcodec.h"
#include "rxcontactcodec.h"

#include "core/lists/memberclean.h"
#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Adapts CheckListMembers, which takes the codeplug alone, to the two-argument form a table row
// needs.
void CheckListMembersStep(Codeplug& cp, CodecState&) {
    CheckListMembers(cp);
}

// Runs before the encoders, whatever the transfer choice.
constexpr CodecStep ArrangeStep{"ArrangeContactLists", ArrangeContactLists};

// Every category in the radio's order; each row names its function.
constexpr CodecStep Encoders[] = {
    {"SetCommDataByChannel", SetCommDataByChannel},
    {"CheckZoneValid", CheckZoneValid},
    {"SetCommDataByPerson", SetCommDataByPerson},
    {"SetCommDataByZone", SetCommDataByZone},
    {"SetCommDataByAMZone", SetCommDataByAMZone},
    {"SetCommDataByCB", SetCommDataByCB},
    {"SetCommDataByPreSMS", SetCommDataByPreSMS},
    {"SetCommDataByFM", SetCommDataByFM},
    {"SetCommDataByOption", SetCommDataByOption},
    {"SetCommDataBy5Tone", SetCommDataBy5Tone},
    {"SetCommDataBy2Tone", SetCommDataBy2Tone},
    {"SetCommDataByDTMF", SetCommDataByDTMF},
    {"SetCommDataByScan", SetCommDataByScan},
    {"SetCommDataByAlarm", SetCommDataByAlarm},
    {"SetCommDataByOneKey", SetCommDataByOneKey},
    {"SetCommDataByMDC", SetCommDataByMDC},
    {"SetCommDataByGCall", SetCommDataByGCall},
    {"SetCommDataByEMG_Code", SetCommDataByEMG_Code},
    {"SetCommDataByAutoRepFreqs", SetCommDataByAutoRepFreqs},
    {"SetCommDataByEMG_Code1", SetCommDataByEMG_Code1},
    {"SetCommDataByZoneBars", SetCommDataByZoneBars},
    {"SetCommDataByARC4", SetCommDataByARC4},
    {"SetCommDataByAM", SetCommDataByAM},
    {"SetCommDataByVrxContact", SetCommDataByVrxContact},
    {"SetCommDataByNxdnSetting", SetCommDataByNxdnSetting},
    {"SetCommDataByNxdnStatus", SetCommDataByNxdnStatus},
    {"SetCommDataByNxdnEMG_Code", SetCommDataByNxdnEMG_Code},
    {"SetCommDataByNxdnGCall", SetCommDataByNxdnGCall},
    {"SetCommDataByDigitalContact", SetCommDataByDigitalContact},
    {"SetCommDataByContact", SetCommDataByContact},
};

// `always`: the contact decoders run even when the codeplug itself is not chosen.
constexpr CodecStep Decoders[] = {
    {"GetFreFromCommData", GetFreFromCommData},
    {"GetPersonFromCommData", GetPersonFromCommData},
    {"GetZoneFromCommData", GetZoneFromCommData},
    {"GetCBFromCommData", GetCBFromCommData},
    {"GetOneKeyFromCommData", GetOneKeyFromCommData},
    {"GetGCallFromCommData", GetGCallFromCommData},
    {"GetMDCFromCommData", GetMDCFromCommData},
    {"GetAMZoneFromCommData", GetAMZoneFromCommData},
    {"GetDigitalContactFromCommData", GetDigitalContactFromCommData, true},
    {"GetContactFromCommData", GetContactFromCommData, true},
    {"GetPreSMSFromCommData", GetPreSMSFromCommData},
    {"GetFMFromCommData", GetFMFromCommData},
    {"GetOptionFromCommData", GetOptionFromCommData},
    {"Get5ToneFromCommData", Get5ToneFromCommData},
    {"Get2ToneFromCommData", Get2ToneFromCommData},
    {"GetDTMFFromCommData", GetDTMFFromCommData},
    {"GetScanFromCommData", GetScanFromCommData},
    {"GetAlarmFromCommData", GetAlarmFromCommData},
    {"GetEMG_CodeFromCommData", GetEMG_CodeFromCommData},
    {"GetAutoRepFreqsFromCommData", GetAutoRepFreqsFromCommData},
    {"GetZoneBarsFromCommData", GetZoneBarsFromCommData},
    {"GetEMG_Code1FromCommData", GetEMG_Code1FromCommData},
    // Needs the zones and scan lists decoded.
    {"CheckListMembers", CheckListMembersStep},
    {"GetARC4FromCommData", GetARC4FromCommData},
    {"GetAMFromCommData", GetAMFromCommData},
    {"GetVrxContactFromCommData", GetVrxContactFromCommData},
    {"GetNxdnSettingFromCommData", GetNxdnSettingFromCommData},
    {"GetNxdnEMG_CodeFromCommData", GetNxdnEMG_CodeFromCommData},
    {"GetNxdnStatusFromCommData", GetNxdnStatusFromCommData},
    {"GetNxdnGCallFromCommData", GetNxdnGCallFromCommData},
};

// Catches nothing, so an exception that leaves a step also ends the dispatch and the steps after
// it do not run.
void Run(const CodecStep& step, Codeplug& cp, CodecState& st) {
    if (step.run) step.run(cp, st);
}

// One message for every kind of record the decode dropped.
void ReportDropped(const CodecState& st) {
    if (st.DroppedRecords.empty()) return;
    QString text = GetLanguageText("OTHER", 99141);
    // Each kind adds one line to the same message: a kind with a count of 3 ends in ": 3".
    for (const auto& [kind, count] : st.DroppedRecords)
        text += u"\r\n"_s + kind + u": "_s + QString::number(count);
    Report(text);
}

} // namespace

// The span views a table of static lifetime, so a caller may keep it.
std::span<const CodecStep> EncoderSteps() {
    return Encoders;
}
std::span<const CodecStep> DecoderSteps() {
    return Decoders;
}

bool SetAllCommData(Codeplug& cp, CodecState& st, std::span<const CodecStep> steps) {
    // Set before the first step, so that a step that clears it is still seen in the result.
    st.CommDataReady = true;
    // Has to come before the encoders: SetCommDataByDigitalContact writes its look-up tables from
    // the keys and counts collected here, and packing changes the positions the records are
    // written at.
    Run(ArrangeStep, cp, st);
    if (!st.CommObj.otherDataChosen()) return st.CommDataReady;
    for (const CodecStep& step : steps)
        Run(step, cp, st);
    return st.CommDataReady;
}

bool GetAllFromCommData(Codeplug& cp, CodecState& st, std::span<const CodecStep> steps) {
    // Cleared ahead of the flag test, so even a refused decode leaves no counts from an earlier
    // one.
    st.DroppedRecords.clear();
    if (!st.IsCommDecode) return false;
    const bool otherData = st.CommObj.otherDataChosen();
    // The flag is not tested between steps; a decoder such as GetDigitalContactFromCommData checks
    // it itself and returns at once when it is clear.
    for (const CodecStep& step : steps)
        if (otherData || step.always) Run(step, cp, st);
    // A failed decode returns without the summary of dropped records, since its result is not to
    // be used.
    if (!st.IsCommDecode) return false;
    ReportDropped(st);
    return true;
}

bool DecodeCodeplug(Codeplug& working, CodecState& st, std::span<const CodecStep> steps) {
    // Starts as a copy rather than empty, because decoders outside the transfer choice leave their
    // lists alone and those must keep the user's data.
    auto fresh = std::make_unique<Codeplug>(working);
    // The decode ends however it ends, also when the memory runs out on the way.
    struct Decoding {
        // A reference, so the destructor clears the flag in the state itself, on a return as well
        // as on an exception.
        bool& flag;
        ~Decoding() { flag = false; }
    };
    st.IsCommDecode = true;
    const Decoding decoding{st.IsCommDecode};
    GetRxContactFromCommData(*fresh, st);
    GetNxdnRxContactFromCommData(*fresh, st);
    // The result is taken while the flag is still set; the guard clears it only when the function
    // returns.
    const bool ok = GetAllFromCommData(*fresh, st, steps);
    // The only write to the working codeplug; after a failure the half-decoded copy is simply
    // destroyed.
    if (ok) working = std::move(*fresh);
    return ok;
}

bool GetModel(CodecState& st, int radioBandCode, const QString& radioBandText, BandLimits& limits) {
    // Valid codes run from 0 to BandModeCount - 1. The test precedes every assignment, which is
    // what keeps the limits unchanged on failure.
    if (radioBandCode < 0 || radioBandCode >= BandModeCount || radioBandText.isEmpty()) {
        st.IsCommDecode = false;
        Report(u"GetModel_Error"_s);
        return false;
    }
    limits.ModelBandText = radioBandText;
    limits.CodeplugBandCode = radioBandCode;
    // Receives nothing but the limits, so the new text and code must already be stored in them.
    ParseModelBandText(limits);
    return true;
}

} // namespace hrx

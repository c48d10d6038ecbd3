#include "dispatch.h"

#include "categories.h"
#include "codecstate.h"

#include "core/lists/memberclean.h"
#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/reporter.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

void CheckListMembersStep(Codeplug& cp, CodecState&) { CheckListMembers(cp); }

// Runs before the encoders, whatever the transfer choice.
constexpr CodecStep ArrangeStep{"ArrangeContactLists", ArrangeContactLists};

// A category not built yet is listed with nullptr; building it means naming its function.
constexpr CodecStep Encoders[] = {
    {"SetCommDataByChannel", SetCommDataByChannel},
    {"CheckZoneValid", nullptr},
    {"SetCommDataByPerson", SetCommDataByPerson},
    {"SetCommDataByZone", SetCommDataByZone},
    {"SetCommDataByAMZone", SetCommDataByAMZone},
    {"SetCommDataByCB", SetCommDataByCB},
    {"SetCommDataByPreSMS", SetCommDataByPreSMS},
    {"SetCommDataByFM", SetCommDataByFM},
    {"SetCommDataByOption", SetCommDataByOption},
    {"SetCommDataBy5Tone", nullptr},
    {"SetCommDataBy2Tone", nullptr},
    {"SetCommDataByDTMF", nullptr},
    {"SetCommDataByScan", nullptr},
    {"SetCommDataByAlarm", nullptr},
    {"SetCommDataByOneKey", nullptr},
    {"SetCommDataByMDC", nullptr},
    {"SetCommDataByGCall", nullptr},
    {"SetCommDataByEMG_Code", nullptr},
    {"SetCommDataByAutoRepFreqs", nullptr},
    {"SetCommDataByEMG_Code1", nullptr},
    {"SetCommDataByZoneBars", nullptr},
    {"SetCommDataByARC4", nullptr},
    {"SetCommDataByAM", nullptr},
    {"SetCommDataByVrxContact", nullptr},
    {"SetCommDataByNxdnSetting", nullptr},
    {"SetCommDataByNxdnStatus", nullptr},
    {"SetCommDataByNxdnEMG_Code", nullptr},
    {"SetCommDataByNxdnGCall", nullptr},
    {"SetCommDataByDigitalContact", SetCommDataByDigitalContact},
    {"SetCommDataByContact", SetCommDataByContact},
};

// `always`: the contact decoders run even when the codeplug itself is not chosen.
constexpr CodecStep Decoders[] = {
    {"GetFreFromCommData", GetFreFromCommData},
    {"GetPersonFromCommData", GetPersonFromCommData},
    {"GetZoneFromCommData", GetZoneFromCommData},
    {"GetCBFromCommData", GetCBFromCommData},
    {"GetOneKeyFromCommData", nullptr},
    {"GetGCallFromCommData", nullptr},
    {"GetMDCFromCommData", nullptr},
    {"GetAMZoneFromCommData", GetAMZoneFromCommData},
    {"GetDigitalContactFromCommData", GetDigitalContactFromCommData, true},
    {"GetContactFromCommData", GetContactFromCommData, true},
    {"GetPreSMSFromCommData", GetPreSMSFromCommData},
    {"GetFMFromCommData", GetFMFromCommData},
    {"GetOptionFromCommData", GetOptionFromCommData},
    {"Get5ToneFromCommData", nullptr},
    {"Get2ToneFromCommData", nullptr},
    {"GetDTMFFromCommData", nullptr},
    {"GetScanFromCommData", nullptr},
    {"GetAlarmFromCommData", nullptr},
    {"GetEMG_CodeFromCommData", nullptr},
    {"GetAutoRepFreqsFromCommData", nullptr},
    {"GetZoneBarsFromCommData", nullptr},
    {"GetEMG_Code1FromCommData", nullptr},
    // Needs the zones and scan lists decoded.
    {"CheckListMembers", CheckListMembersStep},
    {"GetARC4FromCommData", nullptr},
    {"GetAMFromCommData", nullptr},
    {"GetVrxContactFromCommData", nullptr},
    {"GetNxdnSettingFromCommData", nullptr},
    {"GetNxdnEMG_CodeFromCommData", nullptr},
    {"GetNxdnStatusFromCommData", nullptr},
    {"GetNxdnGCallFromCommData", nullptr},
};

void Run(const CodecStep& step, Codeplug& cp, CodecState& st) {
    if (step.run) step.run(cp, st);
}

// One message for every kind of record the decode dropped.
void ReportDropped(const CodecState& st) {
    if (st.DroppedRecords.empty()) return;
    QString text = u"Records not read, their frequency digits are not decimal:"_s;
    for (const auto& [kind, count] : st.DroppedRecords)
        text += u"\r\n"_s + kind + u": "_s + QString::number(count);
    Report(text);
}

} // namespace

std::span<const CodecStep> EncoderSteps() { return Encoders; }
std::span<const CodecStep> DecoderSteps() { return Decoders; }

bool SetAllCommData(Codeplug& cp, CodecState& st, std::span<const CodecStep> steps) {
    st.CommDataReady = true;
    Run(ArrangeStep, cp, st);
    if (st.CommObj[1] <= 0) return st.CommDataReady;
    for (const CodecStep& step : steps) Run(step, cp, st);
    return st.CommDataReady;
}

bool GetAllFromCommData(Codeplug& cp, CodecState& st, std::span<const CodecStep> steps) {
    st.DroppedRecords.clear();
    if (!st.IsCommDecode) return false;
    const bool otherData = st.CommObj[1] > 0;
    for (const CodecStep& step : steps)
        if (otherData || step.always) Run(step, cp, st);
    if (!st.IsCommDecode) return false;
    ReportDropped(st);
    return true;
}

bool DecodeCodeplug(Codeplug& working, CodecState& st, std::span<const CodecStep> steps) {
    auto fresh = std::make_unique<Codeplug>(working);
    if (!GetAllFromCommData(*fresh, st, steps)) return false;
    working = *fresh;
    return true;
}

bool GetModel(CodecState& st) {
    ProgramState& program = Program();
    if (program.RadioBandCode < 0 || program.RadioBandCode >= BandModeCount ||
        program.RadioBandText.isEmpty()) {
        st.IsCommDecode = false;
        Report(u"GetModel_Error"_s);
        return false;
    }
    program.ModelBandText = program.RadioBandText;
    program.CodeplugBandCode = program.RadioBandCode;
    ParseModelBandText();
    return true;
}

} // namespace hrx

// A radio whose memory is erased (every byte FF) reads as an empty codeplug: every decoder
// succeeds, nothing is reported as dropped, and no list has a record in use but the VFOs. (The
// encryption keys are used by position and have no "in use".)

#include "codec/codecstate.h"
#include "codec/dispatch.h"

#include "codectesthelpers.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

template <class List> int InUse(const List& list) {
    int n = 0;
    for (const auto& r : list) {
        if constexpr (requires { r.Valid; })
            n += r.Valid > 0;
        else if constexpr (requires { r.OnOff; })
            n += r.OnOff != 0; // zone switches
        else
            n += r != 0; // the auto-repeater offsets: 0 is an empty slot
    }
    return n;
}

TEST(ErasedImage, ReadsAsTheEmptyCodeplug) {
    auto empty = std::make_unique<Codeplug>();
    InitCodeplugDefaults(*empty);
    auto read = std::make_unique<Codeplug>(*empty);

    auto st = std::make_unique<CodecState>();
    st->CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
    st->CommData.fill(st->CommData.begin(), int(st->CommData.end() - st->CommData.begin()), 0xFF);
    st->CommDataHigh.fill(st->CommDataHigh.begin(),
                          int(st->CommDataHigh.end() - st->CommDataHigh.begin()), 0xFF);
    st->IsCommDecode = true;
    test::ReportRecorder reports;
    ASSERT_TRUE(DecodeCodeplug(*read, *st)) << reports.messages.join(u"\n"_s).toStdString();
    EXPECT_TRUE(reports.messages.isEmpty()) << reports.messages.join(u"\n"_s).toStdString();

    const Codeplug& r = *read;
    const struct {
        const char* name;
        int inUse;
        int vfos; // rows always in use
    } lists[] = {
        {"ChannelData", InUse(r.ChannelData), 2},
        {"SelfCodeData", InUse(r.SelfCodeData), 0},
        {"zones", InUse(r.zones), 0},
        {"ScanList", InUse(r.ScanList), 0},
        {"CommunicationUnit", InUse(r.CommunicationUnit), 0},
        {"Contacts", InUse(r.Contacts), 0},
        {"RomaZoneList", InUse(r.RomaZoneList), 0},
        {"STR_ZONE_BARS", InUse(r.STR_ZONE_BARS), 0},
        {"Amdata", InUse(r.Amdata), 1},
        {"nxdnStatus", InUse(r.nxdnStatus), 0},
        {"SMSData", InUse(r.SMSData), 0},
        {"Fmdata", InUse(r.Fmdata), 1},
        {"Mdc_Contacts", InUse(r.Mdc_Contacts), 0},
        {"GCall_List", InUse(r.GCall_List), 0},
        {"AutoRepFreqs", InUse(r.AutoRepFreqs), 0},
        {"Wander_Channel", InUse(r.Wander_Channel), 0},
        {"NxdnGCall_List", InUse(r.NxdnGCall_List), 0},
        {"PrivateContacts", InUse(r.PrivateContacts), 0},
        {"AMZoneDatas", InUse(r.AMZoneDatas), 0},
        {"Relay_Black_contact", InUse(r.Relay_Black_contact), 0},
        {"Tone2_Decode", InUse(r.Tone2_Decode), 0},
        {"GroupContact", InUse(r.GroupContact), 0},
    };
    for (const auto& l : lists)
        EXPECT_EQ(l.inUse, l.vfos) << l.name;
    // An erased VFO keeps what it held.
    for (int v = ChannelCount; v < r.ChannelData.size(); ++v) {
        EXPECT_EQ(r.ChannelData[v].Valid, 1) << v;
        EXPECT_EQ(r.ChannelData[v].RX_Fre, empty->ChannelData[v].RX_Fre) << v;
    }
}

} // namespace

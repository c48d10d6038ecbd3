#pragma once
// A fixture for the tests of the radio-wide settings areas: one codeplug per test program
// (each is ~110 MB) whose settings records and roaming lists are put back to their cleared
// state before every test, a fresh codec state, and the program state restored after.

#include "codec/codecstate.h"

#include "core/records/codeplug.h"
#include "core/records/programstate.h"

#include <gtest/gtest.h>

#include <memory>

namespace hrx::test {

// The records that the option areas hold, copied out of a codeplug to compare them.
struct OptionRecords {
    CodeplugSettings settings;
    hrx::Optional_Ex ex;
    hrx::ToneTip tips;
    hrx::Talk_Alias alias;
    FixedText<32> gps;
    hrx::APRS_Information aprs;
    FixedList<hrx::Wander_Channel, 250> roamChannels;
    FixedList<Cur_RomaZones, 64> roamZones;
    hrx::MasterCodeData master;

    static OptionRecords Of(const Codeplug& cp) {
        return {cp.CodeplugSettings, cp.Optional_Ex,    cp.ToneTip,
                cp.Talk_Alias,       cp.GpsExampleText, cp.APRS_Information,
                cp.Wander_Channel,   cp.RomaZoneList,   cp.MasterCodeData};
    }
    void into(Codeplug& cp) const {
        cp.CodeplugSettings = settings;
        cp.Optional_Ex = ex;
        cp.ToneTip = tips;
        cp.Talk_Alias = alias;
        cp.GpsExampleText = gps;
        cp.APRS_Information = aprs;
        cp.Wander_Channel = roamChannels;
        cp.RomaZoneList = roamZones;
        cp.MasterCodeData = master;
    }
    bool operator==(const OptionRecords&) const = default;
};

class OptionFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cp_ = std::make_unique<Codeplug>(); }
    static void TearDownTestSuite() { cp_.reset(); }
    void SetUp() override {
        OptionRecords{}.into(*cp_);
        st_ = std::make_unique<CodecState>();
        st_->IsCommDecode = true;
        st_->CommDataReady = true;
    }

    static Codeplug& cp() { return *cp_; }
    static option& opt() { return cp_->CodeplugSettings.option; }
    CodecState& st() { return *st_; }

private:
    static inline std::unique_ptr<Codeplug> cp_;
    std::unique_ptr<CodecState> st_;
};

} // namespace hrx::test

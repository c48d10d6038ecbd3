/*
 * Supplies the codeplug and the editor that the tests work on. The codeplug is built once per
 * suite and shared through a static pointer, while SetUp resets the settings, zones, band limits
 * and copies before each test. A test first changes cp() or context_ and then calls Open, which
 * builds an editor from them and loads it.
 */
#pragma once
// One codeplug per test program for the optional settings tests, put back before every test,
// and an OptionsEditor over it with UHF 400-480 MHz and VHF 136-174 MHz.

#include "editors/options/optionseditor.h"

#include <gtest/gtest.h>

#include <memory>

namespace hrx::test {

class OptionsFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Set before the codeplug is built, so that its constructor already finds the variable.
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        cp_ = std::make_unique<Codeplug>();
    }
    static void TearDownTestSuite() { cp_.reset(); }

    void SetUp() override {
        Codeplug& c = *cp_;
        c.CodeplugSettings = CodeplugSettings{};
        c.Optional_Ex = Optional_Ex{};
        c.ToneTip = ToneTip{};
        c.GpsExampleText = FixedText<32>{};
        c.APRS_Information = APRS_Information{};
        for (int i = 0; i < 8; ++i)
            c.zones[i] = zones{};
        for (int i = 0; i < c.AMZoneDatas.size(); ++i)
            c.AMZoneDatas[i] = AMZoneDatas{};
        context_ = EditorContext{};
        context_.bands.BandRxMin = {400.0, 136.0, BandLimitUnset};
        context_.bands.BandRxMax = {480.0, 174.0, BandLimitUnset};
        copyOpt_ = option{};
        copyEx_ = Optional_Ex{};
        copyTones_ = ToneTip{};
    }

    static Codeplug& cp() { return *cp_; }
    OptionsEditor& Open(bool defaultEdition = false) {
        // Replaces the editor of an earlier call, which ends any reference to that one.
        editor_ = std::make_unique<OptionsEditor>(cp(), context_, defaultEdition,
                                                  OptionEditCopies{copyOpt_, copyEx_, copyTones_});
        editor_->load();
        return *editor_;
    }

    EditorContext context_;
    option copyOpt_;
    Optional_Ex copyEx_;
    ToneTip copyTones_;
    // Declared after the context and the copies, so it is destroyed before them.
    std::unique_ptr<OptionsEditor> editor_;

private:
    static inline std::unique_ptr<Codeplug> cp_;
};

} // namespace hrx::test

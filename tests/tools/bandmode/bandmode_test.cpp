// The band-mode dialog's controller: the list by band code and access code, and the
// confirmation that asks to save before it replaces the codeplug.

#include "tools/bandmode/bandmode.h"

#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/reporter.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

class BandModeTest : public ::testing::Test {
protected:
    // The extra-modes flag outlives a form, and a right access code leaves it on. It is cleared
    // before and after each test so that none depends on which ran earlier.
    void SetUp() override {
        ExtraBandModesOn() = false;
        previous_ = SetReportSink([this](const QString& t) { reports << t; });
    }
    void TearDown() override {
        // The sink captured `this`, so it must be replaced before the fixture is destroyed.
        SetReportSink(previous_);
        ExtraBandModesOn() = false;
    }
    QStringList reports;
    ReportSink previous_;
};

TEST_F(BandModeTest, ListFollowsTheBandCode) {
    struct Case {
        int band;
        size_t entries;
        int selected;
    };
    // The flag is off here, yet codes 14 and 18 get the longer list of 15, and the 13 entries of 6
    // and 17 after them show that this does not carry over to later forms. Code 6 falls back to
    // entry 0, whose band is 0, as the last check of the test confirms.
    for (const Case c :
         {Case{7, 13, 6}, Case{14, 15, 11}, Case{18, 15, 14}, Case{6, 13, 0}, Case{17, 13, 12}}) {
        BandModeForm form(c.band, u"457#"_s);
        EXPECT_EQ(form.modes().size(), c.entries) << c.band;
        EXPECT_EQ(form.selectedMode(), c.selected) << c.band;
    }
    BandModeForm seven(7, u"457#"_s);
    EXPECT_EQ(seven.modes()[6].text, u"Amateur US Mode:000007"_s);
    EXPECT_EQ(seven.selectedBand(), 7);
    EXPECT_EQ(BandModeForm(6, u"457#"_s).selectedBand(), 0);
}

TEST_F(BandModeTest, AccessCodeMustMatchExactlyAndStays) {
    BandModeForm form(7, u"457#"_s);
    // The trailing space alone makes the code wrong, and a wrong code is refused without a report.
    EXPECT_FALSE(form.EnterAccessCode(u"457# "_s));
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(form.modes().size(), 13u);
    EXPECT_TRUE(form.EnterAccessCode(u"457#"_s));
    EXPECT_EQ(reports, QStringList{u"Password is pass.."_s});
    EXPECT_EQ(form.modes().size(), 15u);
    EXPECT_EQ(form.selectedBand(), 7) << "the mode stays chosen";
    EXPECT_EQ(BandModeForm(0, u"457#"_s).modes().size(), 15u) << "for the rest of the run";

    // Undoes what the right code switched on, so the next form starts with the short list again.
    ExtraBandModesOn() = false;
    BandModeForm other(0, u"9999"_s);
    EXPECT_FALSE(other.EnterAccessCode(u"457#"_s)) << "the code comes from the setting";
}

TEST_F(BandModeTest, ConfirmAsksToSaveFirstThenReplacesTheCodeplug) {
    auto cur = std::make_unique<Codeplug>();
    auto pre = std::make_unique<Codeplug>();
    cur->ChannelData[5].Valid = 1;
    BandLimits bands;
    BandModeForm form(bands.CodeplugBandCode, u"457#"_s);
    // Takes the index in the list, not the band code: entry 12 is band 17.
    form.selectMode(12); // "Commercial Thailand Mode:000017"
    ASSERT_EQ(form.selectedBand(), 17);

    QStringList asked;
    BandModeHooks hooks;
    // Captured by reference, so changing it later changes the answer of the hook already set.
    bool saveAnswer = false;
    hooks.askToSaveChanges = [&] {
        asked << u"save"_s;
        return saveAnswer;
    };
    hooks.confirm = [&](const QString&, const QString&) {
        asked << u"confirm"_s;
        return true;
    };
    int redraws = 0;
    hooks.showListByData = [&] { ++redraws; };

    // Cancel at the save question: nothing changes.
    EXPECT_FALSE(form.Confirm(*cur, *pre, bands, hooks));
    // No "confirm" in the list: a refusal at the first question ends Confirm before the second is
    // asked.
    EXPECT_EQ(asked, QStringList{u"save"_s});
    EXPECT_EQ(cur->ChannelData[5].Valid, 1);
    EXPECT_EQ(bands.CodeplugBandCode, 0);

    saveAnswer = true;
    asked.clear();
    EXPECT_TRUE(form.Confirm(*cur, *pre, bands, hooks));
    EXPECT_EQ(asked, (QStringList{u"save"_s, u"confirm"_s}));
    EXPECT_EQ(bands.CodeplugBandCode, 17);
    EXPECT_EQ(bands.ModelBandText, u"UHF{Rx(430 - 440 MHz) Tx(Off)} VHF{136 - 174 MHz}"_s);
    EXPECT_EQ(cur->CodeplugSettings.Band, 17);
    // Channel 5 was in use before, so its cleared Valid shows that the codeplug was replaced, not
    // just given a new band.
    EXPECT_EQ(cur->ChannelData[5].Valid, 0);
    // Counted over both calls, so this also shows that the cancelled one drew nothing.
    EXPECT_EQ(redraws, 1);
}

} // namespace

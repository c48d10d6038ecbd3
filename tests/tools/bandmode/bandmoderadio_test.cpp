// The band mode against the simulated radio: the mode chosen in the band-mode dialog is the
// band a write must find in the radio, and the band a read brings is the mode the dialog
// then opens on.

#include "tools/bandmode/bandmode.h"

#include "linktestenv.h"
#include "simradio.h"

#include "codec/codecstate.h"
#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "link/codeplugexchange.h"

#include <gtest/gtest.h>

#include <memory>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

// Runs exchange `kind` on `cp` against `radio` to its end; a read must bring the radio's band.
std::optional<bool> Transfer(ExchangeKind kind, Codeplug& cp, SimRadio& radio, LinkState& link) {
    CodecState st;
    st.CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
    CodeplugExchange ex(cp, st, link);
    if (!ex.Start(kind, radio.slavePath())) return std::nullopt;
    const std::optional<bool> ok = RunExchange(ex);
    if (ok == true && kind == ExchangeKind::Read) {
        EXPECT_TRUE(ex.result().band);
        if (ex.result().band) {
            EXPECT_EQ(ex.result().band->CodeplugBandCode, radio.bandCode);
        }
    }
    return ok;
}

} // namespace

TEST(BandModeRadio, ChosenModeIsWrittenToARadioOfThatBandAndReadBack) {
    LinkEnv env;
    ExtraBandModesOn() = false;
    auto cur = std::make_unique<Codeplug>();
    auto pre = std::make_unique<Codeplug>();
    BandLimits bands;
    BandModeForm form(bands.CodeplugBandCode, u"457#"_s);
    form.selectMode(12);
    ASSERT_EQ(form.modes()[12].text, u"Commercial Thailand Mode:000017"_s);
    BandModeHooks hooks;
    hooks.askToSaveChanges = [] { return true; };
    hooks.confirm = [](const QString&, const QString&) { return true; };
    ASSERT_TRUE(form.Confirm(*cur, *pre, bands, hooks));
    ASSERT_EQ(cur->CodeplugSettings.Band, 17);
    const auto chosen = std::make_unique<Codeplug>(*cur);

    // A radio of another band is refused before anything is written.
    SimRadio radio;
    radio.bandCode = 3;
    EXPECT_EQ(Transfer(ExchangeKind::Write, *cur, radio, env.link), std::optional<bool>(false));
    EXPECT_EQ(env.reports, (QStringList{u"T99111"_s, u"T2007"_s}));
    EXPECT_TRUE(radio.written.empty());
    EXPECT_TRUE(PortIsFree(radio.slavePath()));

    // A radio of the chosen band takes the codeplug, which the write leaves as it was.
    env.reports.clear();
    radio.bandCode = 17;
    EXPECT_EQ(Transfer(ExchangeKind::Write, *cur, radio, env.link), std::optional<bool>(true));
    EXPECT_EQ(env.reports, QStringList{u"T2005"_s});
    EXPECT_FALSE(radio.written.empty());
    EXPECT_TRUE(*cur == *chosen);
    EXPECT_TRUE(PortIsFree(radio.slavePath()));

    // Read back into a codeplug of another band: the radio's band, and the dialog opens on
    // the chosen mode.
    env.reports.clear();
    auto read = std::make_unique<Codeplug>();
    InitAllData(*read, *pre);
    read->CodeplugSettings.Band = 0;
    EXPECT_EQ(Transfer(ExchangeKind::Read, *read, radio, env.link), std::optional<bool>(true));
    EXPECT_EQ(env.reports, QStringList{u"T2004"_s});
    EXPECT_EQ(read->CodeplugSettings.Band, 17);
    EXPECT_EQ(read->ChannelData[0].RX_Fre, cur->ChannelData[0].RX_Fre);
    const BandModeForm reopened(read->CodeplugSettings.Band, u"457#"_s);
    EXPECT_EQ(reopened.modes()[size_t(reopened.selectedMode())].text,
              u"Commercial Thailand Mode:000017"_s);
    EXPECT_TRUE(PortIsFree(radio.slavePath()));
}

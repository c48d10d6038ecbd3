// Opening the optional settings dialog and pressing OK without an edit leaves the codeplug as
// it was, over every item table: on settings decoded from radio images full of values no row
// offers (stray bits, codes not offered, out-of-band frequencies, text fields with NULs), in
// every combination of NXDN support, edition and add-on flags.

#include "optionsfixture.h"

#include "codec/categories.h"
#include "codec/codecstate.h"
#include "codec/memorymap.h"

#include <QRandomGenerator>

namespace hrx {
namespace {

struct Settings {
    option opt;
    Optional_Ex ex;
    ToneTip tones;
    FixedText<32> gps;
    APRS_Information aprs;

    static Settings Of(const Codeplug& c) {
        return {c.CodeplugSettings.option, c.Optional_Ex, c.ToneTip, c.GpsExampleText,
                c.APRS_Information};
    }
    bool operator==(const Settings&) const = default;
};

class OptionsUnchangedTest : public test::OptionsFixture {
protected:
    // Lists the items are built from: zones, FM channels, AM zones, roaming zones, offsets.
    static void SomeListsInUse() {
        for (int z : {0, 2, 5}) {
            cp().zones[z].Valid = 1;
            cp().zones[z].ZoneName.set(z == 5 ? QStringLiteral("Zone 0")
                                              : QStringLiteral("Zone %1").arg(z));
        }
        cp().Fmdata[1].Valid = 1;
        cp().AMZoneDatas[3].Valid = 1;
        cp().AMZoneDatas[3].ZoneName.set(QStringLiteral("Air"));
        cp().AutoRepFreqs[0] = 0.6;
        cp().AutoRepFreqs[2] = 5.0;
    }

    // Decodes the settings areas of an image whose bytes are all random.
    static void DecodeRandomImage(quint32 seed) {
        QRandomGenerator random(seed);
        CodecState st;
        st.IsCommDecode = true;
        for (const MapArea& a :
             {area::GeneralBlock, area::BootTexts, area::GpsText, area::AprsBlock}) {
            QByteArray bytes(int(a.bytes), Qt::Uninitialized);
            for (char& b : bytes)
                b = char(random.bounded(256));
            st.CommData.setBytes(a.base, bytes);
        }
        GetOptionFromCommData(cp(), st);
    }

    void ExpectOpenOkUnchanged(const char* what) {
        for (bool nxdn : {false, true})
            for (bool defaultEdition : {false, true})
                for (uint8_t flags : {uint8_t(0), uint8_t(1)}) {
                    context_.nxdn = nxdn;
                    context_.extendedFlags.fill(flags);
                    const Settings before = Settings::Of(cp());
                    Open(defaultEdition).accept();
                    ASSERT_EQ(Settings::Of(cp()), before)
                        << what << " nxdn " << nxdn << " default edition " << defaultEdition
                        << " flags " << int(flags);
                }
    }
};

TEST_F(OptionsUnchangedTest, RandomRadioImages) {
    SomeListsInUse();
    for (quint32 seed = 1; seed <= 20; ++seed) {
        const Settings previous = Settings::Of(cp());
        DecodeRandomImage(seed);
        ASSERT_NE(Settings::Of(cp()), previous) << "the image was not decoded";
        ExpectOpenOkUnchanged("seed");
        if (HasFailure()) return;
    }
}

TEST_F(OptionsUnchangedTest, ValuesTheRowsNormalise) {
    SomeListsInUse();
    option& o = cp().CodeplugSettings.option;
    Optional_Ex& x = cp().Optional_Ex;
    o.DSP = 0;
    o.RMV1 = 1; // single display forces both sides to memory mode only on a choice
    o.Language = 0;
    o.GroupTalkHold = 0;
    o.VoxHeadset = 3;
    o.TmZone = 34;
    o.option_key[3].pf = 9; // not offered on P1
    o.option_key[9].pf = 46;
    o.option_key[0].pf = 67;
    o.option_key[1].pf = -1;
    o.option_key[2].pf = 62; // NXDN only
    o.Ext_Opt1 = 0xC2;       // bits of no item
    o.Ext_Opt2 = 0x0E;
    o.Work_Zone1 = 4; // a zone not in use
    o.Work_FMCH = 50;
    o.VfoScanFreq0 = 470.0f; // reversed and out of the band
    o.VfoScanFreq1 = 300.0f;
    o.Start_Char.set(QStringLiteral("AB") + QString(12, QChar(0)));
    o.Password_Char.set(QStringLiteral("12"));
    x.ChanDisCtr = 0xFD;
    x.DigiProtocal = 1;
    x.ResetDigiProtocal = 2;
    x.RepMode = 1;
    x.SimpRepter = 1;
    x.SateLocalKind = 12;
    x.SteTime = 0;
    x.StartZone1 = 200;
    x.StartCurChan1 = 77;
    x.CurAmChan = 9;
    x.UhfAutoRep2 = 2; // an empty offset entry
    x.AutoRepMinFreqV2 = 10.0;
    cp().ToneTip.ToneTip_S[0] = {250, 57};
    cp().GpsExampleText.set(QStringLiteral("GPS"));
    cp().APRS_Information.FixPoinsion = 5;
    ExpectOpenOkUnchanged("unusual values");
}

} // namespace
} // namespace hrx

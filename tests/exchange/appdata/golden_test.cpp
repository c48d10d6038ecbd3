// The files of the populated codeplug against the files kept in golden/: channels, zones,
// contacts, options and APRS, and the list file. HRX_UPDATE_GOLDEN=1 rewrites them; review
// the difference before committing it.

#include "appdatafixture.h"

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

const char16_t* const GoldenFiles[] = {u"set.LSTJ",
                                       u"ChannelDadas.json",
                                       u"channel_ScanList2.json",
                                       u"zones.json",
                                       u"zoness.json",
                                       u"zones_roam_ch.json",
                                       u"Contacts.json",
                                       u"RxContacts.json",
                                       u"option.json",
                                       u"option_key.json",
                                       u"APRS_Information.json",
                                       u"APRS_Information_ANA_APRS.json",
                                       u"APRS_Information_ANA_AprsTxFreq1.json",
                                       u"APRS_Information_LatiDegree_2.json",
                                       u"machine.json"};

using Golden = AppDataFixture;

TEST_F(Golden, PopulatedCodeplug) {
    const appdata::ExportOutcome out = exportTo(populated(), AllBoxes(), 3);
    ASSERT_TRUE(out.ok) << out.message.toStdString();
    const bool update = qEnvironmentVariableIntValue("HRX_UPDATE_GOLDEN") == 1;
    for (const char16_t* name : GoldenFiles) {
        const QString file = QString::fromUtf16(name);
        SCOPED_TRACE(file.toStdString());
        const QString golden = QStringLiteral(HRX_APPDATA_GOLDEN_DIR "/") + file;
        if (update) WriteTestFile(golden, this->file(file));
        EXPECT_EQ(this->file(file), ReadTestFile(golden));
    }
}

} // namespace
} // namespace hrx::test

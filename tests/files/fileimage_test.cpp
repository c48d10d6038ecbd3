/*
 * Checks the two copies between the working codeplug and the file image, in both directions.
 * Saving stamps the program's own model and version into both sides and then copies; opening takes
 * the image over but masks the key flags again. Each test plants values in first, middle or last
 * slots, makes one call and ends with IsDataChanged, which must find no difference although
 * GroupContact, and after opening the key flags too, still differ.
 */
#include "files/fileimage.h"

#include "files/changes.h"

#include "codeplugpair.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

class FilesFileImage : public test::CodeplugPair {};

TEST_F(FilesFileImage, GetCurAllDataPutsTheOwnHeaderIntoBothCopies) {
    CodeplugSettings& s = cur().CodeplugSettings;
    s.Band = 2;
    s.Model.set(u"OTHER"_s);
    s.Version.set(u"V999"_s);
    cur().ChannelData[3999].Name.set(u"Last"_s);
    cur().RxContacts[499999].Code = 7; // not in use, copied all the same
    cur().GroupContact[0].Code = 5;    // no file keeps it

    GetCurAllData(cur(), pre());

    for (const Codeplug* cp : {&cur(), &pre()}) {
        EXPECT_EQ(cp->CodeplugSettings.Model.text(), u"HRX-5N3"_s);
        EXPECT_EQ(cp->CodeplugSettings.Version.text(), u"V100"_s);
        EXPECT_EQ(cp->CodeplugSettings.Band, 2);
    }
    EXPECT_EQ(pre().ChannelData[3999].Name.text(), u"Last"_s);
    EXPECT_EQ(pre().RxContacts[499999].Code, 7);
    EXPECT_EQ(pre().GroupContact[0].Code, 0);
    EXPECT_FALSE(IsDataChanged(cur(), pre()));
}

TEST_F(FilesFileImage, SetCurAllDataTakesTheLoadedCodeplugOver) {
    CodeplugSettings& s = pre().CodeplugSettings;
    // The explicit length of 9 keeps the NUL inside the text: seven characters, the NUL and a
    // blank. The copy drops the NUL and keeps the blank, so eight characters arrive.
    s.Model.set(QString::fromUtf16(u"HRX-5N3\0 ", 9));
    s.Band = 2;
    pre().APRS_Information.highunit = 1;
    pre().ARC4s[4].isshowdata = 1;
    pre().EMG_Code32s[254].Spare = 1;
    pre().Amdata[5].Name.set(u"Tower"_s);
    pre().GroupContact[0].Code = 5;

    SetCurAllData(cur(), pre());

    EXPECT_EQ(cur().CodeplugSettings.Model.raw(), u"HRX-5N3 "_s);
    EXPECT_EQ(cur().CodeplugSettings.Band, 2);
    EXPECT_EQ(cur().APRS_Information.highunit, 1);
    EXPECT_EQ(cur().Amdata[5].Name.text(), u"Tower"_s);
    // Keys are masked again in the working copy; the file image keeps its flags.
    EXPECT_EQ(cur().ARC4s[4].isshowdata, 0);
    EXPECT_EQ(cur().EMG_Code32s[254].Spare, 0);
    EXPECT_EQ(pre().ARC4s[4].isshowdata, 1);
    EXPECT_EQ(cur().GroupContact[0].Code, 0);
    EXPECT_FALSE(IsDataChanged(cur(), pre()));
}

} // namespace
} // namespace hrx

/*
 * Runs the encoder and decoder step tables and checks what holds them together: their order, what
 * a failing step does to the steps after it, and what CommObj and IsCommDecode switch off. Most
 * tests first encode a small codeplug into st_.CommData, then patch bytes of that image or the
 * working codeplug and decode again, so that a difference shows which side won. The codeplug is
 * shared by the whole suite and partly reset before each test, while the codec state is new for
 * each test. Failures are seen through the return value, the state's flags and the messages a
 * ReportRecorder collects.
 */
#include "codec/channelcodec.h"
#include "codec/codecstate.h"
#include "codec/dispatch.h"
#include "codec/imagefields.h"
#include "codec/radioidcodec.h"
#include "codec/rxcontactcodec.h"
#include "core/services/language.h"

#include "codectesthelpers.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ImageHex;
using hrx::test::MarkedLines;
using hrx::test::PutHex;
using hrx::test::ReportRecorder;

namespace {

// Reduces a step table to its names in table order, so that a mismatch prints as two readable
// lists instead of function pointers.
std::vector<std::string> Names(std::span<const CodecStep> steps) {
    std::vector<std::string> names;
    for (const CodecStep& s : steps)
        names.emplace_back(s.name);
    return names;
}

TEST(CodecDispatchOrder, StepsRunInTheRadiosOrder) {
    // The zone decoder reads the decoded channels, CheckListMembers needs the zones and scan
    // lists, CheckZoneValid must sit between the channel and the zone encoder.
    const std::vector<std::string> encoders{"SetCommDataByChannel",
                                            "CheckZoneValid",
                                            "SetCommDataByPerson",
                                            "SetCommDataByZone",
                                            "SetCommDataByAMZone",
                                            "SetCommDataByCB",
                                            "SetCommDataByPreSMS",
                                            "SetCommDataByFM",
                                            "SetCommDataByOption",
                                            "SetCommDataBy5Tone",
                                            "SetCommDataBy2Tone",
                                            "SetCommDataByDTMF",
                                            "SetCommDataByScan",
                                            "SetCommDataByAlarm",
                                            "SetCommDataByOneKey",
                                            "SetCommDataByMDC",
                                            "SetCommDataByGCall",
                                            "SetCommDataByEMG_Code",
                                            "SetCommDataByAutoRepFreqs",
                                            "SetCommDataByEMG_Code1",
                                            "SetCommDataByZoneBars",
                                            "SetCommDataByARC4",
                                            "SetCommDataByAM",
                                            "SetCommDataByVrxContact",
                                            "SetCommDataByNxdnSetting",
                                            "SetCommDataByNxdnStatus",
                                            "SetCommDataByNxdnEMG_Code",
                                            "SetCommDataByNxdnGCall",
                                            "SetCommDataByDigitalContact",
                                            "SetCommDataByContact"};
    // The whole list is compared, so a missing, extra or swapped step fails here; a new step has
    // to be entered at its exact place. EXPECT instead of ASSERT lets the decoder table be checked
    // even when this one differs.
    EXPECT_EQ(Names(EncoderSteps()), encoders);

    // The decoders do not mirror the encoders: the two contact steps come ninth and tenth here but
    // last when encoding. An order must therefore not be copied from one table to the other.
    const std::vector<std::string> decoders{"GetFreFromCommData",
                                            "GetPersonFromCommData",
                                            "GetZoneFromCommData",
                                            "GetCBFromCommData",
                                            "GetOneKeyFromCommData",
                                            "GetGCallFromCommData",
                                            "GetMDCFromCommData",
                                            "GetAMZoneFromCommData",
                                            "GetDigitalContactFromCommData",
                                            "GetContactFromCommData",
                                            "GetPreSMSFromCommData",
                                            "GetFMFromCommData",
                                            "GetOptionFromCommData",
                                            "Get5ToneFromCommData",
                                            "Get2ToneFromCommData",
                                            "GetDTMFFromCommData",
                                            "GetScanFromCommData",
                                            "GetAlarmFromCommData",
                                            "GetEMG_CodeFromCommData",
                                            "GetAutoRepFreqsFromCommData",
                                            "GetZoneBarsFromCommData",
                                            "GetEMG_Code1FromCommData",
                                            "CheckListMembers",
                                            "GetARC4FromCommData",
                                            "GetAMFromCommData",
                                            "GetVrxContactFromCommData",
                                            "GetNxdnSettingFromCommData",
                                            "GetNxdnEMG_CodeFromCommData",
                                            "GetNxdnStatusFromCommData",
                                            "GetNxdnGCallFromCommData"};
    EXPECT_EQ(Names(DecoderSteps()), decoders);

    std::vector<std::string> always;
    // Steps marked always are run even when CommObj.OtherData is 0. The mark belongs to the two
    // contact decoders alone, because on any other step a contacts-only read would overwrite the
    // rest of the codeplug.
    for (const CodecStep& s : DecoderSteps())
        if (s.always) always.emplace_back(s.name);
    EXPECT_EQ(always, (std::vector<std::string>{"GetDigitalContactFromCommData",
                                                "GetContactFromCommData"}));
}

// The dispatch mechanics are tested on the two categories built here, so that the other
// categories' codecs do not decide what these tests see.
constexpr CodecStep LocalEncoders[] = {{"SetCommDataByChannel", SetCommDataByChannel},
                                       {"SetCommDataByPerson", SetCommDataByPerson}};

// A step is a plain function in a constexpr table and cannot carry state of its own, so the count
// lives at namespace scope. It survives from test to test and has to be set to 0 before a run that
// checks it.
int contactDecoderRuns = 0;
void CountingContactDecoder(Codeplug&, CodecState&) {
    ++contactDecoderRuns;
}

constexpr CodecStep LocalDecoders[] = {
    {"GetFreFromCommData", GetFreFromCommData},
    {"GetPersonFromCommData", GetPersonFromCommData},
    {"GetDigitalContactFromCommData", CountingContactDecoder, true},
};

class CodecDispatchTest : public ::testing::Test {
protected:
    // One heap-allocated codeplug serves all tests of the suite and is freed after the last one.
    // Whatever a test changes outside the two tables reset in SetUp is still there for the next
    // test.
    static void SetUpTestSuite() { cp_ = std::make_unique<Codeplug>(); }
    static void TearDownTestSuite() { cp_.reset(); }
    void SetUp() override {
        // The order matters: the tables are emptied, InitChannels fills in its channel values, and
        // only then does UseChannel set its three fields on top. Clearing or initialising later
        // could wipe the two test channels.
        cp_->ChannelData = {};
        cp_->SelfCodeData = {};
        InitChannels(*cp_);
        UseChannel(0, 430.125);
        UseChannel(1, 145.5);
        cp_->SelfCodeData[0].Valid = 1;
        cp_->SelfCodeData[0].Code = 1234567;
        cp_->SelfCodeData[0].Name.set(u"Me"_s);
    }
    void UseChannel(int i, double mhz) {
        ChannelData& c = cp_->ChannelData[i];
        c.Valid = 1;
        c.RX_Fre = mhz;
        c.Name.set(u"CH"_s + QString::number(i));
    }
    Codeplug& cp() { return *cp_; }

    static std::unique_ptr<Codeplug> cp_;
    // GoogleTest builds a new fixture object for each test, so image, line marks and flags start
    // fresh here, unlike the static codeplug.
    CodecState st_;
};
std::unique_ptr<Codeplug> CodecDispatchTest::cp_;

TEST_F(CodecDispatchTest, WithoutTheCodeplugChosenNothingIsEncoded) {
    // With OtherData at 0 the encoders have nothing to do, and that counts as success: the result
    // and CommDataReady are true. This call uses the full default step table, so the empty image
    // and line map speak for all the real encoders.
    st_.CommObj = {.RxContacts = 1, .OtherData = 0, .NxdnRx = 0};
    EXPECT_TRUE(SetAllCommData(cp(), st_));
    EXPECT_TRUE(st_.CommDataReady);
    EXPECT_EQ(st_.CommData.allocatedBytes(), 0u);
    EXPECT_TRUE(MarkedLines(st_.LineMapA).empty());
}

TEST_F(CodecDispatchTest, AnEncoderFailureLetsTheLaterEncodersRun) {
    // A tone index of 300 is refused by the channel encoder, the first of the two local steps, so
    // the radio-ID step after it shows whether the run goes on.
    cp().ChannelData[1].Enc_CTCSS = 300;
    ReportRecorder rec;
    EXPECT_FALSE(SetAllCommData(cp(), st_, LocalEncoders));
    EXPECT_FALSE(st_.CommDataReady);
    EXPECT_EQ(rec.messages, QStringList{u"SetCommDataByChannelError"_s}) << "shown once";
    // The ID 1234567 is padded to eight decimal digits and stored two to a byte, highest first: 01
    // 23 45 67.
    EXPECT_EQ(ImageHex(st_.CommData, area::RadioIds.recordAddress(0), 4), u"01 23 45 67"_s)
        << "the radio IDs are still encoded";

    // Only the tone index differs from the failing run, so success here shows that 300 alone was
    // the cause.
    cp().ChannelData[1].Enc_CTCSS = 3;
    CodecState again;
    EXPECT_TRUE(SetAllCommData(cp(), again, LocalEncoders))
        << "CommDataReady is set anew by every run";
}

TEST_F(CodecDispatchTest, DecodeTakesOverOnlyWhenEveryDecoderSucceeded) {
    ASSERT_TRUE(SetAllCommData(cp(), st_, LocalEncoders));
    // These copies hold what the image contains. They are taken before the edits below, because
    // the names are compared with them after the good decode.
    const auto channels = cp().ChannelData;
    const auto ids = cp().SelfCodeData;

    // The working codeplug now differs from the image; a failing decode must not touch it.
    cp().ChannelData[0].RX_Fre = 440.0;
    // The image still holds 1234567, so a 7 afterwards means the working codeplug was kept and
    // 1234567 means the image was taken over.
    cp().SelfCodeData[0].Code = 7;
    const auto workChannels = cp().ChannelData;
    const auto workIds = cp().SelfCodeData;

    // The two bytes are read low byte first: 00 90 is 0x9000, or 36864, which does not fit a
    // signed 16-bit field.
    PutHex(st_.CommData, area::Channels.recordAddress(1) + 16, "00 90"); // Define_CTCSS above 32767
    st_.IsCommDecode = true;
    ReportRecorder rec;
    EXPECT_FALSE(DecodeCodeplug(cp(), st_, LocalDecoders));
    // Decoding differs from encoding here: after the first failure the rest adds no message, and
    // the user sees one error instead of a chain of them.
    EXPECT_EQ(rec.messages.size(), 1) << "the radio-ID decoder after it stays silent";
    EXPECT_TRUE(rec.messages[0].startsWith(u"GetFreFromCommData_Error:1---"_s));
    // Whole tables are compared, so a partial takeover, such as channel 0 decoded before channel 1
    // failed, would be noticed as well.
    EXPECT_TRUE(cp().ChannelData == workChannels);
    EXPECT_TRUE(cp().SelfCodeData == workIds);

    PutHex(st_.CommData, area::Channels.recordAddress(1) + 16, "00 00");
    st_.IsCommDecode = true;
    rec.messages.clear();
    EXPECT_TRUE(DecodeCodeplug(cp(), st_, LocalDecoders));
    EXPECT_TRUE(rec.messages.isEmpty());
    // With the two bytes repaired, the image replaces the edits: 440.0 becomes 430.125 again and
    // the ID 7 becomes 1234567.
    EXPECT_DOUBLE_EQ(cp().ChannelData[0].RX_Fre, 430.125);
    EXPECT_EQ(cp().SelfCodeData[0].Code, 1234567);
    EXPECT_EQ(cp().ChannelData[1].Name, channels[1].Name);
    EXPECT_EQ(cp().SelfCodeData[0].Name.text(), ids[0].Name.text());
}

// The read's database goes into the same copy as the rest of the read: taken over with it or
// not at all. The decode sets its own flag and leaves none behind, so a failed decode does
// not stop the next one.
TEST_F(CodecDispatchTest, DecodeTakesTheDatabaseWithTheRestOrNothing) {
    ASSERT_TRUE(SetAllCommData(cp(), st_, LocalEncoders));
    st_.CommObj = {.RxContacts = 1, .OtherData = 1, .NxdnRx = 0};
    // One record: call type 1, ring 2, ID 123456, the name "A" and five empty texts.
    PutHex(st_.CommDataContact, RxHeader, "01 00 00 00");
    // After call type and ring, the ID takes four bytes of two decimal digits each, 00 12 34 56,
    // and the name is 41 ("A") closed by a 00.
    PutHex(st_.CommDataContact, RxRecordArea,
           "01 02 00 12 34 56 41 00 00 00 00 00 00 00 00 00 00 00 00 00");
    // SetUp does not reset the contacts, so the slot is marked unused here; otherwise a record
    // left by an earlier test could pass for a decoded one.
    cp().RxContacts[0].Valid = 0;
    const Contacts before = cp().RxContacts[0];

    PutHex(st_.CommData, area::Channels.recordAddress(1) + 16, "00 90"); // fails the channels
    ReportRecorder rec;
    EXPECT_FALSE(DecodeCodeplug(cp(), st_, LocalDecoders));
    EXPECT_TRUE(cp().RxContacts[0] == before) << "the database is not taken without the rest";
    // Neither decode in this test is preceded by setting the flag, and it is false after the
    // failure as well as after the success.
    EXPECT_FALSE(st_.IsCommDecode);

    PutHex(st_.CommData, area::Channels.recordAddress(1) + 16, "00 00");
    EXPECT_TRUE(DecodeCodeplug(cp(), st_, LocalDecoders));
    EXPECT_FALSE(st_.IsCommDecode);
    const Contacts& r = cp().RxContacts[0];
    EXPECT_EQ(std::tuple(int(r.Valid), int(r.Call_Type), int(r.Ring), int(r.Code), r.Name.text()),
              std::tuple(1, 1, 2, 123456, u"A"_s));
    EXPECT_EQ(cp().RxContacts[1].Valid, 0);
    EXPECT_DOUBLE_EQ(cp().ChannelData[0].RX_Fre, 430.125);
}

TEST_F(CodecDispatchTest, NothingIsDecodedWithoutIsCommDecode) {
    ASSERT_TRUE(SetAllCommData(cp(), st_, LocalEncoders));
    cp().SelfCodeData[0].Code = 7;
    // The image is good and would bring back 1234567; the cleared flag alone makes the call return
    // false and leave the 7 in place.
    st_.IsCommDecode = false;
    EXPECT_FALSE(GetAllFromCommData(cp(), st_, LocalDecoders));
    EXPECT_EQ(cp().SelfCodeData[0].Code, 7);
}

TEST_F(CodecDispatchTest, WithoutTheCodeplugChosenOnlyTheContactsAreDecoded) {
    ASSERT_TRUE(SetAllCommData(cp(), st_, LocalEncoders));
    cp().SelfCodeData[0].Code = 7;
    st_.CommObj = {.RxContacts = 1, .OtherData = 0, .NxdnRx = 0};
    st_.IsCommDecode = true;
    contactDecoderRuns = 0;
    EXPECT_TRUE(GetAllFromCommData(cp(), st_, LocalDecoders));
    EXPECT_EQ(cp().SelfCodeData[0].Code, 7);
    // The radio ID kept its 7 because its step is skipped without OtherData, while the step marked
    // always ran exactly once.
    EXPECT_EQ(contactDecoderRuns, 1);
}

TEST_F(CodecDispatchTest, DroppedRecordsAreReportedOnceAfterTheDecode) {
    ASSERT_TRUE(SetAllCommData(cp(), st_, LocalEncoders));
    // Channel 0 was encoded from 430.125, whose digits are 43 01 25 00. The A in the second byte
    // is no decimal digit, and neither are the F digits written to channel 1, so both records are
    // dropped.
    PutHex(st_.CommData, area::Channels.recordAddress(0), "43 0A 25 00");
    PutHex(st_.CommData, area::Channels.recordAddress(1), "FF FF FF FF");
    st_.IsCommDecode = true;
    ReportRecorder rec;
    EXPECT_TRUE(GetAllFromCommData(cp(), st_, LocalDecoders))
        << "bad records are dropped, not a failure";
    // ASSERT stops the test here when there is no message, because the next check reads the first
    // entry. Two bad channels give one message with the total 2, not one message each.
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_TRUE(rec.messages[0].contains(GetLanguageText("OTHER", 12000) + u": 2"_s))
        << rec.messages[0].toStdString();
    EXPECT_EQ(cp().ChannelData[0].Valid, 0);

    rec.messages.clear();
    // GetAllFromCommData leaves IsCommDecode set after a success, so this second decode needs no
    // new flag. The cleared image holds no bad records, and a count carried over from the first
    // run would show up as a message.
    st_.CommData.clear();
    EXPECT_TRUE(GetAllFromCommData(cp(), st_, LocalDecoders));
    EXPECT_TRUE(rec.messages.isEmpty()) << "counts start anew with every decode";
}

TEST(CodecGetModel, TakesOverTheRadiosBandIntoTheLimitsGiven) {
    CodecState st;
    st.IsCommDecode = true;
    BandLimits limits;
    // Were the text for band 3 empty, the comparisons below would prove nothing, so the test stops
    // at once.
    ASSERT_FALSE(GetBandModeText(3).isEmpty());
    EXPECT_TRUE(GetModel(st, 3, GetBandModeText(3), limits));
    EXPECT_EQ(limits.CodeplugBandCode, 3);
    EXPECT_EQ(limits.ModelBandText, GetBandModeText(3));
    EXPECT_NE(limits.BandRxMin[0], BandLimitUnset) << "limits rebuilt from the text";

    ReportRecorder rec;
    const BandLimits before = limits;
    // Code 19 with an empty text is refused. The call clears IsCommDecode, which keeps a following
    // GetAllFromCommData from decoding, and leaves the limits as the successful call set them.
    EXPECT_FALSE(GetModel(st, 19, QString(), limits));
    EXPECT_FALSE(st.IsCommDecode);
    EXPECT_EQ(rec.messages, QStringList{u"GetModel_Error"_s});
    EXPECT_EQ(limits.CodeplugBandCode, 3) << "a failed GetModel keeps the band";
    EXPECT_EQ(limits.BandRxMin, before.BandRxMin);
}

} // namespace

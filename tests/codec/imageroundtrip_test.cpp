// A codeplug written to the radio image and read back into a fresh default codeplug differs
// from the one written only where the radio's format does not keep a value, as the table of
// radiounkept.h (and the README's radio section) names it; compared record by record at each
// position.

#include "codec/categories.h"
#include "codec/codecstate.h"
#include "codec/dispatch.h"
#include "codec/nxdncontactcodec.h"
#include "codec/rxcontactcodec.h"

#include "codectesthelpers.h"
#include "filledcodeplug.h"
#include "radiounkept.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

// Writes `sent` with the transfer choices as a write does it (the codeplug, then the
// database phases chosen) and reads the image back into a fresh codeplug as a read does it;
// null, with the failure added, when a side fails.
std::unique_ptr<Codeplug> WrittenAndReadBack(Codeplug& sent, TransferObjects choices) {
    auto st = std::make_unique<CodecState>();
    st->CommObj = choices;
    test::ReportRecorder reports;
    const auto failed = [&](const char* side) {
        ADD_FAILURE() << side << ": " << reports.messages.join(u"\n"_s).toStdString();
        return nullptr;
    };
    ClearCommData(*st);
    ClearTransferMaps(*st);
    bool encoded = SetAllCommData(sent, *st);
    if (choices.rxContactsChosen()) SetCommDataByRxContact(sent, *st);
    if (choices.nxdnRxChosen()) {
        ArrangeContactLists(sent, *st);
        SetCommDataByNxdnRxContact(sent, *st);
    }
    if (!encoded || !st->CommDataReady) return failed("write");

    auto read = std::make_unique<Codeplug>();
    InitCodeplugDefaults(*read);
    st->IsCommDecode = true;
    if (choices.rxContactsChosen()) GetRxContactFromCommData(*read, *st);
    if (choices.nxdnRxChosen()) GetNxdnRxContactFromCommData(*read, *st);
    if (!st->IsCommDecode || !DecodeCodeplug(*read, *st)) return failed("read");
    EXPECT_TRUE(reports.messages.isEmpty()) << reports.messages.join(u"\n"_s).toStdString();
    return read;
}

// The read codeplug compared with `sent` brought to the form the radio keeps.
void ExpectWrittenAndReadBack(Codeplug& sent, TransferObjects choices) {
    const auto read = WrittenAndReadBack(sent, choices);
    ASSERT_TRUE(read);
    const auto difference = test::DifferenceFromWhatTheRadioKeeps(sent, *read);
    EXPECT_FALSE(difference) << *difference;
}

// The defaults hold values the image has no form for: the channels' "no 2Tone decode entry",
// the zones' side B channel, the 5Tone start and end codes' tone length, the APRS fixed
// position and the key numbers of the NXDN encryption codes.
TEST(ImageRoundTrip, DefaultCodeplugComesBackAsTheRadioKeepsIt) {
    auto sent = std::make_unique<Codeplug>();
    InitCodeplugDefaults(*sent);
    ExpectWrittenAndReadBack(*sent, {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0});
}

TEST(ImageRoundTrip, EveryRecordOfEveryListComesBackAsTheRadioKeepsIt) {
    auto sent = std::make_unique<Codeplug>();
    InitCodeplugDefaults(*sent);
    test::FillLists(*sent, test::Fill::EveryRecord);
    ExpectWrittenAndReadBack(*sent, {.RxContacts = 1, .OtherData = 1, .NxdnRx = 1});
}

// The read packs the short messages to the front; a hot key that sends one names it there.
TEST(ImageRoundTrip, HotKeyNamesItsShortMessageWhereTheReadPacksIt) {
    auto sent = std::make_unique<Codeplug>();
    InitCodeplugDefaults(*sent);
    for (int i : {0, 2}) {
        sent->SMSData[i].Valid = 1;
        sent->SMSData[i].Context.set(u"message %1"_s.arg(i + 1));
    }
    OneKeys& key = sent->CodeplugSettings.OneKeyData.OneKeys[0];
    key.CallKind = 4;
    key.Content_ID = 3;

    const auto read = WrittenAndReadBack(*sent, {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->CodeplugSettings.OneKeyData.OneKeys[0].Content_ID, 2);
    EXPECT_EQ(read->SMSData[1].Context.text(), u"message 3"_s);
    EXPECT_EQ(read->SMSData[2].Valid, 0);
}

} // namespace

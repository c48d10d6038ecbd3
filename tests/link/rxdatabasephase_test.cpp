// The digital received-contact database phases of a write and a read, through the
// pseudo-terminal: a few thousand used records go to an erased radio and come back, and a
// radio that already holds them is read into an empty program.

#include "linktestenv.h"
#include "simradio.h"

#include "link/codeplugexchange.h"
#include "link/frames.h"

#include "codec/categories.h"
#include "codec/codecstate.h"
#include "codec/rxcontactcodec.h"
#include "core/records/codeplug.h"
#include "core/records/defaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

constexpr int UsedRecords = 3000;

// Used records with texts of every length up to the full field, in both scripts, and a few
// codes repeated so that the index sort meets equal keys.
void FillRxContacts(Codeplug& cp) {
    for (int i = 0; i < UsedRecords; ++i) {
        Contacts& r = cp.RxContacts[i];
        r.ID = i + 1;
        r.Valid = 1;
        r.Call_Type = int16_t(i % 2);
        r.Code = i % 97 == 0 ? 4242 : 1000 + i * 37;
        r.Ring = int16_t(i % 3);
        r.Name.set(i % 5 == 0 ? u"名字%1"_s.arg(i) : u"Callsign %1 long name"_s.arg(i));
        r.City.set(QString(i % 16, u'c'));
        r.CallSign.set(u"BG%1"_s.arg(i));
        r.Prov.set(i % 7 ? u"Prov"_s : QString());
        r.Country.set(u"Country %1"_s.arg(i % 11));
        r.Remarks.set(i % 2 ? QString() : u"Remark %1"_s.arg(i));
    }
}

struct RxFixture {
    std::unique_ptr<Codeplug> defaults = std::make_unique<Codeplug>();
    std::unique_ptr<Codeplug> source = std::make_unique<Codeplug>();
    // What the codec alone makes of the source: the database image and its decoding.
    CodecState encoded;
    std::unique_ptr<Codeplug> decoded = std::make_unique<Codeplug>();
    bool ok = false;

    RxFixture() {
        InitCodeplugDefaults(*defaults);
        *source = *defaults;
        FillRxContacts(*source);
        encoded.CommObj = {.RxContacts = 1, .OtherData = 0, .NxdnRx = 0};
        encoded.CommDataReady = true;
        ArrangeContactLists(*source, encoded);
        SetCommDataByRxContact(*source, encoded);
        *decoded = *defaults;
        encoded.IsCommDecode = true;
        GetRxContactFromCommData(*decoded, encoded);
        ok = encoded.CommDataReady && encoded.IsCommDecode;
    }
};

RxFixture& RxShared() {
    static RxFixture fixture;
    return fixture;
}

bool InDatabase(uint32_t address) {
    return address >= RxHeader && address < RxRecordAreaEnd;
}

class LinkRxDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(RxShared().ok) << env.reports.join(u"|"_s).toStdString();
        ASSERT_TRUE(radio.isOpen());
        st.CommObj = {.RxContacts = 1, .OtherData = 0, .NxdnRx = 0};
    }

    // Reads the radio into a codeplug of defaults with the database chosen alone.
    std::unique_ptr<Codeplug> readBack(std::optional<bool>& result) {
        auto back = std::make_unique<Codeplug>(*RxShared().defaults);
        CodecState readState;
        readState.CommObj = {.RxContacts = 1, .OtherData = 0, .NxdnRx = 0};
        radio.readAddresses.clear();
        CodeplugExchange ex(*back, readState, env.link);
        if (!ex.Start(ExchangeKind::Read, radio.slavePath())) return back;
        result = RunExchange(ex);
        return back;
    }

    LinkEnv env;
    SimRadio radio;
    CodecState st;
};

TEST_F(LinkRxDatabaseTest, WrittenDatabaseIsTheEncodersAndReadsBack) {
    auto working = std::make_unique<Codeplug>(*RxShared().source);
    {
        CodeplugExchange ex(*working, st, env.link);
        QStringList activity;
        QObject::connect(&ex, &CodeplugExchange::activityChanged,
                         [&](const QString& text) { activity << text; });
        ASSERT_TRUE(ex.Start(ExchangeKind::Write, radio.slavePath()));
        ASSERT_EQ(RunExchange(ex), std::optional<bool>(true))
            << env.reports.join(u"|"_s).toStdString();
        EXPECT_EQ(env.reports, QStringList{u"T2005"_s});
        EXPECT_EQ(activity, (QStringList{u"T99020"_s, u"T99104"_s}));
    }

    // Exactly the database lines the encoder marked, each once, with the encoder's bytes.
    const CodecState& expected = RxShared().encoded;
    std::set<uint32_t> marked;
    for (auto l = expected.LineMapB.findNext(0, 1); l; l = expected.LineMapB.findNext(*l + 1, 1))
        marked.insert(*l * 16);
    ASSERT_GT(marked.size(), size_t(UsedRecords)) << "the records span more lines than one each";
    const std::vector<uint32_t> sent = WithoutResends(radio.written);
    const std::set<uint32_t> written(sent.begin(), sent.end());
    EXPECT_EQ(written.size(), sent.size()) << "a line was sent twice";
    EXPECT_EQ(written, marked);
    for (const uint32_t a : marked)
        ASSERT_EQ(radio.bytes(a, 16), expected.CommDataContact.bytesAt(a, 16)) << std::hex << a;

    env.reports.clear();
    std::optional<bool> result;
    const auto back = readBack(result);
    ASSERT_EQ(result, std::optional<bool>(true)) << env.reports.join(u"|"_s).toStdString();
    EXPECT_TRUE(back->RxContacts == RxShared().decoded->RxContacts);
    for (const int i : {0, 1, 97, UsedRecords - 1}) {
        SCOPED_TRACE(i);
        const Contacts& r = back->RxContacts[i];
        EXPECT_EQ(r.Valid, 1);
        EXPECT_EQ(r.Code, RxShared().source->RxContacts[i].Code);
        EXPECT_EQ(r.Name.text(), RxShared().source->RxContacts[i].Name.text());
        EXPECT_EQ(r.Remarks.text(), RxShared().source->RxContacts[i].Remarks.text());
    }
    EXPECT_EQ(back->RxContacts[UsedRecords].Valid, 0);
}

TEST_F(LinkRxDatabaseTest, ReadOfARadioThatHoldsThemTakesOnlyTheDatabase) {
    radio.loadMarkedLines(RxShared().encoded);
    std::optional<bool> result;
    const auto back = readBack(result);
    ASSERT_EQ(result, std::optional<bool>(true)) << env.reports.join(u"|"_s).toStdString();
    EXPECT_EQ(env.reports, QStringList{u"T2004"_s});
    EXPECT_TRUE(back->RxContacts == RxShared().decoded->RxContacts);
    // Nothing else changed: the other lists are the program's own.
    EXPECT_TRUE(back->Contacts == RxShared().defaults->Contacts);
    EXPECT_TRUE(back->ChannelData == RxShared().defaults->ChannelData);

    // The password block, then the header before any record, and nothing outside.
    ASSERT_GE(radio.readAddresses.size(), 2u);
    EXPECT_EQ(radio.readAddresses[0], PasswordBlockAddress);
    EXPECT_EQ(radio.readAddresses[1], RxHeader);
    EXPECT_TRUE(
        std::all_of(radio.readAddresses.begin() + 1, radio.readAddresses.end(), InDatabase));
    const std::set<uint32_t> read(radio.readAddresses.begin(), radio.readAddresses.end());
    EXPECT_EQ(read.size(), radio.readAddresses.size()) << "a line was read twice";
}

// A reply lost for good inside the database phase ends the read with its message; the lists
// stay as they were, the other data decoded before it included.
TEST_F(LinkRxDatabaseTest, LostDatabaseReplyEndsTheReadUntaken) {
    radio.loadMarkedLines(RxShared().encoded);
    const uint32_t lost = RxRecordArea + 0x100;
    radio.filter = [&](const QByteArray& f) {
        return f == MakeReadFrame(lost) ? SimRadio::Action::Drop : SimRadio::Action::Answer;
    };
    auto working = std::make_unique<Codeplug>(*RxShared().defaults);
    CodecState readState;
    readState.CommObj = {.RxContacts = 1, .OtherData = 1, .NxdnRx = 0};
    CodeplugExchange ex(*working, readState, env.link);
    ASSERT_TRUE(ex.Start(ExchangeKind::Read, radio.slavePath()));
    EXPECT_EQ(RunExchange(ex), std::optional<bool>(false));
    EXPECT_EQ(env.reports, QStringList{u"T99017\nNo answer from the radio after 3 tries."_s});
    EXPECT_EQ(std::count(radio.readAddresses.begin(), radio.readAddresses.end(), lost), 3);
    EXPECT_TRUE(*working == *RxShared().defaults);
    EXPECT_FALSE(CodeplugExchange::Busy());
}

} // namespace

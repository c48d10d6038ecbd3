// The K512TR and K106TR families: recognition, the version gates, the container body of
// every accepted tag, the section lengths the tags give, and the packed contact blocks.
#include "k512trwriter.h"

#include "files/packedcontacts.h"
#include "sibling/k512tr/k512trbody.h"
#include "sibling/k512tr/k512trbodyreader.h"
#include "sibling/k512tr/k512trfamily.h"
#include "sibling/shared/presets.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

using k512tr::Walk;

// Each header goes through both recognisers, so the table also shows that no header is claimed by
// both families. Trailing spaces and NULs after the model name don't count, but case does, and a
// longer name such as K512TRII is not taken for its first six letters. A wrong model gives
// OtherModel even with version V103; OtherLayout needs the right model with a version outside V100
// to V102.
TEST(K512TRFamily, RecognizersAndVersionGates) {
    constexpr ModelMatch Own = ModelMatch::Accepted, Other = ModelMatch::OtherModel,
                         OtherLayout = ModelMatch::OtherLayoutVersion;
    constexpr VersionGate Taken = VersionGate::Accepted, Refused = VersionGate::Refused,
                          NoTag = VersionGate::NotVersionTag;
    // The _s literals keep their full length, so the two NULs in the padded names really reach the
    // recogniser and do not end the string early.
    const struct {
        QString model, version;
        ModelMatch k512, k106;
    } headers[] = {
        {u"K512TR"_s, u"V101"_s, Own, Other},         {u"K512TR  "_s, u"V100"_s, Own, Other},
        {u"K512TR\0\0"_s, u"V102"_s, Own, Other},     {u"K512TR"_s, u"V103"_s, OtherLayout, Other},
        {u"k512tr"_s, u"V101"_s, Other, Other},       {u"K106TR\0\0"_s, u"V101"_s, Other, Own},
        {u"K106TR"_s, u"V103"_s, Other, OtherLayout}, {u"K512TRII"_s, u"V101"_s, Other, Other},
    };
    for (const auto& h : headers) {
        EXPECT_EQ(K512TR_IsModelFile(h.model, h.version), h.k512) << h.model.toStdString();
        EXPECT_EQ(K106TR_IsModelFile(h.model, h.version), h.k106) << h.model.toStdString();
    }

    // Both families start at 1231 but end apart: K106TR stops at 1292 and K512TR at 1302, so 1293
    // to 1302 must be refused by one and taken by the other. A tag without a number is reported as
    // no version tag at all, which callers can tell from a refusal.
    const struct {
        const char* tag;
        VersionGate k512, k106;
    } tags[] = {{"V1231", Taken, Taken},     {"V1292", Taken, Taken},
                {"V1293", Taken, Refused},   {"V1302", Taken, Refused},
                {"V1303", Refused, Refused}, {"V1230", Refused, Refused},
                {"V1220", Refused, Refused}, {"VABCD", NoTag, NoTag}};
    for (const auto& t : tags) {
        EXPECT_EQ(K512TR_IsFileData_Ver(t.tag), t.k512) << t.tag;
        EXPECT_EQ(K106TR_IsFileData_Ver(t.tag), t.k106) << t.tag;
    }
    // The message is optional, as the loop above shows. On a refusal it names the newest tag of
    // the family asked, then the tag of the file, so the same layout of text ends in 1292 for one
    // family and 1302 for the other.
    QString message;
    K106TR_IsFileData_Ver("V1293", &message);
    EXPECT_EQ(message,
              u"IsFileData_Ver_Error!\r\nSoft FileVersion:V1292\r\nOpen FileVersion:V1293"_s);
    K512TR_IsFileData_Ver("V1305", &message);
    EXPECT_EQ(message,
              u"IsFileData_Ver_Error!\r\nSoft FileVersion:V1302\r\nOpen FileVersion:V1305"_s);
}

// Lookups outside a table must give an empty text on either side: band codes run from 0 to 15, so
// 16 and -1 are empty, and key option names stop at 9.
TEST(K512TRFamily, SmallTables) {
    EXPECT_EQ(K512TR_GetBandText(0), u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}"_s);
    EXPECT_EQ(K512TR_GetBandText(15), u"UHF{420 - 450 MHz} VHF{144 - 148 MHz}"_s);
    EXPECT_TRUE(K512TR_GetBandText(16).isEmpty());
    EXPECT_TRUE(K512TR_GetBandText(-1).isEmpty());
    EXPECT_EQ(K512TR_GetKeyOptionName(3), u"P1_S"_s);
    EXPECT_EQ(K512TR_GetKeyOptionName(9), u"P2_L"_s);
    EXPECT_TRUE(K512TR_GetKeyOptionName(10).isEmpty());
    // The preset menu types start over inside the list: entry 12 has 13 (its index plus one),
    // entry 13 is back at 1, and entry 17 therefore has 5.
    OneKeyData keys;
    sibling::presetOneKeys(keys);
    EXPECT_EQ(keys.OneKeys[12].MenuType, 13);
    EXPECT_EQ(keys.OneKeys[13].MenuType, 1);
    EXPECT_EQ(keys.OneKeys[17].MenuType, 5);
    EXPECT_EQ(keys.OneKeys[17].CallAttr, 1);
}

// Reads a body into fresh data of the given kind. The data is handed to `out` even when reading
// fails, so a caller must check the returned error before using the values. The four numbers are
// the frequency limits that stand in for the AutoRepFreq values when the tag is too old to carry
// them.
BodyError parse(K512TR_Kind kind, const QByteArray& body, int tag,
                std::unique_ptr<K512TR_Data>* out = nullptr) {
    auto d = std::make_unique<K512TR_Data>(kind);
    const BodyError e = K512TR_Get_FileData_Ver(body, tag, *d, {136, 174, 400, 480}, "CP1252");
    if (out) *out = std::move(d);
    return e;
}

// The tag alone does not name a layout: the two families use the same numbers for different field
// lists, so a case needs both.
struct TagCase {
    K512TR_Kind kind;
    int tag;
};

// Both loops include the newest tag, so raising either constant brings the new tag into the suite
// with no change here. With 1302 and 1292 as the newest this gives 72 + 62 = 134 cases.
std::vector<TagCase> everyAcceptedTag() {
    std::vector<TagCase> cases;
    for (int tag = 1231; tag <= K512TR_NewestTag; ++tag)
        cases.push_back({K512TR_Kind::K512TR, tag});
    for (int tag = 1231; tag <= K106TR_NewestTag; ++tag)
        cases.push_back({K512TR_Kind::K106TR, tag});
    return cases;
}

class K512TRBodyTags : public ::testing::TestWithParam<TagCase> {};

// A correct body must be used up exactly, so one byte either way has to end in its own kind of
// error. This shows that writer and reader agree on each tag, not that the length itself is right;
// the fixed counts in SectionLengthsFollowTheTags pin that.
TEST_P(K512TRBodyTags, IsReadToItsLastByteAndNoFurther) {
    const auto [kind, tag] = GetParam();
    const QByteArray body = test::WriteK512TRBody(*test::SampleK512TRData(kind), tag);
    const BodyError whole = parse(kind, body, tag);
    EXPECT_TRUE(whole.ok()) << DescribeBodyError(whole).toStdString();
    // Adding a char appends exactly one zero byte here; a string literal "\0" would append
    // nothing.
    EXPECT_EQ(parse(kind, body + '\0', tag).kind, BodyErrorKind::TrailingBytes);
    EXPECT_EQ(parse(kind, body.chopped(1), tag).kind, BodyErrorKind::PastEnd);
}

// Test names must be unique and may hold only letters, digits and underscores. Tags up to 1292
// occur once for each family, so the family has to be part of the name.
INSTANTIATE_TEST_SUITE_P(EveryAcceptedTag, K512TRBodyTags, ::testing::ValuesIn(everyAcceptedTag()),
                         [](const auto& tagCase) {
                             return std::string(tagCase.param.kind == K512TR_Kind::K106TR
                                                    ? "K106TR_"
                                                    : "K512TR_") +
                                    std::to_string(tagCase.param.tag);
                         });

// The sample has values for the later fields too, but a body of tag 1231 leaves them out, so what
// is checked here is what the reader fills in by itself. Absent does not mean zero: several
// defaults are 1, 5 or 250.
TEST(K512TRBody, OldTagsGetTheStatedDefaults) {
    auto sample = test::SampleK512TRData(K512TR_Kind::K512TR);
    std::unique_ptr<K512TR_Data> d;
    ASSERT_TRUE(parse(K512TR_Kind::K512TR, test::WriteK512TRBody(*sample, 1231), 1231, &d).ok());
    EXPECT_EQ(d->EditionFlag, 1);
    EXPECT_EQ(d->Settings.Option.MeasurePeriod, 5);
    EXPECT_EQ(d->Settings.Option.BlueToothOn, 0);
    EXPECT_EQ(d->Settings.Tone5.R5toneDecUnits, 0);
    EXPECT_EQ(d->Channels[17].simplex, 0);
    EXPECT_EQ(d->Aprs.AprsTxPower, 0) << "no roaming section before 1233";
    EXPECT_EQ(d->Aprs.DigiUpNum, 1);
    EXPECT_EQ(d->Aprs.DigiUpId, 1);
    EXPECT_EQ(d->OptionEx.StartCurChan1, 250);
    // These are the limits that parse() passes in, not constants of the reader.
    EXPECT_EQ(d->OptionEx.AutoRepFreq, (std::array<double, 4>{136, 174, 400, 480}));
    // The default alias is 27 characters, a NUL and 26 spaces, so it has to be compared through
    // raw() with its padding.
    EXPECT_EQ(d->TalkAlias.ExTxTalkAliasName.raw(), QChar(u'\0') + QString(26, u' '));
    EXPECT_FALSE(d->WanderChannels[249].Valid);
    EXPECT_FALSE(d->RoamZones[63].Valid);

    // Roaming channels of 1233 carry neither colour code, slot nor name.
    ASSERT_TRUE(parse(K512TR_Kind::K512TR, test::WriteK512TRBody(*sample, 1233), 1233, &d).ok());
    // The 16 and the 2 are therefore fill-ins by the reader, while the frequency below comes from
    // the bytes.
    EXPECT_EQ(d->WanderChannels[249].CC, 16);
    EXPECT_EQ(d->WanderChannels[249].Slot, 2);
    EXPECT_EQ(d->WanderChannels[249].RX_Freq, 472.0);
    EXPECT_FALSE(d->RoamZones[63].Valid) << "roaming zones come with 1248";

    // The same bytes under the K106TR layout carry every field.
    auto k106 = test::SampleK512TRData(K512TR_Kind::K106TR);
    ASSERT_TRUE(parse(K512TR_Kind::K106TR, test::WriteK512TRBody(*k106, 1231), 1231, &d).ok());
    // The tag is 1231 as in the first read and only the family differs, yet nothing falls back to
    // a default. A gate in a walk must therefore look at the family as well as at the tag.
    EXPECT_EQ(d->Settings.Tone5.R5toneDecUnits, 3);
    EXPECT_EQ(d->Channels[17].Offset_Fre_Ex, 7);
    EXPECT_EQ(d->Aprs.DigiUpChan[7], 4001);
    EXPECT_EQ(d->OptionEx.bkpic, 4);
}

// How many bytes a section takes when it reads from zeros (texts then take one byte each).
template <class F> qsizetype consumedFromZeros(F section) {
    // The buffer must outlast the longest section, or the reader would stop with an error and the
    // position would say nothing. The largest count expected below is 23,239 bytes.
    const QByteArray zeros(40000, '\0');
    BodyReader r(zeros, "CP1252");
    k512tr::BodyReadIO io(r);
    section(io);
    EXPECT_TRUE(r.ok()) << DescribeBodyError(r.error()).toStdString();
    return r.pos();
}

// The second member is the family flag that the walks test beside the tag; the third stays empty
// in these tests.
Walk k512(int tag) {
    return {tag, false, {}};
}
Walk k106(int tag) {
    return {tag, true, {}};
}

// The expected lengths are plain numbers kept apart from the writer, so a field dropped from both
// writing and reading still shows up here.
TEST(K512TRBody, SectionLengthsFollowTheTags) {
    auto d = std::make_unique<K512TR_Data>(K512TR_Kind::K512TR);
    // Many rows sit next to each other at the tags where a section grows: the second APRS section
    // has 23 bytes at 1243, 24 at 1244 and 25 at 1245. K106TR starts at 1231 with the 79 bytes
    // K512TR only reaches at 1269. Sums keep the parts apart, as in 105 fixed bytes + 3 texts =
    // 108.
    const struct {
        const char* section;
        Walk walk;
        qsizetype bytes;
    } cases[] = {
        // The option section: its fixed bytes and three one-byte texts.
        {"option", k512(1231), 105 + 3},
        {"option", k512(1234), 109 + 3},
        {"option", k512(1235), 110 + 3},
        {"option", k512(1236), 115 + 3},
        {"option", k512(1237), 117 + 3},
        {"option", k106(1238), 118 + 3},
        {"APRS second", k512(1239), 0},
        {"APRS second", k512(1243), 23},
        {"APRS second", k512(1244), 24},
        {"APRS second", k512(1245), 25},
        {"APRS second", k512(1250), 32},
        {"APRS second", k512(1255), 33},
        {"APRS second", k512(1267), 34},
        {"APRS second", k512(1268), 39},
        {"APRS second", k512(1269), 79},
        {"APRS second", k106(1231), 79},
        {"APRS tail", k512(1283), 0},
        {"APRS tail", k512(1284), 225},
        {"APRS tail", k512(1285), 293},
        {"APRS tail", k512(1287), 307},
        {"APRS tail", k512(1289), 308},
        {"APRS tail", k512(1290), 309},
        {"APRS tail", k512(1293), 341},
        {"APRS tail", k512(1296), 342},
        {"APRS tail", k512(1299), 343},
        {"APRS tail", k512(1300), 375},
        {"APRS tail", k512(1302), 399},
        {"APRS tail", k106(1288), 342},
        {"APRS tail", k106(1289), 374},
        {"APRS tail", k106(1290), 398},
        {"option ex", k512(1240), 0},
        {"option ex", k512(1288), 87},
        {"option ex", k512(1302), 93},
        {"option ex", k106(1286), 95},
        {"option ex", k106(1289), 98},
        {"option ex", k106(1290), 100},
        {"option ex", k106(1291), 101},
        {"option ex", k106(1292), 105 + 8},
        {"talk alias", k512(1253), 0},
        {"talk alias", k106(1254), 4 + 1},
        {"closing", k512(1260), 0},
        {"closing", k512(1270), 8670},
        {"closing", k512(1271), 16830},
        {"closing", k512(1293), 16830 + 192},
        {"closing", k512(1294), 16830 + 384},
        {"closing", k512(1300), 16830 + 384 + 2805},
        {"closing", k512(1302), 16830 + 384 + 2805 + 5},
        {"closing", k106(1285), 16830 + 3212 + 2805 + 384 + 1},
        {"closing", k106(1286), 16830 + 3213 + 2805 + 384 + 1},
        {"closing", k106(1288), 16830 + 3214 + 2805 + 384 + 1},
        {"closing", k106(1290), 16830 + 3214 + 2805 + 384 + 1 + 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + (c.walk.k106 ? " K106TR " : " K512TR ") +
                     std::to_string(c.walk.tag));
        const std::string s = c.section;
        const qsizetype bytes = consumedFromZeros([&](k512tr::BodyReadIO& io) {
            // A section name in the table must match one of these texts exactly, since with no
            // match no walk runs and the count stays 0.
            if (s == "option") k512tr::walkOption(io, c.walk, d->Settings.Option);
            if (s == "APRS second") k512tr::walkAprsSecond(io, c.walk, *d);
            if (s == "APRS tail") k512tr::walkAprsTail(io, c.walk, *d);
            // The extended options have a walk for each family, so the flag picks the function
            // here. The other sections share one walk, which gets the family through c.walk.
            if (s == "option ex" && c.walk.k106)
                k512tr::walkOptionExK106TR(io, c.walk, d->OptionEx);
            if (s == "option ex" && !c.walk.k106)
                k512tr::walkOptionExK512TR(io, c.walk, d->OptionEx);
            if (s == "talk alias") k512tr::walkTalkAlias(io, c.walk, d->TalkAlias);
            if (s == "closing") k512tr::walkClosing(io, c.walk);
        });
        EXPECT_EQ(bytes, c.bytes);
    }
}

// One channel entry: 49 bytes, the name field and the tail the tag gives.
TEST(K512TRBody, ChannelEntryTailGrowsWithTheTag) {
    auto sample = test::SampleK512TRData(K512TR_Kind::K512TR);
    const struct {
        K512TR_Kind kind;
        int tag;
        int tail;
    } cases[] = {{K512TR_Kind::K512TR, 1236, 0},  {K512TR_Kind::K512TR, 1241, 2},
                 {K512TR_Kind::K512TR, 1281, 17}, {K512TR_Kind::K512TR, 1302, 27},
                 {K512TR_Kind::K106TR, 1290, 32}, {K512TR_Kind::K106TR, 1291, 34}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // The sample is built again for each row because the channel is switched off further down.
        auto d = test::SampleK512TRData(c.kind);
        const QByteArray with = test::WriteK512TRBody(*d, c.tag);
        // An unused channel has no entry in the body, so the difference between the two sizes is
        // exactly one entry. For K512TR at 1302 that is 49 + 6 + 27 = 82 bytes.
        d->Channels[17].Valid = 0;
        const QByteArray without = test::WriteK512TRBody(*d, c.tag);
        EXPECT_EQ(with.size() - without.size(), 49 + 6 + c.tail) << "name \"CH 17\" and its zero";
    }
}

// The alarm section, written from its field list: 27 bytes (33 in K106TR files from 1280),
// the contact ID a 4-byte number; the next byte is the first quick call's kind.
TEST(K512TRBody, AlarmSectionLayout) {
    // The single bytes count upwards, so two swapped fields would show. Two-byte values have the
    // low byte first: 2c 01 is 0x012c = 300 and a1 0f is 0x0fa1 = 4001. These are 23 bytes, and
    // the 4-byte contact ID brings them to 27.
    const QByteArray head = QByteArray::fromHex("010203040506"       // AnaKind .. Rx_Time
                                                "2c01"               // AnaChan 300
                                                "070809"             // Set, Cycle, DigiKind
                                                "a10f"               // DigiChan 4001
                                                "0a0b0c0d0e0f101112" // Digi_Time .. DigiAlarmRevEn
                                                "02");               // CallType
    // Six more bytes (1 + 2 + 2 + 1) follow the contact ID, which gives 33.
    const QByteArray k106Extra = QByteArray::fromHex("aa"
                                                     "ffff"
                                                     "0100"
                                                     "bb");
    // The ID is binary with the low byte first, not decimal digits: 40 e2 01 00 is 0x0001e240 =
    // 123456. It is also signed, so fe ff ff ff must come out as -2.
    const struct {
        const char* callCode;
        int32_t id;
    } codes[] = {{"40e20100", 123456}, {"15cd5b07", 123456789}, {"feffffff", -2}};
    for (const auto& code : codes) {
        // K106TR is tried on both sides of its change at 1280, and K512TR at its newest tag to
        // show that it does not get the extra bytes at all.
        for (const auto& [walk, extra] :
             {std::pair{k512(1302), false}, std::pair{k106(1279), false},
              std::pair{k106(1280), true}}) {
            SCOPED_TRACE(testing::Message()
                         << code.callCode << " K106TR " << walk.k106 << " V" << walk.tag);
            // The closing ee lies beyond the section. Without it a walk that reads too far would
            // merely fail; with it the position shows by how much the count is off.
            const QByteArray bytes = head + QByteArray::fromHex(code.callCode) +
                                     (extra ? k106Extra : QByteArray()) + QByteArray::fromHex("ee");
            BodyReader r(bytes, "CP1252");
            k512tr::BodyReadIO io(r);
            alert_Information a;
            k512tr::walkAlert(io, walk, a);
            ASSERT_TRUE(r.ok());
            EXPECT_EQ(r.pos(), extra ? 33 : 27);
            EXPECT_EQ(a.AnaKind, 1);
            EXPECT_EQ(a.Rx_Time, 6);
            EXPECT_EQ(a.AnaChan, 300);
            EXPECT_EQ(a.DigiKind, 9);
            EXPECT_EQ(a.DigiChan, 4001);
            EXPECT_EQ(a.DigiAlarmRevEn, 0x12);
            EXPECT_EQ(a.alert_Information_contact.Call_Type, 2);
            EXPECT_EQ(a.alert_Information_contact.Code, code.id);
        }
    }
}

// Builds a block as the files store it: a length field of `lengthWidth` bytes, the packed records,
// then a zero pad byte that the length includes. K512TR blocks use a 3-byte length and K106TR
// blocks a 4-byte one.
QByteArray packedBlock(const std::vector<int32_t>& ids, int lengthWidth, bool pad = true) {
    QByteArray block;
    for (int32_t id : ids) {
        Contacts c;
        // Code and name are both made from the ID, so a record found later can be traced to the
        // one packed. The ID itself goes in through the last argument of PackRecord.
        c.Code = 1000 + id;
        c.Name.set(u"N"_s + QString::number(id));
        PackRecord(block, c, id);
    }
    if (pad) block.append('\0');
    QByteArray out;
    // The length goes out low byte first, so a block of just the pad byte with width 3 becomes 01
    // 00 00 00.
    for (int i = 0; i < lengthWidth; ++i)
        out.append(char((block.size() >> (8 * i)) & 0xFF));
    return out + block;
}

TEST(K512TRBody, PackedReceivedContactBlocks) {
    // Passing `end` also means that success is expected; calls without it may fail and look only
    // at the first member of the result.
    const auto read = [](const QByteArray& bytes, int width, int capacity,
                         qsizetype* end = nullptr) {
        K512TR_RxContacts rx;
        BodyReader r(bytes, "CP1252");
        k512tr::BodyReadIO io(r);
        io.packedRx(rx, width, capacity);
        if (end) *end = r.pos();
        EXPECT_TRUE(r.ok() || !end);
        return std::pair{r.ok(), rx};
    };
    qsizetype end = 0;
    // The pad byte alone: no record, four bytes in all.
    auto [ok, rx] = read(packedBlock({}, 3), 3, K512TR_RxCapacity, &end);
    EXPECT_TRUE(rx.stored.empty());
    EXPECT_EQ(end, 4);
    // The index is the ID less one, so -1 stands for a block without records.
    EXPECT_EQ(rx.highestIndex, -1);

    // Stored by ID whatever their order; a repeated ID keeps the later record.
    std::tie(ok, rx) = read(packedBlock({5, 2, 5}, 4, false) + "xy", 4, K106TR_RxCapacity, &end);
    // Of the records 5, 2, 5 the third is lost, and the remaining two come out in the order 2, 5.
    ASSERT_EQ(rx.stored.size(), 2u) << "without a pad byte the last record is dropped";
    EXPECT_EQ(rx.stored[0].ID, 2);
    EXPECT_EQ(rx.stored[1].ID, 5);
    // The reader stops where the length field says, even with a record dropped, so the "xy" behind
    // the block is left for the next section.
    EXPECT_EQ(end, packedBlock({5, 2, 5}, 4, false).size());

    // The highest ID, not the last one stored, is what the K106TR warning looks at.
    std::tie(ok, rx) = read(packedBlock({200002, 5}, 4), 4, K106TR_RxCapacity, &end);
    // ID 200002 stands first in the block and has index 200001; the 5 that follows must not lower
    // it.
    EXPECT_EQ(rx.highestIndex, 200001);
    EXPECT_EQ(rx.stored.back().Name.text(), u"N200002"_s);

    // K512TR holds 200,000 received contacts.
    EXPECT_FALSE(read(packedBlock({200001}, 3), 3, K512TR_RxCapacity).first);
    // The capacity is inclusive: ID 200,000 is index 199,999, the last place.
    EXPECT_TRUE(read(packedBlock({200000}, 3), 3, K512TR_RxCapacity).first);
    // IDs start at 1, as 0 would give index -1.
    EXPECT_FALSE(read(packedBlock({0}, 3), 3, K512TR_RxCapacity).first);
}

TEST(K512TRBody, FriendMarksAndTheIndexedList) {
    K512TR_RxContacts rx;
    rx.stored.resize(2);
    rx.stored[0].ID = 3;
    rx.stored[1].ID = 9;
    // A 2-byte count comes first, then a 3-byte index for each friend, low byte first and counted
    // from zero. Index 2 is ID 3; index 7 is ID 8, which no stored record has, and that is passed
    // over without an error.
    const QByteArray friends = QByteArray::fromHex("0200"
                                                   "020000"
                                                   "070000");
    BodyReader r(friends, "CP1252");
    k512tr::BodyReadIO io(r);
    io.friends(rx, K512TR_RxCapacity);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(rx.stored[0].MyFriend, 1) << "bytes 02 00 00 mark the record of ID 3";
    EXPECT_EQ(rx.stored[1].MyFriend, 0);

    // Success alone is not enough here: the list must also use up its bytes, or the section after
    // it would start at the wrong place.
    const auto indexed = [](const QByteArray& bytes) {
        BodyReader ir(bytes, "CP1252");
        k512tr::BodyReadIO iio(ir);
        iio.indexedList();
        return ir.ok() && ir.atEnd();
    };
    EXPECT_TRUE(indexed(QByteArray::fromHex("00")));
    // This entry and the refused one below differ in a single byte, the one after the count: 7f is
    // still taken, 80 is not.
    EXPECT_TRUE(indexed(QByteArray::fromHex("01"
                                            "7f"
                                            "010203"
                                            "0400"
                                            "0500"
                                            "41424300")));
    EXPECT_FALSE(indexed(QByteArray::fromHex("01"
                                             "80"
                                             "010203"
                                             "0400"
                                             "0500"
                                             "41424300")));
}

} // namespace
} // namespace hrx

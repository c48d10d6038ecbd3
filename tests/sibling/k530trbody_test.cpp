// The K530TR-shaped body reader on synthesised bodies: version steps, defaults of older
// tags, the received-contact count and what makes a body fail.
#include "../files/filestesthelpers.h"
#include "k530trwriter.h"

#include "core/records/defaults.h"

#include "sibling/k512trii/k512triifamily.h"
#include "sibling/k530tr/k530trbody.h"
#include "sibling/k530tr/k530trload.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

constexpr std::array<double, 4> Limits{136.0, 174.0, 400.0, 480.0};

BodyError parseK530tr(const QByteArray& body, int tag, K530TR_Data& d,
                      const K530TR_Layout& layout = K530TR_BodyLayout) {
    return K530TR_Get_FileData_Ver(body, tag, layout, d, Limits, "CP1252");
}

TEST(K530TRBody, TheEditionByteStartsAtTag1253) {
    auto d = test::SampleK530TRData();
    d->EditionFlag = 0;
    EXPECT_EQ(test::WriteK530TRBody(*d, 1252)[14], 2) << "5-tone UncodeAck right after the header";
    EXPECT_EQ(test::WriteK530TRBody(*d, 1253)[14], 0) << "the edition byte";
}

TEST(K530TRBody, OlderTagsTakeTheStatedDefaults) {
    auto d = std::make_unique<K530TR_Data>();
    ASSERT_TRUE(parseK530tr(test::WriteK530TRBody(*test::SampleK530TRData(), 1231), 1231, *d).ok());
    EXPECT_EQ(d->OptionEx.AutoRepFreq, Limits) << "the own receive limits";
    EXPECT_EQ(d->OptionEx.StartCurChan1, 250);
    EXPECT_EQ(d->Aprs.DigiUpId, 1);
    EXPECT_EQ(d->Aprs.DigiUpNum, 1);
    EXPECT_EQ(d->Settings.Option.MeasurePeriod, 5);
    EXPECT_EQ(d->WanderChannels[3].Valid, 0);
    EXPECT_EQ(d->RoamZones[1].Valid, 0);
    EXPECT_EQ(d->RoamZones[1].RomaCH_Index[0], -1);
    EXPECT_EQ(d->RxCapacity, K530TR_RxContactMax) << "no count before tag 1323";
}

TEST(K530TRBody, ChannelFieldsOfLaterTags) {
    auto sample = test::SampleK530TRData();
    sample->Channels[17].DigiAprsUpDate = 5;
    sample->Channels[17].Offset_Fre_Ex = -5;
    auto d = std::make_unique<K530TR_Data>();
    ASSERT_TRUE(parseK530tr(test::WriteK530TRBody(*sample, 1307), 1307, *d).ok());
    EXPECT_EQ(d->Channels[17].DigiAprsUpDate, 1) << "above 1 is stored as 1";
    EXPECT_EQ(d->Channels[17].Offset_Fre_Ex, -5) << "signed in K530TR bodies";
    EXPECT_EQ(d->Channels[4001].Name.text(), u"CH 4001"_s);
    d = std::make_unique<K530TR_Data>();
    ASSERT_TRUE(parseK530tr(test::WriteK530TRBody(*sample, 1244), 1244, *d).ok());
    EXPECT_EQ(d->Channels[17].Offset_Fre_Ex, 0);
}

// The extended options come in tag steps; each field is read from its step on and zero
// before it (the step list once pointed at storage gone before the read, which the sanitizer
// build shows on any body).
TEST(K530TRBody, ExtendedOptionStepsAreReadFromTheirTag) {
    auto sample = test::SampleK530TRData();
    K530TR_OptionEx& x = sample->OptionEx;
    x.BsModeCheck = 3;
    x.TxDimWait = 4;
    x.CurRoamZone = 5;
    x.ComVersion = 6;
    for (int tag : {1256, 1257}) {
        SCOPED_TRACE(tag);
        auto d = std::make_unique<K530TR_Data>();
        ASSERT_TRUE(parseK530tr(test::WriteK530TRBody(*sample, tag), tag, *d).ok());
        EXPECT_EQ(d->OptionEx.BsModeCheck, 3);
        EXPECT_EQ(d->OptionEx.TxDimWait, 4);
        EXPECT_EQ(d->OptionEx.CurRoamZone, 5);
        EXPECT_EQ(d->OptionEx.ComVersion, tag >= 1257 ? 6 : 0);
    }
}

// The body with the received-contact count `from` (3 bytes, found once) set to `to`.
QByteArray withRxCount(QByteArray body, int32_t from, int32_t to) {
    const QByteArray was(reinterpret_cast<const char*>(&from), 3);
    const qsizetype at = body.indexOf(was);
    EXPECT_GT(at, 0);
    EXPECT_EQ(body.indexOf(was, at + 1), -1) << "the count's bytes are not unique";
    body.replace(at, 3, QByteArray(reinterpret_cast<const char*>(&to), 3));
    return body;
}

TEST(K530TRBody, TheReceivedContactCountSizesTheFamilyList) {
    auto sample = test::SampleK530TRData(); // contacts at 7 and 999 of 1000
    const QByteArray body = test::WriteK530TRBody(*sample, 1323);
    // The list has as many records as the file counts, more than the own database too.
    for (const int32_t count : {1000, 0xFFFFFF}) {
        SCOPED_TRACE(count);
        auto d = std::make_unique<K530TR_Data>();
        ASSERT_TRUE(parseK530tr(withRxCount(body, 1000, count), 1323, *d).ok());
        EXPECT_EQ(d->RxCapacity, count);
        EXPECT_EQ(d->RxContacts[999].Name.text(), u"Dan"_s);
        EXPECT_EQ(d->ReceivedContactCount, 999);
    }
    // A record or a friend beyond the count fails.
    auto d = std::make_unique<K530TR_Data>();
    BodyError e = parseK530tr(withRxCount(body, 1000, 999), 1323, *d);
    EXPECT_EQ(e.kind, BodyErrorKind::BadIndex);
    EXPECT_STREQ(e.where, "received contacts");
    sample->RxContacts[999] = Contacts{};
    sample->RxContacts[998].MyFriend = 1;
    d = std::make_unique<K530TR_Data>();
    e = parseK530tr(withRxCount(test::WriteK530TRBody(*sample, 1323), 1000, 998), 1323, *d);
    EXPECT_EQ(e.kind, BodyErrorKind::BadIndex);
    EXPECT_STREQ(e.where, "received contacts");
    // A count of 0 leaves two slots.
    sample->RxContacts[7] = Contacts{};
    sample->RxContacts[998].MyFriend = 0;
    sample->RxCapacity = 0;
    d = std::make_unique<K530TR_Data>();
    ASSERT_TRUE(parseK530tr(test::WriteK530TRBody(*sample, 1323), 1323, *d).ok());
    EXPECT_EQ(d->RxCapacity, 2);
}

// A packed received contact with empty texts, as its 12 bytes stand in a body: the DMR ID
// in 3 bytes, the entry number in 20 bits (call type and ring 0), six 0 characters.
QByteArray packedRx(uint32_t code, uint32_t id) {
    QByteArray r;
    for (int i = 0; i < 3; ++i)
        r.append(char((code >> (8 * i)) & 0xFF));
    r.append(char(id & 0xFF)).append(char((id >> 8) & 0xFF)).append(char((id >> 16) & 0x0F));
    return r + QByteArray(6, '\0');
}

// The sample body with its received-contact section (count, block, friends) replaced by
// `section`, written by hand.
QByteArray withRxSection(const QByteArray& section) {
    auto sample = test::SampleK530TRData(); // count 1000, one friend
    QByteArray body = test::WriteK530TRBody(*sample, 1323);
    const qsizetype at = body.indexOf(QByteArray::fromHex("e80300"));
    EXPECT_EQ(body.indexOf(QByteArray::fromHex("e80300"), at + 1), -1);
    const auto byte = [&](qsizetype i) { return int(uint8_t(body[i])); };
    const qsizetype length = byte(at + 3) | byte(at + 4) << 8 | byte(at + 5) << 16;
    const qsizetype end = at + 6 + length + 2 + 3;
    EXPECT_EQ(body.mid(at + 6 + length, 5), QByteArray::fromHex("0100070000")) << "friend 7";
    return body.replace(at, end - at, section);
}

// A file may count more received contacts than the own database holds (500,000): those
// beyond it are dropped, with the friend marks that name them; what lies beyond the file's
// own count still fails.
TEST(K530TRBody, ReceivedContactsBeyondTheDatabaseAreDroppedWithTheirFriendMarks) {
    const QByteArray count = QByteArray::fromHex("c02709"); // 600,000
    const QByteArray records =
        packedRx(2001, 500000) + packedRx(2002, 500001) + packedRx(2003, 600000);
    const QByteArray block = QByteArray::fromHex("250000") + records + QByteArray(1, '\0');
    const QByteArray friends = QByteArray::fromHex("0300"
                                                   "1fa107"   // 499,999
                                                   "20a107"   // 500,000
                                                   "bf2709"); // 599,999
    auto d = std::make_unique<K530TR_Data>();
    const BodyError e = parseK530tr(withRxSection(count + block + friends), 1323, *d);
    ASSERT_TRUE(e.ok()) << DescribeBodyError(e).toStdString();
    EXPECT_EQ(d->RxCapacity, 600000);
    EXPECT_EQ(d->RxDropped, 2);
    EXPECT_EQ(d->ReceivedContactCount, 599999);
    const Contacts& last = d->RxContacts[499999];
    EXPECT_EQ(last.Valid, 1);
    EXPECT_EQ(last.Code, 2001);
    EXPECT_EQ(last.MyFriend, 1);

    Codeplug open;
    InitCodeplugDefaults(open);
    test::ReportRecorder reports;
    const OpenedFile r = K530TR_ImportOf(K530TR_FamilyForm, *d, open);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.image->RxContacts[499999].Code, 2001);
    EXPECT_EQ(r.image->RxContacts[499999].MyFriend, 1);
    EXPECT_EQ(reports.messages,
              QStringList{u"2 received contacts of the file lie beyond the 500,000 the "
                          u"received-contact database holds and are not imported."_s});

    const struct {
        const char* what;
        QByteArray section;
    } beyondTheCount[] = {
        {"record 600,001", count + QByteArray::fromHex("0d0000") + packedRx(1, 600001) +
                               QByteArray(1, '\0') + QByteArray::fromHex("0000")},
        {"friend 600,000", count + QByteArray::fromHex("010000") + QByteArray(1, '\0') +
                               QByteArray::fromHex("0100c02709")},
    };
    for (const auto& c : beyondTheCount) {
        SCOPED_TRACE(c.what);
        d = std::make_unique<K530TR_Data>();
        const BodyError failed = parseK530tr(withRxSection(c.section), 1323, *d);
        EXPECT_EQ(failed.kind, BodyErrorKind::BadIndex);
        EXPECT_STREQ(failed.where, "received contacts");
    }
}

// A received-contact slot the file does not name: numbered in a K512TRII body, all zero in a
// K530TR one (whose list is made anew), in the first chunk and at the end of the list alike.
TEST(K530TRBody, UnnamedReceivedContactSlotsTakeTheFamilysPreset) {
    const struct {
        const K530TR_Layout* layout;
        int tag;
        bool numbered;
    } families[] = {{&K512TRII_BodyLayout, 1303, true}, {&K530TR_BodyLayout, 1322, false}};
    for (const auto& f : families) {
        SCOPED_TRACE(f.layout->model);
        const QByteArray body =
            test::WriteK530TRBody(*test::SampleK530TRData(*f.layout), f.tag, *f.layout);
        auto d = std::make_unique<K530TR_Data>();
        ASSERT_TRUE(parseK530tr(body, f.tag, *d, *f.layout).ok());
        EXPECT_EQ(d->RxContacts[999].Name.text(), u"Dan"_s);
        for (const int slot : {0, 998, K530TR_RxContactMax - 1}) {
            const Contacts& c = d->RxContacts[std::size_t(slot)];
            const int32_t number = f.numbered ? slot + 1 : 0;
            EXPECT_EQ(c.ID, number) << slot;
            EXPECT_EQ(c.Code, number) << slot;
            EXPECT_EQ(c.Valid, 0) << slot;
        }
    }
}

TEST(K530TRBody, K512TRIIBodiesEndWhereTheirLayoutSays) {
    auto sample = test::SampleK530TRData(K512TRII_BodyLayout);
    for (int tag : {1286, 1287, 1303}) {
        const QByteArray body = test::WriteK530TRBody(*sample, tag, K512TRII_BodyLayout);
        auto d = std::make_unique<K530TR_Data>();
        ASSERT_TRUE(parseK530tr(body, tag, *d, K512TRII_BodyLayout).ok()) << tag;
        EXPECT_EQ(d->Scans[1].CH_Count, 50);
        EXPECT_EQ(d->RxContacts[999].Name.text(), u"Dan"_s);
        d = std::make_unique<K530TR_Data>();
        EXPECT_FALSE(parseK530tr(body, tag, *d).ok()) << "the K530TR layout does not fit " << tag;
    }
}

} // namespace
} // namespace hrx

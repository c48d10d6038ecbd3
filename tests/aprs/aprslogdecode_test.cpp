/*
 * Tests how a downloaded APRS receive log becomes the tables of records and items. Each test
 * builds a download from headers and from payloads filled at byte offsets, decodes it and reads
 * the fields back. Weather packets become items; the other packets that are kept become records,
 * analog ones first and digital reports after them. DecodeAprsLog goes the whole way in one call,
 * while CopyRawToAprsRawTables followed by MakeAprsRxRecords takes two steps, and the tests with
 * repeated entries require both ways to give equal logs.
 */
#include "aprs/aprslogdecode.h"
#include "aprslogfixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

using test::AddAnalog;
using test::AddDigital;
using test::AnalogHeader;
using test::DigitalHeader;
using test::Payload;

// A position report of N0CALL-9 as the radio logs it.
QByteArray PositionPayload() {
    // Each pair is a byte offset and the bytes put there. Numbers are little-endian, 10 27 00 00
    // being 0x2710 = 10000, and need an explicit length, as a plain literal would end at its first
    // NUL. The four path parts stand 9 bytes apart, and N0GATE-10 fills its 9 exactly, so the
    // course at 50 follows with no terminator between them. The latitude at 66 and the longitude
    // at 74 run up to their neighbours in the same way.
    return Payload({{0, "!"},
                    {1, ">"},
                    {2, QByteArray("\x5A\x00", 2)},         // 90 degrees
                    {4, QByteArray("\x10\x27\x00\x00", 4)}, // 10000 m
                    {8, "50"},
                    {10, "/"},
                    {11, "077"},
                    {14, "WIDE1-1"},
                    {23, "WIDE2-1"},
                    {32, "qAR"},
                    {41, "N0GATE-10"},
                    {50, "088.0"},
                    {55, "010"},
                    {60, "001000"},
                    {66, "4903.50N"},
                    {74, "07201.75W"},
                    {83, "Mobile on the road"}});
}

TEST(AprsLogDecode, EmptyDownloadGivesNoRecordAndNoItem) {
    const AprsLog log = DecodeAprsLog({}, TextCoding{});
    EXPECT_EQ(log.AprsRxRecordCount, 0);
    EXPECT_EQ(log.AprsRxItemCount, 0);
    // The counts alone tell how much is filled: an empty table still reads as AprsLogEntries fresh
    // entries.
    EXPECT_EQ(log.AprsRxRecords.size(), size_t(AprsLogEntries));
    EXPECT_EQ(log.AprsRxRecords[0], AprsRxRecord{});
}

TEST(AprsLogDecode, AnalogPositionReport) {
    AprsLogDownload d;
    // The header takes the call sign, the SSID and the packet kind; kind 0 is a position report.
    AddAnalog(d, AnalogHeader("N0CALL", 9, 0), PositionPayload());
    const AprsLog log = DecodeAprsLog(d, TextCoding{});
    ASSERT_EQ(log.AprsRxRecordCount, 1);
    const AprsRxRecord& r = log.AprsRxRecords[0];
    EXPECT_EQ(r.Valid, 1);
    // raw() keeps the blanks that fill the field up to 8 characters, while text() reads without
    // them.
    EXPECT_EQ(r.CallSign.raw(), u"N0CALL  "_s);
    EXPECT_EQ(r.SSID, 9);
    EXPECT_EQ(r.PacketKind, AprsPosition);
    EXPECT_EQ(r.RxTime.text(), u"2024-3-5 9:7:2"_s);
    EXPECT_EQ(r.FirstByte, '!');
    EXPECT_EQ(r.SymbolCode, '>');
    EXPECT_EQ(r.SymbolTable, '/');
    EXPECT_EQ(r.Direction, 90);
    EXPECT_EQ(r.Distance, 10000);
    EXPECT_EQ(r.Humidity.text(), u"50"_s);
    EXPECT_EQ(r.Temperature.text(), u"077"_s);
    EXPECT_EQ(r.Path[0].text(), u"WIDE1-1"_s);
    EXPECT_EQ(r.Path[3].text(), u"N0GATE-10"_s);
    EXPECT_EQ(r.Course.text(), u"088.0"_s);
    EXPECT_EQ(r.Speed.text(), u"010"_s);
    EXPECT_EQ(r.Altitude.text(), u"001000"_s);
    EXPECT_EQ(r.Latitude.text(), u"4903.50N"_s);
    EXPECT_EQ(r.Longitude.text(), u"07201.75W"_s);
    EXPECT_EQ(r.InfoText.text(), u"Mobile on the road"_s);
    // Never written: NULs.
    EXPECT_EQ(r.Reserved, FixedText<45>{});
}

TEST(AprsLogDecode, OtherAnalogKindsTakeTheirTextFromByte50AndNoPosition) {
    AprsLogDownload d;
    // A position report keeps its course at byte 50 and its latitude at 66. This text covers both
    // places, so the two fields stay unwritten only if the decoder goes by the kind.
    AddAnalog(d, AnalogHeader("AB1", 0, 2), Payload({{50, ":N0CALL   :hello{01"}}));
    AddAnalog(d, AnalogHeader("CD2", 0, 8), Payload({{50, "skipped"}}));
    AddAnalog(d, AnalogHeader("EF3", 1, 7), Payload({{50, "undefined"}}));
    const AprsLog log = DecodeAprsLog(d, TextCoding{});
    ASSERT_EQ(log.AprsRxRecordCount, 2); // kind 8 leaves no trace
    EXPECT_EQ(log.AprsRxRecords[0].PacketKind, AprsMessage);
    EXPECT_EQ(log.AprsRxRecords[0].InfoText.text(), u":N0CALL   :hello{01"_s);
    EXPECT_EQ(log.AprsRxRecords[0].Course, FixedText<5>{});
    EXPECT_EQ(log.AprsRxRecords[0].Latitude, FixedText<20>{});
    // A short call sign ends at its first 00 byte and is blank-padded.
    EXPECT_EQ(log.AprsRxRecords[0].CallSign.raw(), u"AB1     "_s);
    EXPECT_EQ(log.AprsRxRecords[1].PacketKind, AprsUndefined);
    EXPECT_EQ(log.AprsRxItemCount, 0);
}

TEST(AprsLogDecode, WeatherPacketBecomesAnItem) {
    AprsLogDownload d;
    // Each value follows its tag letter: three digits for most tags, two after h and five after b.
    // The head text is the first 8 bytes as they stand.
    AddAnalog(d, AnalogHeader("WX1", 3, 5, {2024, 12, 31, 23, 59, 58}),
              Payload({{0, "c220s004g005t077r000p000P000h50b09900"}}));
    const AprsLog log = DecodeAprsLog(d, TextCoding{});
    EXPECT_EQ(log.AprsRxRecordCount, 0);
    ASSERT_EQ(log.AprsRxItemCount, 1);
    const AprsRxItem& w = log.AprsRxItems[0];
    EXPECT_EQ(w.CallSign.text(), u"WX1"_s);
    EXPECT_EQ(w.SSID, 3);
    EXPECT_EQ(w.RxTime.text(), u"2024-12-31 23:59:58"_s);
    EXPECT_EQ(w.HeadText.text(), u"c220s004"_s);
    const QString values[] = {w.WindDir.text(),      w.WindSpeed.text(), w.WindGust.text(),
                              w.Temperature.text(),  w.RainHour.text(),  w.Rain24h.text(),
                              w.RainMidnight.text(), w.Humidity.text(),  w.Pressure.text()};
    const QString expected[] = {u"220"_s, u"004"_s, u"005"_s, u"077"_s,  u"000"_s,
                                u"000"_s, u"000"_s, u"50"_s,  u"09900"_s};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(values[i], expected[i]) << i;
}

TEST(AprsLogDecode, WeatherScanStopsAtTheBodysEnd) {
    // The last letter stands in the last payload byte: its value would lie past the body.
    AprsLogDownload d;
    // The body is 256 bytes long, so the b at 255 has no room for a value and the pressure stays
    // empty. The scan does not end at the first hit: the c at 0 gives 111, which the c at 200
    // replaces with 222.
    QByteArray p = Payload({{0, "c111"}, {200, "c222"}, {255, "b"}});
    AddAnalog(d, AnalogHeader("WX2", 0, 5), p);
    const AprsLog log = DecodeAprsLog(d, TextCoding{});
    ASSERT_EQ(log.AprsRxItemCount, 1);
    EXPECT_EQ(log.AprsRxItems[0].WindDir.text(), u"222"_s); // the last occurrence wins
    EXPECT_TRUE(log.AprsRxItems[0].Pressure.text().isEmpty());
}

TEST(AprsLogDecode, DigitalReportFromAnRmcSentence) {
    AprsLogDownload d;
    AddAnalog(d, AnalogHeader("AN1", 0, 4), Payload({{50, "status"}}));
    // The id bytes are written in hex one by one without leading zeros: 00 01 0A 12 reads 0, 1, A,
    // 12 and becomes 01A12. A distance of four FF bytes reads as 0. The sentence starts at payload
    // byte 5 and is split at its commas; counted from 0, parts 3 and 4 join into the latitude, 5
    // and 6 into the longitude, 7 is the speed and 8 the course.
    AddDigital(
        d, DigitalHeader(QByteArray("\x00\x01\x0A\x12", 4), QByteArray(4, '\xFF'), 270),
        Payload({{5, "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A"}}));
    AddDigital(
        d, DigitalHeader(QByteArray("\xFF\x00\x00\x01", 4), QByteArray("\x10\x27\x00\x00", 4), 0),
        Payload({{5, "no commas"}}));
    const AprsLog log = DecodeAprsLog(d, TextCoding{});
    ASSERT_EQ(log.AprsRxRecordCount, 3);
    // Analog packets first, then the digital reports.
    EXPECT_EQ(log.AprsRxRecords[0].PacketKind, AprsStatus);
    const AprsRxRecord& r = log.AprsRxRecords[1];
    EXPECT_EQ(r.PacketKind, AprsDigital);
    EXPECT_EQ(r.CallSign.raw(), u"01A12   "_s);
    EXPECT_EQ(r.Distance, 0);
    EXPECT_EQ(r.Direction, 270);
    EXPECT_EQ(r.Latitude.text(), u"4807.038N"_s);
    EXPECT_EQ(r.Longitude.text(), u"01131.000E"_s);
    EXPECT_EQ(r.Speed.text(), u"022.4"_s);
    EXPECT_EQ(r.Course.text(), u"084.4"_s);
    EXPECT_EQ(r.SSID, 0);
    EXPECT_EQ(r.Path[0], FixedText<9>{});
    // Fewer parts: the missing ones are empty.
    const AprsRxRecord& s = log.AprsRxRecords[2];
    EXPECT_EQ(s.CallSign.text(), u"FF001"_s);
    EXPECT_EQ(s.Distance, 10000);
    EXPECT_TRUE(s.Latitude.text().isEmpty());
    EXPECT_TRUE(s.Course.text().isEmpty());
}

// The receive time is the stamp's numbers as they are: a year word with its high bit set
// is negative, and the longest text is cut to the field's 20 characters.
TEST(AprsLogDecode, ReceiveTimesOfExtremeStamps) {
    EXPECT_EQ(AprsRxTimeText(-32768, 255, 0, 255, 10, 99), u"-32768-255-0 255:10:99"_s);
    EXPECT_EQ(AprsRxTimeText(0, 0, 0, 0, 0, 0), u"0-0-0 0:0:0"_s);
    AprsLogDownload d;
    AddAnalog(d, AnalogHeader("A", 0, 0, {-32768, 255, 255, 255, 255, 255}), Payload({}));
    AddDigital(d, DigitalHeader(QByteArray(4, '\0'), QByteArray(4, '\0'), 0, {-1, 1, 2, 3, 4, 5}),
               Payload({}));
    const AprsLog log = DecodeAprsLog(d, TextCoding{});
    ASSERT_EQ(log.AprsRxRecordCount, 2);
    // The full text, -32768-255-255 255:255:255, has 26 characters, so the cut at 20 falls inside
    // the minute. The shorter text of the next record is filled up with blanks instead.
    EXPECT_EQ(log.AprsRxRecords[0].RxTime.raw(), u"-32768-255-255 255:2"_s);
    EXPECT_EQ(log.AprsRxRecords[1].RxTime.raw(), u"-1-1-2 3:4:5        "_s);
    EXPECT_EQ(log.AprsRxRecords[1].CallSign.raw(), u"0000    "_s);
}

// Runs of equal entries, and equal entries apart, of every kind decode as each does alone.
TEST(AprsLogDecode, RepeatedEntriesDecodeAsEachAlone) {
    AprsLogDownload d;
    const QByteArray position = AnalogHeader("POS", 1, 0);
    const QByteArray weather = AnalogHeader("WX", 2, 5);
    // Differs from the position header in its kind alone, so the two are told apart only if the
    // kind is compared as well.
    const QByteArray status = AnalogHeader("POS", 1, 4);
    // The two empty headers read as zeros, which is kind 0, so they count as positions. With the 4
    // real positions and the status that makes 7 analog records; the 3 digital ones follow at 7 to
    // 9, and the 3 weather packets become items.
    for (const QByteArray& h : {position, position, weather, position, weather, weather, status,
                                position, QByteArray(), QByteArray()})
        AddAnalog(d, h, Payload({{50, "c123s045"}}));
    for (int i = 0; i < 3; ++i)
        AddDigital(d, DigitalHeader("\1\2\3\4", "\0\0\0\0", 0), Payload({{5, "$GPRMC,1,A,2,N"}}));
    const AprsLog decoded = DecodeAprsLog(d, TextCoding{});
    AprsLog oneByOne;
    MakeAprsRxRecords(CopyRawToAprsRawTables(d, TextCoding{}), oneByOne, TextCoding{});
    ASSERT_EQ(decoded.AprsRxRecordCount, 10);
    ASSERT_EQ(decoded.AprsRxItemCount, 3);
    EXPECT_TRUE(decoded == oneByOne);
    // Weather leaves no gap among the records: the status is the seventh analog entry but the
    // fourth record.
    EXPECT_EQ(decoded.AprsRxRecords[3].PacketKind, AprsStatus);
    EXPECT_EQ(decoded.AprsRxRecords[9].Latitude.text(), u"2N"_s);
    EXPECT_EQ(decoded.AprsRxItems[2].WindSpeed.text(), u"045"_s);
}

// Entries of one head that differ in their payload, or lack one, each decode as alone.
TEST(AprsLogDecode, EqualHeadsWithOtherPayloads) {
    AprsLogDownload d;
    const QByteArray status = AnalogHeader("ST", 1, 4);
    AddAnalog(d, status, Payload({{50, "one"}}));
    AddAnalog(d, status, Payload({{50, QByteArray(203, 'a')}}));
    // The text covers payload bytes 50 to 252, 203 characters. This payload differs from the one
    // before it only in the last of them, where x overwrites an a, so a comparison that stopped
    // one byte short would repeat the former text.
    AddAnalog(d, status, Payload({{50, QByteArray(203, 'a')}, {252, "x"}})); // the text's last
    AddAnalog(d, status, QByteArray());
    // Only four payloads were added, so entries 4 and 5 have none. Their text must come out empty
    // and not be carried over from an entry with the same head.
    d.analog.push_back({4, status}); // no payload at all
    d.analog.push_back({5, status});
    AddDigital(d, DigitalHeader("\1\2\3\4", "\0\0\0\0", 0), Payload({{5, "$GPRMC,1,A,2,N"}}));
    d.digital.push_back({1, d.digital[0].raw}); // the same head without a payload
    const AprsLog decoded = DecodeAprsLog(d, TextCoding{});
    AprsLog oneByOne;
    MakeAprsRxRecords(CopyRawToAprsRawTables(d, TextCoding{}), oneByOne, TextCoding{});
    ASSERT_EQ(decoded.AprsRxRecordCount, 8);
    EXPECT_TRUE(decoded == oneByOne);
    EXPECT_EQ(decoded.AprsRxRecords[0].InfoText.text(), u"one"_s);
    EXPECT_EQ(decoded.AprsRxRecords[1].InfoText.text(), QString(203, u'a'));
    EXPECT_EQ(decoded.AprsRxRecords[2].InfoText.text(), QString(202, u'a') + u'x');
    for (const size_t i : {size_t(3), size_t(4), size_t(5)})
        EXPECT_TRUE(decoded.AprsRxRecords[i].InfoText.text().isEmpty()) << i;
    EXPECT_EQ(decoded.AprsRxRecords[6].Latitude.text(), u"2N"_s);
    EXPECT_TRUE(decoded.AprsRxRecords[7].Latitude.text().isEmpty());
}

TEST(AprsLogDecode, CountsBeyondTheTablesAreBounded) {
    AprsLogDownload d;
    // Even entries are positions and odd ones weather, and both lists are longer than the table's
    // 513 entries. Indexes 0 to 512 hold 257 even and 256 odd numbers, so the positions leave room
    // for 256 of the digital reports, and the others are dropped.
    for (int i = 0; i < 600; ++i)
        AddAnalog(d, AnalogHeader("A", 0, i % 2 ? 5 : 0), Payload({}));
    for (int i = 0; i < 600; ++i)
        AddDigital(d, DigitalHeader("\1\2\3\4", "\0\0\0\0", 0), Payload({}));
    // A payload longer than 256 bytes leaves byte 256 at 0.
    d.analogPayload[0] = QByteArray(300, 'x');
    const AprsRawTables raw = CopyRawToAprsRawTables(d, TextCoding{});
    EXPECT_EQ(raw.analog.size(), size_t(AprsLogEntries));
    EXPECT_EQ(raw.digital.size(), size_t(AprsLogEntries));
    EXPECT_EQ(raw.analog[0].Body[256], 0);
    AprsLog log;
    MakeAprsRxRecords(raw, log, TextCoding{});
    EXPECT_EQ(log.AprsRxRecordCount, AprsLogEntries);
    EXPECT_EQ(log.AprsRxItemCount, 256); // the odd ones of the first 513 entries
    EXPECT_EQ(log.AprsRxRecords.size(), size_t(AprsLogEntries));
    // 257 analog positions, then digital reports up to the table's end.
    EXPECT_EQ(log.AprsRxRecords[256].PacketKind, AprsPosition);
    EXPECT_EQ(log.AprsRxRecords[257].PacketKind, AprsDigital);
}

TEST(AprsLogDecode, MissingPayloadsAndShortHeadersReadAsZeros) {
    AprsLogDownload d;
    // The explicit length keeps the leading NULs. The call sign starts at byte 2, and whatever
    // lies behind these four bytes, the time stamp included, reads as 0. The kind is 0 too, so the
    // entry still makes a record.
    d.analog.push_back({0, QByteArray("\0\0AB", 4)});
    const AprsLog log = DecodeAprsLog(d, TextCoding{});
    ASSERT_EQ(log.AprsRxRecordCount, 1);
    EXPECT_EQ(log.AprsRxRecords[0].CallSign.text(), u"AB"_s);
    EXPECT_EQ(log.AprsRxRecords[0].RxTime.text(), u"0-0-0 0:0:0"_s);
}

} // namespace
} // namespace hrx

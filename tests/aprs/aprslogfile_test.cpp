/*
 * Checks the fixed layout of a saved APRS log, 232910 bytes: two 32-bit counts, then 513 records
 * of 387 bytes, then 513 items of 67 bytes. Both tables are stored in full whatever the counts
 * say, so an entry's offset follows from its index alone. The tests encode logs, decode hand-made
 * byte arrays and go through real files in temporary folders, comparing bytes in both directions.
 * SampleLog supplies a log that went through the decoder, so its fields hold what a download would
 * give.
 */
#include "aprs/aprslogdecode.h"
#include "aprs/aprslogfile.h"
#include "aprslogfixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// A file that cannot be opened reads as empty, so a missing file and an empty one look the same
// here.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives two records and one item: the entry with kind byte 5 goes to the item table, the analog
// entry of kind 0 becomes record 0 and the digital one record 1.
AprsLog SampleLog() {
    AprsLogDownload d;
    test::AddAnalog(d, test::AnalogHeader("N0CALL", 9, 0),
                    test::Payload({{1, ">"}, {10, "/"}, {50, "088.0010001000"}, {83, "hi"}}));
    test::AddAnalog(d, test::AnalogHeader("WX1", 3, 5), test::Payload({{0, "c220s004h50"}}));
    // The lengths are given because the bytes hold NULs, at which a plain literal would end. The
    // distance is low byte first, 0x2710 = 10000.
    test::AddDigital(
        d, test::DigitalHeader(QByteArray("\0\1\x0A\x12", 4), QByteArray("\x10\x27\0\0", 4), 5),
        test::Payload({{5, "$GPRMC,1,A,4807.038,N,01131.000,E,022.4,084.4"}}));
    return DecodeAprsLog(d, TextCoding{});
}

TEST(AprsLogFile, EmptyLogIsAllZeroBytes) {
    const QByteArray bytes = EncodeAprsLogFile(AprsLog{});
    ASSERT_EQ(bytes.size(), 232910);
    EXPECT_EQ(bytes, QByteArray(232910, '\0'));
}

TEST(AprsLogFile, FieldsLieAtTheirOffsets) {
    const AprsLog log = SampleLog();
    const QByteArray bytes = EncodeAprsLogFile(log);
    ASSERT_EQ(bytes.size(), AprsLogFileBytes);
    EXPECT_EQ(bytes.mid(0, 8), QByteArray("\2\0\0\0\1\0\0\0", 8));
    const int r0 = 8;
    EXPECT_EQ(bytes.mid(r0, 2), QByteArray("\1\0", 2));                    // Valid
    EXPECT_EQ(bytes.mid(r0 + 2, 8), QByteArray("N0CALL  "));               // CallSign
    EXPECT_EQ(uint8_t(bytes.at(r0 + 10)), 9);                              // SSID
    // The text takes 14 of the 20 characters, without leading zeros in date or time, and spaces
    // fill the rest.
    EXPECT_EQ(bytes.mid(r0 + 25, 20), QByteArray("2024-3-5 9:7:2      ")); // RxTime
    EXPECT_EQ(bytes.mid(r0 + 284, 5), QByteArray("088.0"));                // Course
    // Reserved ends at 340 + 45 = 385, where PacketKind takes the last two of the 387 bytes.
    EXPECT_EQ(bytes.mid(r0 + 340, 45), QByteArray(45, '\0'));              // Reserved
    EXPECT_EQ(bytes.mid(r0 + 385, 2), QByteArray("\2\0", 2));              // PacketKind
    const int r1 = 8 + 387;
    // The id bytes 00 01 0A 12 appear as hex without leading zeros, 0, 1, A and 12, padded to
    // eight characters.
    EXPECT_EQ(bytes.mid(r1 + 2, 8), QByteArray("01A12   "));
    EXPECT_EQ(bytes.mid(r1 + 15, 4), QByteArray("\x10\x27\0\0", 4));
    // The items follow all 513 record slots: 8 + 513 * 387 = 198539, though only two records are
    // in use.
    const int i0 = 198539;
    EXPECT_EQ(bytes.mid(i0 + 2, 8), QByteArray("WX1     "));
    EXPECT_EQ(bytes.mid(i0 + 39, 3), QByteArray("220"));   // WindDir
    EXPECT_EQ(bytes.mid(i0 + 60, 2), QByteArray("50"));    // Humidity
    // The sample's weather text has no pressure part, so the field keeps its NULs instead of being
    // padded with spaces.
    EXPECT_EQ(bytes.mid(i0 + 62, 5), QByteArray(5, '\0')); // Pressure, never written
}

TEST(AprsLogFile, SaveAndLoadAreByteExact) {
    // Any file of the right length with valid counts comes back byte for byte.
    QByteArray file(AprsLogFileBytes, '\0');
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator gen(23);
    // The leading NUL is part of the alphabet; the size minus one below drops just the terminating
    // one.
    const char alphabet[] = "\0 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabc-,.:/\\\"";
    for (qsizetype i = 8; i < file.size(); ++i)
        file[i] = alphabet[gen.bounded(int(sizeof(alphabet) - 1))];
    // Low byte first: 01 02 is 0x0201 = 513, the largest count accepted, since 514 is refused
    // further down.
    file.replace(0, 8, QByteArray("\x01\x02\0\0\x13\0\0\0", 8)); // 513 records, 19 items
    QTemporaryDir dir;
    const QString in = dir.filePath(u"in.dat"_s);
    const QString out = dir.filePath(u"out.dat"_s);
    {
        // The inner scope closes the file, which flushes it before it is read by name.
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    const std::optional<AprsLog> log = LoadAprsLogFile(in);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->AprsRxRecordCount, 513);
    EXPECT_EQ(log->AprsRxItemCount, 19);
    ASSERT_TRUE(SaveAprsLogFile(out, *log));
    // Slots past the 19th item hold random bytes too, so the match shows that uncounted entries
    // are kept.
    EXPECT_EQ(ReadAll(out), file);
    // A decoded log survives the round trip whole.
    const AprsLog sample = SampleLog();
    ASSERT_TRUE(SaveAprsLogFile(out, sample));
    // An empty optional equals no log, so a failed load fails here too.
    EXPECT_EQ(LoadAprsLogFile(out), sample);
}

TEST(AprsLogFile, EntriesAnywhereInTheFileAreRead) {
    // Single bytes at the edges of entries amid zero bytes: the first and the last byte of an
    // entry, an entry in the middle of its table and the last one of each table.
    const int records = 8;
    const int items = 8 + 513 * 387;
    struct Case {
        qsizetype offset;
        char byte;
    };
    const Case cases[] = {
        {records + 0 * 387, 1},            // record 0, Valid
        {records + 1 * 387 + 386, '\x80'}, // record 1, PacketKind's high byte
        {records + 300 * 387 + 2, 'K'},    // record 300, CallSign's first character
        {records + 512 * 387 + 385, 6},    // record 512, PacketKind
        {items + 0 * 67 + 66, '9'},        // item 0, Pressure's last character
        {items + 256 * 67 + 2, 'W'},       // item 256, CallSign
        {items + 512 * 67, 1},             // item 512, Valid
    };
    QByteArray file(AprsLogFileBytes, '\0');
    for (const Case& c : cases)
        file[c.offset] = c.byte;
    const std::optional<AprsLog> log = DecodeAprsLogFile(file);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->AprsRxRecords[0].Valid, 1);
    // The high byte comes second: 00 80 reads as 0x8000, the lowest int16_t value.
    EXPECT_EQ(log->AprsRxRecords[1].PacketKind, int16_t(0x8000));
    EXPECT_EQ(log->AprsRxRecords[300].CallSign.raw(), QStringView(u"K\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(log->AprsRxRecords[512].PacketKind, AprsStatus);
    EXPECT_EQ(log->AprsRxItems[0].Pressure.raw(), QStringView(u"\0\0\0\0"
                                                              u"9",
                                                              5));
    EXPECT_EQ(log->AprsRxItems[256].CallSign.raw(), QStringView(u"W\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(log->AprsRxItems[512].Valid, 1);
    // The entries between them read as new ones.
    for (const int i : {2, 299, 301, 511})
        EXPECT_EQ(log->AprsRxRecords[size_t(i)], AprsRxRecord{}) << i;
    // These are the direct neighbours of the filled items, where an offset wrong by one entry
    // would show.
    for (const int i : {1, 255, 257, 511})
        EXPECT_EQ(log->AprsRxItems[size_t(i)], AprsRxItem{}) << i;
    EXPECT_EQ(EncodeAprsLogFile(*log), file);
}

TEST(AprsLogFile, RefusesFilesThatDoNotFitTheTables) {
    AprsLogFileError error;
    EXPECT_FALSE(DecodeAprsLogFile(QByteArray(AprsLogFileBytes - 1, '\0'), &error));
    EXPECT_EQ(error.kind, AprsLogFileError::WrongSize);
    EXPECT_FALSE(DecodeAprsLogFile(QByteArray(AprsLogFileBytes + 1, '\0'), &error));
    // One past the 513 slots in either table, and a count whose sign bit makes it negative, are
    // refused although the length is right.
    for (const QByteArray& counts : {QByteArray("\x02\x02\0\0\0\0\0\0", 8),     // 514 records
                                     QByteArray("\xFF\xFF\xFF\xFF\0\0\0\0", 8), // -1
                                     QByteArray("\0\0\0\0\x02\x02\0\0", 8)}) {  // 514 items
        QByteArray file(AprsLogFileBytes, '\0');
        file.replace(0, 8, counts);
        EXPECT_FALSE(DecodeAprsLogFile(file, &error));
        EXPECT_EQ(error.kind, AprsLogFileError::BadCount);
    }
    EXPECT_FALSE(LoadAprsLogFile(QString()));
    EXPECT_FALSE(LoadAprsLogFile(u"/nonexistent/dir/log.dat"_s));
}

TEST(AprsLogFile, AFailedSaveLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"log.dat"_s);
    ASSERT_TRUE(SaveAprsLogFile(path, SampleLog()));
    const QByteArray before = ReadAll(path);
    // The folder cannot take the new file: the old one stays as it was.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    // The folder's permissions stop new names in it but not writing into the existing file, so
    // this fails just because the save creates a file there. The result is checked later, after
    // the permissions are back.
    const bool saved = SaveAprsLogFile(path, AprsLog{});
    // Restored before a check can leave the test, since removing the temporary folder's contents
    // needs write access.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(SaveAprsLogFile(QString(), AprsLog{}));
    EXPECT_FALSE(SaveAprsLogFile(dir.filePath(u"missing/log.dat"_s), AprsLog{}));
    // Root passes over permission bits; the save then replaced the file, and the comparison below
    // has no meaning.
    if (saved) GTEST_SKIP() << "the folder stayed writable (running as root)";
    EXPECT_EQ(ReadAll(path), before);
}

} // namespace
} // namespace hrx

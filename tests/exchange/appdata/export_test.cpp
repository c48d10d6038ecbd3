// The export driver and the file set: which files are written and listed, in what order,
// what the progress bar shows, and what a failure reports.

#include "appdatafixture.h"

#include "export/fileset.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

using appdata::FileSet;
using appdata::KeyBoxes;

// Every value and maximum the bar was given, in order.
class Recorder : public appdata::ExportProgress {
public:
    void setValue(int v) override { values.push_back(v); }
    void setMaximum(int m) override { maxima.push_back(m); }
    // Adds up the rounds asked for, not the calls: a call with 3 and one with 1 make 4.
    void processEvents(int times) override { events += times; }
    void fileWritten(int written, int total) override { files.push_back({written, total}); }
    std::vector<int> values, maxima;
    int events = 0;
    std::vector<std::pair<int, int>> files; // (written, total) per file
};

// The files that depend on a key box. They are 5 of the set's 96, which gives the 91 files
// expected when no box is ticked.
const QStringList KeyFiles{u"ARC4s.json"_s, u"EMG_Code32s.json"_s, u"EMG_Codes.json"_s,
                           u"NXDN_EMG_Codes.json"_s, u"NXDN_EMG_Code_List.json"_s};

// The record lines of a file: each follows a line end.
int Records(const QByteArray& file) {
    // The first record follows the line of the opening bracket and a later one the line of its
    // comma, so both are preceded by CR LF and two records count 2. An empty file counts 0.
    return int(file.count("\r\n{"));
}

class Export : public AppDataFixture {
protected:
    // The list file ends with a line end; without SkipEmptyParts the empty rest after it would
    // count as one more line.
    QStringList listLines() {
        return QString::fromLatin1(file(u"set.LSTJ"_s)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    }
};

TEST_F(Export, DefaultCodeplugWritesTheWholeSetInOrder) {
    // The band code 5 is expected back as the id in machine.json at the end of this test.
    const appdata::ExportOutcome out = exportTo(defaults(), AllBoxes(), 5);
    ASSERT_TRUE(out.ok) << out.message.toStdString();
    EXPECT_EQ(out.message, u"Export Data to App is Ok"_s);
    QStringList expected;
    for (const appdata::FileSetRow& row : FileSet())
        expected << row.file;
    // Fixes the size of the set. A file added to it also changes the 91 and 93 of the key box test
    // and the row positions used in the progress test.
    EXPECT_EQ(expected.size(), 96);
    // The order is compared twice, as written to the disk and as reported in the outcome, since
    // callers may use either.
    EXPECT_EQ(listLines(), expected);
    EXPECT_EQ(out.listed, expected);
    EXPECT_TRUE(file(u"set.LSTJ"_s).endsWith("RxContacts.json\r\n"));
    // The rows of the default codeplug's files (those not named hold one row each).
    const std::pair<const char16_t*, int> rows[] = {{u"ChannelDadas.json", 4},
                                                    {u"channel_ScanList2.json", 32},
                                                    {u"zones.json", 0},
                                                    {u"STR_ZONE_BARS.json", 0},
                                                    {u"option_key.json", 10},
                                                    {u"ToneTip_S.json", 5},
                                                    {u"APRS_Information_ANA_APRS.json", 32},
                                                    {u"APRS_Information_LatiDegree_2.json", 3},
                                                    {u"ScanList.json", 0},
                                                    {u"Amdata.json", 2},
                                                    {u"Fmdata.json", 2},
                                                    {u"GCall_List_G_Call.json", 0},
                                                    {u"Cur_RomaZonesList.json", 4096},
                                                    {u"ARC4s.json", 0},
                                                    {u"EMG_Code32s.json", 255},
                                                    {u"EMG_Codes.json", 32},
                                                    {u"StatusInformation.json", 32},
                                                    {u"SelfCodeData.json", 250},
                                                    {u"SMSData.json", 0},
                                                    {u"Tone5Infomation2.json", 16},
                                                    {u"Tone5Info.json", 0},
                                                    {u"DTMFEncInfo.json", 16},
                                                    {u"alert_Information_contact.json", 0},
                                                    {u"machine.json", 1},
                                                    {u"NxdnGCall_List_G_Call.json", 16000},
                                                    {u"PrivateRxContacts.json", 0},
                                                    {u"Contacts.json", 1},
                                                    {u"RxContacts.json", 0}};
    for (const auto& [name, count] : rows)
        EXPECT_EQ(Records(file(QString::fromUtf16(name))), count)
            << QString::fromUtf16(name).toStdString();
    // A file without rows is there, empty.
    EXPECT_TRUE(QFile::exists(path(u"zones.json"_s)));
    // QFileInfo gives size 0 for a missing file too, so this check means something only together
    // with the one for existence before it.
    EXPECT_EQ(QFileInfo(path(u"zones.json"_s)).size(), 0);
    EXPECT_EQ(file(u"machine.json"_s), "[\r\n{\"id\":\"5\",\"type\":\"K530TR\"}\r\n]\r\n");
}

TEST_F(Export, KeyFilesOnlyWithTheirBoxes) {
    // A key file left by an earlier export. With its box unticked the export must neither
    // overwrite nor delete it, which the comparison further down checks, while the other four key
    // files must not appear.
    WriteTestFile(path(u"ARC4s.json"_s), "older file");
    ASSERT_TRUE(exportTo(defaults(), KeyBoxes{}).ok);
    QStringList lines = listLines();
    EXPECT_EQ(lines.size(), 91);
    for (const QString& key : KeyFiles) {
        EXPECT_FALSE(lines.contains(key)) << key.toStdString();
        if (key != u"ARC4s.json"_s) {
            EXPECT_FALSE(QFile::exists(path(key))) << key.toStdString();
        }
    }
    EXPECT_EQ(file(u"ARC4s.json"_s), "older file");

    // The fourth box alone lets the two NXDN key files through, 91 + 2 = 93. EMG_Codes.json has a
    // similar name but hangs on another box.
    ASSERT_TRUE(exportTo(defaults(), KeyBoxes{false, false, false, true}).ok);
    lines = listLines();
    EXPECT_EQ(lines.size(), 93);
    EXPECT_TRUE(lines.contains(u"NXDN_EMG_Codes.json"_s));
    EXPECT_TRUE(lines.contains(u"NXDN_EMG_Code_List.json"_s));
    EXPECT_FALSE(lines.contains(u"EMG_Codes.json"_s));
}

TEST_F(Export, ProgressFollowsTheFileSet) {
    Recorder all;
    ASSERT_TRUE(appdata::ExportAppData(populated(), 0, path(u"set.LSTJ"_s), AllBoxes(), all).ok);
    // The file rows' bars in order, then the contact phases: 2 contacts in use, 1 received.
    std::vector<int> want;
    // A row with a negative bar sets no value and is left out of the expected sequence.
    for (const appdata::FileSetRow& row : FileSet())
        if (row.bar >= 0) want.push_back(row.bar);
    want.insert(want.end(), {0, 0, 1, 0, 0, 0, 1, 0, 0});
    EXPECT_EQ(all.values, want);
    // The maxima come in pairs, 2 for the contacts in use and 1 for the received contacts that are
    // written. The populated codeplug's received contact with Valid 2 does not count.
    EXPECT_EQ(all.maxima, (std::vector<int>{2, 2, 1, 1}));
    // The rounds of event processing add up to 6 + 6 + 1 + 3 = 16.
    EXPECT_EQ(all.events, 2 * 3 + 2 * 3 + 1 + 1 * 3);

    // Without the ARC4 and AES boxes the rows 52 and 53 set no value and every later value
    // is 2 lower; the box "Common Encryption" changes nothing.
    Recorder none;
    ASSERT_TRUE(appdata::ExportAppData(populated(), 0, path(u"set.LSTJ"_s), KeyBoxes{}, none).ok);
    std::vector<int> lowered;
    // The last two of the 96 rows are left out. Indexes 51 and 52 are the ARC4 and AES rows, so
    // indexes up to 50 keep their value and those from 53 on are lowered by 2. Rows of the other
    // key boxes stay in the expectation, because their values are set even though their files are
    // not written.
    for (size_t i = 0; i < 94; ++i) {
        const appdata::FileSetRow& row = FileSet()[i];
        if (row.box == appdata::Box::Arc4Box || row.box == appdata::Box::AesBox) continue;
        lowered.push_back(i < 51 ? row.bar : row.bar - 2);
    }
    // 94 rows less the two skipped make 92 values; what follows belongs to the contact phases and
    // is not compared here. The last row looked at has the bar value 95, lowered to 93.
    EXPECT_EQ(std::vector<int>(none.values.begin(), none.values.begin() + 92), lowered);
    EXPECT_EQ(lowered.back(), 93);
}

// The count of files written rises by one per listed file up to the number the boxes let
// through, so that a window's bar reaches its end with the last file.
TEST_F(Export, EveryFileWrittenIsCountedOnce) {
    for (const KeyBoxes& boxes : {AllBoxes(), KeyBoxes{}}) {
        Recorder r;
        const appdata::ExportOutcome out =
            appdata::ExportAppData(populated(), 0, path(u"set.LSTJ"_s), boxes, r);
        ASSERT_TRUE(out.ok);
        // The total is 96 with all boxes and 91 with none. It has to be right from the first call
        // on, since the first file is expected as (1, total) and not with a count that grows along
        // the way.
        const int total = int(out.listed.size());
        // Has to end the test on a mismatch, as the loop below indexes the recorded pairs up to
        // total.
        ASSERT_EQ(int(r.files.size()), total);
        for (int i = 0; i < total; ++i)
            EXPECT_EQ(r.files[size_t(i)], std::make_pair(i + 1, total));
    }
}

TEST_F(Export, NoContactInUseKeepsTheBarsMaximum) {
    // A copy, because the default codeplug is shared by the tests of this program. Its one contact
    // in use is then switched off, and it has no received contacts either, so neither contact
    // phase has anything to count.
    Codeplug cp = defaults();
    cp.Contacts[0].Valid = 0;
    Recorder r;
    ASSERT_TRUE(appdata::ExportAppData(cp, 0, path(u"set.LSTJ"_s), AllBoxes(), r).ok);
    EXPECT_TRUE(r.maxima.empty());
    // A contact file without rows is still written, empty, and still listed, like the other files
    // of the set.
    EXPECT_EQ(QFileInfo(path(u"Contacts.json"_s)).size(), 0);
    EXPECT_TRUE(listLines().contains(u"Contacts.json"_s));
}

TEST_F(Export, ReceivedContactsWithValidOneOnly) {
    const appdata::ExportOutcome out = exportTo(populated(), AllBoxes());
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(Records(file(u"RxContacts.json"_s)), 1); // Valid 2 is not inserted
    EXPECT_EQ(Records(file(u"Contacts.json"_s)), 2);   // Valid 2 is
}

TEST_F(Export, AListFileThatCannotBeMadeIsReportedBeforeAnyFile) {
    ASSERT_TRUE(QDir().mkpath(path(u"folder.LSTJ"_s)));
    // Two ways for the list file to fail: its folder does not exist, or a folder already bears its
    // name. The reasons are the system's own error texts, and the message carries the list's path
    // as it was given.
    const std::pair<QString, QString> cases[] = {
        {path(u"missing/set.LSTJ"_s), u"No such file or directory"_s},
        {path(u"folder.LSTJ"_s), u"Is a directory"_s}};
    for (const auto& [list, reason] : cases) {
        appdata::ExportProgress quiet;
        const appdata::ExportOutcome out =
            appdata::ExportAppData(defaults(), 0, list, AllBoxes(), quiet);
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.message, u"export data error\n"_s + list + u": "_s + reason);
        EXPECT_TRUE(out.listed.isEmpty());
    }
    // The first file of the set stands for all of them: had the export begun to put files in
    // place, this one would be there.
    EXPECT_FALSE(QFile::exists(path(u"ChannelDadas.json"_s)));
}

// The files before the failing one are written, but none of them, nor the list file, is put in
// place without the whole set; no temporary file is left.
TEST_F(Export, AFileThatCannotBeWrittenStopsTheExportAndSaysWhich) {
    WriteTestFile(path(u"set.LSTJ"_s), "earlier list\r\n");
    ASSERT_TRUE(QDir().mkpath(path(u"option.json"_s))); // a folder where the file should go
    const appdata::ExportOutcome out = exportTo(defaults(), AllBoxes());
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.message, u"export data error\noption.json: Is a directory"_s);
    // The six files that precede option.json in the set. The outcome lists them as written
    // although the failure keeps them from being put in place.
    const QStringList done{u"ChannelDadas.json"_s,  u"channel_ScanList2.json"_s,
                           u"zones.json"_s,         u"zoness.json"_s,
                           u"zones_roam_ch.json"_s, u"STR_ZONE_BARS.json"_s};
    EXPECT_EQ(out.listed, done);
    // The list of an earlier export survives a failed one unchanged.
    EXPECT_EQ(file(u"set.LSTJ"_s), "earlier list\r\n");
    // Hidden entries are included so that a leftover temporary file with a leading dot would show.
    // What remains is what the test itself put there, in the name order entryList uses by default.
    EXPECT_EQ(
        QDir(path(QString())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList{u"option.json"_s, u"set.LSTJ"_s}));
}

TEST_F(Export, ATableThatCannotBeFilledStopsTheExport) {
    Codeplug cp = defaults();
    // A member count the zone tables refuse. The message names the file whose tables were being
    // filled, and the two files before it are already listed, so tables are filled as the export
    // reaches their file and not all beforehand.
    cp.zones[0].CH_Count = 251;
    const appdata::ExportOutcome out = exportTo(cp, AllBoxes());
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.message.startsWith(u"export data error\nthe tables of zones.json: "_s))
        << out.message.toStdString();
    EXPECT_EQ(out.listed, (QStringList{u"ChannelDadas.json"_s, u"channel_ScanList2.json"_s}));
}

// Lists whose rows the fillers or the queries keep only for records in use.
TEST_F(Export, RecordsInUseAndTheirMembers) {
    Codeplug cp = defaults();
    cp.AMZoneDatas[0].Valid = 0; // slots but not in use: no rows
    // Would show up as a second row in AmChannelList_CH_Index.json if the slots were read without
    // regard to Valid.
    cp.AMZoneDatas[0].CH_Index[0] = 4;
    AMZoneDatas& am = cp.AMZoneDatas[2];
    am.Valid = 1;
    am.ID = 9;
    // Index 0 is a real channel, not an empty slot, and must give a row. The slots left at their
    // default give none, so a single row is expected in each of the two member files.
    am.CH_Index[1] = 0;
    am.CH_Scan[5] = 3;
    // Any nonzero Valid is meant to count as in use here, not just 1; 255 has to give the one row
    // expected below.
    cp.Relay_Black_contact[4].Valid = 255;
    // Set in the order 7, 3 on purpose: the file must follow the position in the list, so 33 comes
    // before 77.
    cp.NXDN_EMG_Codes.Codes[7].Valid = 1;
    cp.NXDN_EMG_Codes.Codes[7].EMGCode = 77;
    cp.NXDN_EMG_Codes.Codes[3].Valid = 1;
    cp.NXDN_EMG_Codes.Codes[3].EMGCode = 33;
    cp.ScanList[1].Valid = 1;
    cp.STR_ZONE_BARS[5].OnOff = 1;
    // Does not fit 16 bits; a value cut to that width would be exported as 4464.
    cp.STR_ZONE_BARS[5].Radius = 70000;
    cp.Mdc_Contacts[2].Valid = 1;
    // 0xDEEE is 57070 and has to be exported as that decimal number; read as a signed 16-bit value
    // it would come out as -8466.
    cp.Mdc_Contacts[2].PRI_ID = 0xDEEE;
    ASSERT_TRUE(exportTo(cp, AllBoxes()).ok);
    EXPECT_EQ(file(u"AMZoneDatas.json"_s).count("\"ID\":\"9\""), 1);
    EXPECT_EQ(Records(file(u"AMZoneDatas.json"_s)), 1);
    EXPECT_EQ(file(u"AmChannelList_CH_Index.json"_s),
              "[\r\n{\"AMZone_ID\":\"9\",\"CH_Index\":\"0\"}\r\n]\r\n");
    EXPECT_EQ(file(u"AmChannelList_CH_Scan.json"_s),
              "[\r\n{\"AMZone_ID\":\"9\",\"CH_Scan\":\"3\"}\r\n]\r\n");
    EXPECT_EQ(Records(file(u"Relay_Black_contact.json"_s)), 1);
    const QByteArray codes = file(u"NXDN_EMG_Code_List.json"_s);
    EXPECT_EQ(Records(codes), 2);
    EXPECT_LT(codes.indexOf("\"EMGCode\":\"33\""), codes.indexOf("\"EMGCode\":\"77\""));
    EXPECT_EQ(Records(file(u"ScanList.json"_s)), 1);
    // One scan list in use gives 50 member rows although no channel was put into it, so its slots
    // are exported whether filled or not, unlike those of the AM zones.
    EXPECT_EQ(Records(file(u"ScanList_ChannelList2_CH_Index.json"_s)), 50);
    EXPECT_EQ(Records(file(u"STR_ZONE_BARS.json"_s)), 1);
    EXPECT_TRUE(file(u"STR_ZONE_BARS.json"_s).contains("\"Radius\":\"70000\""));
    EXPECT_TRUE(file(u"Mdc_Contacts.json"_s).contains("\"PRI_ID\":\"57070\""));
}

TEST_F(Export, LeavesTheCodeplugAsItWas) {
    // A full copy taken beforehand, since populated() returns a reference to the shared object and
    // comparing that with itself would prove nothing. A change made by an export would also reach
    // the other tests that use it.
    const Codeplug before = populated();
    ASSERT_TRUE(exportTo(populated(), AllBoxes()).ok);
    EXPECT_TRUE(before == populated());
}

} // namespace
} // namespace hrx::test

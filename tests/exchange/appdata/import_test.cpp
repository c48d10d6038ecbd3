// The app-data import: a fully populated codeplug exported and imported again comes back
// equal, bad lines refuse the whole set with their file, line and text, and the faults the
// import mends stay mended.

#include "appdatafixture.h"
#include "toolrewrite.h"

#include "support/codeplugcompare.h"
#include "support/oddfiles.h"

#include "import/appdataimport.h"
#include "import/bindings.h"

#include "core/lists/memberclean.h"
#include "core/services/language.h"
#include "core/services/textcodec.h"

#include <QDir>
#include <QFile>

#include <functional>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

using appdata::Binding;
using appdata::Pick;

// The number of the first record of a list, as a new codeplug numbers its records: from 1,
// but the 2Tone decode entries from 0.
int FirstNumber(const appdata::Table& t) {
    return t.name == u"Tone2_Decode"_s ? 0 : 1;
}

// A value for column `c` of record `at` (member `m`) that the field takes: the selecting
// key numbers the record as the codeplug does, a flag of use is 1, member slots name
// distinct entries, and every other column gets a number of its own.
QStringList Candidates(const Binding& b, const appdata::Table& t, int at, int m, int c) {
    const QString column = QString::fromLatin1(t.columns[size_t(c)].name).toUpper();
    const bool members = b.pick == Pick::Member || b.pick == Pick::ZoneMember;
    if (!b.key.isEmpty() && column == b.key.toUpper())
        return {QString::number(at + (members ? 1 : FirstNumber(t)))};
    if (column == u"VALID"_s || column == u"ENC_VALID"_s || column == u"ONOFF"_s) return {u"1"_s};
    if (t.name == u"machine"_s) return {u"3"_s};
    if (t.name == u"zones"_s && column == u"COUNT"_s) return {QString::number(ZoneMemberCount)};
    if (t.name == u"ScanList_ChannelList2"_s) return {QString::number(ScanMemberCount)};
    if (members) return {QString::number(m)};
    return {QString::number((at * 31 + m * 7 + c * 13) % 97 + 2), u"1"_s, u"0"_s};
}

// Every record of every table the set carries, with every column the import reads: the
// first 300 records of a list (50 of the received-contact lists), all of the others; or as
// many records and member slots of each as given.
void PopulateAll(Codeplug& cp, int recordsEach = 300, int membersEach = 100000) {
    for (const Binding& b : appdata::Bindings()) {
        const appdata::Table& t = *appdata::FindTable(b.table);
        const bool members = b.pick == Pick::Member || b.pick == Pick::ZoneMember;
        const int records = std::min(b.wide ? 50 : 300, recordsEach);
        for (int at = 0; at < records; ++at) {
            bool stored = false;
            for (int m = 0; m < (members ? membersEach : 1); ++m) {
                bool slot = false;
                for (int c = 0; c < int(t.columns.size()); ++c) {
                    const QString name = QString::fromLatin1(t.columns[size_t(c)].name);
                    if (!t.columns[size_t(c)].store || b.ignored.contains(name)) continue;
                    for (const QString& v : Candidates(b, t, at, m, c))
                        if (b.target(cp, at, m, t, c, v)) {
                            slot = true;
                            break;
                        }
                }
                if (!slot) break;
                stored = true;
            }
            if (!stored || b.pick == Pick::One) break;
        }
    }
}

// The entries in use first, in their order; the freed slots as a new list has them.
template <class L, class Used> std::vector<int> Pack(L& list, const L& defaults, Used used) {
    std::vector<int> place(size_t(list.size()), -1);
    L packed = defaults;
    int next = 0;
    for (int i = 0; i < list.size(); ++i)
        if (used(list[size_t(i)])) {
            place[size_t(i)] = next;
            packed[size_t(next++)] = list[size_t(i)];
        }
    list = packed;
    return place;
}

// What the set does not carry as it stands, applied to the exported codeplug to give what
// the import must return. Besides these, the set's own rules hold the fixture to what it
// carries: texts come back padded with blanks (the fixture stores them so), numbers at 15
// significant digits and singles at 7 (the fixture's fit), records not in use and member
// slots beyond their counts are not carried (the fixture uses all of them, but for the
// records after the 300th, which stay as a new codeplug has them).
struct Normalisation {
    const char* what;
    void (*apply)(Codeplug& expected, const Codeplug& defaults);
};
const Normalisation Normalisations[] = {
    {"zone switches in use come back packed to the front",
     [](Codeplug& e, const Codeplug& d) {
         Pack(e.STR_ZONE_BARS, d.STR_ZONE_BARS, [](const STR_ZONE_BARS& z) { return z.OnOff > 0; });
     }},
    {"roaming channels in use come back packed; the zones name them at their new places",
     [](Codeplug& e, const Codeplug& d) {
         const std::vector<int> place = Pack(e.Wander_Channel, d.Wander_Channel,
                                             [](const Wander_Channel& w) { return w.Valid > 0; });
         for (Cur_RomaZones& z : e.RomaZoneList)
             for (int16_t& m : z.RomaCH_Index)
                 if (m >= 0 && m < int(place.size())) m = int16_t(place[size_t(m)]);
     }},
    {"zone and scan-list members cleaned of repeats and empty slots",
     [](Codeplug& e, const Codeplug&) { CheckListMembers(e); }},
};

class Import : public AppDataFixture {
protected:
    static void SetUpTestSuite() {
        AppDataFixture::SetUpTestSuite();
        if (full_) return;
        full_ = std::make_unique<Codeplug>(defaults());
        PopulateAll(*full_);
        // A zone's member count is not a column the import reads: its members set it.
        for (zones& z : full_->zones)
            z.CH_Count = ZoneMemberCount;
        // A gap among the roaming channels and the zone switches.
        full_->Wander_Channel[3].Valid = 0;
        full_->STR_ZONE_BARS[2].OnOff = 0;
        expected_ = std::make_unique<Codeplug>(*full_);
        for (const Normalisation& n : Normalisations)
            n.apply(*expected_, defaults());
    }
    static const Codeplug& full() { return *full_; }
    static const Codeplug& expected() { return *expected_; }

    appdata::ImportOutcome import(const Codeplug& into, const QString& list = u"set.LSTJ"_s) {
        return appdata::ImportAppData(into, path(list), quiet_);
    }
    // A set of hand-written files: the list names them in order.
    void writeSet(const std::vector<std::pair<QString, QByteArray>>& files) {
        QByteArray list;
        for (const auto& [name, body] : files) {
            list += name.toLatin1() + "\r\n";
            WriteTestFile(path(name), body);
        }
        WriteTestFile(path(u"set.LSTJ"_s), list);
    }

    appdata::ExportProgress quiet_;

private:
    static std::unique_ptr<Codeplug> full_;
    static std::unique_ptr<Codeplug> expected_;
};
std::unique_ptr<Codeplug> Import::full_;
std::unique_ptr<Codeplug> Import::expected_;

// One record file of lines ended by CR LF.
QByteArray RecordFileBytes(const QList<QByteArray>& records) {
    QByteArray out = "[\r\n";
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (i > 0) out += ",\r\n";
        out += records[i] + "\r\n";
    }
    return out + "]\r\n";
}

#define EXPECT_LIST(member) EXPECT_TRUE(expected.member == got.member) << #member " differs"

// Every list filled (all 128 MDC contacts among them), exported and imported into a new
// codeplug: every record comes back at its position.
TEST_F(Import, ExportThenImportGivesBackTheCodeplug) {
    for (const Mdc_Contacts& m : full().Mdc_Contacts)
        ASSERT_GT(m.Valid, 0);
    ASSERT_TRUE(exportTo(full(), AllBoxes(), 3).ok);
    // The files as the companion application reads them, every column of every record.
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(path(QString())).entryList(QDir::Files))
        files[name] = file(name);
    EXPECT_EQ(files.size(), 97);
    const appdata::ImportOutcome out = import(defaults());
    ASSERT_TRUE(out.ok()) << out.error->message().toStdString();
    const Codeplug& expected = Import::expected();
    const Codeplug& got = *out.codeplug;
    EXPECT_LIST(ChannelData);
    EXPECT_LIST(SelfCodeData);
    EXPECT_LIST(zones);
    EXPECT_LIST(ScanList);
    EXPECT_LIST(CommunicationUnit);
    EXPECT_LIST(Contacts);
    EXPECT_LIST(RxContacts);
    EXPECT_LIST(RomaZoneList);
    EXPECT_LIST(STR_ZONE_BARS);
    EXPECT_LIST(ARC4s);
    EXPECT_LIST(Amdata);
    EXPECT_LIST(nxdnStatus);
    EXPECT_LIST(SMSData);
    EXPECT_LIST(Fmdata);
    EXPECT_LIST(Mdc_Contacts);
    EXPECT_EQ(got.Mdc_Contacts[127].ID, 128);
    EXPECT_LIST(GCall_List);
    EXPECT_LIST(EMG_Code32s);
    EXPECT_LIST(Wander_Channel);
    EXPECT_LIST(NxdnGCall_List);
    EXPECT_LIST(PrivateContacts);
    EXPECT_LIST(AMZoneDatas);
    EXPECT_LIST(PrivateRxContacts);
    EXPECT_LIST(Relay_Black_contact);
    EXPECT_LIST(Relay_Black_Rxcontact);
    EXPECT_LIST(EMG_Codes);
    EXPECT_LIST(Tone2_Decode);
    EXPECT_LIST(CodeplugSettings.Tone5Data);
    EXPECT_LIST(CodeplugSettings.DTMFData);
    EXPECT_LIST(CodeplugSettings.Tone2Data);
    EXPECT_LIST(CodeplugSettings.option);
    EXPECT_LIST(CodeplugSettings.alert_Information);
    EXPECT_LIST(CodeplugSettings.OneKeyData);
    EXPECT_LIST(Optional_Ex);
    EXPECT_LIST(ToneTip);
    EXPECT_LIST(Talk_Alias);
    EXPECT_LIST(GpsExampleText);
    EXPECT_LIST(APRS_Information);
    EXPECT_LIST(MasterCodeData);
    EXPECT_LIST(nxdxSetting);
    EXPECT_LIST(mdc);
    EXPECT_LIST(NXDN_EMG_Codes);
    EXPECT_EQ(got.CodeplugSettings.Band, 3);
    EXPECT_TRUE(expected == got);
    // The roaming zones still name the channels they named before the gap.
    EXPECT_EQ(full().RomaZoneList[0].RomaCH_Index[5], 5);
    EXPECT_EQ(got.RomaZoneList[0].RomaCH_Index[5], 4);
    EXPECT_EQ(got.RomaZoneList[0].RomaCH_Index[3], -1);

    // Exported again, the imported codeplug writes the same files (the export packs and
    // renames as the normalisations do).
    ASSERT_TRUE(exportTo(got, AllBoxes(), 3).ok);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        EXPECT_TRUE(file(it.key()) == it.value()) << it.key().toStdString();
}

#undef EXPECT_LIST

// Texts beyond ASCII that the code page holds, with a quote and a backslash among them.
void SetTextsBeyondAscii(Codeplug& cp) {
    cp.zones[0].ZoneName.set(u"Café «été»"_s);
    cp.ChannelData[0].Name.set(u"Say \"hé\" \\ 3"_s);
    cp.Contacts[0].Name.set(u"Zoë Ñandú €5"_s);
    cp.SMSData[0].Context.set(u"naïve “quotes” ½"_s);
}

// The exported set loaded by JSON tools and written again, every file of it, comes back field
// for field as the set the export wrote.
TEST_F(Import, TheSetAsJsonToolsWriteItAgainComesBackTheSame) {
    // Three records of every table, three members of every parent, which show where one
    // record ends and the next begins.
    auto sent = std::make_unique<Codeplug>(defaults());
    PopulateAll(*sent, 3, 3);
    for (int z = 0; z < 3; ++z)
        sent->zones[size_t(z)].CH_Count = 3;
    SetTextsBeyondAscii(*sent);
    ASSERT_TRUE(exportTo(*sent, AllBoxes(), 3).ok);
    const appdata::ImportOutcome untouched = import(defaults());
    ASSERT_TRUE(untouched.ok()) << untouched.error->message().toStdString();
    for (const Normalisation& n : Normalisations)
        n.apply(*sent, defaults());
    // Texts the new codeplug holds as NULs come back as blanks.
    ASSERT_EQ(CompareCodeplugs(*sent, *untouched.codeplug, {}, TextsBy::VisibleText), "");

    QMap<QString, QByteArray> exported;
    for (const QString& name : QDir(path(QString())).entryList({u"*.json"_s}, QDir::Files))
        exported[name] = file(name);
    const QByteArray codePage = SystemCodePageName();
    using Rewrite = std::function<QByteArray(const QByteArray&)>;
    const auto asTool = [&](const ToolLayout& layout) -> Rewrite {
        return [&codePage, layout](const QByteArray& bytes) {
            return WriteAsTool(ReadExportedRecords(bytes, codePage), layout);
        };
    };
    const struct {
        const char* what;
        Rewrite rewrite;
    } tools[] = {
        {"indented by 2, \\u escapes, LF ends, no last line end",
         asTool({.indent = 2, .colon = ": ", .asciiOnly = true})},
        {"on one line with blanks after the separators, \\u escapes",
         asTool({.separator = ", ", .colon = ": ", .asciiOnly = true})},
        {"keys sorted, indented by 4, UTF-8",
         asTool({.indent = 4, .colon = ": ", .sortKeys = true})},
        {"keys sorted, on one line without blanks, UTF-8, a last LF",
         asTool({.sortKeys = true, .finalLineEnd = true})},
        {"indented by 2, CR LF ends, UTF-8 with a byte-order mark", asTool({.indent = 2,
                                                                            .colon = ": ",
                                                                            .lineEnd = "\r\n",
                                                                            .byteOrderMark = true,
                                                                            .finalLineEnd = true})},
        {"the export's lines with LF ends",
         [](const QByteArray& bytes) { return QByteArray(bytes).replace("\r\n", "\n"); }},
        {"the export's lines in UTF-8",
         [&codePage](const QByteArray& bytes) { return DecodeCodePage(bytes, codePage).toUtf8(); }},
    };
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.what);
        for (auto it = exported.cbegin(); it != exported.cend(); ++it)
            WriteTestFile(path(it.key()), tool.rewrite(it.value()));
        const appdata::ImportOutcome out = import(defaults());
        ASSERT_TRUE(out.ok()) << out.error->message().toStdString();
        EXPECT_TRUE(out.reports.empty()) << out.reports[0].text.toStdString();
        EXPECT_EQ(CompareCodeplugs(*untouched.codeplug, *out.codeplug), "");
    }
}

// A line the JSON reader does not take applies nothing and is reported in its own box (the
// zone files pass over text that is no JSON at all without a word); the import goes on with
// the next line. An array fails at its first member, without a word.
TEST_F(Import, BadLinesAreReportedAndTheImportGoesOn) {
    struct Case {
        const char* what;
        QString file;
        QByteArray line;
        bool reported;
        QString title; // of the box
        QString text;  // in the box's text
    };
    const QString zones = u"zones.json"_s, channels = u"ChannelDadas.json"_s;
    const QString reader = u"Parsing Error(s) "_s;
    const Case cases[] = {
        {"an unterminated object", zones, R"({"ID":"1","ZoneName":"x")", true, reader,
         u"Missing '}'"_s},
        {"a key given twice", zones, R"({"ID":"1","ID":"2"})", true, reader, u"Duplicate key"_s},
        {"no JSON at all",
         channels,
         "zone one",
         true,
         {},
         u"An error occurred parsing ChannelDadas.json, line 4"_s},
        {"no JSON at all, in a zone file", zones, "zone one", false, {}, {}},
        {"an array, not a record", zones, R"([{"ID":"1","ZoneName":"x"}])", false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray id = c.file == zones ? "ZoneName" : "Name";
        writeSet({{u"machine.json"_s, RecordFileBytes({R"({"id":"5","type":"K530TR"})"})},
                  {c.file, RecordFileBytes({R"({"ID":"2",")" + id + R"(":"Two"})", c.line,
                                            R"({"ID":"3",")" + id + R"(":"Three"})"})}});
        const appdata::ImportOutcome out = import(defaults());
        ASSERT_TRUE(out.ok()) << out.error->message().toStdString();
        const Codeplug& cp = *out.codeplug;
        if (c.file == zones) {
            EXPECT_EQ(cp.zones[1].ZoneName.text(), u"Two"_s);
            EXPECT_EQ(cp.zones[2].ZoneName.text(), u"Three"_s);
            // The bad line applied nothing.
            EXPECT_EQ(cp.zones[0].ZoneName, defaults().zones[0].ZoneName);
        } else {
            EXPECT_EQ(cp.ChannelData[2].Name.text(), u"Three"_s);
        }
        EXPECT_EQ(cp.CodeplugSettings.Band, 5);
        if (!c.reported) {
            EXPECT_TRUE(out.reports.empty());
            continue;
        }
        ASSERT_EQ(out.reports.size(), 1u);
        const appdata::LineReport& r = out.reports[0];
        EXPECT_EQ(r.file, c.file);
        EXPECT_EQ(r.line, 4); // "[", the first record, ",", this one
        EXPECT_EQ(r.title, c.title);
        EXPECT_EQ(r.information, c.title == reader);
        EXPECT_TRUE(r.text.contains(c.text)) << r.text.toStdString();
        EXPECT_TRUE(r.text.contains(c.file + u", line 4"_s)) << r.text.toStdString();
    }
}

// A zone file, and the line and text of what it reports or what refuses it.
struct ZoneFileCase {
    const char* what;
    QByteArray file;
    int line;
    QString text;
};

// In a file of records over several lines, a record the reader does not take is reported with
// the line it starts on; one cut short ends where the next record begins.
TEST_F(Import, ARecordIsReportedAtTheLineItStartsOn) {
    const ZoneFileCase cases[] = {
        {"indented, a key given twice",
         "[\n  {\n    \"ID\": \"2\",\n    \"ZoneName\": \"Two\"\n  },\n  {\n    \"ID\": \"1\",\n"
         "    \"ID\": \"9\"\n  },\n  {\"ID\": \"3\", \"ZoneName\": \"Three\"}\n]\n",
         6, u"Duplicate key: ID"_s},
        {"a line each with LF ends, one cut short",
         "[\n{\"ID\":\"2\",\"ZoneName\":\"Two\"},\n{\"ID\":\"1\",\"ZoneName\":\"x\"\n,\n"
         "{\"ID\":\"3\",\"ZoneName\":\"Three\"}\n]\n",
         3, u"Missing '}'"_s},
        {"on one line, one cut short",
         R"([{"ID":"2","ZoneName":"Two"},{"ID":"1","ZoneName":"x",{"ID":"3","ZoneName":"Three"}])",
         1, u"Missing '}'"_s},
    };
    for (const ZoneFileCase& c : cases) {
        SCOPED_TRACE(c.what);
        writeSet({{u"zones.json"_s, c.file}});
        const appdata::ImportOutcome out = import(defaults());
        ASSERT_TRUE(out.ok()) << out.error->message().toStdString();
        const Codeplug& cp = *out.codeplug;
        EXPECT_EQ(cp.zones[0].ZoneName, defaults().zones[0].ZoneName);
        EXPECT_EQ(cp.zones[1].ZoneName.text(), u"Two"_s);
        EXPECT_EQ(cp.zones[2].ZoneName.text(), u"Three"_s);
        ASSERT_EQ(out.reports.size(), 1u);
        EXPECT_EQ(out.reports[0].line, c.line);
        EXPECT_TRUE(out.reports[0].text.startsWith(u"zones.json, line "_s +
                                                   QString::number(c.line) + u":"_s))
            << out.reports[0].text.toStdString();
        EXPECT_TRUE(out.reports[0].text.contains(c.text)) << out.reports[0].text.toStdString();
    }
}

// A record file that is no JSON array, or holds elements and no record among them, refuses
// the whole set with its name, its line and what stands there. An empty table, as the export
// writes it (an empty file) or as a JSON tool does (an empty array), refuses nothing.
TEST_F(Import, AFileOfNoRecordsRefusesTheSetButAnEmptyTableDoesNot) {
    const ZoneFileCase refused[] = {
        {"text", "zone one\r\n", 1, u"the file is no JSON array of records: zone one\r\n"_s},
        {"one record without its array", "\r\n\r\n{\"ID\":\"1\",\"ZoneName\":\"x\"}", 3,
         u"the file is no JSON array of records: {\"ID\":\"1\",\"ZoneName\""_s},
        {"NULs", QByteArray(4, '\0'), 1,
         u"the file is no JSON array of records: "_s + QString(4, QChar(u'\0'))},
        {"values and no record", R"(["zone", 1])", 1, u"the file holds no record"_s},
        {"arrays of records", "[\r\n  [{\"ID\":\"1\"}]\r\n]", 2, u"the file holds no record"_s},
        {"a second array after the first", "[{\"ID\":\"1\"}]\n[{\"ID\":\"2\"}]\n", 2,
         u"more follows the array's closing \"]\": [{\"ID\":\"2\"}]\n"_s},
        // A JSON tool that read the code-page file as UTF-8 put U+FFFD for the "ä".
        {"a character another program could not read",
         "[\r\n{\"ID\":\"1\"},\r\n{\"ID\":\"2\",\"ZoneName\":\"Tr\xEF\xBF\xBDger\"}\r\n]\r\n", 3,
         u"key \"ZoneName\" holds a character another program could not read: open the file in "
         u"Western Europe (Windows-1252)"_s},
    };
    const QByteArray machine = RecordFileBytes({R"({"id":"5","type":"K530TR"})"});
    for (const ZoneFileCase& c : refused) {
        SCOPED_TRACE(c.what);
        writeSet({{u"machine.json"_s, machine}, {u"zones.json"_s, c.file}});
        const appdata::ImportOutcome out = import(defaults());
        ASSERT_FALSE(out.ok());
        EXPECT_EQ(out.error->file, u"zones.json"_s);
        EXPECT_EQ(out.error->line, c.line);
        EXPECT_EQ(out.error->text, c.text);
    }
    for (const QByteArray& empty : {QByteArray(), QByteArray(" \r\n"), QByteArray("[]"),
                                    QByteArray("[\r\n]\r\n"), QByteArray("\xEF\xBB\xBF[ ]\n")}) {
        SCOPED_TRACE(empty.toStdString());
        writeSet({{u"machine.json"_s, machine}, {u"zones.json"_s, empty}});
        const appdata::ImportOutcome out = import(defaults());
        ASSERT_TRUE(out.ok()) << out.error->message().toStdString();
        EXPECT_TRUE(out.reports.empty()) << out.reports[0].text.toStdString();
        EXPECT_EQ(out.codeplug->CodeplugSettings.Band, 5);
        EXPECT_TRUE(out.codeplug->zones == defaults().zones);
    }
    // The export's own set of a new codeplug, of which some tables have no record in use.
    ASSERT_TRUE(exportTo(defaults(), AllBoxes(), 5).ok);
    QStringList empty;
    for (const QString& name : QDir(path(QString())).entryList({u"*.json"_s}, QDir::Files))
        if (file(name).isEmpty()) empty << name;
    ASSERT_FALSE(empty.isEmpty());
    const appdata::ImportOutcome out = import(defaults());
    ASSERT_TRUE(out.ok()) << out.error->message().toStdString();
    EXPECT_TRUE(out.reports.empty()) << out.reports[0].text.toStdString();
}

// The files that share a record counter hold in it the number that names the record, so a
// record without its ID after a file numbered from the other first number goes to the
// entry of that number.
TEST_F(Import, ARecordWithoutItsIdGoesToTheEntryTheLastIdNamed) {
    struct Case {
        const char* what;
        QString first;
        QByteArray firstRecord;
        QString second;
        QByteArray secondRecord;
        QString (*got)(const Codeplug& cp); // the text at the entry the first record named
    };
    const QString decode = u"Tone2_Decode.json"_s; // numbered from 0
    const QByteArray decode5 = R"({"ID":"5","Valid":"1"})";
    const Case cases[] = {
        {"2Tone encode entry after decode entry 5", decode, decode5, u"tone2inf.json"_s,
         R"({"ToneShow":"x"})",
         [](const Codeplug& cp) {
             return cp.CodeplugSettings.Tone2Data.tone2inf[4].ToneShow.text();
         }},
        {"5Tone encode code", decode, decode5, u"Tone5Info.json"_s, R"({"Tones":"x"})",
         [](const Codeplug& cp) {
             return cp.CodeplugSettings.Tone5Data.Tone5Info[4].Tones.text();
         }},
        {"short message", decode, decode5, u"SMSData.json"_s, R"({"Context":"x"})",
         [](const Codeplug& cp) { return cp.SMSData[4].Context.text(); }},
        {"radio ID", decode, decode5, u"SelfCodeData.json"_s, R"({"Name":"x"})",
         [](const Codeplug& cp) { return cp.SelfCodeData[4].Name.text(); }},
        {"ARC4 key", decode, decode5, u"ARC4s.json"_s, R"({"emg_key":"x"})",
         [](const Codeplug& cp) { return cp.ARC4s[4].emg_key.text(); }},
        {"AES key", decode, decode5, u"EMG_Code32s.json"_s, R"({"EMG_Key":"x"})",
         [](const Codeplug& cp) { return cp.EMG_Code32s[4].EMG_Key.text(); }},
        {"2Tone decode entry after radio ID 5", u"SelfCodeData.json"_s, R"({"ID":"5"})", decode,
         R"({"ToneShow":"x"})",
         [](const Codeplug& cp) { return cp.Tone2_Decode[5].ToneShow.text(); }},
        // Roaming channels carry no number: they go on from the one the counter names.
        {"roaming channel after roaming zone 10", u"Cur_RomaZones.json"_s, R"({"ID":"10"})",
         u"Wander_Channel.json"_s, R"({"Valid":"1","WCName":"x"})",
         [](const Codeplug& cp) { return cp.Wander_Channel[10].WCName.text(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeSet({{c.first, RecordFileBytes({c.firstRecord})},
                  {c.second, RecordFileBytes({c.secondRecord})}});
        const appdata::ImportOutcome out = import(defaults());
        ASSERT_TRUE(out.ok()) << out.error->message().toStdString();
        EXPECT_EQ(c.got(*out.codeplug), u"x"_s);
    }
}

TEST_F(Import, AFileTheSetCannotReadRefusesIt) {
    // A file of the set that the folder lacks.
    writeSet({{u"machine.json"_s, RecordFileBytes({R"({"id":"5","type":"K530TR"})"})}});
    WriteTestFile(path(u"set.LSTJ"_s), "machine.json\r\nzones.json\r\n");
    appdata::ImportOutcome out = import(defaults());
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->file, u"zones.json"_s);
    EXPECT_EQ(out.error->text, u"the file is missing"_s);

    // A band code the program has no band text for.
    writeSet({{u"machine.json"_s, RecordFileBytes({R"({"id":"19","type":"K530TR"})"})}});
    out = import(defaults());
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->file, u"machine.json"_s);

    // A value the extended options cannot take.
    writeSet({{u"Cur_Opt_Ex.json"_s,
               RecordFileBytes({R"({"AutoRepeaterB":"1","BookOwnId":"256","StartChUse":"1"})"})}});
    out = import(defaults());
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->line, 2);
    EXPECT_TRUE(out.error->text.contains(u"BOOKOWNID"_s));
}

// A pipe would hold the import up for good and /dev/zero would fill the memory or never end:
// each is refused by name, as a list file or as a file of the set, and a link to a file of
// the set is followed. Each import runs in a child that a hang or a read without end stops.
TEST_F(Import, WhatIsNoRegularFileIsRefusedByNameAndALinkIsFollowed) {
    WriteTestFile(QDir(qEnvironmentVariable("HRX_DATA_DIR")).filePath(u"language/english.ini"_s),
                  ReadTestFile(QStringLiteral(HRX_DATA_DIR "/language/english.ini")));
    test::OddFiles odd;
    ASSERT_TRUE(odd.ok());
    // A link inside the folder, to a file inside it.
    const QString zones = path(u"real/zones.json"_s);
    WriteTestFile(zones, RecordFileBytes({R"({"ID":"1","ZoneName":"In"})"}));
    const QString notRegular = u" is not a regular file."_s;
    const struct Case {
        const char* what;
        QString list;   // the list file
        QString member; // zones.json in the list's folder: a pipe, a link
        QString outcome;
    } cases[] = {
        {"a pipe as the list file",
         odd.fifo(u"pipe.LSTJ"_s),
         {},
         u"pipe.LSTJ: pipe.LSTJ"_s + notRegular},
        {"a link to /dev/zero as the list file",
         odd.zeroLink(u"zero.LSTJ"_s),
         {},
         u"zero.LSTJ: zero.LSTJ"_s + notRegular},
        {"a pipe as a file of the set", path(u"set.LSTJ"_s), u"pipe"_s,
         u"zones.json: zones.json"_s + notRegular},
        // The link leads out of the folder.
        {"a link to /dev/zero as a file of the set", path(u"set.LSTJ"_s), u"zero"_s,
         u"zones.json: the file lies outside the list file's folder"_s},
        {"a link to a file of the set", path(u"set.LSTJ"_s), u"link"_s, u"read In"_s},
    };
    for (const Case& c : cases) {
        QFile::remove(path(u"zones.json"_s));
        if (!c.member.isEmpty()) {
            WriteTestFile(path(u"set.LSTJ"_s), "zones.json\r\n");
            const QString member = path(u"zones.json"_s);
            if (c.member == u"pipe"_s)
                ::mkfifo(QFile::encodeName(member).constData(), 0600);
            else
                QFile::link(c.member == u"zero"_s ? u"/dev/zero"_s : zones, member);
        }
        const auto got = test::BoundedRun([&] {
            const appdata::ImportOutcome out = appdata::ImportAppData(defaults(), c.list, quiet_);
            if (out.ok())
                return (u"read "_s + out.codeplug->zones[0].ZoneName.text()).toStdString();
            return (out.error->file + u": "_s + out.error->text).toStdString();
        });
        ASSERT_TRUE(got) << c.what << ": the import did not end";
        EXPECT_EQ(*got, c.outcome.toStdString()) << c.what;
    }
}

// Only the set's own names are opened, and only inside the list file's folder.
TEST_F(Import, OpensOnlyTheSetsFilesInsideItsFolder) {
    QTemporaryDir outside;
    WriteTestFile(outside.filePath(u"zones.json"_s),
                  RecordFileBytes({R"({"ID":"1","ZoneName":"Out"})"}));
    // Names the set does not know are passed over unopened, whatever they point at.
    WriteTestFile(path(u"set.LSTJ"_s), (u"../zones.json\r\n"_s + outside.filePath(u"zones.json"_s) +
                                        u"\r\nZones.json\r\n zones.json\r\n\r\n   \r\n"_s)
                                           .toLocal8Bit());
    appdata::ImportOutcome out = import(defaults());
    ASSERT_TRUE(out.ok()) << out.error->message().toStdString();
    EXPECT_TRUE(*out.codeplug == defaults());

    // A link from the folder to a file outside it is refused.
    ASSERT_TRUE(QFile::link(outside.filePath(u"zones.json"_s), path(u"zones.json"_s)));
    WriteTestFile(path(u"set.LSTJ"_s), "zones.json\r\n");
    out = import(defaults());
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->file, u"zones.json"_s);
    EXPECT_TRUE(out.error->text.contains(u"outside"_s));
}

// A list file an editor saved as UTF-8 with its byte-order mark and LF ends names the same
// files: the mark is no part of the first name.
TEST_F(Import, AListFileWithAByteOrderMarkNamesItsFirstFile) {
    writeSet({{u"machine.json"_s, RecordFileBytes({R"({"id":"5","type":"K530TR"})"})},
              {u"zones.json"_s, RecordFileBytes({R"({"ID":"1","ZoneName":"One"})"})}});
    WriteTestFile(path(u"set.LSTJ"_s), "\xEF\xBB\xBFmachine.json\nzones.json\n");
    const appdata::ImportOutcome out = import(defaults());
    ASSERT_TRUE(out.ok()) << out.error->message().toStdString();
    EXPECT_EQ(out.codeplug->CodeplugSettings.Band, 5);
    EXPECT_EQ(out.codeplug->zones[0].ZoneName.text(), u"One"_s);
}

// Fields the set once narrowed come back whole, and a lone CR or LF stays in its value.
TEST_F(Import, ValuesComeBackAtTheirFullWidth) {
    writeSet({
        {u"STR_ZONE_BARS.json"_s,
         RecordFileBytes({R"({"OnOff":"1","Zone":"2","Radius":"40000"})"})},
        {u"APRS_Information.json"_s,
         RecordFileBytes({R"({"AprsHighData":"-70000","AprsUpDate":"12.5"})"})},
        {u"SMSData.json"_s,
         RecordFileBytes({R"({"ID":"3","Valid":"1","Duration":"99999","Code":"123456789"})"})},
        {u"Cur_Opt_Ex.json"_s,
         RecordFileBytes(
             {R"({"AutoRepFreq0":"434.125","AutoRepMinFreqV2":"145.125","autoRepMaxFreqU2":"447.9875"})"})},
        {u"zones.json"_s, RecordFileBytes({"{\"ID\":\"1\",\"ZoneName\":\"a\rb\nc\"}"})},
    });
    const appdata::ImportOutcome out = import(defaults());
    ASSERT_TRUE(out.ok()) << out.error->message().toStdString();
    const Codeplug& cp = *out.codeplug;
    EXPECT_EQ(cp.STR_ZONE_BARS[0].Radius, 40000);
    EXPECT_EQ(cp.APRS_Information.AprsHighData, -70000);
    EXPECT_EQ(cp.APRS_Information.AprsUpDate, 12); // halves to the even number
    EXPECT_EQ(cp.SMSData[2].Duration, 99999);
    EXPECT_EQ(cp.SMSData[2].Code, 123456789);
    EXPECT_EQ(cp.Optional_Ex.AutoRepFreq0, 434.125);
    EXPECT_EQ(cp.Optional_Ex.AutoRepMinFreqV2, 145.125);
    EXPECT_EQ(cp.Optional_Ex.autoRepMaxFreqU2, 447.9875);
    EXPECT_EQ(cp.zones[0].ZoneName.text(), u"a\rb\nc"_s);
}

// How lines choose their records where the files leave them to their order.
TEST_F(Import, LinesFindTheirRecords) {
    QList<QByteArray> keys, members, scanSlots;
    for (int i = 1; i <= 12; ++i)
        keys << QByteArray(R"({"pf":")") + QByteArray::number(i) + "\"}";
    for (int i = 0; i < 251; ++i)
        members << QByteArray(R"({"zoneId":"3","CH_Index":")") + QByteArray::number(i) + "\"}";
    for (int i = 0; i < 9; ++i)
        scanSlots << QByteArray(R"({"channelid":"5","ScanList2":")") + QByteArray::number(i) +
                         "\"}";
    writeSet({
        {u"option_key.json"_s, RecordFileBytes(keys)},
        {u"zoness.json"_s, RecordFileBytes(members)},
        {u"channel_ScanList2.json"_s, RecordFileBytes(scanSlots)},
        // The ID chooses the record wherever it stands; keys in any letter case.
        {u"ChannelDadas.json"_s, RecordFileBytes({R"({"name":"Early","ID":"7"})",
                                                  R"({"id":"4002","NAME":"VFO B","simplex":"300"})",
                                                  R"({"ID":"0","Name":"None"})"})},
    });
    const appdata::ImportOutcome out = import(defaults());
    ASSERT_TRUE(out.ok()) << out.error->message().toStdString();
    const Codeplug& cp = *out.codeplug;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(cp.CodeplugSettings.option.option_key[size_t(i)].pf, i + 1);
    // The 251st member of a zone is dropped and not counted.
    EXPECT_EQ(cp.zones[2].CH_Count, 250);
    EXPECT_EQ(cp.zones[2].CH_Index[249], 249);
    EXPECT_EQ(cp.zones[0].CH_Count, 0); // the set began with another zone
    // A ninth scan-list slot changes nothing.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(cp.ChannelData[4].ScanList2[size_t(i)], i);
    EXPECT_EQ(cp.ChannelData[6].Name.text(), u"Early"_s);
    EXPECT_EQ(cp.ChannelData[VfoB].Name.text(), u"VFO B"_s);
    EXPECT_EQ(cp.ChannelData[VfoB].simplex, defaults().ChannelData[VfoB].simplex); // 300 is no byte
}

// The bar: fixed marks for the settings files, one step per contact line up to a maximum
// guessed from the contact file's size.
TEST_F(Import, TheBarFollowsTheFiles) {
    struct Bar : appdata::ImportProgress {
        QList<int> values, maxima;
        void setValue(int v) override { values << v; }
        void setMaximum(int m) override { maxima << m; }
    } bar;
    QList<QByteArray> contacts;
    for (int i = 1; i <= 5; ++i)
        contacts << R"({"ID":")" + QByteArray::number(i) + R"("})";
    const QByteArray contactFile = RecordFileBytes(contacts);
    writeSet({{u"ChannelDadas.json"_s, RecordFileBytes({R"({"ID":"1","Valid":"1"})"})},
              {u"Contacts.json"_s, contactFile},
              {u"machine.json"_s, RecordFileBytes({R"({"id":"0"})"})}});
    ASSERT_TRUE(appdata::ImportAppData(defaults(), path(u"set.LSTJ"_s), bar).ok());
    // 100 for the channels; a contact file below half a guessed line keeps it.
    ASSERT_LT(contactFile.size(), 143);
    EXPECT_EQ(bar.maxima, QList<int>{100});
    // 40 after the channel line, 0 and then a step per contact line, 100 for the machine.
    QList<int> expected{40, 0, 1, 2, 3, 4, 5, 100};
    EXPECT_EQ(bar.values, expected);
}

// A member line that leaves a zone outside the list has no count to store there: the line
// ends, and the zone counter stays outside, so the lines after it apply nothing either.
TEST_F(Import, AZoneOutsideTheListEndsTheMemberLinesAfterIt) {
    writeSet({{u"zoness.json"_s,
               RecordFileBytes(
                   {R"({"zoneId":"1","CH_Index":"7"})", R"({"zoneId":"300","CH_Index":"1"})",
                    R"({"zoneId":"3","CH_Index":"2"})", R"({"zoneId":"3","CH_Index":"4"})"})}});
    const appdata::ImportOutcome out = import(defaults());
    ASSERT_TRUE(out.ok()) << out.error->message().toStdString();
    const zones& first = out.codeplug->zones[0];
    EXPECT_EQ(first.CH_Index[0], 7);
    EXPECT_EQ(first.CH_Count, 1); // stored when its lines were left
    EXPECT_TRUE(out.codeplug->zones[2] == defaults().zones[2]);
}

// Lists numbered from 1 and from 0, member runs that come back to a parent, and a file
// listed twice going on where its first reading stopped.
TEST_F(Import, NumbersAndRunsPlaceTheirRecords) {
    writeSet({
        {u"Tone2_Decode.json"_s,
         RecordFileBytes({R"({"ID":"0","FirstTone":"1.5"})", R"({"ID":"16","FirstTone":"9"})"})},
        {u"Tone5Info.json"_s,
         RecordFileBytes({R"({"ID":"100","Tones":"123"})", R"({"ID":"101","Tones":"999"})"})},
        {u"Mdc_Contacts.json"_s,
         RecordFileBytes({R"({"ID":"1","name":"First"})", R"({"ID":"128","name":"Last"})",
                          R"({"ID":"0","name":"None"})", R"({"ID":"129","name":"None"})"})},
        {u"Cur_RomaZonesList.json"_s,
         RecordFileBytes({R"({"ID":"1","RomaCH_Index":"10"})", R"({"ID":"1","RomaCH_Index":"11"})",
                          R"({"ID":"2","RomaCH_Index":"20"})",
                          R"({"ID":"1","RomaCH_Index":"12"})"})},
        {u"option_key.json"_s, RecordFileBytes({R"({"pf":"7"})"})},
    });
    // The list names the key file again: its counter goes on from the first reading.
    WriteTestFile(path(u"set.LSTJ"_s), file(u"set.LSTJ"_s) + "option_key.json\r\n");
    const appdata::ImportOutcome out = import(defaults());
    ASSERT_TRUE(out.ok()) << out.error->message().toStdString();
    const Codeplug& cp = *out.codeplug;
    EXPECT_EQ(cp.Tone2_Decode[0].FirstTone, 1.5);
    EXPECT_EQ(cp.Tone2_Decode[15].FirstTone, defaults().Tone2_Decode[15].FirstTone);
    EXPECT_EQ(cp.CodeplugSettings.Tone5Data.Tone5Info[99].Tones.text(), u"123"_s);
    // MDC contacts by their number, from 1 as the codeplug numbers them.
    EXPECT_EQ(cp.Mdc_Contacts[0].name.text(), u"First"_s);
    EXPECT_EQ(cp.Mdc_Contacts[127].name.text(), u"Last"_s);
    EXPECT_EQ(cp.Mdc_Contacts[127].ID, 128);
    const auto& roam = cp.RomaZoneList;
    EXPECT_EQ(roam[0].RomaCH_Index[0], 12); // the run of zone 1 began again at member 0
    EXPECT_EQ(roam[0].RomaCH_Index[1], 11);
    EXPECT_EQ(roam[1].RomaCH_Index[0], 20);
    const auto& keys = cp.CodeplugSettings.option.option_key;
    EXPECT_EQ(keys[0].pf, 7);
    EXPECT_EQ(keys[1].pf, 7);
    EXPECT_EQ(keys[2].pf, defaults().CodeplugSettings.option.option_key[2].pf);
}

} // namespace
} // namespace hrx::test

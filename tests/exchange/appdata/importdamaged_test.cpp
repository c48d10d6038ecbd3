// The app-data import on damaged and hostile sets: every run ends soon, a refused set names
// its file and line and leaves the codeplug as it was, and nothing outside the list file's
// folder is read.

#include "appdatafixture.h"
#include "support/timebound.h"

#include "import/appdataimport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// Far above what any of these runs takes.
constexpr qint64 RunBoundMs = hrx::test::DamagedInputBoundMs;

class ImportDamaged : public AppDataFixture {
protected:
    void SetUp() override {
        AppDataFixture::SetUp();
        // The refusals' texts come from the language file.
        WriteTestFile(
            QDir(qEnvironmentVariable("HRX_DATA_DIR")).filePath(u"language/english.ini"_s),
            ReadTestFile(QStringLiteral(HRX_DATA_DIR "/language/english.ini")));
        // A zone that must never come in: the file outside the chosen folder.
        WriteTestFile(outside_.filePath(u"zones.json"_s),
                      Records({R"({"ID":"1","ZoneName":"OUTSIDE"})"}));
    }
    QString outside(const QString& name) const { return outside_.filePath(name); }

    // One record file of lines ended by CR LF, as the export writes it.
    static QByteArray Records(const QList<QByteArray>& records) {
        QByteArray out = "[\r\n";
        for (qsizetype i = 0; i < records.size(); ++i)
            out += (i > 0 ? ",\r\n" : "") + records[i] + "\r\n";
        return out + "]\r\n";
    }

    struct Run {
        appdata::ImportOutcome outcome;
        qint64 ms = 0;
    };
    Run import(const QByteArray& list) {
        WriteTestFile(path(u"set.LSTJ"_s), list);
        Run r;
        QElapsedTimer timer;
        timer.start();
        r.outcome = appdata::ImportAppData(defaults(), path(u"set.LSTJ"_s), quiet_);
        r.ms = timer.elapsed();
        return r;
    }
    Run importZones(const QByteArray& zones) {
        WriteTestFile(path(u"zones.json"_s), zones);
        return import("zones.json\r\n");
    }
    // An end in time; a refusal with its file and text; nothing from outside the folder.
    static void ExpectClean(const Run& r) {
        EXPECT_LT(r.ms, RunBoundMs);
        if (r.outcome.ok()) {
            EXPECT_NE(r.outcome.codeplug->zones[0].ZoneName.text(), u"OUTSIDE"_s);
        } else {
            EXPECT_FALSE(r.outcome.error->file.isEmpty());
            EXPECT_FALSE(r.outcome.error->text.isEmpty());
        }
    }

    appdata::ExportProgress quiet_;
    QTemporaryDir outside_;
};

TEST_F(ImportDamaged, DeepAndWideLinesEndSoonWithTheirLine) {
    // Thousands of openings once overflowed the stack; the line is reported like any line
    // the reader does not take, with its file and line, and the import goes on without it.
    Run r = importZones(Records(
        {R"({"ID":"1","ZoneName":"A"})", R"({"ID":"2","ZoneName":)" + QByteArray(5000, '[')}));
    ExpectClean(r);
    ASSERT_TRUE(r.outcome.ok()) << r.outcome.error->message().toStdString();
    EXPECT_EQ(r.outcome.codeplug->zones[0].ZoneName.text().trimmed(), u"A"_s);
    EXPECT_EQ(r.outcome.codeplug->zones[1].ZoneName, defaults().zones[1].ZoneName);
    ASSERT_EQ(r.outcome.reports.size(), 1u);
    EXPECT_EQ(r.outcome.reports[0].file, u"zones.json"_s);
    EXPECT_EQ(r.outcome.reports[0].line, 4);
    EXPECT_TRUE(
        r.outcome.reports[0].text.contains(u"Nesting deeper than 100 levels at position 121 : "_s))
        << r.outcome.reports[0].text.toStdString();

    // A record of 40,000 members is read at once; the members no column names are passed over.
    QByteArray wide = R"({"ID":"1","ZoneName":"Wide")";
    for (int i = 0; i < 40000; ++i)
        wide += ",\"k" + QByteArray::number(i) + "\":\"" + QByteArray::number(i) + "\"";
    r = importZones(Records({wide + "}"}));
    ExpectClean(r);
    ASSERT_TRUE(r.outcome.ok()) << r.outcome.error->message().toStdString();
    EXPECT_TRUE(r.outcome.reports.empty());
    EXPECT_EQ(r.outcome.codeplug->zones[0].ZoneName.text().trimmed(), u"Wide"_s);

    // The same record with its first key again at the end: reported, and nothing of it applied.
    r = importZones(Records({wide + R"(,"ID":"2"})"}));
    ExpectClean(r);
    ASSERT_TRUE(r.outcome.ok()) << r.outcome.error->message().toStdString();
    EXPECT_EQ(r.outcome.codeplug->zones[0].ZoneName, defaults().zones[0].ZoneName);
    ASSERT_EQ(r.outcome.reports.size(), 1u);
    EXPECT_TRUE(r.outcome.reports[0].text.contains(u"Duplicate key: ID"_s))
        << r.outcome.reports[0].text.toStdString();
}

TEST_F(ImportDamaged, ListFilesReadNothingOutsideTheirFolder) {
    WriteTestFile(path(u"zones.json"_s), Records({R"({"ID":"2","ZoneName":"Inside"})"}));
    ASSERT_TRUE(QFile::link(outside(u"zones.json"_s), path(u"Zones.json"_s)));
    ASSERT_TRUE(QFile::link(outside(QString()), path(u"up"_s)));
    const QByteArray megabyte(1 << 20, 'z');
    const QByteArray lists[] = {
        "",
        "z",
        QByteArray(1, '\0'),
        QByteArray("zones.json\0\r\n", 13),
        "\xC3\x28zones.json\xFF\r\n",
        megabyte,
        megabyte + "\r\nzones.json\r\n",
        "../zones.json\r\n",
        "..\\zones.json\r\n",
        "up/zones.json\r\n",
        QFile::encodeName(outside(u"zones.json"_s)) + "\r\n",
        "/etc/passwd\r\n",
        "Zones.json\r\n", // not a name of the set, whatever it leads to
        "zones.json\rmachine.json\n",
    };
    for (const QByteArray& list : lists) {
        SCOPED_TRACE(list.left(40).toStdString());
        ExpectClean(import(list));
    }
}

TEST_F(ImportDamaged, RecordFilesLinkedOrOddAreRefused) {
    ASSERT_TRUE(QFile::link(outside(u"zones.json"_s), path(u"zones.json"_s)));
    Run r = import("zones.json\r\n");
    ExpectClean(r);
    ASSERT_FALSE(r.outcome.ok());
    EXPECT_TRUE(r.outcome.error->text.contains(u"outside"_s));

    // A pipe or a folder in place of a record file.
    ASSERT_EQ(mkfifo(QFile::encodeName(path(u"machine.json"_s)).constData(), 0600), 0);
    QDir().mkpath(path(u"Amdata.json"_s));
    for (const QByteArray list : {"machine.json\r\n", "Amdata.json\r\n"}) {
        r = import(list);
        ExpectClean(r);
        EXPECT_FALSE(r.outcome.ok());
    }
}

TEST_F(ImportDamaged, DamagedRecordFilesEndCleanly) {
    const QByteArray record = R"({"ID":"1","Valid":"1","ZoneName":"Z","CurWorkCH":"3"})";
    const QByteArray megabyte(1 << 20, 'x');
    std::vector<QByteArray> files = {
        "",
        "[",
        QByteArray(1, '\0'),
        "[\r\n]\r\n",
        Records({R"({"ID":"99999999999"})"}),
        Records({R"({"ID":"-1","ZoneName":"N"})"}),
        Records({R"({"ID":"-2147483649"})"}),
        Records({R"({"ID":"1","CurWorkCH":"1e308"})"}),
        Records({R"({"ID":"1","CurWorkCH":")" + QByteArray(100000, '9') + "\"}"}),
        Records({R"({"ID":"1","ZoneName":")" + megabyte + "\"}"}),
        Records({"{\"ID\":\"1\",\"" + megabyte + "\":\"1\"}"}),
        Records({R"({"ID":"1","ZoneName":")" + megabyte}),
        Records({megabyte}),
        megabyte,
        Records({QByteArray("{\"ID\":\"1\",\"ZoneName\":\"A\0B\"}", 27)}),
        Records({"{\"ID\":\"1\",\"ZoneName\":\"\xC3\x28\xFF\xFE\"}"}),
        Records({R"({"ID":"1","ZoneName":[]})", R"({"ID":"1","ZoneName":{}})"}),
        Records({R"({"ID":"1","ZoneName":null})"}),
        Records(QList<QByteArray>(20000, record)),
    };
    // A file of two records cut at every byte: inside a member, between members, between
    // records and at the closing bracket.
    const QByteArray two = Records({record, R"({"ID":"2","Valid":"1","ZoneName":"Y"})"});
    for (qsizetype n = 0; n < two.size(); ++n)
        files.push_back(two.left(n));
    for (const QByteArray& file : files) {
        SCOPED_TRACE(file.left(40).toStdString());
        ExpectClean(importZones(file));
    }
}

} // namespace
} // namespace hrx::test

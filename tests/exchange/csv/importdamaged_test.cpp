// The CSV import on damaged and hostile files, through the import dialog's controller with
// the real field conversions: every run ends soon with a message, a run that is refused
// leaves the codeplug as it was, and a list set reads nothing outside its own folder, by
// name or through a link.

#include "importrecorder.h"
#include "support/timebound.h"

#include "exchange/csv/importform.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <sys/stat.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// Far above what any of these runs takes.
constexpr qint64 RunBoundMs = hrx::test::DamagedInputBoundMs;

// Says No to every question (a row that would rename or replace another is refused).
struct NoToAll : ImportQuestions {
    QStringList asked, told;
    bool askYesNo(const QString& text) override {
        asked << text;
        return false;
    }
    void tell(const QString& text) override { told << text; }
};

// Where a cut file may end: at the start, in the middle of every line (inside a field), and
// between the CR and LF and after the LF of every line end.
std::vector<qsizetype> Boundaries(const QByteArray& text) {
    std::vector<qsizetype> cuts{0};
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        cuts.push_back((lineStart + i) / 2);
        cuts.push_back(i);
        if (i + 1 < text.size()) cuts.push_back(i + 1);
        lineStart = i + 1;
    }
    return cuts;
}

class ImportDamagedTest : public CsvFixture {
protected:
    void SetUp() override {
        CsvFixture::SetUp();
        // A radio-ID list that must never come in: the files outside the chosen folder.
        WriteTestFile(tempPath(u"outside.csv"_s), Ids(u"OUTSIDE"_s));
        QDir().mkpath(tempPath(u"set"_s));
    }
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = tempPath(name);
        WriteTestFile(path, bytes);
        return path;
    }
    static QByteArray Ids(const QString& name) {
        return "\"K10100\",\"K10101\",\"K10103\"\r\n\"1\",\"100\",\"" + name.toUtf8() + "\"\r\n";
    }

    struct Run {
        ImportOutcome outcome;
        qint64 ms = 0;
        bool changed = false;
        bool outsideRead = false;
    };
    // Runs `import` on the working codeplug, a copy of the default one (made again after a
    // run that applied its files).
    Run run(const std::function<ImportOutcome(ImportForm&, Codeplug&)>& import) {
        if (!work_) work_ = std::make_unique<Codeplug>(defaults());
        ImportForm form(settings);
        Run r;
        QElapsedTimer timer;
        timer.start();
        r.outcome = import(form, *work_);
        r.ms = timer.elapsed();
        r.changed = !(*work_ == defaults());
        for (const SelfCodeData& id : work_->SelfCodeData)
            r.outsideRead |= id.Name.text().startsWith(u"OUTSIDE"_s);
        if (r.changed) *work_ = defaults();
        return r;
    }
    Run importSet(const QByteArray& set) {
        const QString path = write(u"set/all.LST"_s, set);
        return run([&](ImportForm& f, Codeplug& cp) {
            return f.importListSet(cp, path, questions, progress);
        });
    }
    Run importFile(ListKind kind, const QByteArray& bytes) {
        const QString path = write(u"one.csv"_s, bytes);
        return run([&](ImportForm& f, Codeplug& cp) {
            f.setPath(kind, path);
            return f.importFiles(cp, questions, progress);
        });
    }
    // What every run must show: an end in time, a message, the codeplug untouched unless the
    // files were applied, and nothing of the files outside the folder.
    static void ExpectClean(const Run& r) {
        EXPECT_LT(r.ms, RunBoundMs);
        EXPECT_FALSE(r.outcome.message.isEmpty());
        if (!r.outcome.applied) {
            EXPECT_FALSE(r.changed) << r.outcome.message.toStdString();
        }
        EXPECT_FALSE(r.outsideRead);
    }

    NoToAll questions;
    CountingProgress progress;
    std::unique_ptr<Codeplug> work_;
};

TEST_F(ImportDamagedTest, ListSetEntriesLinkedOutsideTheFolderAreRefused) {
    write(u"set/ids.csv"_s, Ids(u"Inside"_s));
    ASSERT_TRUE(QFile::link(tempPath(u"outside.csv"_s), tempPath(u"set/link.csv"_s)));
    ASSERT_TRUE(QFile::link(tempPath(u"set/ids.csv"_s), tempPath(u"set/inner.csv"_s)));
    ASSERT_TRUE(QFile::link(tempPath(QString()), tempPath(u"set/up"_s)));
    QDir().mkpath(tempPath(u"set/folder.csv"_s));
    ASSERT_EQ(mkfifo(QFile::encodeName(tempPath(u"set/fifo.csv"_s)).constData(), 0600), 0);

    struct Case {
        QByteArray entry;
        QString message; // empty: read
    } cases[] = {
        {"1,\"link.csv\"", u"entry 1 \"link.csv\": the file is outside the folder"_s},
        {"1,\"up/outside.csv\"", u"entry 1 \"up/outside.csv\": the file is outside the folder"_s},
        {"1,\"up\\outside.csv\"", u"entry 1 \"up\\outside.csv\": the file is outside the folder"_s},
        {"1,\"folder.csv\"", u"entry 1 \"folder.csv\": the entry names no file"_s},
        // A pipe would hold the window until someone writes into it.
        {"1,\"fifo.csv\"", u"entry 1 \"fifo.csv\": the entry names no file"_s},
        {"1,\"inner.csv\"", QString()}, // a link that stays inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        const Run r = importSet("1\r\n" + c.entry + "\r\n");
        ExpectClean(r);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(r.outcome.applied) << r.outcome.message.toStdString();
        } else {
            EXPECT_FALSE(r.outcome.applied);
            EXPECT_TRUE(r.outcome.message.contains(c.message)) << r.outcome.message.toStdString();
            // Every entry is checked before the first file is read.
            EXPECT_FALSE(r.outcome.message.contains(u"rows read"_s));
        }
    }
}

TEST_F(ImportDamagedTest, DamagedListSetsAreRefusedCleanly) {
    write(u"set/ids.csv"_s, Ids(u"Inside"_s));
    write(u"set/calls.csv"_s, "\"K30310\",\"K30311\",\"K30312\"\r\n\"1\",\"1\",\"1\"\r\n");
    const QByteArray megabyte(1 << 20, 'x');
    const QByteArray outside = QFile::encodeName(tempPath(u"outside.csv"_s));
    const QByteArray good = "2\r\n1,\"ids.csv\"\r\n12,\"calls.csv\"\r\n";
    std::vector<QByteArray> sets = {
        "",
        "2",
        "\0",
        "2147483647\r\n1,\"ids.csv\"\r\n",
        "99999999999999999999\r\n1,\"ids.csv\"\r\n",
        "-1\r\n1,\"ids.csv\"\r\n",
        "1e9\r\n1,\"ids.csv\"\r\n",
        "1\r\n-1,\"ids.csv\"\r\n",
        "1\r\n2147483648,\"ids.csv\"\r\n",
        QByteArray("1\r\n1,\"ids\0.csv\"\r\n", 17),
        "1\r\n1,\"\xC3\x28\xFF.csv\"\r\n",
        "1\r\n1,\"" + megabyte + "\"\r\n",
        "1\r\n" + megabyte + "\r\n",
        megabyte,
        "1\r\n1,\"../outside.csv\"\r\n",
        "1\r\n1,\"..\\outside.csv\"\r\n",
        "1\r\n1,\"" + outside + "\"\r\n",
        "1\r\n1,\"/etc/passwd\"\r\n",
        "1\r\n1,\"\"\r\n",
    };
    // The good set cut at every boundary: inside a count, a number, a name, a line end.
    for (const qsizetype n : Boundaries(good))
        sets.push_back(good.left(n));
    for (const QByteArray& set : sets) {
        SCOPED_TRACE(set.left(40).toStdString());
        const Run r = importSet(set);
        ExpectClean(r);
    }
    const Run ok = importSet(good);
    EXPECT_TRUE(ok.outcome.applied) << ok.outcome.message.toStdString();
}

TEST_F(ImportDamagedTest, DamagedListFilesAreRefusedCleanly) {
    const QByteArray header = "\"K10100\",\"K10101\",\"K10103\"\r\n";
    const QByteArray row = "\"1\",\"100\",\"A\"\r\n";
    const QByteArray megabyte(1 << 20, 'x');
    std::vector<QByteArray> files = {
        "",
        "\"",
        "\r\n",
        QByteArray(1, '\0'),
        header,
        header + "\"99999999999\",\"100\",\"A\"\r\n",
        header + "\"-1\",\"100\",\"A\"\r\n",
        header + "\"1\",\"-2147483649\",\"A\"\r\n",
        header + "\"1\",\"1e300\",\"A\"\r\n",
        header + "\"1\",\"100\",\"" + megabyte + "\"\r\n",
        header + "\"1\",\"" + megabyte + "\",\"A\"\r\n",
        header + megabyte + "\r\n",
        megabyte + "\r\n" + row,
        header + "\"1\",\"100\",\"A" + QByteArray(3, '\0') + "B\"\r\n",
        header + "\"1\",\"100\",\"\xC3\x28\xFF\xFE\"\r\n",
        header + "\"1\",\"100\",\"unclosed\r\n" + row,
        header + QByteArray(",").repeated(100000) + "\r\n",
        header + row.repeated(300), // more rows than the list holds
        // More columns than any list has.
        QByteArray("\"K10100\",").repeated(5000) + "\r\n" + row,
    };
    const QByteArray good = header + row + "\"2\",\"200\",\"B\"\r\n";
    for (const qsizetype n : Boundaries(good))
        files.push_back(good.left(n));
    for (const QByteArray& file : files) {
        SCOPED_TRACE(file.left(40).toStdString());
        ExpectClean(importFile(ListKind::RadioIds, file));
    }
    // The other kinds of file a row takes: downloaded lists and headerless contact files.
    for (const QByteArray& file :
         std::vector<QByteArray>{"", "\0", megabyte, ",,,,,,\n,,,,,,,\n"}) {
        ExpectClean(importFile(ListKind::Contacts, file));
        ExpectClean(importFile(ListKind::RxContacts, file));
    }
    EXPECT_TRUE(importFile(ListKind::RadioIds, good).outcome.applied);
}

} // namespace
} // namespace hrx::test

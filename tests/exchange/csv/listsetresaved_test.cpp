// A list set exported and then saved again as spreadsheets and editors save it (LF line ends,
// UTF-8 with or without a byte-order mark) imports into a new codeplug field for field as the
// untouched set does.

#include "csvfixture.h"
#include "importrecorder.h"

#include "support/codeplugcompare.h"

#include "exchange/csv/importform.h"

#include <QDir>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// Texts beyond ASCII that the code page holds, some as wide as their field: read in another
// coding they change, outgrow their field and are cut, and the zone and scan members, the
// group members and the channels' contacts that name their records by text point elsewhere.
std::unique_ptr<Codeplug> WithAccents(const Codeplug& populated) {
    auto cp = std::make_unique<Codeplug>(RoundTripSource(populated));
    cp->ChannelData[0].Name.set(u"Überlandstraße 1"_s); // a zone member, 16 characters
    cp->ChannelData[4].Name.set(u"Café"_s);             // a scan-list member
    cp->zones[0].ZoneName.set(u"Zone Süd"_s);
    cp->ScanList[0].Name.set(u"Suche ü"_s);
    cp->Contacts[0].Name.set(u"Müller & Söhne é"_s); // channel 5's contact, a group member
    cp->Contacts[0].City.set(u"Genève"_s);
    cp->GCall_List[0].G_Name.set(u"Gruppe Ärzte"_s);
    cp->RxContacts[0].Name.set(u"Zoë Ångström"_s);
    return cp;
}

// What the tools do to the bytes of every file of the set.
QByteArray LfEnds(QByteArray bytes) {
    return bytes.replace("\r\n", "\n");
}
QByteArray AsUtf8(const QByteArray& bytes) {
    // CP1252 is Latin-1 wherever the files have bytes (none of 80-9F).
    for (const char c : bytes)
        EXPECT_FALSE(uint8_t(c) >= 0x80 && uint8_t(c) <= 0x9F);
    return QString::fromLatin1(bytes).toUtf8();
}
QByteArray WithBom(const QByteArray& bytes) {
    return "\xEF\xBB\xBF" + bytes;
}

struct Resave {
    const char* what;
    std::function<QByteArray(const QByteArray&)> bytes;
};

class ListSetResaved : public CsvFixture {
protected:
    // A new codeplug with the set imported; fails the test unless every file was read.
    std::unique_ptr<Codeplug> importSet(const QString& list) {
        auto result = std::make_unique<Codeplug>(defaults());
        ImportForm form(settings);
        ScriptedQuestions questions;
        CountingProgress progress;
        const ImportOutcome outcome = form.importListSet(*result, list, questions, progress);
        EXPECT_TRUE(outcome.complete) << outcome.message.toStdString();
        return result;
    }
};

TEST_F(ListSetResaved, ASetSavedAgainComesBackAsTheUntouchedSet) {
    allColumns();
    const QString folder = tempPath(u"exported"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        const std::unique_ptr<Codeplug> source = WithAccents(populated());
        const ListExportResult written =
            ExportList(*source, BuildListSetTable(), folder + u"/all.LST"_s, settings);
        ASSERT_TRUE(written.ok()) << written.failedEntries.join(u'\n').toStdString();
    }
    const std::unique_ptr<Codeplug> untouched = importSet(folder + u"/all.LST"_s);
    ASSERT_EQ(untouched->ChannelData[0].Name.text(), u"Überlandstraße 1"_s);
    ASSERT_EQ(untouched->zones[0].CH_Index[0], 0);

    const Resave resaves[] = {
        {"LF line ends", LfEnds},
        {"UTF-8", AsUtf8},
        {"UTF-8 with a byte-order mark", [](const QByteArray& b) { return WithBom(AsUtf8(b)); }},
        {"UTF-8 with LF line ends", [](const QByteArray& b) { return LfEnds(AsUtf8(b)); }},
    };
    const QStringList names = QDir(folder).entryList(QDir::Files);
    ASSERT_GT(names.size(), 30);
    for (int i = 0; i < int(std::size(resaves)); ++i) {
        const Resave& r = resaves[size_t(i)];
        SCOPED_TRACE(r.what);
        const QString copy = tempPath(u"resaved%1"_s.arg(i));
        for (const QString& name : names)
            WriteTestFile(copy + u'/' + name, r.bytes(ReadTestFile(folder + u'/' + name)));
        const std::unique_ptr<Codeplug> resaved = importSet(copy + u"/all.LST"_s);
        EXPECT_EQ(CompareCodeplugs(*untouched, *resaved), "");
    }
}

} // namespace
} // namespace hrx::test

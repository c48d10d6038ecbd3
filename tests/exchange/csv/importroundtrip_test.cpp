// Export then import of every list kind: each kind's rows are written with its column
// table's formatters, each cell goes through the field store by its column's id, the run is
// applied to a new default codeplug, and the kind's file from the result must equal the
// file from the source.

#include "csvfixture.h"

#include "core/records/defaults.h"
#include "core/records/programstate.h"
#include "exchange/csv/importapply.h"
#include "exchange/csv/importfields.h"
#include "exchange/csv/importform.h"
#include "importcolumn.h"
#include "importrecorder.h"

using namespace Qt::StringLiterals;

namespace hrx::test {

// The kinds whose files carry a row-number column: their rows are placed by it; the
// others by line order.
bool HasRowNumbers(ListKind kind) {
    const int k = KindNumber(kind);
    return k <= 18 || k == 25 || k == 30;
}

// Every row the export writes for the kind, through the field store; the messages of
// refused cells.
QStringList ImportRows(ImportBuffers& buffers, ListTexts& texts, const Codeplug& source,
                       ListKind kind) {
    QStringList refused;
    const ListLayout& layout = GetListLayout(kind);
    buffers.imported[size_t(KindNumber(kind))] = true;
    int line = 0;
    for (int index = 0; index < ListRowCount(kind); ++index) {
        if (layout.inUse && !layout.inUse(source, index)) continue;
        ++line;
        const int row = HasRowNumbers(kind) ? index + 1 : line;
        const RowSource s{source, index, texts};
        for (const ListColumn& c : layout.columns) {
            if (c.present && !c.present(texts.settings())) continue;
            const QString message =
                StoreListField(buffers, texts, kind, row, ImportColumnId(kind, c), c.value(s));
            if (!message.isEmpty())
                refused << u"kind %1 row %2 column %3: %4"_s.arg(KindNumber(kind))
                               .arg(row)
                               .arg(c.id)
                               .arg(message);
        }
    }
    return refused;
}

namespace {

// The lines of two files that differ, for a readable failure.
std::string LineDifferences(const QByteArray& got, const QByteArray& want) {
    const QList<QByteArray> a = got.split('\n');
    const QList<QByteArray> b = want.split('\n');
    std::string out;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = i < a.size() ? a[i] : "<none>";
        const QByteArray y = i < b.size() ? b[i] : "<none>";
        if (x != y)
            out += "line " + std::to_string(i + 1) + "\n got:  " + x.toStdString() +
                   "\n want: " + y.toStdString() + "\n";
    }
    return out;
}

class ImportRoundTrip : public CsvFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ImportRoundTrip, EveryKindComesBackAsItWasWritten) {
    settings.sameName = GetParam() != 0;
    for (int flag = 0; flag < 5; ++flag)
        settings.extendedFlags[size_t(flag)] = uint8_t(GetParam());
    const Codeplug source = RoundTripSource(populated());
    Codeplug result = defaults();
    // The file gives no row of VFO B, which the codeplug's stays as it is.
    result.ChannelData[VfoB].Valid = 0;
    ImportBuffers buffers;
    InitImportBuffers(buffers, result);
    ListTexts texts(settings);
    for (int k = 0; k < ListKindCount; ++k)
        EXPECT_EQ(ImportRows(buffers, texts, source, ListKind(k)), QStringList());
    ApplyImportedLists(result, buffers, texts);
    for (int k = 0; k < ListKindCount; ++k) {
        SCOPED_TRACE("kind " + std::to_string(k));
        EXPECT_EQ(LineDifferences(exportBytes(result, k), exportBytes(source, k)), "");
    }
    // Numbers the files do not show: positions + 1, as the source holds them.
    EXPECT_EQ(result.Mdc_Contacts[127].ID, 128);
    EXPECT_EQ(result.mdc.mdc_list[99].ID, 100);
    EXPECT_EQ(result.PrivateContacts[1].ID, 2);   // line order: the second contact is record 2
    EXPECT_EQ(result.PrivateRxContacts[0].ID, 1); // the line order places the one received contact
    EXPECT_EQ(result.Relay_Black_contact[0].ID, 1);
    EXPECT_EQ(result.Relay_Black_Rxcontact[0].ID, 1);
}

// The same through the files and the import dialog's controller: every kind exported to its
// file, all 38 files imported in one run into a default codeplug, each kind's file from the
// result equal to the one from the source.
TEST_P(ImportRoundTrip, EveryExportedFileImportsBackThroughTheDialog) {
    settings.sameName = GetParam() != 0;
    for (int flag = 0; flag < 5; ++flag)
        settings.extendedFlags[size_t(flag)] = uint8_t(GetParam());
    const Codeplug source = RoundTripSource(populated());
    Codeplug result = defaults();
    result.ChannelData[VfoB].Valid = 0;
    ImportForm form(settings);
    for (int k = 0; k < ListKindCount; ++k) {
        const QString path = tempPath(u"list%1.csv"_s.arg(k));
        WriteTestFile(path, exportBytes(source, k));
        form.setPath(ListKind(k), path);
    }
    ScriptedQuestions questions;
    CountingProgress progress;
    const ImportOutcome outcome = form.importFiles(result, questions, progress);
    ASSERT_TRUE(outcome.applied) << outcome.message.toStdString();
    for (int k = 0; k < ListKindCount; ++k) {
        SCOPED_TRACE("kind " + std::to_string(k));
        EXPECT_EQ(LineDifferences(exportBytes(result, k), exportBytes(source, k)), "");
    }
}

// Every list with records in use, all 128 MDC contacts and all 100 MDC calls among them,
// exported as a list set and imported from it into a new codeplug: every record comes back
// at its position, as the line its list's file writes for it shows.
TEST_P(ImportRoundTrip, AListSetBringsEveryRecordBackToItsPosition) {
    settings.sameName = GetParam() != 0;
    Codeplug source = RoundTripSource(populated());
    // The files of the NXDN contacts, the NXDN received contacts and the relay black lists
    // carry no row number: their records come back in line order, so the source holds them
    // packed to the front, numbered by their positions.
    source.PrivateContacts[1] = source.PrivateContacts[2];
    source.PrivateContacts[1].ID = 2;
    source.PrivateContacts[2] = defaults().PrivateContacts[2];
    source.NxdnGCall_List[0].G_Call[1] = 1;
    source.PrivateRxContacts[0] = source.PrivateRxContacts[5];
    source.PrivateRxContacts[5] = defaults().PrivateRxContacts[5];
    source.Relay_Black_contact[1] = source.Relay_Black_contact[999];
    source.Relay_Black_contact[1].ID = 2;
    source.Relay_Black_contact[999] = defaults().Relay_Black_contact[999];
    for (int i = 0; i < int(source.Mdc_Contacts.size()); ++i) {
        Mdc_Contacts& m = source.Mdc_Contacts[size_t(i)];
        m = {int16_t(i + 1), 1,         int16_t(i % 7), int16_t(i % 3),
             int16_t(i % 2), 0x100 + i, 0x1000 + i,     {}};
        m.name.set(u"Mdc %1"_s.arg(i + 1));
    }
    for (int i = 0; i < int(source.mdc.mdc_list.size()); ++i) {
        mdc_list& m = source.mdc.mdc_list[size_t(i)];
        m = {int16_t(i + 1), 1, uint8_t(i % 7), uint8_t(i % 3), uint8_t(i % 2), i, 0x2000 + i, {}};
        m.ENC_MDC_ENC_NAME.set(u"Call %1"_s.arg(i + 1));
    }
    Codeplug result = defaults();
    result.ChannelData[VfoB].Valid = 0;
    const QString list = tempPath(u"all.LST"_s);
    const ListExportResult written = ExportList(source, BuildListSetTable(), list, settings);
    ASSERT_TRUE(written.ok()) << written.failedEntries.join(u'\n').toStdString();
    ImportForm form(settings);
    ScriptedQuestions questions;
    CountingProgress progress;
    const ImportOutcome outcome = form.importListSet(result, list, questions, progress);
    ASSERT_TRUE(outcome.applied) << outcome.message.toStdString();
    ASSERT_FALSE(outcome.message.contains(u"Skipped:"_s)) << outcome.message.toStdString();

    ListTexts texts(settings);
    for (int k = 0; k < ListKindCount; ++k) {
        SCOPED_TRACE("kind " + std::to_string(k));
        int differences = 0;
        for (int row = 1; row <= ListRowCount(ListKind(k)) && differences < 5; ++row) {
            const QString want = GetListRowLine(source, ListKind(k), row, texts);
            const QString got = GetListRowLine(result, ListKind(k), row, texts);
            if (got == want) continue;
            ++differences;
            ADD_FAILURE() << "row " << row << "\n got:  " << got.toStdString()
                          << "\n want: " << want.toStdString();
        }
    }
    for (int i = 0; i < int(source.Mdc_Contacts.size()); ++i)
        EXPECT_TRUE(result.Mdc_Contacts[size_t(i)] == source.Mdc_Contacts[size_t(i)]) << i;
    EXPECT_TRUE(result.mdc.mdc_list == source.mdc.mdc_list);
}

INSTANTIATE_TEST_SUITE_P(SameNameOffAndOn, ImportRoundTrip, ::testing::Values(0, 1));

} // namespace
} // namespace hrx::test

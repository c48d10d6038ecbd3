// The header an export writes under the shipped English language file is read back by the
// import: every present column's caption gives that column's import number, so a list
// exported with the program can be imported again.

#include "csvfixture.h"

#include "core/records/programstate.h"
#include "exchange/csv/importfields.h"
#include "exchange/csv/listcolumns.h"

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

TEST(ShippedCaptions, EveryExportedCaptionGivesItsColumnBack) {
    ProgramDirs dirs;
    WriteTestFile(dirs.dataFile(u"language/english.ini"_s),
                  ReadTestFile(QStringLiteral(HRX_SOURCE_DIR "/../data/language/english.ini")));
    for (const int sameName : {0, 1}) {
        CsvSettings settings;
        settings.sameName = sameName != 0;
        ListTexts texts(settings);
        for (int k = 0; k < ListKindCount; ++k) {
            const ListKind kind = ListKind(k);
            for (const ListColumn& c : GetListLayout(kind).columns) {
                if (c.present && !c.present(settings)) continue;
                // The header field as the import splits it: a suffix stands behind the quote.
                const QString caption = c.caption(texts) + c.captionSuffix;
                EXPECT_EQ(GetListColumnId(kind, caption, texts, false), ImportColumnId(kind, c))
                    << "kind " << k << " SameName " << sameName << " caption \""
                    << caption.toStdString() << "\"";
            }
        }
    }
}

} // namespace
} // namespace hrx::test

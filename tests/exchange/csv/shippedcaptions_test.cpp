// The header an export writes under each shipped language file is read back by the import in
// that language: every present column's caption gives that column's import number, so a list
// exported with the program can be imported again, whatever language it ran in.

#include "csvfixture.h"

#include "core/records/programstate.h"
#include "core/services/language.h"
#include "exchange/csv/importfields.h"
#include "exchange/csv/listcolumns.h"

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

TEST(ShippedCaptions, EveryExportedCaptionGivesItsColumnBack) {
    ProgramDirs dirs;
    for (int language = 1; language <= 6; ++language) {
        const QString name = u"language/"_s + LanguageFileName(language);
        WriteTestFile(dirs.dataFile(name),
                      ReadTestFile(QStringLiteral(HRX_SOURCE_DIR "/../data/") + name));
    }
    for (int run = 0; run < 12; ++run) {
        const int language = run / 2 + 1;
        const int sameName = run % 2;
        CsvSettings settings;
        settings.sameName = sameName != 0;
        ListTexts texts(settings, language);
        for (int k = 0; k < ListKindCount; ++k) {
            const ListKind kind = ListKind(k);
            for (const ListColumn& c : GetListLayout(kind).columns) {
                if (c.present && !c.present(settings)) continue;
                // The header field as the import splits it: a suffix stands behind the quote.
                const QString caption = c.caption(texts) + c.captionSuffix;
                EXPECT_EQ(GetListColumnId(kind, caption, texts, false), ImportColumnId(kind, c))
                    << "language " << language << " kind " << k << " SameName " << sameName
                    << " caption \"" << caption.toStdString() << "\"";
            }
        }
    }
}

} // namespace
} // namespace hrx::test

// Every kind's file from the default codeplug (SameName off, no extended switches) and from
// the populated one (SameName on, the five contact switches on), against the files kept in
// golden/. HRX_UPDATE_GOLDEN=1 rewrites them; review the difference before committing it.

#include "csvfixture.h"

#include "core/records/programstate.h"
#include "exchange/csv/listkind.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

QString goldenPath(int kind, const char* variant) {
    return QStringLiteral(HRX_SOURCE_DIR "/../tests/exchange/csv/golden/") +
           u"kind%1-%2.csv"_s.arg(kind, 2, 10, QChar(u'0')).arg(QLatin1StringView(variant));
}

// The first line that differs, for a readable failure.
std::string firstDifference(const QByteArray& got, const QByteArray& want) {
    const QList<QByteArray> a = got.split('\n');
    const QList<QByteArray> b = want.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = i < a.size() ? a[i] : "<none>";
        const QByteArray y = i < b.size() ? b[i] : "<none>";
        if (x != y)
            return "line " + std::to_string(i + 1) + "\n got:  " + x.toStdString() +
                   "\n want: " + y.toStdString();
    }
    return {};
}

class GoldenFiles : public CsvFixture {
protected:
    void check(const Codeplug& cp, const char* variant) {
        const bool update = qEnvironmentVariableIntValue("HRX_UPDATE_GOLDEN") == 1;
        for (int kind = 0; kind < ListKindCount; ++kind) {
            SCOPED_TRACE("kind " + std::to_string(kind));
            const QByteArray got = exportBytes(cp, kind);
            const QString path = goldenPath(kind, variant);
            if (update) WriteTestFile(path, got);
            const QByteArray want = ReadTestFile(path);
            EXPECT_EQ(got, want) << firstDifference(got, want);
        }
    }
};

TEST_F(GoldenFiles, DefaultCodeplug) {
    check(defaults(), "default");
}

TEST_F(GoldenFiles, PopulatedCodeplugWithOptionalColumns) {
    allColumns();
    check(populated(), "populated");
}

} // namespace
} // namespace hrx::test

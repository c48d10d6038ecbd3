// The one description of each table: the schema, the export's files and the import's files
// are made from it, so a table or column added there reaches all of them.

#include "export/fileset.h"
#include "import/bindings.h"
#include "schema.h"
#include "tabledefs.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

using namespace appdata;

TEST(Descriptions, MakeTheSchemaTheFileSetAndTheBindings) {
    const std::vector<TableDescription>& all = Descriptions();
    ASSERT_EQ(all.size(), Schema().size());
    std::set<QString> names;
    size_t files = 0;
    for (const TableDescription& d : all) {
        SCOPED_TRACE(d.table.name.toStdString());
        EXPECT_TRUE(names.insert(d.table.name.toLower()).second);
        ASSERT_LT(size_t(d.created), Schema().size());
        EXPECT_EQ(Schema()[size_t(d.created)].name, d.table.name);
        if (d.file.isEmpty()) {
            EXPECT_FALSE(d.rows.fill);
            continue;
        }
        ASSERT_LT(files, FileSet().size());
        const FileSetRow& row = FileSet()[files];
        const Binding& b = Bindings()[files];
        ++files;
        EXPECT_EQ(row.file, d.file);
        EXPECT_TRUE(row.query.startsWith(u"Select * From "_s + d.table.name));
        EXPECT_EQ(b.file, d.file);
        EXPECT_EQ(b.table, d.table.name);
        EXPECT_TRUE(b.target);
        // Only the machine's row comes with the schema.
        EXPECT_EQ(!d.rows.fill, d.table.name == u"machine"_s);
    }
    EXPECT_EQ(files, FileSet().size());
    EXPECT_EQ(files, Bindings().size());
}

} // namespace
} // namespace hrx::test

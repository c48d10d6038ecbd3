// The JSON record file of a query: its exact lines, the empty file of a query without rows,
// and a failing value, after which the lines before it stay and no "]" follows.

#include "appdatafixture.h"

#include "db/recordfile.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx::appdata {
namespace {

class RecordFile : public ::testing::Test {
protected:
    void SetUp() override {
        db_.execute(u"create table t (\"Id\" int, \"Text\" varchar(20), \"F\" Double)"_s);
    }
    void insert(const DbValue& id, const DbValue& text, const DbValue& f) {
        Statement s = db_.prepare(u"insert into t (Id, Text, F) values (?, ?, ?)"_s);
        s.bind(1, id);
        s.bind(2, text);
        s.bind(3, f);
        s.step();
    }
    QByteArray write(const QString& query, int* rows = nullptr) {
        QByteArray out;
        Statement s = db_.prepare(query);
        const int n = WriteRecordFile(s, test::BytesInto(out), "CP1252");
        if (rows) *rows = n;
        return out;
    }
    MemDb db_;
};

TEST_F(RecordFile, WritesOneLinePerRowWithSeparatorLines) {
    int rows = -1;
    EXPECT_EQ(write(u"select * from t"_s, &rows), QByteArray());
    EXPECT_EQ(rows, 0);
    insert(int64_t(1), u"a \"q\" \\ b"_s, 145.5);
    EXPECT_EQ(write(u"select * from t"_s),
              "[\r\n{\"Id\":\"1\",\"Text\":\"a \\\"q\\\" \\\\ b\",\"F\":\"145.5\"}\r\n]\r\n");
    insert(int64_t(-2), u"two\r\nlines, \r alone"_s, 146.0);
    insert(int64_t(3), u"007"_s, 0.1 + 0.2);
    EXPECT_EQ(write(u"select * from t"_s, &rows),
              "[\r\n"
              "{\"Id\":\"1\",\"Text\":\"a \\\"q\\\" \\\\ b\",\"F\":\"145.5\"}\r\n"
              ",\r\n"
              "{\"Id\":\"-2\",\"Text\":\"twolines, \r alone\",\"F\":\"146\"}\r\n"
              ",\r\n"
              "{\"Id\":\"3\",\"Text\":\"007\",\"F\":\"0.3\"}\r\n"
              "]\r\n");
    EXPECT_EQ(rows, 3);
}

TEST_F(RecordFile, AValueWithoutTextFormEndsTheFile) {
    insert(int64_t(1), u"a"_s, 1.0);
    db_.execute(u"insert into t (Id, Text, F) values (2, null, 2)"_s);
    QByteArray out;
    Statement s = db_.prepare(u"select * from t"_s);
    EXPECT_THROW(WriteRecordFile(s, test::BytesInto(out), "CP1252"), DbError);
    EXPECT_EQ(out, "[\r\n{\"Id\":\"1\",\"Text\":\"a\",\"F\":\"1\"}\r\n");
}

// Each value is converted on its own where the code page keeps ASCII, the names and
// separators going out as they are; in one that does not, the whole text is converted.
TEST_F(RecordFile, TextGoesOutInTheCodePage) {
    insert(int64_t(1), u"\u00e9\u4e2d \"q\""_s, 0.0);
    insert(int64_t(2), u"a\r\nb"_s, 0.0);
    const QString text =
        u"[\r\n{\"Text\":\"\u00e9\u4e2d \\\"q\\\"\"}\r\n,\r\n{\"Text\":\"ab\"}\r\n]\r\n"_s;
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const struct {
        const char* codePage;
        QByteArray bytes;
    } cases[] = {
        {"CP1252", "[\r\n{\"Text\":\"\xe9? \\\"q\\\"\"}\r\n,\r\n{\"Text\":\"ab\"}\r\n]\r\n"},
        {"CP936",
         "[\r\n{\"Text\":\"\xa8\xa6\xd6\xd0 \\\"q\\\"\"}\r\n,\r\n{\"Text\":\"ab\"}\r\n]\r\n"},
        {"UTF-16LE", utf16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage);
        QByteArray out;
        Statement s = db_.prepare(u"select Text from t"_s);
        WriteRecordFile(s, test::BytesInto(out), c.codePage);
        EXPECT_EQ(out, c.bytes);
    }
}

} // namespace
} // namespace hrx::appdata

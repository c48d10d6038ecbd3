// The text of a record file in pieces: UTF-8 or the code page as the file's bytes tell, the
// byte-order mark left out, and no character split where the file's blocks are cut.
#include "import/recordfiletext.h"

#include "support/qstringprint.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx::appdata {
namespace {

QString ReadPieces(QByteArray bytes, const QByteArray& codePage) {
    QBuffer file(&bytes);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    RecordFileText text(file, codePage);
    QString all;
    for (QString piece = text.next(); !piece.isEmpty(); piece = text.next()) {
        EXPECT_FALSE(piece.contains(QChar::ReplacementCharacter));
        all += piece;
    }
    return all;
}

// Two records, the first with a name over a block long that holds no byte below 0x40 (so no
// piece can end inside it), placed so that the file's first block ends inside one of its
// characters.
TEST(RecordFileText, AFileOfSeveralBlocksComesWholeInItsEncoding) {
    constexpr qsizetype Block = 1 << 20;
    struct EncodingCase {
        const char* what;
        QByteArray codePage;
        QByteArray mark;
        QByteArray unit; // the bytes the name repeats
        QString unitText;
        qsizetype split; // the byte of the unit the first block ends on
        QByteArray last; // the second record's name
        QString lastText;
    };
    const EncodingCase cases[] = {
        {"the Chinese code page",
         "CP936",
         {},
         "\xD6\xD0\xCE\xC4",
         u"中文"_s,
         2,
         "\xD6\xD0",
         u"中"_s},
        {"UTF-8 with its byte-order mark", "CP936", "\xEF\xBB\xBF", "\xC3\xA9\xE2\x82\xAC", u"é€"_s,
         2, "\xC3\xA9", u"é"_s},
        {"UTF-8 without a mark",
         "CP1252",
         {},
         "\xC3\xA9\xE2\x82\xAC",
         u"é€"_s,
         3,
         "\xC3\xA9",
         u"é"_s},
        {"UTF-8 but for a byte near the end: the code page",
         "CP1252",
         {},
         "\xC3\xA9",
         u"Ã©"_s,
         0,
         "\xE9",
         u"é"_s},
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = c.mark + "[\r\n{\"ID\":\"1\",\"Name\":\"";
        QString text = QString::fromLatin1(bytes.sliced(c.mark.size()));
        while ((Block - 1 - bytes.size()) % c.unit.size() != c.split) {
            bytes += 'a';
            text += u'a';
        }
        for (qsizetype n = (Block - bytes.size()) / c.unit.size() + 300; n > 0; --n) {
            bytes += c.unit;
            text += c.unitText;
        }
        bytes += "\"}\r\n,\r\n{\"ID\":\"2\",\"Name\":\"" + c.last + "\"}\r\n]\r\n";
        text += u"\"}\r\n,\r\n{\"ID\":\"2\",\"Name\":\""_s + c.lastText + u"\"}\r\n]\r\n"_s;
        ASSERT_GT(bytes.size(), Block);
        EXPECT_EQ(ReadPieces(bytes, c.codePage), text);
    }
}

} // namespace
} // namespace hrx::appdata

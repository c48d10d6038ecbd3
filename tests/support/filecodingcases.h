#pragma once
// The cases of the choice between UTF-8 and the code page for a file from outside, shared by
// the tests of every reader that makes it (whole files, the CSV reader's blocks, the settings
// files): each reader must come to the same choice and the same text.

#include "core/services/filetext.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace hrx::test {

struct FileCodingCase {
    const char* what;
    bool marked; // the bytes follow a byte-order mark
    QByteArray body;
    QByteArray codePage;
    Utf8FileCheck::Coding coding;  // where the mark decides
    QString text;                  // read so
    Utf8FileCheck::Coding dropped; // where the mark is only dropped
    QString droppedText = {};      // read so (empty: as `text`)

    QByteArray bytes() const { return marked ? Utf8ByteOrderMark.toByteArray() + body : body; }
    const QString& textWhenDropped() const { return droppedText.isEmpty() ? text : droppedText; }
};

inline std::vector<FileCodingCase> FileCodingCases() {
    using C = Utf8FileCheck::Coding;
    using namespace Qt::StringLiterals;
    return {
        {"ASCII alone", false, R"({"a":"b"})", "CP1252", C::Ascii, u"{\"a\":\"b\"}"_s, C::Ascii},
        {"a character of two bytes", false, "caf\xC3\xA9", "CP1252", C::Utf8, u"café"_s, C::Utf8},
        {"characters of three and four bytes", false, "\xE2\x82\xAC \xF0\x9F\x93\xBB", "CP1252",
         C::Utf8, u"€ 📻"_s, C::Utf8},
        {"the code page's one byte", false, "caf\xE9 \xFC", "CP1252", C::CodePage, u"café ü"_s,
         C::CodePage},
        {"a byte-order mark before ASCII", true, "\"K1\"", "CP1252", C::Utf8, u"\"K1\""_s, C::Utf8},
        {"a byte-order mark before UTF-8", true, "Caf\xC3\xA9", "CP1252", C::Utf8, u"Café"_s,
         C::Utf8},
        {"a byte-order mark before bytes no UTF-8", true, "\xE9t\xE9", "CP1252", C::Utf8,
         u"\uFFFDt\uFFFD"_s, C::CodePage, u"été"_s},
        // One byte that UTF-8 cannot hold puts the whole text in the code page.
        {"UTF-8 and the code page", false, "Caf\xC3\xA9 \xE9", "CP1252", C::CodePage, u"CafÃ© é"_s,
         C::CodePage},
        {"a longer form than the character needs", false, "\xC0\xAF", "CP1252", C::CodePage,
         u"À¯"_s, C::CodePage},
        {"a longer form of three bytes", false, "\xE0\x9F\xBF", "CP1252", C::CodePage, u"àŸ¿"_s,
         C::CodePage},
        {"a surrogate", false, "\xED\xA0\x80", "CP1252", C::CodePage, u"í\u00A0€"_s, C::CodePage},
        {"beyond U+10FFFF", false, "\xF4\x90\x80\x80", "CP1251", C::CodePage, u"фђЂЂ"_s,
         C::CodePage},
        {"a continuation byte without its first", false, "a\x80", "CP1252", C::CodePage, u"a€"_s,
         C::CodePage},
        {"a character cut off at the end", false, "Caf\xC3", "CP1252", C::CodePage, u"CafÃ"_s,
         C::CodePage},
        {"two characters of the Chinese code page", false, "\xD6\xD0\xCE\xC4", "CP936", C::CodePage,
         u"中文"_s, C::CodePage},
        // Bytes that are text in both: UTF-8 is taken.
        {"valid in both", false, "\xE4\xB8\xAD\xE6\x96\x87", "CP936", C::Utf8, u"中文"_s, C::Utf8},
    };
}

} // namespace hrx::test

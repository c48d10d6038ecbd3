// The elements of a JSON array in any layout, each with the line it starts on, the same
// whether the text comes whole or a few characters at a time.
#include "json/arrayelements.h"

#include "support/qstringprint.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx::appdata {
namespace {

using End = JsonArrayElements::End;
using Elements = std::vector<std::pair<int, QString>>; // line and text

// What one complete walk gave, kept by value so that the walks of the same text in different piece
// sizes can be compared with one expected result.
struct Walk {
    Elements elements;
    JsonArrayElements::Ending ending;
};

// The walk of the text given in pieces of `piece` characters (0: whole).
Walk WalkText(const QString& text, qsizetype piece) {
    // Counts the characters already handed over. Past the end mid() gives an empty string, which
    // is the source's one sign that the text is over: with piece 0 the first call returns the
    // whole text and the second an empty one.
    qsizetype at = 0;
    JsonArrayElements walk([&]() {
        const QString next = piece == 0 ? text.mid(at) : text.mid(at, piece);
        at += next.size();
        return next;
    });
    Walk out;
    JsonElementText e;
    // The same element object is filled again by the next call, so line and text are copied out
    // before the walk goes on.
    while (walk.next(e))
        out.elements.emplace_back(e.line, e.text);
    out.ending = walk.ending();
    EXPECT_FALSE(walk.next(e)); // and stays at its end
    return out;
}

TEST(JsonArrayElements, ElementsAndTheirLinesWhateverTheLayout) {
    struct Case {
        const char* what;
        QString text;
        Elements elements;
        End how;
    };
    const Case cases[] = {
        {"the export's lines",
         u"[\r\n{\"a\":\"1\"}\r\n,\r\n{\"b\":\"2\"}\r\n]\r\n"_s,
         {{2, u"{\"a\":\"1\"}"_s}, {4, u"{\"b\":\"2\"}"_s}},
         End::Closed},
        {"indented, lines ended by a lone CR",
         u"[\r  {\r    \"a\": \"1\"\r  },\r  {\"b\": \"2\"}\r]"_s,
         {{2, u"{\r    \"a\": \"1\"\r  }"_s}, {5, u"{\"b\": \"2\"}"_s}},
         End::Closed},
        {"on one line without commas, cut short",
         u"[{\"a\":\"1\"}{\"b\":\"2\"}"_s,
         {{1, u"{\"a\":\"1\"}"_s}, {1, u"{\"b\":\"2\"}"_s}},
         End::CutShort},
        {"quoted brackets, quotes and line ends; a value and an array as elements",
         u"[{\"a\":\"}]\\\"{\",'b':'\"]'},\n\"s,t\" , [1,[2]]\n,, {\"c\":\"x\ny\"}]"_s,
         {{1, u"{\"a\":\"}]\\\"{\",'b':'\"]'}"_s},
          {2, u"\"s,t\" "_s},
          {2, u"[1,[2]]"_s},
          {3, u"{\"c\":\"x\ny\"}"_s}},
         End::Closed},
        {"a member's own object and array",
         u"[{\"a\" : ({\"b\":[{}]}), \"c\":\"1\"}]"_s,
         {{1, u"{\"a\" : ({\"b\":[{}]}), \"c\":\"1\"}"_s}},
         End::Closed},
        {"a record cut short, then the next",
         u"[\n{\"a\":\"1\",\"b\":\"2\"\n,\n{\"c\":\"3\"},{\"d\":\"4\" {\"e\":\"5\"}]"_s,
         {{2, u"{\"a\":\"1\",\"b\":\"2\"\n"_s},
          {4, u"{\"c\":\"3\"}"_s},
          {4, u"{\"d\":\"4\" "_s},
          {4, u"{\"e\":\"5\"}"_s}},
         End::Closed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Pieces of 1 and 3 characters cut through CR LF pairs, escapes and quoted texts, so the
        // walk has to carry its state from one piece to the next.
        for (const qsizetype piece : {0, 1, 3}) {
            SCOPED_TRACE(piece);
            const Walk w = WalkText(c.text, piece);
            EXPECT_EQ(w.elements, c.elements);
            EXPECT_EQ(w.ending.how, c.how);
        }
    }
}

TEST(JsonArrayElements, EndingsNameTheirLineAndText) {
    struct Case {
        const char* what;
        QString text;
        End how;
        int line;
        QString excerpt;
    };
    const Case cases[] = {
        {"nothing", {}, End::Blank, 1, {}},
        {"blanks", u" \r\n\t\n"_s, End::Blank, 3, {}},
        {"an empty array", u"[ ]\n"_s, End::Closed, 2, {}},
        {"an opening alone", u"["_s, End::CutShort, 1, {}},
        {"text", u"\n\r\n  zone one"_s, End::NoArray, 3, u"zone one"_s},
        {"an object", u"{\"a\":\"1\"}"_s, End::NoArray, 1, u"{\"a\":\"1\"}"_s},
        {"a second array", u"[{}]\r\n[{\"a\":\"1\"},{\"b\":\"2\"}]"_s, End::TextAfter, 2,
         u"[{\"a\":\"1\"},{\"b\":\"2\"}"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const qsizetype piece : {0, 1}) {
            const Walk w = WalkText(c.text, piece);
            EXPECT_EQ(w.ending.how, c.how);
            EXPECT_EQ(w.ending.line, c.line);
            EXPECT_EQ(w.ending.excerpt, c.excerpt);
        }
    }
}

} // namespace
} // namespace hrx::appdata

#pragma once
// The elements of a JSON document that is one array, one element at a time, whatever the
// layout: one element per line as the export writes it, pretty-printed over many lines, or
// all on one line. Each element's text goes to the JSON reader on its own, so a damaged
// element spoils only itself and a long file is never held whole.
//
// An element ends at the bracket that closes its opening one, or, for one that does not open
// with a bracket, before the next ",", "]", "{" or "["; texts in double or single quotes
// (with backslash escapes) are passed over whole, and may span lines. A record cut short,
// whose object meets a "{" or "[" that follows no ":", ends before it (and before the ","
// that led to it): the next record starts there. The commas between elements may be missing
// or repeated.

#include <QString>

#include <functional>
#include <utility>

namespace hrx::appdata {

struct JsonElementText {
    QString text;
    int line = 0; // the line its first character stands on, from 1
};

class JsonArrayElements {
public:
    // The document in pieces, in order; an empty piece ends it.
    using Source = std::function<QString()>;
    explicit JsonArrayElements(Source source) : source_(std::move(source)) {}

    // The next element; false when there is none left, and ending() says why.
    bool next(JsonElementText& element);

    enum class End {
        Closed,   // the array's "]", then nothing but blanks
        CutShort, // the text ended inside the array
        Blank,    // the text holds nothing but blanks
        NoArray,  // the text begins with something else than "["
        TextAfter // more than blanks follows the array's "]"
    };
    struct Ending {
        End how = End::Closed;
        int line = 0;    // where the text of NoArray or TextAfter begins
        QString excerpt; // up to 20 characters of it
    };
    const Ending& ending() const { return ending_; }

private:
    enum class State { Start, InArray, After, Done };
    // A position in the whole text and its line (lines end at CR LF, at LF and at a lone CR,
    // as a text editor counts them).
    struct Place {
        qsizetype pos = 0;
        int line = 1;
        bool afterCr = false; // the character before was a CR: an LF now ends no other line
    };

    // Whether a character stands at the position, reading more of the text when needed.
    bool available();
    QChar peek() const;
    // Takes the character at the position, counting the lines.
    QChar take();
    void skipBlanks(bool commas);
    void scanElement(JsonElementText& element);
    // Ends the walk; `excerpt` keeps the text from the position.
    bool finish(End how, bool excerpt = false);

    Source source_;
    QString buffer_;     // the text from `base_` on
    qsizetype base_ = 0; // the position of the buffer's first character
    qsizetype keep_ = 0; // the text from here on is still needed: the element being read
    bool atEnd_ = false;
    Place at_;
    State state_ = State::Start;
    Ending ending_;
};

} // namespace hrx::appdata

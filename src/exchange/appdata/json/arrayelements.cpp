#include "arrayelements.h"

namespace hrx::appdata {

namespace {

bool IsSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// What the JSON reader passes over between the parts of a record.
bool IsRecordBlank(QChar c) {
    return IsSpace(c) || c == u'(' || c == u')';
}

} // namespace

bool JsonArrayElements::available() {
    while (at_.pos >= base_ + buffer_.size()) {
        if (atEnd_) return false;
        const QString more = source_();
        if (more.isEmpty()) {
            atEnd_ = true;
            return false;
        }
        // What lies before the element being read is no longer needed.
        buffer_.remove(0, keep_ - base_);
        base_ = keep_;
        buffer_ += more;
    }
    return true;
}

QChar JsonArrayElements::peek() const {
    return buffer_.at(at_.pos - base_);
}

QChar JsonArrayElements::take() {
    const QChar c = peek();
    ++at_.pos;
    if (c == u'\n') {
        if (!at_.afterCr) ++at_.line;
        at_.afterCr = false;
    } else {
        if (c == u'\r') ++at_.line;
        at_.afterCr = c == u'\r';
    }
    return c;
}

void JsonArrayElements::skipBlanks(bool commas) {
    for (;;) {
        keep_ = at_.pos;
        if (!available()) return;
        const QChar c = peek();
        if (!IsSpace(c) && !(commas && c == u',')) return;
        take();
    }
}

void JsonArrayElements::scanElement(JsonElementText& element) {
    const qsizetype start = at_.pos;
    keep_ = start;
    element.line = at_.line;
    const bool object = peek() == u'{';
    const bool bracketed = object || peek() == u'[';
    int depth = 0;
    QChar quote; // the quote of the text being passed over; none outside one
    QChar last;  // the record's last character at its own level, blanks aside
    Place comma; // where the last "," at that level stands
    while (available()) {
        const QChar c = peek();
        if (!quote.isNull()) {
            take();
            if (c == u'\\') {
                if (available()) take();
            } else if (c == quote) {
                quote = QChar();
            }
            continue;
        }
        const bool opening = c == u'{' || c == u'[';
        if (!bracketed && (opening || c == u',' || c == u']')) break;
        if (object && depth == 1 && opening && last != u':') {
            // A member's value opens only after its ":": this is the next record, and the one
            // read so far was cut short.
            if (last == u',') at_ = comma;
            break;
        }
        const Place before = at_;
        take();
        if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (bracketed && opening) {
            ++depth;
        } else if (bracketed && (c == u'}' || c == u']')) {
            if (--depth == 0) break;
        }
        if (depth == 1 && !IsRecordBlank(c)) {
            last = c;
            if (c == u',') comma = before;
        }
    }
    element.text = buffer_.mid(start - base_, at_.pos - start);
}

bool JsonArrayElements::finish(End how, bool excerpt) {
    ending_.how = how;
    ending_.line = at_.line;
    if (excerpt) {
        keep_ = at_.pos;
        while (ending_.excerpt.size() < 20 && available())
            ending_.excerpt += take();
    }
    state_ = State::Done;
    return false;
}

bool JsonArrayElements::next(JsonElementText& element) {
    for (;;) {
        switch (state_) {
        case State::Start:
            skipBlanks(false);
            if (!available()) return finish(End::Blank);
            if (peek() != u'[') return finish(End::NoArray, true);
            take();
            state_ = State::InArray;
            break;
        case State::InArray:
            skipBlanks(true);
            if (!available()) return finish(End::CutShort);
            if (peek() == u']') {
                take();
                state_ = State::After;
                break;
            }
            scanElement(element);
            return true;
        case State::After:
            skipBlanks(false);
            if (!available()) return finish(End::Closed);
            return finish(End::TextAfter, true);
        case State::Done:
            return false;
        }
    }
}

} // namespace hrx::appdata

#include "jsonreader.h"

#include "stringbuilder.h"

#include "core/services/language.h"

#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace hrx::appdata {

const JsonValue* JsonValue::member(const QString& key) const {
    for (const JsonMember& m : members)
        if (m.key == key) return &m.value;
    return nullptr;
}

namespace {

constexpr int MaxDigits = 29;
constexpr int MaxScale = 28;
const QString MaxMagnitude = u"79228162514264337593543950335"_s;

// Rounds the digit string to `keep` digits, half to even; a carry may lengthen it.
QString RoundDigits(const QString& digits, int keep, int& point) {
    if (keep >= digits.size()) return digits;
    QString kept = digits.left(keep);
    const QChar next = digits.at(keep);
    const bool restNonZero = digits.mid(keep + 1).contains(QRegularExpression(u"[1-9]"_s));
    const bool lastOdd = keep > 0 && (kept.at(keep - 1).digitValue() % 2) == 1;
    bool up = next > u'5' || (next == u'5' && (restNonZero || lastOdd));
    for (int i = keep - 1; up && i >= 0; --i) {
        if (kept[i] == u'9') {
            kept[i] = u'0';
        } else {
            kept[i] = QChar(kept[i].unicode() + 1);
            up = false;
        }
    }
    if (up) {
        kept.prepend(u'1');
        ++point;
    }
    return kept;
}

// The deepest nesting of objects and arrays read: far beyond any record, and far below what
// the parse, which goes one call deeper per level, can take on the stack.
constexpr int MaxDepth = 100;

int HexDigit(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

class Reader {
public:
    explicit Reader(const QString& text) : t_(text), n_(int(text.size())) {}

    JsonResult parse() {
        JsonResult r;
        skipBlanks();
        if (at(u'{'))
            r.value = parseObject();
        else if (at(u'['))
            r.value = parseArray();
        else
            errors_ = u"Invalid JSON"_s;
        r.errors = errors_;
        return r;
    }

private:
    bool at(QChar c) const { return pos_ < n_ && t_.at(pos_) == c; }
    // What an error line quotes of the text from the position on. Only the next 20
    // characters: a line of many bad values, each quoting the whole rest, would make an
    // error text that grows with the square of the line's length.
    QString next20() const { return t_.mid(pos_, 20); }
    QString last20() const { return t_.right(20); }
    QString position() const { return QString::number(pos_ + 1); }
    void error(const QString& line) { errors_ += line + u"\r\n"_s; }

    void skipBlanks() {
        bool commentStart = false, inComment = false, inBlock = false;
        while (pos_ < n_) {
            const QChar c = t_.at(pos_);
            if (c == u'\r' || c == u'\n') {
                if (!inBlock) commentStart = inComment = false;
            } else if (c == u'\t' || c == u' ' || c == u'(' || c == u')') {
            } else if (c == u'/') {
                if (!inBlock) {
                    if (commentStart) {
                        commentStart = false;
                        inComment = true;
                    } else {
                        commentStart = true;
                        inComment = inBlock = false;
                    }
                } else if (commentStart) {
                    commentStart = inComment = inBlock = false;
                }
            } else if (c == u'*') {
                if (commentStart) {
                    commentStart = false;
                    inComment = inBlock = true;
                } else {
                    commentStart = true;
                }
            } else if (!inComment) {
                return;
            }
            ++pos_;
        }
    }

    // A value whose parse failed: the pair is not added and the object or array ends.
    struct Failed {
        QString description;
    };

    // One level of nesting while it is read.
    struct Level {
        explicit Level(int& depth) : depth_(++depth) {}
        ~Level() { --depth_; }
        int& depth_;
    };

    // The frame an object and an array share: the opening mark, items after commas until the
    // closing mark, and the errors of a missing mark. `item` reads one item into the value and
    // says whether the list goes on.
    template <class Item>
    JsonValue parseList(JsonValue::Kind kind, QChar open, QChar close, const QString& what,
                        Item item) {
        JsonValue list;
        list.kind = kind;
        skipBlanks();
        if (!at(open)) {
            error(u"Invalid "_s + what + u" at position "_s + position() + u" : "_s + next20());
            return list;
        }
        ++pos_;
        const Level level(depth_);
        for (;;) {
            skipBlanks();
            if (at(close)) {
                ++pos_;
                return list;
            }
            if (at(u',')) {
                ++pos_;
                skipBlanks();
            } else if (pos_ >= n_) {
                error(u"Missing '"_s + close + u"': "_s + last20());
                return list;
            }
            if (!item(list)) return list;
        }
    }

    JsonValue parseObject() {
        QSet<QString> keys; // the keys so far, for a repeated key in one look-up
        return parseList(JsonValue::Kind::Object, u'{', u'}', u"Object"_s, [&](JsonValue& obj) {
            const QString key = parseKey();
            try {
                JsonValue value = parseValue();
                if (abandoned_) return false;
                if (keys.contains(key)) throw Failed{ProgramText(3120)};
                keys.insert(key);
                obj.members.push_back({key, std::move(value)});
                return true;
            } catch (const Failed& f) {
                error(f.description + u": "_s + key);
                return false;
            }
        });
    }

    JsonValue parseArray() {
        return parseList(JsonValue::Kind::Array, u'[', u']', u"Array"_s, [&](JsonValue& arr) {
            const int before = pos_;
            try {
                JsonValue value = parseValue();
                if (abandoned_) return false;
                arr.elements.push_back(std::move(value));
            } catch (const Failed& f) {
                error(f.description + u": "_s + next20());
                return false;
            }
            // A malformed literal leaves the position where it was: the array ends there
            // (its error line is kept) rather than meeting the literal again.
            return pos_ != before || pos_ >= n_;
        });
    }

    JsonValue parseValue() {
        skipBlanks();
        const QChar c = pos_ < n_ ? t_.at(pos_) : QChar();
        if ((c == u'{' || c == u'[') && depth_ >= MaxDepth) {
            // Every enclosing object and array ends where it stands, this line their only one.
            error(ProgramText(3122).arg(QString::number(MaxDepth), position(), next20()));
            abandoned_ = true;
            return {};
        }
        if (c == u'{') return parseObject();
        if (c == u'[') return parseArray();
        if (c == u'"' || c == u'\'') return parseString();
        if (c == u't' || c == u'f') return parseBoolean();
        if (c == u'n') return parseNull();
        return parseNumber();
    }

    JsonValue parseString() {
        skipBlanks();
        const QChar quote = t_.at(pos_);
        ++pos_;
        JsonValue v;
        v.kind = JsonValue::Kind::Text;
        // Most texts hold no escape: they are taken whole.
        const qsizetype end = t_.indexOf(quote, pos_);
        if (end >= 0 && !QStringView(t_).sliced(pos_, end - pos_).contains(u'\\')) {
            v.text = t_.mid(pos_, end - pos_);
            pos_ = int(end) + 1;
            return v;
        }
        // A text is short: the builder grows by small chunks, not by its default page.
        StringBuilder sb;
        sb.setChunkSize(64);
        while (pos_ < n_) {
            const QChar c = t_.at(pos_);
            if (c == u'\\') {
                ++pos_;
                const QChar e = pos_ < n_ ? t_.at(pos_) : QChar();
                switch (e.unicode()) {
                case u'"':
                case u'\\':
                case u'/':
                case u'\'':
                    sb.append(e);
                    break;
                case u'b':
                    sb.append(QChar(0x08));
                    break;
                case u'f':
                    sb.append(QChar(0x0C));
                    break;
                case u'n':
                    sb.append(QChar(u'\n'));
                    break;
                case u'r':
                    sb.append(QChar(u'\r'));
                    break;
                case u't':
                    sb.append(QChar(u'\t'));
                    break;
                case u'u': {
                    int value = 0;
                    for (int i = 1; i <= 4 && pos_ + i < n_; ++i) {
                        const int d = HexDigit(t_.at(pos_ + i));
                        if (d < 0) break;
                        value = value * 16 + d;
                    }
                    sb.append(QChar(char16_t(value)));
                    pos_ += 4;
                    break;
                }
                default:
                    continue; // not an escape: the character is read as it stands
                }
                ++pos_;
            } else if (c == quote) {
                ++pos_;
                break;
            } else {
                sb.append(c);
                ++pos_;
            }
        }
        v.text = sb.toString();
        return v;
    }

    JsonValue parseNumber() {
        skipBlanks();
        QString collected;
        while (pos_ < n_ && QStringLiteral("+-0123456789.eE").contains(t_.at(pos_)))
            collected += t_.at(pos_++);
        JsonValue v;
        if (pos_ >= n_) return v; // ran to the end: the empty value, nothing converted
        const std::optional<QString> decimal = DecimalText(collected);
        if (!decimal) throw Failed{ProgramText(3121)};
        v.kind = JsonValue::Kind::Number;
        v.text = *decimal;
        return v;
    }

    // Reads the literal `word` where it stands; false, the position kept, where it does not.
    bool takeWord(QStringView word) {
        if (QStringView(t_).mid(pos_, word.size()) != word) return false;
        pos_ += int(word.size());
        return true;
    }

    JsonValue parseBoolean() {
        skipBlanks();
        JsonValue v;
        v.kind = JsonValue::Kind::Boolean;
        if (takeWord(u"true"))
            v.boolean = true;
        else if (!takeWord(u"false"))
            error(u"Invalid Boolean at position "_s + position() + u" : "_s + next20());
        return v;
    }

    JsonValue parseNull() {
        skipBlanks();
        JsonValue v;
        if (takeWord(u"null"))
            v.kind = JsonValue::Kind::Null;
        else
            error(u"Invalid null value at position "_s + position() + u" : "_s + next20());
        return v;
    }

    QString parseKey() {
        skipBlanks();
        bool dq = false, sq = false;
        QString key;
        while (pos_ < n_) {
            const QChar c = t_.at(pos_);
            if (c == u'"' || c == u'\'') {
                bool& flag = c == u'"' ? dq : sq;
                flag = !flag;
                ++pos_;
                if (!flag) {
                    skipBlanks();
                    if (!at(u':')) {
                        error(u"Invalid Key at position "_s + position() + u" : "_s + key);
                        return key;
                    }
                }
            } else if (c == u':') {
                ++pos_;
                if (!dq && !sq) return key;
                key += c;
            } else if (c == u'\r' || c == u'\n' || c == u'\t' || c == u' ') {
                ++pos_;
            } else {
                key += c;
                ++pos_;
            }
        }
        return key;
    }

    const QString& t_;
    const int n_;
    int pos_ = 0;
    int depth_ = 0;          // objects and arrays open at the position
    bool abandoned_ = false; // the nesting went too deep: the parse ends
    QString errors_;
};

} // namespace

std::optional<QString> DecimalText(const QString& number) {
    static const QRegularExpression form(u"^([+-]?)(\\d*)(?:\\.(\\d*))?(?:[eE]([+-]?\\d+))?$"_s);
    const QRegularExpressionMatch m = form.match(number);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) return {};
    const bool negative = m.captured(1) == u"-";
    QString digits = m.captured(2) + m.captured(3);
    bool expOk = true;
    const qlonglong exponent = m.captured(4).isEmpty() ? 0 : m.captured(4).toLongLong(&expOk);
    if (!expOk || exponent > 1000 || exponent < -1000) return {};
    // The value is 0.digits x 10^point.
    int point = int(m.captured(2).size() + exponent);
    while (!digits.isEmpty() && digits.at(0) == u'0') {
        digits.remove(0, 1);
        --point;
    }
    if (digits.isEmpty()) return u"0"_s;
    // At most 28 decimals and 29 digits in all.
    const int keep = std::min<int>(point + MaxScale, MaxDigits);
    if (keep < 0) return u"0"_s;
    digits = RoundDigits(digits, std::max(keep, 0), point);
    if (point > MaxDigits) return {};
    while (digits.size() > std::max(point, 0) && digits.endsWith(u'0'))
        digits.chop(1);
    QString intPart, fracPart;
    if (point <= 0) {
        intPart = u"0"_s;
        fracPart = QString(-point, u'0') + digits;
    } else {
        intPart = digits.left(point).leftJustified(point, u'0');
        fracPart = digits.mid(point);
    }
    if (intPart.size() == MaxDigits && intPart > MaxMagnitude) return {};
    if (digits.isEmpty()) return u"0"_s;
    QString out = negative ? u"-"_s : QString();
    out += intPart;
    if (!fracPart.isEmpty()) out += u'.' + fracPart;
    return out;
}

JsonResult JsonParse(const QString& text) {
    return Reader(text).parse();
}

} // namespace hrx::appdata

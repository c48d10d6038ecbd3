#include "inifile.h"

#include "filereason.h"
#include "filetext.h"
#include "language.h"
#include "regularfile.h"
#include "wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == u'\r' || c == u'\n';
}

// Only ASCII blanks count, so that the text and the byte form of a value trim alike.
QStringView trimmedView(QStringView s) {
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isBlank(s[b].unicode()))
        ++b;
    while (e > b && isBlank(s[e - 1].unicode()))
        --e;
    return s.sliced(b, e - b);
}

QString trimBlanks(QStringView s) {
    return trimmedView(s).toString();
}

QByteArray trimBlanks(const QByteArray& s) {
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isBlank(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && isBlank(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.sliced(b, e - b);
}

char16_t unitAt(const QString& text, qsizetype i) {
    return text[i].unicode();
}
char16_t unitAt(const QByteArray& bytes, qsizetype i) {
    return static_cast<unsigned char>(bytes[i]);
}

// The line ends, shared rather than made for every line.
const QByteArray& lineEnd(bool cr, bool lf) {
    static const QByteArray crlf = QByteArrayLiteral("\r\n"), lfOnly = QByteArrayLiteral("\n"),
                            crOnly = QByteArrayLiteral("\r"), none;
    return cr ? (lf ? crlf : crOnly) : (lf ? lfOnly : none);
}

// At most `maxBytes` bytes of a UTF-8 text, ending on a character boundary.
QString cutUtf8(const QString& text, int maxBytes) {
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes) return text;
    qsizetype n = maxBytes;
    while (n > 0 && (static_cast<unsigned char>(bytes[n]) & 0xC0) == 0x80)
        --n;
    bytes.truncate(n);
    return QString::fromUtf8(bytes);
}

// The key under which the index holds a name, into `key`: two names give the same key
// exactly when they compare equal without regard to case. That comparison folds each code
// unit on its own, except that the second unit of a surrogate pair stands for the folded code
// point of the pair; each unit's folded value is kept whole, in two units. The key's room is
// kept, so that a file of many sections is indexed without a text for each name.
void foldName(QStringView name, QString& key) {
    key.resize(name.size() * 2);
    QChar* out = key.data();
    char16_t previous = 0;
    for (const QChar c : name) {
        const char16_t unit = c.unicode();
        char32_t value = unit;
        if (QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(previous))
            value = QChar::surrogateToUcs4(previous, unit);
        previous = unit;
        // ASCII, of which most names are, folds to its small letters.
        if (value < 0x80)
            value = value >= u'A' && value <= u'Z' ? value + 0x20 : value;
        else
            value = QChar::toCaseFolded(value);
        *out++ = QChar(char16_t(value >> 16));
        *out++ = QChar(char16_t(value & 0xFFFF));
    }
}

QString foldedName(QStringView name) {
    QString key;
    foldName(name, key);
    return key;
}

} // namespace

IniFile::Line IniFile::classify(QString text, QByteArray eol) {
    Line line;
    line.text = std::move(text);
    line.eol = std::move(eol);
    const QStringView whole(line.text);
    const auto place = [&whole](QStringView part, qsizetype& at, qsizetype& size) {
        at = part.data() - whole.data();
        size = part.size();
    };
    const QStringView t = trimmedView(whole);
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        if (close > 0) {
            line.kind = Kind::Section;
            place(trimmedView(t.sliced(1, close - 1)), line.nameAt, line.nameSize);
        }
        return line;
    }
    if (t.startsWith(u';')) return line;
    const qsizetype eq = t.indexOf(u'=');
    if (eq < 0) return line;
    const QStringView name = trimmedView(t.first(eq));
    if (name.isEmpty()) return line;
    line.kind = Kind::Key;
    place(name, line.nameAt, line.nameSize);
    place(trimmedView(t.sliced(eq + 1)), line.valueAt, line.valueSize);
    return line;
}

IniFile IniFile::parse(const QByteArray& bytes, const IniDecoder& fallback) {
    IniFile ini;
    ini.fallback_ = fallback;
    // A UTF-8 file is decoded once and split as text: its line ends are single code units.
    // Any other file is decoded line by line, keeping each value's bytes beside its text.
    // The mark is dropped either way and written again on saving.
    Utf8FileCheck check(Utf8FileCheck::Mark::Dropped);
    check.add(bytes);
    ini.bom_ = check.marked();
    const QByteArray body = ini.bom_ ? bytes.sliced(Utf8ByteOrderMark.size()) : bytes;
    std::optional<QString> text;
    if (check.coding() != Utf8FileCheck::Coding::CodePage) text = QString::fromUtf8(body);
    ini.utf8_ = text.has_value();
    // A line ends at each LF and at each CR not before a LF: the larger count bounds the
    // lines, in files of CR ends too.
    size_t lfs = 0, crs = 0;
    for (const char c : std::as_const(body)) {
        lfs += c == '\n';
        crs += c == '\r';
    }
    ini.lines_.reserve(std::max(lfs, crs) + 1);
    const auto split = [&ini](const auto& all, const auto& makeLine) {
        qsizetype pos = 0;
        const qsizetype size = all.size();
        while (pos < size) {
            qsizetype end = pos;
            while (end < size && unitAt(all, end) != u'\n' && unitAt(all, end) != u'\r')
                ++end;
            const bool cr = end < size && unitAt(all, end) == u'\r';
            const bool lf =
                end < size && (!cr || (end + 1 < size && unitAt(all, end + 1) == u'\n'));
            const QByteArray& eol = lineEnd(cr, lf);
            ini.lines_.push_back(makeLine(pos, end - pos, eol));
            pos = end + eol.size();
        }
    };
    if (text) {
        // Each line's text stands in the decoded file, which the document keeps: a file of
        // many lines is split without a copy of each.
        ini.text_ = std::move(*text);
        const QChar* const start = ini.text_.constData();
        split(ini.text_, [&](qsizetype at, qsizetype n, const QByteArray& eol) {
            return classify(QString::fromRawData(start + at, n), eol);
        });
        ini.buildIndex();
        return ini;
    }
    split(body, [&](qsizetype at, qsizetype n, const QByteArray& eol) {
        const QByteArray raw = body.sliced(at, n);
        Line line = classify(fallback ? fallback(raw) : QString::fromLatin1(raw), eol);
        // Line ends and '=' are plain ASCII bytes in the code pages in use: their lead and
        // trail bytes lie above 0x3F, so the byte form splits where the text does.
        if (line.kind == Kind::Key) line.rawValue = trimBlanks(raw.sliced(raw.indexOf('=') + 1));
        return line;
    });
    ini.buildIndex();
    return ini;
}

std::optional<IniFile> IniFile::load(const QString& path, const IniDecoder& fallback,
                                     QString* reason) {
    const RegularFileBytes file = ReadRegularFile(path, LargestIniFileBytes);
    if (file.check) return parse(file.bytes, fallback);
    const FileRefusal refusal = file.check.refusal;
    if (refusal == FileRefusal::ReadError) {
        if (reason) *reason = file.check.reasonText();
        return std::nullopt;
    }
    IniFile empty;
    empty.fallback_ = fallback;
    // A pipe or a device in the file's place reads as no settings, so that the program starts.
    if (refusal != FileRefusal::NotFound) empty.refused_ = FileRefusalText(path, file.check);
    return empty;
}

const IniFile::SectionIndex* IniFile::findSection(QStringView section) const {
    const auto it = index_.constFind(foldedName(trimmedView(section)));
    return it == index_.cend() ? nullptr : &*it;
}

qsizetype IniFile::findKey(const SectionIndex& section, QStringView key) {
    return section.keys.value(foldedName(trimmedView(key)), -1);
}

void IniFile::buildIndex() {
    index_.clear();
    SectionIndex* current = nullptr; // null before the first section and in repeated ones
    QString name;                    // the folded name of the line, its room kept
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        const auto at = static_cast<qsizetype>(i);
        if (line.kind == Kind::Section) {
            foldName(line.name(), name);
            current = index_.contains(name) ? nullptr : &index_[name];
            if (current) current->body = at + 1;
        } else if (line.kind == Kind::Key && current) {
            foldName(line.name(), name);
            if (!current->keys.contains(name)) current->keys.insert(name, at);
        }
    }
}

QString IniFile::value(QStringView section, QStringView key, const QString& defaultValue,
                       int maxBytes) const {
    const SectionIndex* found = findSection(section);
    if (!found) return defaultValue;
    const qsizetype k = findKey(*found, key);
    if (k < 0) return defaultValue;
    const Line& line = lines_[static_cast<size_t>(k)];
    const QString text = line.value().toString();
    if (maxBytes < 0) return text;
    if (utf8_) return cutUtf8(text, maxBytes);
    if (line.rawValue.size() <= maxBytes) return text;
    const QByteArray cut = line.rawValue.first(maxBytes);
    return fallback_ ? fallback_(cut) : QString::fromLatin1(cut);
}

bool IniFile::contains(QStringView section, QStringView key) const {
    const SectionIndex* found = findSection(section);
    return found && findKey(*found, key) >= 0;
}

QByteArray IniFile::newLineEnd() const {
    for (const Line& line : lines_) {
        if (!line.eol.isEmpty()) return line.eol;
    }
    return QByteArrayLiteral("\r\n");
}

bool IniFile::setValue(QStringView section, QStringView key, const QString& value) {
    const auto hasLineBreak = [](QStringView s) { return s.contains(u'\n') || s.contains(u'\r'); };
    const QString sectionName = trimBlanks(section);
    const QString keyName = trimBlanks(key);
    if (sectionName.isEmpty() || keyName.isEmpty() || hasLineBreak(section) || hasLineBreak(key) ||
        hasLineBreak(value) || sectionName.contains(u']') || keyName.contains(u'=') ||
        keyName.startsWith(u'[') || keyName.startsWith(u';'))
        return false;

    // From here on the document is text that saves as UTF-8.
    utf8_ = true;
    for (Line& line : lines_)
        line.rawValue.clear();

    const QByteArray eol = newLineEnd();
    if (const SectionIndex* found = findSection(sectionName)) {
        const qsizetype k = findKey(*found, keyName);
        if (k >= 0) {
            // The line keeps its name, so the index stays as it is.
            Line& line = lines_[static_cast<size_t>(k)];
            line = classify(line.name().toString() + u'=' + value, line.eol);
            return true;
        }
        const qsizetype body = found->body;
        // After the section's last non-blank line, so blank separators stay before the next.
        size_t last = static_cast<size_t>(body) - 1;
        for (size_t i = static_cast<size_t>(body);
             i < lines_.size() && lines_[i].kind != Kind::Section; ++i) {
            if (!trimBlanks(lines_[i].text).isEmpty()) last = i;
        }
        if (lines_[last].eol.isEmpty()) lines_[last].eol = eol;
        lines_.insert(lines_.begin() + static_cast<qsizetype>(last) + 1,
                      classify(keyName + u'=' + value, eol));
        buildIndex();
        return true;
    }
    if (!lines_.empty() && lines_.back().eol.isEmpty()) lines_.back().eol = eol;
    lines_.push_back(classify(u'[' + sectionName + u']', eol));
    lines_.push_back(classify(keyName + u'=' + value, eol));
    buildIndex();
    return true;
}

QByteArray IniFile::toBytes() const {
    QByteArray out;
    if (bom_) out += Utf8ByteOrderMark;
    for (const Line& line : lines_) {
        out += line.text.toUtf8();
        out += line.eol;
    }
    return out;
}

bool IniFile::save(const QString& path, QString* reason) const {
    if (!refused_.isEmpty()) {
        if (reason) *reason = refused_;
        return false;
    }
    // A folder that cannot be made fails the write below, which gives the reason.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return SaveWholeFile(path, toBytes(), reason);
}

QString IniFile::readValue(const QString& path, QStringView section, QStringView key,
                           const QString& defaultValue, int maxBytes, const IniDecoder& fallback) {
    const std::optional<IniFile> ini = load(path, fallback);
    return ini ? ini->value(section, key, defaultValue, maxBytes) : defaultValue;
}

bool IniFile::writeValue(const QString& path, QStringView section, QStringView key,
                         const QString& value, const IniDecoder& fallback) {
    return writeValues(path, section, {{key.toString(), value}}, nullptr, fallback);
}

bool IniFile::writeValues(const QString& path, QStringView section, KeyValues values,
                          QString* reason, const IniDecoder& fallback) {
    // An unreadable file is left alone rather than replaced by a file of these keys alone.
    std::optional<IniFile> ini = load(path, fallback, reason);
    if (!ini) return false;
    for (const auto& [key, value] : values)
        if (!ini->setValue(section, key, value)) {
            if (reason) *reason = ProgramText(1051);
            return false;
        }
    return ini->save(path, reason);
}

} // namespace hrx

#include "textcodec.h"

#include "byteimage.h"
#include "core/records/fixedtext.h"

#include <QHash>
#include <QList>
#include <QVarLengthArray>

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <memory>
#include <mutex>
#include <utility>

using namespace Qt::StringLiterals;

namespace hrx {

// ---- Code pages ----

namespace {

// One iconv conversion, closed when it goes out of scope.
class Converter {
public:
    Converter(const QByteArray& to, const QByteArray& from)
        : cd_(iconv_open(to.constData(), from.constData())) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != iconv_t(-1); }
    iconv_t handle() const { return cd_; }

private:
    iconv_t cd_;
};

// The names under which iconv may know a code page.
QList<QByteArray> codePageNames(const QByteArray& codePage) {
    const QByteArray cp = codePage.toUpper();
    if (cp == "CP936" || cp == "GBK") return {"CP936", "GBK"};
    if (cp == "CP950" || cp == "BIG5") return {"CP950", "BIG5"};
    return {cp};
}

// Output buffer of a conversion that grows on demand.
struct Output {
    QByteArray bytes;
    char* ptr = nullptr;
    size_t left = 0;

    explicit Output(qsizetype initial) {
        bytes.resize(std::max<qsizetype>(initial, 16));
        ptr = bytes.data();
        left = size_t(bytes.size());
    }
    void grow() {
        const qsizetype used = ptr - bytes.data();
        bytes.resize(bytes.size() * 2);
        ptr = bytes.data() + used;
        left = size_t(bytes.size() - used);
    }
    void put(const char* data, size_t n) {
        while (left < n)
            grow();
        std::copy(data, data + n, ptr);
        ptr += n;
        left -= n;
    }
    QByteArray finish() {
        bytes.truncate(ptr - bytes.data());
        return bytes;
    }
};

bool isHighSurrogate(const char* p) {
    return (uint8_t(p[1]) & 0xFC) == 0xD8;
}
bool isLowSurrogate(const char* p) {
    return (uint8_t(p[1]) & 0xFC) == 0xDC;
}

QByteArray encodeLatin1(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text)
        out += c.unicode() < 0x100 ? char(c.unicode()) : '?';
    return out;
}

// Whether the code page gives bytes 0-127 their ASCII characters: the Windows code pages of
// the program's languages and their neighbours, the Chinese double-byte ones, UTF-8 and the
// ISO 8859 pages. Others (EBCDIC, UTF-16) are always converted.
// The names are compared without regard to case and without a copy: the converters ask this
// of every text.
bool keepsAscii(const QByteArray& codePage) {
    const QByteArrayView cp(codePage);
    const auto is = [&cp](QByteArrayView name) {
        return cp.compare(name, Qt::CaseInsensitive) == 0;
    };
    const auto startsWith = [&cp](QByteArrayView prefix) {
        return cp.size() >= prefix.size() &&
               cp.first(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
    };
    if (is("UTF-8") || is("GBK") || is("BIG5") || startsWith("ISO-8859")) return true;
    for (const char* page : {"CP874", "CP932", "CP936", "CP949", "CP950"})
        if (is(page)) return true;
    bool number = false;
    const int n = startsWith("CP") ? cp.sliced(2).toInt(&number) : 0;
    return number && n >= 1250 && n <= 1258;
}

bool isAscii(const QByteArray& bytes) {
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uint8_t(c) < 0x80; });
}

bool isAscii(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// The first of the code page's names that iconv can open a converter for, in the given
// direction; iconv_t(-1) when none.
iconv_t openConverter(const QByteArray& codePage, bool toCodePage) {
    for (const QByteArray& name : codePageNames(codePage)) {
        const iconv_t cd = toCodePage ? iconv_open(name.constData(), "UTF-16LE")
                                      : iconv_open("UTF-16LE", name.constData());
        if (cd != iconv_t(-1)) return cd;
    }
    return iconv_t(-1);
}

// Decodes through an open converter; *incompleteTail tells whether the bytes ended inside a
// multi-byte character.
QString decodeWith(iconv_t conv, const QByteArray& bytes, bool* incompleteTail) {
    // Whatever an earlier text left in the converter is dropped, as a fresh one would start.
    iconv(conv, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    Output out(bytes.size() * 2 + 8);
    static const char replacement[2] = {char(0xFD), char(0xFF)}; // U+FFFD
    while (inLeft > 0) {
        if (iconv(conv, &in, &inLeft, &out.ptr, &out.left) != size_t(-1)) break;
        if (errno == E2BIG) {
            out.grow();
        } else if (errno == EILSEQ) {
            out.put(replacement, 2);
            ++in;
            --inLeft;
        } else { // EINVAL: the bytes end inside a character
            out.put(replacement, 2);
            if (incompleteTail) *incompleteTail = true;
            break;
        }
    }
    const QByteArray units = out.finish();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(units.constData()),
                              units.size() / 2);
}

// Decodes; *incompleteTail tells whether the bytes ended inside a multi-byte character.
QString decode(const QByteArray& bytes, const QByteArray& codePage, bool* incompleteTail) {
    if (incompleteTail) *incompleteTail = false;
    if (bytes.isEmpty()) return QString();
    // Most texts are plain ASCII: they need no converter.
    if (isAscii(bytes) && keepsAscii(codePage)) return QString::fromLatin1(bytes);
    const iconv_t conv = openConverter(codePage, false);
    if (conv == iconv_t(-1)) return QString::fromLatin1(bytes);
    QString text = decodeWith(conv, bytes, incompleteTail);
    iconv_close(conv);
    return text;
}

// Whether the code page has one byte per character that converts the same wherever it
// stands: every byte read alone gives one character or is refused, none waits for more. Its
// texts then convert character by character, so what each character becomes can be asked
// of the converter once and kept. Decided once per code page, by its converter.
bool isSingleBytePage(const QByteArray& codePage) {
    static std::mutex mutex;
    static QHash<QByteArray, bool> known;
    const std::lock_guard lock(mutex);
    if (const auto it = known.constFind(codePage); it != known.cend()) return *it;
    bool single = false;
    const iconv_t conv = openConverter(codePage, false);
    if (conv != iconv_t(-1)) {
        single = true;
        for (int b = 0; b < 256 && single; ++b) {
            iconv(conv, nullptr, nullptr, nullptr, nullptr);
            char byte = char(b);
            char* in = &byte;
            size_t inLeft = 1;
            char units[8];
            char* out = units;
            size_t outLeft = sizeof units;
            const bool refused = iconv(conv, &in, &inLeft, &out, &outLeft) == size_t(-1);
            const size_t produced = sizeof units - outLeft;
            single = refused ? errno == EILSEQ && produced == 0 : produced == 2;
        }
        iconv_close(conv);
    }
    known.insert(codePage, single);
    return single;
}

// Entries of a single-byte page's character table: 0 not known, Unmapped for a character the
// page lacks, else Mapped and the character's byte.
constexpr uint16_t Mapped = 0x100;
constexpr uint16_t Unmapped = 0x200;

// What the converter makes of the one character: its table entry, 0 when it is no single
// byte (the text then goes through the converter whole).
uint16_t askByte(iconv_t conv, char16_t unit) {
    iconv(conv, nullptr, nullptr, nullptr, nullptr);
    char* in = reinterpret_cast<char*>(&unit);
    size_t inLeft = 2;
    char bytes[8];
    char* out = bytes;
    size_t outLeft = sizeof bytes;
    if (iconv(conv, &in, &inLeft, &out, &outLeft) == size_t(-1))
        return errno == EILSEQ && outLeft == sizeof bytes ? Unmapped : 0;
    if (iconv(conv, nullptr, nullptr, &out, &outLeft) == size_t(-1)) return 0;
    return sizeof bytes - outLeft == 1 ? uint16_t(Mapped | uint8_t(bytes[0])) : 0;
}

// The text through the character table of a single-byte page, entries asked as they are
// first met; false when a character has no single byte or is a surrogate.
bool encodeByTable(iconv_t conv, uint16_t* table, QStringView text, char* out) {
    for (QChar c : text) {
        const char16_t unit = c.unicode();
        if (QChar::isSurrogate(unit)) return false;
        uint16_t& entry = table[unit];
        if (entry == 0) entry = askByte(conv, unit);
        if (entry == 0) return false;
        *out++ = entry == Unmapped ? '?' : char(entry & 0xFF);
    }
    return true;
}

QByteArray radioCodePage(const TextCoding& coding) {
    return coding.radio == RadioTextCoding::ChineseCodePage ? QByteArray("CP936") : coding.codePage;
}

// A code-page field read from `field` (the field's bytes, its length as given).
QString decodeAnsiField(const QByteArray& field, const TextCoding& coding) {
    qsizetype stop = 0;
    while (stop < field.size() && field.at(stop) != '\0' && field.at(stop) != char(0xFF))
        ++stop;
    QString text;
    if (coding.radio == RadioTextCoding::BytePerChar) {
        text = QString::fromLatin1(field.left(stop));
    } else {
        // The whole field is converted with the bytes from the stop on as 0x00, so that the
        // NUL keeps blanks before an early stop.
        QByteArray whole = field.left(stop);
        whole.append(field.size() - stop, '\0');
        text = decode(whole, radioCodePage(coding), nullptr);
    }
    return CutNull(text) + QChar(u'\0');
}

} // namespace

KeptConverter::~KeptConverter() {
    if (converter_) iconv_close(iconv_t(converter_));
}

KeptConverter::KeptConverter(KeptConverter&& other) noexcept
    : codePage_(std::move(other.codePage_)), toCodePage_(other.toCodePage_),
      converter_(std::exchange(other.converter_, nullptr)),
      opened_(std::exchange(other.opened_, false)) {}

KeptConverter& KeptConverter::operator=(KeptConverter&& other) noexcept {
    std::swap(codePage_, other.codePage_);
    std::swap(toCodePage_, other.toCodePage_);
    std::swap(converter_, other.converter_);
    std::swap(opened_, other.opened_);
    return *this;
}

void* KeptConverter::get() {
    if (!opened_) {
        opened_ = true;
        const iconv_t cd = openConverter(codePage_, toCodePage_);
        if (cd != iconv_t(-1)) converter_ = cd;
    }
    return converter_;
}

void* CodePageEncoder::converter() {
    const bool first = !converter_.opened();
    void* const converter = converter_.get();
    if (converter && first && isSingleBytePage(codePage()))
        charBytes_ = std::make_unique<uint16_t[]>(0x10000);
    return converter;
}

QByteArray CodePageEncoder::encode(const QString& text) {
    if (text.isEmpty()) return QByteArray();
    // Plain ASCII text is its own bytes in the code pages that keep ASCII: the exports write
    // blocks of it by the megabyte.
    if (isAscii(text) && keepsAscii(codePage())) return text.toLatin1();
    void* const converter = this->converter();
    if (!converter) return encodeLatin1(text);
    const auto conv = iconv_t(converter);
    // A call into the converter costs far more than a table look-up per character.
    if (QByteArray bytes(text.size(), Qt::Uninitialized);
        charBytes_ && encodeByTable(conv, charBytes_.get(), text, bytes.data()))
        return bytes;
    char* in = const_cast<char*>(reinterpret_cast<const char*>(text.utf16()));
    size_t inLeft = size_t(text.size()) * 2;
    Output out(text.size() * 2 + 8);
    while (inLeft > 0) {
        if (iconv(conv, &in, &inLeft, &out.ptr, &out.left) != size_t(-1)) break;
        if (errno == E2BIG) {
            out.grow();
            continue;
        }
        // A character the code page lacks (or a lone surrogate): "?" in its place.
        size_t skip = 2;
        if (inLeft >= 4 && isHighSurrogate(in) && isLowSurrogate(in + 2)) skip = 4;
        skip = std::min(skip, inLeft);
        in += skip;
        inLeft -= skip;
        out.put("?", 1);
    }
    // Ends the text and returns the converter to its initial state for the next one.
    while (iconv(conv, nullptr, nullptr, &out.ptr, &out.left) == size_t(-1) && errno == E2BIG)
        out.grow();
    return out.finish();
}

bool CodePageEncoder::encodeByteEach(QStringView text, char* out) {
    void* const converter = this->converter();
    return converter && charBytes_ &&
           encodeByTable(iconv_t(converter), charBytes_.get(), text, out);
}

QString CodePageDecoder::decode(const QByteArray& bytes) {
    if (bytes.isEmpty()) return QString();
    if (isAscii(bytes) && keepsAscii(codePage())) return QString::fromLatin1(bytes);
    void* const converter = converter_.get();
    if (!converter) return QString::fromLatin1(bytes);
    return decodeWith(iconv_t(converter), bytes, nullptr);
}

QByteArray EncodeCodePage(const QString& text, const QByteArray& codePage) {
    return CodePageEncoder(codePage).encode(text);
}

bool CodePageKeepsAscii(const QByteArray& codePage) {
    return keepsAscii(codePage);
}

QString DecodeCodePage(const QByteArray& bytes, const QByteArray& codePage) {
    return decode(bytes, codePage, nullptr);
}

QString CutToCodePageBytes(const QString& text, int n, const QByteArray& codePage) {
    const QByteArray bytes = EncodeCodePage(text, codePage).left(std::max(n, 0));
    bool incomplete = false;
    QString cut = decode(bytes, codePage, &incomplete);
    if (incomplete) cut.chop(1);
    return cut;
}

int CodePageByteCount(const QString& text, const QByteArray& codePage) {
    // Plain ASCII takes a byte a character in the code pages that keep it, as encode() finds.
    if (isAscii(text) && keepsAscii(codePage)) return int(text.size());
    return int(EncodeCodePage(text, codePage).size());
}

QByteArray LanguageCodePage(int langIndex) {
    switch (langIndex) {
    case 2:
        return "CP936";
    case 3:
        return "CP950";
    case 5:
        return "CP1251";
    default:
        return "CP1252";
    }
}

RadioTextCoding ChooseRadioTextCoding(const QString& edition, const QString& lcid, int osMajor) {
    if (edition == u"Soft_German"_s && lcid != u"407"_s) return RadioTextCoding::BytePerChar;
    if (lcid != u"404"_s && lcid != u"804"_s && osMajor < 6) return RadioTextCoding::SystemCodePage;
    if (lcid == u"407"_s || lcid == u"419"_s) return RadioTextCoding::SystemCodePage;
    return RadioTextCoding::ChineseCodePage;
}

QByteArray EncodeRadioText(const QString& text, const TextCoding& coding) {
    if (coding.radio != RadioTextCoding::BytePerChar)
        return EncodeCodePage(text, radioCodePage(coding));
    // The UTF-16LE bytes with every zero byte left out.
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u & 0xFF) out += char(u & 0xFF);
        if (u >> 8) out += char(u >> 8);
    }
    return out;
}

// ---- UTF-16LE fields ----

int GetUnicodeUnitsFromCommData(const ByteImage& image, uint32_t address, int length,
                                char16_t* out) {
    const int units = std::max(length, 0) / 2;
    // The field's bytes in one read: a field that leaves the image fails as its first byte
    // outside would.
    QVarLengthArray<uint8_t, 512> room(2 * units);
    const uint8_t* bytes = room.data();
    image.read(address, room.data(), uint32_t(room.size()));
    int n = 0;
    for (int k = 0; k < units; ++k) {
        const char16_t unit = char16_t(bytes[2 * k] | bytes[2 * k + 1] << 8);
        if (unit != 0xFFFF) out[n++] = unit;
    }
    // As CutNull: up to the first NUL, or without trailing blanks when there is none.
    const int nul = int(std::find(out, out + n, u'\0') - out);
    if (nul < n) return nul;
    while (n > 0 && out[n - 1] == u' ')
        --n;
    return n;
}

QString GetUnicodeStrFromCommData(const ByteImage& image, uint32_t address, int length) {
    QVarLengthArray<char16_t, 256> units(std::max(length, 0) / 2 + 1);
    const int n = GetUnicodeUnitsFromCommData(image, address, length, units.data());
    units[n] = u'\0';
    return QString(reinterpret_cast<const QChar*>(units.data()), n + 1);
}

namespace {
uint8_t utf16Byte(const QString& text, int i) {
    const char16_t unit = text.at(i / 2).unicode();
    return uint8_t(i % 2 == 0 ? unit & 0xFF : unit >> 8);
}
} // namespace

void SetUnicodeStrToCommData(ByteImage& image, uint32_t address, const QString& text, int length) {
    const int textBytes = int(text.size()) * 2;
    for (int i = 0; i < length; ++i)
        image.setByte(address + uint32_t(i), i < textBytes ? utf16Byte(text, i) : 0);
}

// ---- Contact pages ----

uint32_t GetContactPageAddr(uint32_t base, uint32_t offset) {
    const uint32_t a = base + offset;
    const uint32_t r = a % ContactPageSize;
    if (r < ContactPageUsed) return a;
    return a - r + ContactPageSize + (r - ContactPageUsed);
}

std::optional<int32_t> GetContactAddr(uint32_t address, uint32_t base, int32_t pageSize,
                                      int32_t usedBytes) {
    if (pageSize <= 0) return std::nullopt;
    const int64_t d = int64_t(address) - int64_t(base);
    const int64_t page = d / pageSize;
    const int64_t r = d % pageSize;
    if (r >= usedBytes) return std::nullopt;
    return int32_t(int64_t(usedBytes) * page + r);
}

int32_t GetUnicodeStrFromCommData2(const ByteImage& image, QString& text, uint32_t& address,
                                   int maxLength) {
    QString read;
    uint8_t low = 0;
    for (int i = 0; i < maxLength; ++i) {
        const uint8_t b = image.byteAt(address);
        address = GetContactPageAddr(address, 1);
        if (i % 2 == 0) {
            low = b;
            continue;
        }
        const char16_t unit = char16_t(low | b << 8);
        if (unit == 0x0000) {
            text = read;
            return i + 1;
        }
        if (unit != 0xFFFF) read += QChar(unit);
    }
    return 0;
}

int32_t SetUnicodeStrToCommData2(ByteImage& image, uint32_t& address, const QString& text,
                                 int maxLength) {
    const int len = std::max(0, std::min(int(text.size()) * 2, maxLength));
    for (int i = 0; i < len; ++i) {
        image.setByte(address, utf16Byte(text, i));
        address = GetContactPageAddr(address, 1);
    }
    for (int i = 0; i < 2; ++i) {
        image.setByte(address, 0);
        address = GetContactPageAddr(address, 1);
    }
    return len;
}

// ---- Code-page fields ----

QString GetAnsiStrFromCommData(const ByteImage& image, uint32_t address, int length,
                               const TextCoding& coding) {
    return decodeAnsiField(image.bytesAt(address, length), coding);
}

QString GetAnsiStrFromBytes(const QByteArray& bytes, int start, int count,
                            const TextCoding& coding) {
    // Bytes beyond the array read as 0x00, so the field simply ends there.
    QByteArray field(std::max(count, 0), '\0');
    for (int i = 0; i < count; ++i) {
        const qsizetype at = qsizetype(start) + i;
        if (at >= 0 && at < bytes.size()) field[i] = bytes.at(at);
    }
    return decodeAnsiField(field, coding);
}

AnsiFieldReader::AnsiFieldReader(const TextCoding& coding)
    : coding_(coding), asciiAsItself_(coding.radio == RadioTextCoding::BytePerChar ||
                                      keepsAscii(radioCodePage(coding))) {}

QStringView AnsiFieldReader::read(const QByteArray& bytes, int start, int count) {
    // Bytes before or past the array read as 00, which stops the field; so does a first byte
    // 00 or FF, as in most fields of a log.
    const bool stopsAtOnce = count <= 0 || start < 0 || start >= bytes.size() ||
                             bytes[start] == '\0' || bytes[start] == '\xFF';
    if (stopsAtOnce && asciiAsItself_) return {};
    const qsizetype from = std::clamp<qsizetype>(start, 0, bytes.size());
    const qsizetype end =
        start < 0 ? from : std::min<qsizetype>(qsizetype(start) + std::max(count, 0), bytes.size());
    const auto* field = reinterpret_cast<const uint8_t*>(bytes.constData()) + from;
    qsizetype n = 0;
    bool ascii = true;
    while (from + n < end && field[n] != 0x00 && field[n] != 0xFF) {
        ascii = ascii && field[n] < 0x80;
        ++n;
    }
    const bool bytePerChar = coding_.radio == RadioTextCoding::BytePerChar;
    if (!asciiAsItself_ || !(ascii || bytePerChar)) {
        converted_ = CutNull(GetAnsiStrFromBytes(bytes, start, count, coding_));
        return converted_;
    }
    // CutNull drops the trailing blanks of a text without a NUL: a field that runs to its
    // end, or any field read one byte per character (that text keeps no NUL).
    if (bytePerChar || n == count)
        while (n > 0 && field[n - 1] == ' ')
            --n;
    units_.assign(field, field + n);
    return QStringView(units_.data(), n);
}

void SetAnsiStrToCommData(ByteImage& image, uint32_t address, const QString& text, int length,
                          const TextCoding& coding) {
    const QByteArray bytes = EncodeRadioText(text, coding);
    for (int i = 0; i < length; ++i)
        image.setByte(address + uint32_t(i), i < bytes.size() ? uint8_t(bytes.at(i)) : 0);
}

} // namespace hrx

#pragma once
// Text fields of the radio image: UTF-16LE fields of a fixed byte length, byte texts in a
// code page, and the two variants that step through the paged layout of the contact
// database. Readers return the text followed by one NUL, as a record field stores it;
// callers take the value back with CutNull.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace hrx {

class ByteImage;

// ---- Code pages ----

// Text to bytes and back in a code page named as iconv knows it ("CP936", "CP950",
// "CP1251", "CP1252", ...). A character the code page lacks becomes "?", a byte sequence it
// cannot read becomes U+FFFD; the rest of the text is converted all the same.
QByteArray EncodeCodePage(const QString& text, const QByteArray& codePage);
// A converter between UTF-16 and one code page, in one direction, opened at its first use
// and kept for the texts after it: opening one costs more than converting a short text. A
// copy opens a converter of its own when it first needs one.
class KeptConverter {
public:
    KeptConverter(QByteArray codePage, bool toCodePage)
        : codePage_(std::move(codePage)), toCodePage_(toCodePage) {}
    ~KeptConverter();
    KeptConverter(const KeptConverter& other)
        : codePage_(other.codePage_), toCodePage_(other.toCodePage_) {}
    KeptConverter& operator=(const KeptConverter& other) {
        if (this != &other) *this = KeptConverter(other);
        return *this;
    }
    KeptConverter(KeptConverter&& other) noexcept;
    KeptConverter& operator=(KeptConverter&& other) noexcept;

    const QByteArray& codePage() const { return codePage_; }
    // Whether get() was called: an open was tried (it may have found no converter).
    bool opened() const { return opened_; }
    // The converter (an iconv_t), opened now if it was not; nullptr when the system has
    // none for the code page.
    void* get();

private:
    QByteArray codePage_;
    bool toCodePage_;
    void* converter_ = nullptr;
    bool opened_ = false;
};

// EncodeCodePage for many texts in one code page: its converter is opened at the first text
// and kept for the others.
class CodePageEncoder {
public:
    explicit CodePageEncoder(QByteArray codePage) : converter_(std::move(codePage), true) {}

    const QByteArray& codePage() const { return converter_.codePage(); }
    QByteArray encode(const QString& text);
    // The bytes encode gives for a text that is not plain ASCII, into `out` (a byte for each
    // character), when the code page has a single byte for each of its characters; false, with
    // `out` to be dropped, in any other code page or for a text encode takes another way (one
    // with a surrogate or a character the converter gives no single byte for).
    bool encodeByteEach(QStringView text, char* out);

private:
    // The converter, opened at the first text, and the character table of a single-byte page.
    void* converter();

    KeptConverter converter_;
    // In a code page of one byte per character: the byte of each character met so far.
    std::unique_ptr<uint16_t[]> charBytes_;
};
// Whether the code page gives bytes 00-7F their ASCII characters wherever they stand, with no
// shift states: a text then converts piece by piece to the bytes it converts to whole.
bool CodePageKeepsAscii(const QByteArray& codePage);
QString DecodeCodePage(const QByteArray& bytes, const QByteArray& codePage);
// DecodeCodePage for many texts in one code page, its converter kept as CodePageEncoder keeps
// its own.
class CodePageDecoder {
public:
    explicit CodePageDecoder(QByteArray codePage) : converter_(std::move(codePage), false) {}

    const QByteArray& codePage() const { return converter_.codePage(); }
    QString decode(const QByteArray& bytes);

private:
    KeptConverter converter_;
};
// The text converted to the code page, cut to its first n bytes and converted back; a
// double-byte character split by the cut is left out.
QString CutToCodePageBytes(const QString& text, int n, const QByteArray& codePage);

// Bytes the text takes in the code page.
int CodePageByteCount(const QString& text, const QByteArray& codePage);

// The system code page that goes with a language index (Chinese CP936, Traditional Chinese
// CP950, Russian CP1251, others CP1252).
QByteArray LanguageCodePage(int langIndex);

// How code-page fields of the radio image are converted.
enum class RadioTextCoding {
    BytePerChar,    // one byte per character (a German edition on a non-German system)
    SystemCodePage, // the system's code page
    ChineseCodePage // code page 936
};
// The coding that follows the edition text, the system's locale identifier as hexadecimal
// text ("804", "407", ...) and the system's major version.
RadioTextCoding ChooseRadioTextCoding(const QString& edition, const QString& lcid, int osMajor);

// How texts are converted on their way to and from bytes: the system's code page (codeplug
// files, CSV files, language files that are not UTF-8, the radio's one-byte characters) and
// the coding of the radio image's code-page fields. The shell makes one from its settings and
// hands it to every reader, writer and codec; nothing on the data path looks it up. The
// defaults are those of an English system.
struct TextCoding {
    QByteArray codePage = "CP1252";
    RadioTextCoding radio = RadioTextCoding::ChineseCodePage;

    bool operator==(const TextCoding&) const = default;
};

// The text as a code-page field holds it, before it is cut to the field.
QByteArray EncodeRadioText(const QString& text, const TextCoding& coding);

// ---- UTF-16LE fields ----

// The text of the `length` bytes from the address: 0x0000 ends it, 0xFFFF is skipped.
QString GetUnicodeStrFromCommData(const ByteImage& image, uint32_t address, int length);
// The code units of that text before its closing NUL (what CutNull keeps of it), at most
// length / 2 of them, into `out`; returns how many. A record decoder fills its field so
// without a text in between.
int GetUnicodeUnitsFromCommData(const ByteImage& image, uint32_t address, int length,
                                char16_t* out);
// Writes exactly `length` bytes: the text as UTF-16LE, cut at `length`, zeros after it.
void SetUnicodeStrToCommData(ByteImage& image, uint32_t address, const QString& text, int length);

// ---- Contact pages ----

// The contact record areas lie in pages of 0x80000 bytes of which the first 200000 (1000
// records of 200 bytes) are used.
inline constexpr uint32_t ContactPageSize = 0x80000;
inline constexpr uint32_t ContactPageUsed = 200000;

// The radio address of the byte `offset` bytes after `base` in the used parts of the pages;
// a position is moved on by one page at most.
uint32_t GetContactPageAddr(uint32_t base, uint32_t offset);
// The inverse: the byte position of a paged address counted over the used parts only;
// nothing when the address lies in an unused part of its page or the page size is not
// positive. The caller decides what that failure means: nothing here shows a message.
std::optional<int32_t> GetContactAddr(uint32_t address, uint32_t base, int32_t pageSize,
                                      int32_t usedBytes);

// Reads a UTF-16LE text ended by 0x0000 from the contact database, stepping the address
// byte by byte across pages. Returns the bytes used including the terminator, with the
// address after it; 0 when no terminator lies within `maxLength` bytes (the text is then
// left unchanged and the address stands at the limit).
int32_t GetUnicodeStrFromCommData2(const ByteImage& image, QString& text, uint32_t& address,
                                   int maxLength);
// Writes min(2 x characters, maxLength) bytes of the text and a 0x0000 terminator,
// stepping across pages; the address ends after the terminator. Returns the text bytes.
int32_t SetUnicodeStrToCommData2(ByteImage& image, uint32_t& address, const QString& text,
                                 int maxLength);

// ---- Code-page fields ----

// The code-page text of at most `length` bytes from the address, ending before the first
// byte 0x00 or 0xFF.
QString GetAnsiStrFromCommData(const ByteImage& image, uint32_t address, int length,
                               const TextCoding& coding);
// The same from `count` bytes of an array from `start`.
QString GetAnsiStrFromBytes(const QByteArray& bytes, int start, int count,
                            const TextCoding& coding);
// The values of many code-page fields of an array in one coding: CutNull of what
// GetAnsiStrFromBytes reads. Most fields are empty or plain ASCII, which in a coding that
// reads ASCII as itself are their own bytes: those make no text on the way (a received-APRS
// log holds some 10,000 fields). The others are converted as GetAnsiStrFromBytes does.
class AnsiFieldReader {
public:
    explicit AnsiFieldReader(const TextCoding& coding);
    // The value stays valid until the next read.
    QStringView read(const QByteArray& bytes, int start, int count);

private:
    TextCoding coding_;
    bool asciiAsItself_;
    std::vector<char16_t> units_; // an ASCII field's value
    QString converted_;           // a converted field's value
};
// Writes exactly `length` bytes: the text in the radio-text coding, cut at `length`, zeros
// after it.
void SetAnsiStrToCommData(ByteImage& image, uint32_t address, const QString& text, int length,
                          const TextCoding& coding);

} // namespace hrx

#pragma once
// A small writer of sibling file bodies from tables of fields, for tests that check the
// family readers against the byte layouts as written down, not against the readers' own
// walks: it shares nothing with src/sibling (no walk, no record type, no constant of the
// readers). A section is a table of fields (name, width, form, first and last tag that has
// it, the value older tags give it); the writer lays down the fields a tag has, each with a
// value of its own, and keeps every value by name for the checks.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace hrx::test::tables {

// How a field's bytes stand in the body. Numbers are stored low byte first.
enum class Form {
    U, // an unsigned number of `width` bytes
    W, // a 2-byte number the readers take only below 32768
    S, // a signed (two's complement) number of `width` bytes
    Z, // a text of at most `width` bytes, ended by a 0 byte unless it fills them
    T, // a text in exactly `width` bytes, the rest 0
};

inline constexpr int Always = 0;
inline constexpr int Never = 1 << 20;

struct Field {
    const char* name;
    int width;
    Form form;
    int from = Always; // the first tag number that has the field
    int to = Never;    // the last tag number that has it
    int64_t older = 0; // the value a body without the field gives (texts: empty)
};

using Table = std::span<const Field>;

// The values a section was written with, by field name: numbers as their bytes hold them
// (frequencies in their steps), texts as their bytes.
class Values {
public:
    Values() = default;
    Values(std::initializer_list<std::pair<const char*, int64_t>> numbers);

    Values& set(const std::string& name, int64_t value);
    Values& setText(const std::string& name, const QByteArray& text);
    Values& merge(const Values& other);
    bool has(const std::string& name) const { return values_.count(name) > 0; }
    std::vector<std::string> names() const;

    // The number or the text of a field; a name never written fails the test.
    int64_t n(const std::string& name) const;
    QString s(const std::string& name) const;
    QByteArray bytes(const std::string& name) const;

private:
    std::map<std::string, std::variant<int64_t, QByteArray>> values_;
};

// How new texts of form Z are made.
enum class TextMode {
    Alternate, // one fills its field, the next stops short of it (with its 0 byte)
    // Every text fills its field: where the readers keep no value, a reader out of step
    // cannot fall back into step at a text's 0 byte and reach the body's end unseen.
    Full,
    // Every text is empty, its 0 byte alone: a fixed-width read of a terminated text gets
    // out of step by all but one byte of the field.
    Empty,
};

class TableWriter {
public:
    explicit TableWriter(int tag) : tag_(tag) {}

    int tag() const { return tag_; }
    void setTextMode(TextMode mode) { mode_ = mode; }
    // New 2- and 3-byte unsigned numbers without their top bit (values every later step
    // takes, where a field holds a 16-bit signed number further on).
    void setSmallNumbers(bool small) { small_ = small; }
    bool carries(const Field& f) const { return tag_ >= f.from && tag_ <= f.to; }

    // Writes the fields of `table` the tag carries, in table order, each with the value
    // `given` names or else a new one: numbers differ from their neighbours in every byte
    // (2-byte and 3-byte unsigned numbers with the top bit set, signed ones negative), texts
    // as the text mode says. A field the tag does not carry
    // takes its `older` value. Returns every value, written or older.
    Values row(Table table, const Values& given = {});
    // The same, for a table the tag has only from `from` on (its fields' own tags apply too).
    Values rowFrom(int from, Table table, const Values& given = {});
    // The same, as a body whose family carries every field of the table at every tag.
    Values rowAlways(Table table, const Values& given = {});

    void number(int64_t value, int width);
    void text(const QByteArray& text, int max); // form Z
    void fixed(const QByteArray& text, int n);  // form T
    void raw(const QByteArray& bytes) { out_.append(bytes); }
    void zeros(int n) { out_.append(QByteArray(n, '\0')); }

    // A count-and-entries section: the count in `countWidth` bytes, then for each index its
    // `indexWidth` bytes and what `entry` writes.
    template <class Entry>
    void list(int countWidth, const std::vector<int>& indexes, int indexWidth, Entry entry) {
        number(int64_t(indexes.size()), countWidth);
        for (int i : indexes) {
            number(i, indexWidth);
            entry(i);
        }
    }

    const QByteArray& bytes() const { return out_; }
    qsizetype size() const { return out_.size(); }

private:
    Values write(Table table, const Values& given, bool always, int from);
    int64_t freshNumber(const Field& f);
    QByteArray freshText(const Field& f);

    int tag_;
    TextMode mode_ = TextMode::Alternate;
    bool small_ = false;
    QByteArray out_;
    int numbers_ = 0;
    int texts_ = 0;
};

// A digital contact in the packed form: a 6-byte head (3 bytes of ID code, 20 bits of record
// number, 2 bits each of call type and ring) and six texts of 7-bit characters running on
// from bit to bit, each ended by the character 0, padded to a whole byte.
struct PackedContact {
    int32_t id = 1;
    int32_t code = 0;
    int callType = 0;
    int ring = 0;
    QByteArray name, city, callSign, prov, country, remarks;
};

QByteArray PackContact(const PackedContact& c);
// A packed block: the length in `lengthWidth` bytes (one more than the records take), the
// records, and the pad byte the length counts.
void WritePackedBlock(TableWriter& w, const std::vector<PackedContact>& records, int lengthWidth);
// A contact with every field its own, for record number `id`.
PackedContact SampleContact(int32_t id);

} // namespace hrx::test::tables

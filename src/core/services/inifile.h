#pragma once
// Sectioned "key=value" settings files, read and written the way the classic profile
// functions do it:
// - section and key names match without regard to letter case; the first matching section
//   and, inside it, the first matching key win;
// - names and values are taken without their surrounding blanks; lines starting with ";"
//   are comments;
// - a missing file, section or key reads as the caller's default;
// - writing a key keeps every other line as it was, replaces the key's line in place, adds a
//   missing key at the end of its section and a missing section at the end of the file.
//
// A file is read as UTF-8 when it is valid UTF-8 (a BOM is allowed), otherwise through a
// fall-back decoder (Latin-1 when none is given). Saved files are always UTF-8: a file that
// was read through the fall-back keeps its text but is rewritten in UTF-8.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace hrx {

// The largest settings or language file read: such a file holds some thousands of short keys,
// a few hundred kilobytes; the bound is generous, the format having none of its own.
inline constexpr qint64 LargestIniFileBytes = 8 << 20;

// Decodes the bytes of a file that is not valid UTF-8.
using IniDecoder = std::function<QString(const QByteArray& bytes)>;

class IniFile {
public:
    IniFile() = default;

    // Parses file contents; never fails.
    static IniFile parse(const QByteArray& bytes, const IniDecoder& fallback = {});
    // Reads a file; an absent file gives an empty document, an unreadable one nothing (and
    // the system's reason in `reason`, when given). What is no regular file (a pipe, a device)
    // or is larger than LargestIniFileBytes reads as an empty document that is never saved:
    // its save fails, naming the file and why.
    static std::optional<IniFile> load(const QString& path, const IniDecoder& fallback = {},
                                       QString* reason = nullptr);

    // The value of a key, or `defaultValue` when the section or key is absent. With
    // `maxBytes` >= 0 the value is cut to at most that many bytes in the file's encoding
    // (never inside a UTF-8 character).
    QString value(QStringView section, QStringView key, const QString& defaultValue = {},
                  int maxBytes = -1) const;
    bool contains(QStringView section, QStringView key) const;

    // Sets a key, adding the key or the section as needed. Refuses (false) a value with a
    // line break and names that the file format cannot hold.
    bool setValue(QStringView section, QStringView key, const QString& value);

    // The file contents in UTF-8, with the original line ends and BOM.
    QByteArray toBytes() const;
    // Writes the file atomically (the previous file stays whole when the write fails),
    // creating its folder when needed. False on failure, with the system's reason in
    // `reason` when given.
    bool save(const QString& path, QString* reason = nullptr) const;

    bool isUtf8() const { return utf8_; }

    // One-call forms for settings code: read a key of a file, or write keys of a section
    // into a file (creating the file). A failed write returns false, with the reason in
    // `reason` when given, and leaves the file unchanged; keys are written all or none.
    static QString readValue(const QString& path, QStringView section, QStringView key,
                             const QString& defaultValue = {}, int maxBytes = -1,
                             const IniDecoder& fallback = {});
    static bool writeValue(const QString& path, QStringView section, QStringView key,
                           const QString& value, const IniDecoder& fallback = {});
    using KeyValues = std::initializer_list<std::pair<QString, QString>>;
    static bool writeValues(const QString& path, QStringView section, KeyValues values,
                            QString* reason = nullptr, const IniDecoder& fallback = {});

private:
    enum class Kind { Other, Section, Key };
    struct Line {
        QString text;   // the line without its line end
        QByteArray eol; // "\r\n", "\n", "\r", or empty for a last line without one
        Kind kind = Kind::Other;
        // The section or key name and the key's value, trimmed, as places in the text: a
        // file of a thousand keys is parsed without a thousand more strings.
        qsizetype nameAt = 0, nameSize = 0, valueAt = 0, valueSize = 0;
        QByteArray rawValue; // the value's bytes in a file that is not UTF-8

        QStringView name() const { return QStringView(text).sliced(nameAt, nameSize); }
        QStringView value() const { return QStringView(text).sliced(valueAt, valueSize); }
    };

    // Where each name is found, so that a lookup does not walk the lines (a language file
    // has some 1,700 keys): the body of the first section of a name, and in that body the
    // first line of each key. Names are held as the case-insensitive comparison sees them.
    struct SectionIndex {
        qsizetype body = 0;
        QHash<QString, qsizetype> keys;
    };

    static Line classify(QString text, QByteArray eol);
    // The first section of the name, or nullptr when there is none.
    const SectionIndex* findSection(QStringView section) const;
    // The line of the key in the section, or -1.
    static qsizetype findKey(const SectionIndex& section, QStringView key);
    QByteArray newLineEnd() const;
    void buildIndex();

    // The text of a UTF-8 file as read: the lines not set since stand in it.
    QString text_;
    std::vector<Line> lines_;
    QHash<QString, SectionIndex> index_;
    IniDecoder fallback_;
    QString refused_; // why the file read was refused, and so is not written over
    bool utf8_ = true;
    bool bom_ = false;
};

} // namespace hrx

#pragma once
// What one export or import works with beside the codeplug: the settings the shell hands it
// (CsvSettings) and the language texts, each read once: a lookup of the language service
// reads the file, which a list of 500,000 rows must not do per cell. The texts are those of
// the language current when they are first read, or of the language named (an import reads a
// file written under another language in that language's texts).

#include "listkind.h"

#include "core/services/valuecaptions.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <array>
#include <cstdint>

namespace hrx {

// The shell's settings a CSV export or import follows; nothing of the exchange looks them up.
struct CsvSettings {
    QByteArray codePage = "CP1252"; // the code page of the files (the system's)
    bool sameName = false;          // names need not be unique: the SameName columns and look-ups
    // The extended-function switches ("Init.EXT"): some contact columns follow them.
    std::array<uint8_t, 100> extendedFlags{};
    bool nxdnEnabled = false; // the NXDN kinds are offered
};

class ListTexts {
public:
    explicit ListTexts(CsvSettings settings = {}) : settings_(std::move(settings)) {}
    // The texts of language `language` (1-6, as LanguageChoice numbers them); 0 the current one.
    ListTexts(CsvSettings settings, int language)
        : settings_(std::move(settings)), language_(language) {}
    const CsvSettings& settings() const { return settings_; }
    int language() const { return language_; }

    // The text of a key in section "OTHER".
    QString other(int key);
    // The text of a key in section "OPTION".
    QString option(int key);

private:
    QString lookUp(const char* section, int key) const;

    CsvSettings settings_;
    int language_ = 0;
    QHash<int, QString> other_;
    QHash<int, QString> option_;
};

// The caption of `value` in a file: the text of its key, or of `defaultValue`'s key for a
// value the list does not name.
QString CaptionText(ListTexts& texts, const TextList& captions, int value, int defaultValue);

// The text of an enumerated value of a column: `code` names the column's value table within
// the kind (kinds 5 and 15 share theirs); "" for a (kind, code) pair without one.
QString GetListValueText(ListTexts& texts, ListKind kind, int code, int value, int aux = 0);

// The name of a 5Tone standard (0-15); "" for any other index.
QString Get5ToneStandardName(ListTexts& texts, int index);

} // namespace hrx

#pragma once
// Field-by-field comparison of two codeplugs, for the round trips of every format (file,
// radio image, CSV, app data): the first difference is named by list, record position and
// field, so a failing round trip says what was lost rather than only that something was.

#include <functional>
#include <string>
#include <string_view>

namespace hrx {
struct Codeplug;
}

namespace hrx::test {

struct CodeplugDifference {
    std::string list;  // "ScanList"; a settings record's name, as "CodeplugSettings"
    int record = -1;   // the position in the list; -1 for a settings record
    std::string field; // "CH_Index[4]", "option.Beep"; empty for a list of plain values
    std::string a, b;  // the two values as text
    // Whether the record holding the field is in use in either codeplug: the innermost record
    // of a list with a Valid (or ENC_Valid) mark; true where there is none, as in a setting.
    bool inUse = true;
};

// "ScanList[3].CH_Index[4]: 5 / 7".
std::string Describe(const CodeplugDifference& d);

using AllowedDifference = std::function<bool(const CodeplugDifference&)>;

// How texts compare: every stored character, or only the text they hold, for a format that
// keeps the text and not what follows it in the field (a NUL, blanks: the writer's padding).
enum class TextsBy { Characters, VisibleText };

// The first difference between `a` and `b` that `allowed` does not accept, described, or
// an empty text when there is none. A record that differs in no field the comparison
// names (a field added to a record and not to the comparison) is a difference too.
std::string CompareCodeplugs(const Codeplug& a, const Codeplug& b,
                             const AllowedDifference& allowed = {},
                             TextsBy texts = TextsBy::Characters);

// Gives every field of every record of the working lists and settings records (not the
// lists of the older file layout) a value of its own: small positive numbers, short texts.
// Fields named by `skip` (by their own name, as "Valid") are left as they are.
void FillEveryField(Codeplug& cp, const std::function<bool(std::string_view field)>& skip);

} // namespace hrx::test

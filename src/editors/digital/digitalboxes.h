#pragma once
// What the NXDN and MDC1200 editors share: the hexadecimal ID boxes of the MDC editors, the
// decimal ID boxes of the NXDN editors, and the drop-down lists over stored values that keep
// a value the user did not change, even one the list has no entry for.

#include "editors/frame/editorframe.h"
#include "editors/lists/codeboxes.h"

#include "core/services/language.h"
#include "shell/fillers.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace hrx {

// ---- MDC1200 IDs (hexadecimal) ----

// The highest individual MDC ID.
inline constexpr int32_t MdcMaxPrivateId = 0xDEEE;
// The key filter of a hexadecimal ID box is the code boxes' FilterHexKey, its text cleaner
// CleanHexText (editors/lists/codeboxes.h).
// Upper-case hexadecimal, left-filled with "0" to at least `width` digits.
QString HexText(int64_t value, int width);
// The value of a text of hexadecimal digits; nothing for an empty text or any other character.
std::optional<uint32_t> ReadHex(const QString& text);
// The box text when an individual-ID box (four digits) is left: a shorter text is left-filled
// with "0", a value above DEEE becomes "DEEE"; an empty text stays empty.
QString LeavePrivateIdText(const QString& text);
// The same for a group-ID box (three digits, no bound beyond them).
QString LeaveGroupIdText(const QString& text);

// ---- NXDN IDs (decimal) ----

// The key filter of a decimal ID box: digits; Enter moves on; copy, paste and cut dropped.
KeyDecision FilterIdKey(int code);
// The whole number a text of digits stands for, held to low..high however many digits it
// has (a pasted text never overflows); nothing when the text is empty or holds anything but
// digits and surrounding blanks.
std::optional<int32_t> ReadClampedNumber(const QString& text, int32_t low, int32_t high);
// The box text when a decimal ID box is left: its number held to low..high; a text that is
// no number stays as it is.
QString LeaveIdText(const QString& text, int32_t low, int32_t high);

// ---- Lists over stored values ----

// One drop-down list over a stored value. It shows the value's entry (entry 0 for a value
// the list has no entry for) and gives back the stored value unless the user chose an entry,
// so a value from the radio or a file that the list cannot show survives an OK.
class StoredChoice {
public:
    StoredChoice() = default;
    StoredChoice(int stored, int count) { reset(stored, count); }
    void reset(int stored, int count) {
        stored_ = stored;
        count_ = count;
        chosen_.reset();
    }
    int row() const {
        if (chosen_) return *chosen_;
        return stored_ >= 0 && stored_ < count_ ? stored_ : 0;
    }
    // Ignored outside the list.
    void choose(int row) {
        if (row >= 0 && row < count_) chosen_ = row;
    }
    bool chosen() const { return chosen_.has_value(); }
    int value() const { return chosen_ ? *chosen_ : stored_; }

private:
    int stored_ = 0;
    int count_ = 1;
    std::optional<int> chosen_;
};

// The texts of keys read from the current language file alone, without the English
// fall-back, each through CutNull.
QStringList DirectKeyTexts(std::initializer_list<int> keys);
// The stored value as a row of a list of `count` rows; row 0 for a value the list lacks.
constexpr int RowOr0(int value, int count) {
    return value >= 0 && value < count ? value : 0;
}
// A value in tenths as a decimal text without trailing zeros ("0.5", "1", "1.1").
QString TenthsText(int tenths);

} // namespace hrx

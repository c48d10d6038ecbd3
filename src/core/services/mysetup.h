#pragma once
// "mysetup.ini" (folder "language"), section "language": the per-installation keys that the
// shell and the tool windows keep. It is read from the per-user copy, else from the copy
// shipped with the program; writes go to the per-user copy, which starts as a copy of the
// shipped file so its other keys survive.

#include <QString>

#include <cstdint>
#include <optional>

namespace hrx {

// The per-user "mysetup.ini".
QString MySetupPath();
// A key of section "language" of "mysetup.ini", trimmed; empty when absent.
QString ReadMySetupKey(const QString& key);
// Writes a key of section "language" into the per-user "mysetup.ini"; false when the file
// could not be written.
bool WriteMySetupKey(const QString& key, const QString& value);
// A 16-bit decimal setting; nothing for an empty or non-numeric text.
std::optional<int16_t> ParseSetupInt(const QString& text);

} // namespace hrx

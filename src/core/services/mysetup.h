#pragma once
// "mysetup.ini" (folder "language"), section "language": the per-installation keys that the
// shell and the tool windows keep. It is read from the per-user copy, else from the copy
// shipped with the program; writes go to the per-user copy, which starts as a copy of the
// shipped file so its other keys survive.

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

namespace hrx {

// The per-user "mysetup.ini".
QString MySetupPath();
// A key of section "language" of "mysetup.ini", trimmed; empty when absent.
QString ReadMySetupKey(const QString& key);
// Writes a key of section "language" into the per-user "mysetup.ini". False when the file
// could not be written, which is then noted on the status line (ReportSettingsNotSaved).
bool WriteMySetupKey(const QString& key, const QString& value);
// The same for several keys that one choice sets: one write, and one note when it fails.
bool WriteMySetupKeys(std::initializer_list<std::pair<QString, QString>> keysAndValues);
// The status-line note of a settings file that could not be written, naming it and the
// system's reason. Every settings file the program keeps notes a failed write so, once for
// each write.
void ReportSettingsNotSaved(const QString& path, const QString& reason);
// A 16-bit decimal setting; nothing for an empty or non-numeric text.
std::optional<int16_t> ParseSetupInt(const QString& text);

} // namespace hrx

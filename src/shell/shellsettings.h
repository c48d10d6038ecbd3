#pragma once
// The shell's settings stores ("mysetup.ini", which the tool windows share, is
// core/services/mysetup.h):
// - "Setting.ini": 8 bytes, four little-endian signed 16-bit view flags.
// - "Init.EXT": the 100 extended-function switches.
// Files the program writes live in UserDir().

#include <QString>

#include <array>
#include <cstdint>

namespace hrx {

// State of the shell that no other layer reads.
struct ShellState {
    int Blind = 0;    // "blind": the blind-user mode box; nothing else reads it
    QString LastFile; // "LastFile": the codeplug file last opened or saved
    // "Setting.ini": (0) 5Tone, (1) 2Tone, (2) DTMF items of the hidden Edit menu; (3) carried.
    std::array<int16_t, 4> SettingFlags{};
    // Which list the NXDN contact editor edits: false the NXDN contacts (node N37), true the
    // NXDN received contacts; every tree click sets it.
    bool NxdnContactsRxMode = false;
};

ShellState& Shell();

inline constexpr int SettingFileSize = 8;
QString SettingFilePath();
// Reads the four flags; bytes the file lacks read as 0, and a missing file is created empty.
std::array<int16_t, 4> ReadSettingFile();
// Writes the four flags; false when the file could not be written, which is then noted on
// the status line (ReportSettingsNotSaved).
bool WriteSettingFile(const std::array<int16_t, 4>& flags);

inline constexpr int ExtendedFileSize = 100;
// Program().ExtendedFlags from "Init.EXT" (the per-user copy, else the shipped one); all 0
// without the file, bytes the file lacks read as 0.
void LoadExtendedFile();
// Writes Program().ExtendedFlags to the per-user "Init.EXT"; a failure is noted as for
// "Setting.ini".
bool SaveExtendedFile();

} // namespace hrx

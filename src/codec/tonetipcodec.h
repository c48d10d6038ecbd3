#pragma once
// The smaller settings areas around the general block: the five tone-tip tables inside it,
// the two boot-text lines and the password text of the optional settings, the GPS example
// text and the master ID. SetCommDataByOption and GetOptionFromCommData (optioncodec.h) call
// these in their order; each writer throws CodecError for a value that does not fit.

#include "core/records/options.h"
#include "memorymap.h"

#include <QByteArray>

#include <array>
#include <cstdint>

namespace hrx {

class ByteImage;
struct Codeplug;
struct MasterCodeData;

// Tone-tip tables: the 16-bit frequencies (Hz) of rows 0-4 from the table's address, then
// their 16-bit times in units of 10 ms.
inline constexpr uint32_t ToneTipSAddress = 0x3500072;
inline constexpr uint32_t ToneTipEAddress = 0x3500086;
inline constexpr uint32_t ToneTipOAddress = 0x350009A;
inline constexpr uint32_t ToneTipAAddress = 0x3500116;
inline constexpr uint32_t ToneTipBAddress = 0x350012A;

inline constexpr uint32_t BootText1Address = area::BootTexts.base;
inline constexpr uint32_t BootText2Address = 0x3500920;
inline constexpr uint32_t PasswordTextAddress = 0x3500940;
inline constexpr uint32_t GpsTextAddress = area::GpsText.base;
inline constexpr uint32_t MasterIdAddress = area::MasterId.base;

// Throws for a frequency or a time in 10 ms outside 0-65535.
void SetToneTipTable(ByteImage& image, uint32_t address, const std::array<ToneTipRow, 5>& table);
// A value whose high byte is above 0x80 (an erased FF FF) reads as 0.
void GetToneTipTable(const ByteImage& image, uint32_t address, std::array<ToneTipRow, 5>& table);

// The boot lines, the password (one byte per character of `codePage`) and the GPS example
// text. Reading throws for a boot line longer than its 14 characters.
void SetCommDataByOptionTexts(const Codeplug& cp, ByteImage& image, const QByteArray& codePage);
void GetOptionTextsFromCommData(Codeplug& cp, const ByteImage& image, const QByteArray& codePage);

// An erased ID (FF FF FF FF) leaves the code as it was; other digits that are not decimal
// throw.
void SetCommDataByMasterId(const MasterCodeData& master, ByteImage& image);
void GetMasterIdFromCommData(MasterCodeData& master, const ByteImage& image);

} // namespace hrx

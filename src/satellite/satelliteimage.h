#pragma once
// The radio's satellite area: 25 slots of 512 bytes from radio address 0x4A80000, built from
// the marked rows of the satellite table before every write and kept nowhere else.

#include "satellitetable.h"

#include <QByteArray>

#include <cstdint>

namespace hrx {

inline constexpr uint32_t SatelliteAreaBegin = 0x4A80000;
inline constexpr int SatelliteSlotBytes = 512;
inline constexpr int SatelliteSlots = 25;
inline constexpr int SatelliteImageBytes = SatelliteSlotBytes * SatelliteSlots; // 12,800

// The 12,800-byte image: the first 25 writable rows in index order, packed into slots 0, 1,
// ... without gaps; the other slots zero.
QByteArray BuildSatelliteImage(const SatelliteTable& table);

// The four bytes of a frequency text: FF FF FF FF for an empty text, else its value rounded
// half to even, little-endian. A text that is no number or does not fit 32 bits (only a
// hand-made CSV file can hold one) counts as no frequency.
QByteArray SatelliteFrequencyBytes(const QString& text);

} // namespace hrx

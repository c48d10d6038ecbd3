#pragma once
// The default-channel template: the channel record new channels are made from. The user
// edits it in the channel editor's default-channel mode; it is kept in "Default.ini" in the
// per-user folder (a copy shipped with the program is read when the user has none).

#include "channel.h"

#include <QByteArray>

namespace hrx {

struct BandLimits;
struct Codeplug;

// "Default.ini" holds exactly one channel record in this many bytes.
inline constexpr int DefaultIniSize = 178;

// The program-wide template.
ChannelData& DefaultChannel();

// The template's file form: little-endian fields in record order without gaps, the name as
// 16 single-byte characters in the system code page.
QByteArray DefaultChannelToBytes(const ChannelData& channel);
// The record of a file form; fields beyond the end of a short form read as zero.
ChannelData DefaultChannelFromBytes(const QByteArray& bytes);

// Reads "Default.ini" into the template; without a readable file the built-in template of
// `band`.
void LoadDefaultChannel(const BandLimits& band);
// Writes the template to "Default.ini" in the per-user folder; false when that failed
// (nothing is reported; the previous file stays whole).
bool SaveDefaultChannel();

// The user-defined CTCSS tone (0.1 Hz) of the built-in template. The channel editor and the
// CSV import fall back to it for a text that is no tone.
inline constexpr int16_t BuiltInDefineCtcss = 2511;

// The built-in template: the middle of band 0 of `band`, no offset, "Channel 1", the option
// fields of InitChannelRecord, in use; every other field 0. Its ID and its contact and group
// indices are 0, not the -1 of InitChannel: the template is no list position, and a
// "Default.ini" stores them as they are, so every copy made from it carries them unchanged.
void InitDefaultChannel(const BandLimits& band);
// Sets the option fields of a channel record to the built-in values; others stay. It leaves
// ID, Valid, the frequencies and the name alone because each caller sets them its own way
// (the template, the copies made from it); a blank list record does not take these values
// at all (InitChannel).
void InitChannelRecord(ChannelData& channel);

// Channel n (1-4002) of `cp` becomes a copy of the template with the given receive frequency
// and offset, named "Channel " and its row text, in use.
void SetChannelFromDefault(Codeplug& cp, int n, double rxFre, int dup, double offsetFre);
// A channel for row n (1-based) made from the template, not in use yet, named with the next
// free name of the template's name series. The caller stores it and sets Valid.
void NewChannelFromDefault(const Codeplug& cp, ChannelData& channel, int n);

} // namespace hrx

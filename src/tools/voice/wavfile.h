#pragma once
// Downloaded voice records as RIFF/WAVE files of linear PCM: the 44-byte header, the byte
// order of the radio's samples, and the file's name and place.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace hrx {

inline constexpr int WavHeaderBytes = 44;
// The radio's recordings: 8000 samples a second, 16 bits, one channel.
inline constexpr qint32 RecordSampleRate = 8000;
inline constexpr int16_t RecordSampleBits = 16;
inline constexpr int16_t RecordChannels = 1;

// The header for `dataBytes` sample bytes of that format (all numbers little-endian).
QByteArray MakeWavHeader(quint32 dataBytes, qint32 sampleRate, int16_t bits, int16_t channels);
// The playing time in seconds: data bytes / byte rate (0 for a format without a byte rate).
double WavDuration(quint32 dataBytes, qint32 sampleRate, int16_t bits, int16_t channels);
// The radio sends each 16-bit sample high byte first; a WAV file holds it low byte first. A
// lone last byte stays.
QByteArray RecordSamplesFromRadio(const QByteArray& radioBytes);

// Writes header and samples to `path` (replaced only once the whole file is written); false
// with the reason in `error` when that fails.
bool WriteWavFile(const QString& path, const QByteArray& samples, qint32 sampleRate, int16_t bits,
                  int16_t channels, QString& error);

// A text made fit to be one file name: every character that is not a letter, digit, blank,
// "-", "_" or "." becomes "_", leading dots and blanks are dropped, and an empty result
// becomes "_".
QString SafeFileName(const QString& text);
// `name` made safe, inside `folder`.
QString FileInFolder(const QString& folder, const QString& name);

} // namespace hrx

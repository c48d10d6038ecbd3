/*
 * Turns raw sample bytes into a WAV file on disk. The swapped copy of the radio's bytes is what
 * the writer expects, since it stores samples unchanged behind a freshly built header. The
 * functions share no state.
 */
#include "wavfile.h"

#include "core/services/wholefile.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Appends the lowest `count` bytes of `v`, lowest first: 16 with count 2 gives 10 00 in hex.
void Le(QByteArray& b, quint32 v, int count) {
    for (int i = 0; i < count; ++i)
        b.append(char(v >> (8 * i)));
}

} // namespace

QByteArray MakeWavHeader(quint32 dataBytes, qint32 sampleRate, int16_t bits, int16_t channels) {
    const quint32 bytesPerSample = quint32(bits / 8);
    const quint32 byteRate = quint32(sampleRate) * quint32(channels) * bytesPerSample;
    const quint32 blockSize = bytesPerSample * quint32(channels);
    QByteArray h;
    h.reserve(WavHeaderBytes);
    h.append("RIFF");
    // The RIFF size leaves out its own 8-byte start: 44 - 8 = 36, plus the samples.
    Le(h, 36 + dataBytes, 4);
    h.append("WAVE");
    h.append("fmt ");
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2.
    Le(h, 16, 4);
    Le(h, 1, 2); // linear PCM
    Le(h, quint32(channels), 2);
    Le(h, quint32(sampleRate), 4);
    Le(h, byteRate, 4);
    Le(h, blockSize, 2);
    Le(h, quint32(bits), 2);
    h.append("data");
    Le(h, dataBytes, 4);
    return h;
}

double WavDuration(quint32 dataBytes, qint32 sampleRate, int16_t bits, int16_t channels) {
    // Starting from a double keeps the product out of integer range limits; 32000 bytes at 8000
    // Hz, 16 bits, mono last 2 seconds.
    const double byteRate = double(sampleRate) * channels * (bits / 8);
    return byteRate > 0 ? dataBytes / byteRate : 0.0;
}

QByteArray RecordSamplesFromRadio(const QByteArray& radioBytes) {
    QByteArray out = radioBytes;
    for (qsizetype i = 0; i + 1 < out.size(); i += 2)
        std::swap(out[i], out[i + 1]);
    return out;
}

bool WriteWavFile(const QString& path, const QByteArray& samples, qint32 sampleRate, int16_t bits,
                  int16_t channels, QString& error) {
    return SaveWholeFile(
        path, {MakeWavHeader(quint32(samples.size()), sampleRate, bits, channels), samples},
        &error);
}

QString SafeFileName(const QString& text) {
    QString name;
    name.reserve(text.size());
    for (const QChar c : text) {
        const bool plain = c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_' || c == u'.';
        name += plain && c.unicode() >= 32 ? c : u'_';
    }
    // Runs after the replacement: "../a" became ".._a" and ends as "_a".
    qsizetype start = 0;
    while (start < name.size() && (name.at(start) == u'.' || name.at(start) == u' '))
        ++start;
    name = name.mid(start);
    return name.isEmpty() ? u"_"_s : name;
}

QString FileInFolder(const QString& folder, const QString& name) {
    return QDir(folder).filePath(SafeFileName(name));
}

} // namespace hrx

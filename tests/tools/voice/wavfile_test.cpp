// The WAV files of downloaded records and their names.

#include "tools/voice/wavfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

TEST(WavFile, HeaderOfOneSecondOfRecord) {
    const QByteArray h = MakeWavHeader(16000, 8000, 16, 1);
    ASSERT_EQ(h.size(), WavHeaderBytes);
    // Sizes are stored low byte first: a43e0000 is 16036, the 16000 data bytes plus 36 header
    // bytes after the first size field. 8000 samples of 2 bytes give 16000 bytes a second, hence
    // the duration of 1.0 below.
    EXPECT_EQ(h.toHex(), QByteArray("52494646a43e0000"
                                    "57415645"
                                    "666d7420"
                                    "10000000"
                                    "0100"
                                    "0100"
                                    "401f0000"
                                    "803e0000"
                                    "0200"
                                    "1000"
                                    "64617461"
                                    "803e0000"));
    EXPECT_DOUBLE_EQ(WavDuration(16000, 8000, 16, 1), 1.0);
    EXPECT_DOUBLE_EQ(WavDuration(200000, 8000, 16, 1), 12.5);
}

TEST(WavFile, EmptyRecordIsTheHeaderAlone) {
    QTemporaryDir dir;
    QString error;
    const QString path = dir.filePath(u"empty.wav"_s);
    ASSERT_TRUE(WriteWavFile(path, {}, 8000, 16, 1, error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), 44);
    // With no data the first size is 24 hex, or 36: the 44 header bytes less the first 8.
    EXPECT_EQ(bytes.mid(4, 4).toHex(), QByteArray("24000000"));
    EXPECT_EQ(bytes.mid(40, 4).toHex(), QByteArray("00000000"));
    // A missing folder is not created; the write reports failure.
    EXPECT_FALSE(WriteWavFile(dir.filePath(u"no/such/folder/x.wav"_s), {}, 8000, 16, 1, error));
}

// Bytes are swapped in pairs, 12 34 to 34 12; the odd last byte 99 has no partner and stays as it
// is.
TEST(WavFile, SamplesTurnLowByteFirst) {
    EXPECT_EQ(RecordSamplesFromRadio(QByteArray::fromHex("1234abcd99")).toHex(),
              QByteArray("3412cdab99"));
}

TEST(WavFile, NamesStayInsideTheirFolder) {
    EXPECT_EQ(SafeFileName(u"3_123_2024-05-14 09 03 07.wav"_s), u"3_123_2024-05-14 09 03 07.wav"_s);
    // Each separator becomes an underscore and the leading dots go, while later dots stay. A name
    // of dots alone would end up empty, so it becomes "_".
    EXPECT_EQ(SafeFileName(u"../../etc/passwd"_s), u"_.._etc_passwd"_s);
    EXPECT_EQ(SafeFileName(u"a\\b:c*?\n"_s), u"a_b_c___"_s);
    EXPECT_EQ(SafeFileName(u".."_s), u"_"_s);
    EXPECT_EQ(FileInFolder(u"/x/out"_s, u"../y.wav"_s), u"/x/out/_y.wav"_s);
}

} // namespace

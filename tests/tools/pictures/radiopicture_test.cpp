// The radio's picture format, the conversion of images into it and back, and the picture
// window's ".bin" files.

#include "core/services/language.h"
#include "tools/pictures/picturefile.h"
#include "tools/pictures/radiopicture.h"

#include "support/reportrecorder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

uint16_t PixelValue(const QByteArray& pic, int x, int y) {
    return uint16_t(uint8_t(pic.at(PicPixelIndex(x, y))) << 8 |
                    uint8_t(pic.at(PicPixelIndex(x, y) + 1)));
}

QImage Filled(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(RadioPicture, SameSizeKeepsColoursAndPacksHighByteFirst) {
    QImage source = Filled(PicWidth, PicHeight, qRgb(255, 255, 255));
    source.setPixel(3, 5, qRgb(255, 0, 0));
    source.setPixel(159, 127, qRgb(0, 0, 255));
    const QByteArray pic = PictureToPixels(source);
    ASSERT_EQ(pic.size(), PicBytes);
    EXPECT_EQ(PixelValue(pic, 0, 0), 0xFFFF);
    EXPECT_EQ(PixelValue(pic, 3, 5), 0xF800);
    EXPECT_EQ(uint8_t(pic.at(PicPixelIndex(3, 5))), 0xF8); // column 3, row 5: (3 x 128 + 5) x 2
    EXPECT_EQ(PicPixelIndex(3, 5), 778);
    EXPECT_EQ(PixelValue(pic, 159, 127), 0x001F);

    const QImage shown = PixelsToPicture(pic);
    EXPECT_EQ(shown.size(), QSize(PicWidth, PicHeight));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(248, 252, 248));
    EXPECT_EQ(shown.pixel(3, 5), qRgb(248, 0, 0));
}

TEST(RadioPicture, DoubleSizeAveragesTheWindowAndClipsTheEdges) {
    // 320 x 256: target pixel x covers source columns 2x - 1 to 2x + 1 (halves at the ends).
    QImage source = Filled(320, 256, qRgb(0, 0, 0));
    for (int y = 0; y < 256; ++y)
        source.setPixel(0, y, qRgb(0, 0, 200)); // column 0 only
    const QByteArray pic = PictureToPixels(source);
    // Target column 0: window -1 to 1; column 0 has weight 1 (0.5..1 ... -0.5..0.5), column 1
    // weight 0.5 -> 200 x 1 / 1.5 = 133.3 -> 133 -> blue 16.
    EXPECT_EQ(PixelValue(pic, 0, 10) & 31, 133 / 8);
    EXPECT_EQ(PixelValue(pic, 1, 10), 0);
}

TEST(RadioPicture, OverlapAreaAndHalfToEven) {
    EXPECT_DOUBLE_EQ(PixelOverlapArea(0, 0, -0.5, 0.5, -0.5, 0.5), 1.0);
    EXPECT_DOUBLE_EQ(PixelOverlapArea(0, 0, 0.0, 2.0, -1.0, 1.0), 0.5);
    EXPECT_DOUBLE_EQ(PixelOverlapArea(2, 0, 0.0, 1.5, -1.0, 1.0), 0.0);
    // Two source columns of 100 and 101 under one target: 100.5 rounds to 100, 101.5 to 102.
    auto blueOf = [](int a, int b) {
        QImage source(320, 128, QImage::Format_RGB32);
        for (int x = 0; x < 320; ++x)
            for (int y = 0; y < 128; ++y)
                source.setPixel(x, y, qRgb(0, 0, x % 2 ? b : a));
        // Target x = 1 covers 1..3: columns 1 and 3 half, column 2 whole -> (b/2 + a + b/2)/2.
        return PixelsToPicture(PictureToPixels(source)).pixel(1, 0);
    };
    // (100 + 101) / 2 = 100.5 -> 100 -> 100 / 8 = 12 -> shown 96.
    EXPECT_EQ(qBlue(blueOf(100, 101)), 96);
    // (104 + 103) / 2 = 103.5 -> 104 -> 13 -> 104 (a half rounded down would give 103 -> 96).
    EXPECT_EQ(qBlue(blueOf(104, 103)), 104);
}

TEST(PictureForm, BinFilesRoundTripAndAShortFileChangesNothing) {
    hrx::test::ReportRecorder reports;
    QTemporaryDir dir;
    RadioPicture picture;
    PictureForm form(1, picture);
    EXPECT_FALSE(form.MayWrite()) << "nothing opened yet";
    ASSERT_EQ(reports.messages.size(), 1);

    QByteArray bytes(PicBytes + 7, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    const QString in = dir.filePath(u"in.bin"_s);
    QFile f(in);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    reports.messages.clear();
    ASSERT_TRUE(form.OpenBin(in));
    EXPECT_EQ(reports.messages, QStringList{u"Open Bin OK"_s});
    EXPECT_TRUE(form.MayWrite());

    const QString out = dir.filePath(u"out.bin"_s);
    ASSERT_TRUE(form.SaveBin(out));
    QFile o(out);
    ASSERT_TRUE(o.open(QIODevice::ReadOnly));
    EXPECT_EQ(o.readAll(), bytes.left(PicBytes));

    // 40,000 bytes: the short-file message only, and the picture stays.
    const QString shortFile = dir.filePath(u"short.bin"_s);
    QFile s(shortFile);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write(QByteArray(40000, '\x11'));
    s.close();
    reports.messages.clear();
    reports.icons.clear();
    EXPECT_FALSE(form.OpenBin(shortFile));
    EXPECT_EQ(reports.messages, QStringList{GetLanguageText("OTHER", 99113) + u"\r\n"_s +
                                            shortFile + u": too short for a picture"_s});
    EXPECT_EQ(reports.icons, QList<ReportIcon>{ReportIcon::Warning});
    EXPECT_EQ(picture.data, bytes.left(PicBytes));
}

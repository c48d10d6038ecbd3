// The radio's picture format, the conversion of images into it and back, and the picture
// window's ".bin" files.

#include "core/services/language.h"
#include "tools/pictures/picturefile.h"
#include "tools/pictures/radiopicture.h"

#include "support/oddfiles.h"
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

// A pipe would hold the open up for good and /dev/zero would never end: as a picture or a
// ".bin" file each is refused by name and the picture held stays; a link to a picture file is
// followed. Each open runs in a child that a hang or a read without end stops.
TEST(PictureForm, WhatIsNoRegularFileIsRefusedByNameAndALinkIsFollowed) {
    hrx::test::OddFiles odd;
    ASSERT_TRUE(odd.ok());
    QImage image(320, 128, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    const QString bmp = odd.path(u"blue.bmp"_s);
    ASSERT_TRUE(image.save(bmp, "BMP"));
    const QString bin = odd.file(u"in.bin"_s, QByteArray(PicBytes, '\x22'));
    const QString failure = GetLanguageText("OTHER", 99113) + u"\r\n"_s;
    const QString pipe = odd.fifo(u"pipe.bmp"_s);
    const QString zero = odd.zeroLink(u"zero.bin"_s);
    const struct Case {
        const char* what;
        bool asBin;
        QString file;
        QString outcome;
    } cases[] = {
        {"a pipe as a picture", false, pipe, failure + pipe + u" is not a regular file.|kept"_s},
        {"a link to /dev/zero as a picture", false, zero,
         failure + zero + u" is not a regular file.|kept"_s},
        {"a pipe as a .bin file", true, pipe, failure + pipe + u" is not a regular file.|kept"_s},
        {"a link to /dev/zero as a .bin file", true, zero,
         failure + zero + u" is not a regular file.|kept"_s},
        {"a link to a picture", false, odd.link(u"link.bmp"_s, bmp), u"Open Picture OK|opened"_s},
        {"a link to a .bin file", true, odd.link(u"link.bin"_s, bin), u"Open Bin OK|opened"_s},
    };
    for (const Case& c : cases) {
        const auto got = hrx::test::BoundedRun([&] {
            hrx::test::ReportRecorder reports;
            RadioPicture picture;
            picture.data = QByteArray(PicBytes, '\x11');
            PictureForm form(1, picture);
            if (c.asBin)
                form.OpenBin(c.file);
            else
                form.OpenPicture(c.file);
            const bool kept = picture.data == QByteArray(PicBytes, '\x11');
            return (reports.messages.join(u'|') + (kept ? u"|kept"_s : u"|opened"_s)).toStdString();
        });
        ASSERT_TRUE(got) << c.what << ": the open did not end";
        EXPECT_EQ(*got, c.outcome.toStdString()) << c.what;
    }
}

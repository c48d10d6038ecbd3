// Damaged and hostile picture files: each open ends soon, a refused one leaves the picture
// as it was, and a picture the conversion cannot take in time is refused with a message
// before it is decoded. The files are written here from the BMP layout.

#include "support/timebound.h"
#include "tools/pictures/picturefile.h"
#include "tools/pictures/radiopicture.h"

#include "support/reportrecorder.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

// Far above what any of these opens takes, far below the time the conversion of the
// 671,744 x 40 picture took.
constexpr qint64 OpenBoundMs = hrx::test::DamagedInputBoundMs;

void PutLe(QByteArray& b, qint64 value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b.append(char((value >> (8 * i)) & 0xFF));
}

// A BMP of one bit a pixel with a two-colour table: the 14-byte file header, the 40-byte
// information header, the colour table, then `data` (which may fall far short of the
// declared rows: readers take a short file).
QByteArray Bmp(qint64 width, qint64 height, const QByteArray& data, int bitsPerPixel = 1) {
    QByteArray b = "BM";
    const int colours = bitsPerPixel <= 8 ? 2 : 0;
    const int offset = 14 + 40 + 4 * colours;
    PutLe(b, offset + data.size(), 4); // file size
    PutLe(b, 0, 4);                    // reserved
    PutLe(b, offset, 4);               // pixel data offset
    PutLe(b, 40, 4);                   // information header size
    PutLe(b, width, 4);
    PutLe(b, height, 4);
    PutLe(b, 1, 2); // planes
    PutLe(b, bitsPerPixel, 2);
    PutLe(b, 0, 4); // no compression
    PutLe(b, 0, 4); // image size (may be 0 when uncompressed)
    PutLe(b, 2835, 4);
    PutLe(b, 2835, 4);
    PutLe(b, colours, 4);
    PutLe(b, 0, 4);
    if (colours) {
        PutLe(b, 0x000000, 4);
        PutLe(b, 0xFFFFFF, 4);
    }
    return b + data;
}

class PictureDamaged : public ::testing::Test {
protected:
    void SetUp() override {
        picture_.data = QByteArray(PicBytes, '\x5A');
        picture_.loaded = true;
    }
    // Opens `bytes` as a picture file; true when it was taken.
    bool open(const QByteArray& bytes, qint64& ms, const QString& name = u"p.bmp"_s) {
        const QString path = dir_.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        PictureForm form(0, picture_);
        QElapsedTimer timer;
        timer.start();
        const bool ok = form.OpenPicture(path);
        ms = timer.elapsed();
        return ok;
    }
    bool untouched() const {
        return picture_.data == QByteArray(PicBytes, '\x5A') && picture_.loaded;
    }

    QTemporaryDir dir_;
    RadioPicture picture_;
};

TEST_F(PictureDamaged, HugeDeclaredPictureIsRefusedBeforeItIsDecoded) {
    const QByteArray bmp = Bmp(671744, 40, QByteArray(185, '\x55'));
    ASSERT_EQ(bmp.size(), 247);
    {
        // The file is what it claims: a reader would decode it into a picture of that size.
        QByteArray copy = bmp;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        ASSERT_EQ(QImageReader(&buffer).size(), QSize(671744, 40));
    }
    hrx::test::ReportRecorder reports;
    qint64 ms = 0;
    EXPECT_FALSE(open(bmp, ms));
    EXPECT_LT(ms, OpenBoundMs);
    EXPECT_TRUE(untouched());
    ASSERT_EQ(reports.messages.size(), 1);
    EXPECT_TRUE(
        reports.messages[0].startsWith(u"The picture is too large to convert: 671744 x 40"_s))
        << reports.messages[0].toStdString();

    // A picture stored top row first declares a negative height: it is refused by its
    // magnitude, before it is decoded. This one has no rows, so only the refusal before
    // decoding gives the message; 67 bytes of such a picture held a fuzz run for 16 s.
    {
        const QByteArray topDown = Bmp(65540, -218, QByteArray());
        QByteArray copy = topDown;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        ASSERT_EQ(QImageReader(&buffer).size(), QSize(65540, -218));
        hrx::test::ReportRecorder topDownReports;
        SetUp();
        EXPECT_FALSE(open(topDown, ms));
        EXPECT_TRUE(untouched());
        ASSERT_EQ(topDownReports.messages.size(), 1);
        EXPECT_TRUE(topDownReports.messages[0].startsWith(
            u"The picture is too large to convert: 65540 x 218"_s))
            << topDownReports.messages[0].toStdString();
    }
    EXPECT_EQ(DeclaredExtent(QSize(160, -128)), QSize(160, 128));
    EXPECT_EQ(DeclaredExtent(QSize(160, 128)), QSize(160, 128));
    EXPECT_EQ(DeclaredExtent(QSize(1, std::numeric_limits<int>::min())),
              QSize(1, std::numeric_limits<int>::max()));
    EXPECT_FALSE(DeclaredExtent(QSize()).isValid());

    // The conversion itself refuses what the window would.
    EXPECT_TRUE(PictureToPixels(QImage(MaxSourceSide + 1, 1, QImage::Format_RGB32)).isEmpty());
    EXPECT_FALSE(IsConvertibleSize(QSize(MaxSourceSide, MaxSourceSide)));
    EXPECT_TRUE(IsConvertibleSize(QSize(MaxSourceSide, 6144)));
    EXPECT_TRUE(IsConvertibleSize(QSize(1, MaxSourceSide)));
}

TEST_F(PictureDamaged, DamagedFilesEndSoonAndChangeNothingWhenRefused) {
    const QByteArray good = Bmp(160, 128, QByteArray(160 / 8 * 128, '\x0F'));
    struct Case {
        const char* what;
        QByteArray bytes;
        bool taken;
    };
    std::vector<Case> cases = {
        {"empty", QByteArray(), false},
        {"one byte", "B", false},
        {"NUL bytes", QByteArray(4096, '\0'), false},
        {"a megabyte of noise", QByteArray(1 << 20, '\xA7'), false},
        {"the largest width", Bmp(MaxSourceSide + 1, 1, QByteArray(8, '\0')), false},
        {"the largest height", Bmp(1, MaxSourceSide + 1, QByteArray(8, '\0')), false},
        {"a width of 2^31 - 1", Bmp(0x7FFFFFFF, 2, QByteArray(8, '\0')), false},
        // 77 bytes that a reader decodes into 25 million pixels, narrow enough for the
        // count of pixels: only the height may refuse them before the long conversion.
        {"6,291,459 rows of 4 pixels", Bmp(4, 6291459, QByteArray(23, '\x55'), 24), false},
        {"a negative width", Bmp(-160, 128, QByteArray(8, '\0')), false},
        {"a zero height", Bmp(160, 0, QByteArray(8, '\0')), false},
        // A negative height is a picture stored top row first: a picture.
        {"a negative height", Bmp(160, -128, QByteArray(160 / 8 * 128, '\0')), true},
        {"24 bits a pixel, 4 bytes of data", Bmp(4000, 3000, QByteArray(4, '\0'), 24), true},
        {"a JPEG start and nothing more", QByteArray("\xFF\xD8\xFF\xE0", 4), false},
    };
    // The good file cut inside each header and inside its rows.
    for (qsizetype n : {2, 13, 14, 30, 53, 54, 61, 62, 100})
        cases.push_back({"a cut file", good.left(n), n > 62}); // taken with some rows
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(c.bytes.size()) + " bytes");
        SetUp();
        qint64 ms = 0;
        const bool ok = open(c.bytes, ms);
        EXPECT_LT(ms, OpenBoundMs);
        EXPECT_EQ(ok, c.taken);
        if (ok) {
            EXPECT_EQ(picture_.data.size(), PicBytes);
        } else {
            EXPECT_TRUE(untouched());
        }
    }
}

} // namespace

#pragma once
// The radio's pictures: the boot picture and two standby pictures, each 160 x 128 pixels.
// A picture is held in the radio's own format: columns one after the other, each column top
// to bottom, 2 bytes a pixel, RGB565 with the high byte first. Pictures of any size are
// scaled to 160 x 128 by area averaging; the radio's format shows again at 8 bits a channel
// with the low bits 0.

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace hrx {

inline constexpr int PicWidth = 160;
inline constexpr int PicHeight = 128;
inline constexpr int PicBytes = PicWidth * PicHeight * 2; // 40,960

// The picture the picture window works on; it outlives the window.
struct RadioPicture {
    QByteArray data = QByteArray(PicBytes, '\0');
    // True once the bytes hold a picture that was drawn (a conversion, a ".bin" file or a
    // read from the radio).
    bool loaded = false;
};

// The program's instance.
RadioPicture& Picture();

// The byte index of pixel (x, y) in the radio's format.
constexpr int PicPixelIndex(int x, int y) {
    return (x * PicHeight + y) * 2;
}

// The area that the unit square around source pixel (i, j) shares with the window
// [x0, x1] x [y0, y1]; 0 when they do not overlap.
double PixelOverlapArea(int i, int j, double x0, double x1, double y0, double y1);

// The largest picture converted: beyond what any camera takes, yet small enough that the
// conversion, which visits every pixel of the source, ends in about a second. A few hundred
// bytes of a picture file can declare a picture whose conversion would hold the window for
// a minute.
inline constexpr int MaxSourceSide = 8192;
inline constexpr qint64 MaxSourcePixels = qint64(8192) * 6144;
// True when a picture of `size` may be converted: not empty and within both limits.
bool IsConvertibleSize(QSize size);
// The size of the picture a file declares (its reader's size before decoding): a picture
// stored top row first declares a negative height, and is as tall as its magnitude. A size
// the reader does not know stays invalid.
QSize DeclaredExtent(QSize declared);

// Scales `source` to 160 x 128 by area averaging (each channel rounded to the nearest whole
// value, a half to even) and packs it into the radio's format. A null image, or one whose
// size is not convertible, gives nothing.
QByteArray PictureToPixels(const QImage& source);

// The radio's bytes as a 160 x 128 image: each channel's bits shifted back up, the low bits 0.
// `data` must hold PicBytes bytes; a shorter one gives a black picture.
QImage PixelsToPicture(const QByteArray& data);

} // namespace hrx

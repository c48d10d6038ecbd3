#include "radiopicture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hrx {

RadioPicture& Picture() {
    static RadioPicture picture;
    return picture;
}

double PixelOverlapArea(int i, int j, double x0, double x1, double y0, double y1) {
    const double left = i - 0.5, right = i + 0.5, top = j - 0.5, bottom = j + 0.5;
    if (left >= x1 || right <= x0 || top >= y1 || bottom <= y0) return 0.0;
    return (std::min(right, x1) - std::max(left, x0)) * (std::min(bottom, y1) - std::max(top, y0));
}

namespace {

// The nearest byte value, a half to the even neighbour.
int RoundByte(double value) {
    return std::clamp(int(std::nearbyint(value)), 0, 255);
}

} // namespace

bool IsConvertibleSize(QSize size) {
    return size.width() >= 1 && size.height() >= 1 && size.width() <= MaxSourceSide &&
           size.height() <= MaxSourceSide &&
           qint64(size.width()) * size.height() <= MaxSourcePixels;
}

QSize DeclaredExtent(QSize declared) {
    if (declared.width() < 0 || declared.height() >= 0) return declared;
    const int height = declared.height();
    return {declared.width(),
            height == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -height};
}

QByteArray PictureToPixels(const QImage& source) {
    if (source.isNull() || !IsConvertibleSize(source.size())) return {};
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    const double sx = double(w) / PicWidth, sy = double(h) / PicHeight;
    QByteArray out(PicBytes, '\0');
    for (int x = 0; x < PicWidth; ++x) {
        for (int y = 0; y < PicHeight; ++y) {
            const double x0 = (x - 0.5) * sx, x1 = (x + 0.5) * sx;
            const double y0 = (y - 0.5) * sy, y1 = (y + 0.5) * sy;
            double weight = 0, blue = 0, green = 0, red = 0;
            for (int i = int(x0); i <= int(x1) + 1; ++i) {
                if (i < 0 || i >= w) continue;
                const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(0)) + i;
                for (int j = int(y0); j <= int(y1) + 1; ++j) {
                    if (j < 0 || j >= h) continue;
                    const double a = PixelOverlapArea(i, j, x0, x1, y0, y1);
                    if (a <= 0) continue;
                    const QRgb px = *(row + qsizetype(j) * (image.bytesPerLine() / 4));
                    weight += a;
                    blue += a * qBlue(px);
                    green += a * qGreen(px);
                    red += a * qRed(px);
                }
            }
            if (weight <= 0) continue;
            const int b5 = RoundByte(blue / weight) / 8;
            const int g6 = RoundByte(green / weight) / 4;
            const int r5 = RoundByte(red / weight) / 8;
            const int value = r5 * 2048 + g6 * 32 + b5;
            out[PicPixelIndex(x, y)] = char(value >> 8);
            out[PicPixelIndex(x, y) + 1] = char(value & 0xFF);
        }
    }
    return out;
}

QImage PixelsToPicture(const QByteArray& data) {
    QImage image(PicWidth, PicHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    if (data.size() < PicBytes) return image;
    for (int x = 0; x < PicWidth; ++x) {
        for (int y = 0; y < PicHeight; ++y) {
            const int at = PicPixelIndex(x, y);
            const int value = uint8_t(data.at(at)) * 256 + uint8_t(data.at(at + 1));
            image.setPixel(x, y,
                           qRgb((value >> 11) * 8, ((value >> 5) & 63) * 4, (value & 31) * 8));
        }
    }
    return image;
}

} // namespace hrx

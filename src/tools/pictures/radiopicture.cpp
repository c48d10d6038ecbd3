#include "radiopicture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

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
    const int v = int(std::nearbyint(value));
    return v < 0 ? 0 : v > 255 ? 255 : v;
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

namespace {

// A source pixel's share of an output pixel along one axis: its column (or row) and the
// length of the unit interval around it that the output pixel's window covers.
struct Share {
    int at;
    double length;
};

// The shares of each of `outCount` output pixels over `sourceCount` source pixels at `scale`
// source pixels per output pixel, in ascending order; a source pixel the window only touches
// has none. The area of a source pixel in an output pixel's window is the product of its two
// shares, as PixelOverlapArea computes it, so they are worked out once per column and row
// rather than once per pixel.
std::vector<std::vector<Share>> AxisShares(int outCount, int sourceCount, double scale) {
    std::vector<std::vector<Share>> shares(static_cast<std::size_t>(outCount));
    for (int k = 0; k < outCount; ++k) {
        const double from = (k - 0.5) * scale, to = (k + 0.5) * scale;
        for (int i = int(from); i <= int(to) + 1; ++i) {
            if (i < 0 || i >= sourceCount) continue;
            const double low = i - 0.5, high = i + 0.5;
            if (low >= to || high <= from) continue;
            shares[std::size_t(k)].push_back({i, std::min(high, to) - std::max(low, from)});
        }
    }
    return shares;
}

// The radio's pixels of `image` (RGB32): each output pixel the area-weighted mean of the source
// pixels its window covers, in RGB 5-6-5. Kept apart from the checks of PictureToPixels so that
// the fuzz build can leave this per-pixel loop, which holds no branch of a reader, without
// coverage callbacks (fuzz/coverage-ignore.txt).
void AveragePixels(const QImage& image, const std::vector<std::vector<Share>>& columns,
                   const std::vector<std::vector<Share>>& rows, char* to) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(0));
    const qsizetype stride = image.bytesPerLine() / 4;
    for (int x = 0; x < PicWidth; ++x) {
        for (int y = 0; y < PicHeight; ++y) {
            double weight = 0, blue = 0, green = 0, red = 0;
            for (const Share& column : columns[std::size_t(x)]) {
                for (const Share& row : rows[std::size_t(y)]) {
                    const double a = column.length * row.length;
                    if (a <= 0) continue;
                    const QRgb px = pixels[column.at + qsizetype(row.at) * stride];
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
            to[PicPixelIndex(x, y)] = char(value >> 8);
            to[PicPixelIndex(x, y) + 1] = char(value & 0xFF);
        }
    }
}

} // namespace

QByteArray PictureToPixels(const QImage& source) {
    if (source.isNull() || !IsConvertibleSize(source.size())) return {};
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    QByteArray out(PicBytes, '\0');
    AveragePixels(image, AxisShares(PicWidth, w, double(w) / PicWidth),
                  AxisShares(PicHeight, h, double(h) / PicHeight), out.data());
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

#include "ui/keyboard/LivePianoKeyboardBlur.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "ui/keyboard/LivePianoKeyboardShapes.h"

namespace velqora::keyboard {

namespace {

// `pixel` (premultiplied) scaled by weight / 255.
QRgb weighted(QRgb pixel, int weight) {
    const auto scale = [weight](int channel) { return (channel * weight + 127) / 255; };
    return qRgba(scale(qRed(pixel)), scale(qGreen(pixel)), scale(qBlue(pixel)), scale(qAlpha(pixel)));
}

// Three box blurs in a row come close to a Gaussian; these are their widths for `sigma`.
std::array<int, 3> boxWidths(double sigma) {
    constexpr int passes = 3;
    const double ideal = std::sqrt(12.0 * sigma * sigma / passes + 1.0);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0) {
        --lower;
    }
    const int upper = lower + 2;
    const double m = (12.0 * sigma * sigma - passes * lower * lower - 4.0 * passes * lower - 3.0 * passes) /
                     (-4.0 * lower - 4.0);
    const long wide = std::lround(m);
    std::array<int, 3> widths{};
    for (int i = 0; i < passes; ++i) {
        widths[static_cast<size_t>(i)] = std::max(1, i < wide ? lower : upper);
    }
    return widths;
}

// One box blur of `radius` along a line of `count` values `stride` apart, edges as zero.
void boxLine(uchar* line, int count, std::ptrdiff_t stride, int radius, std::vector<int>& scratch) {
    scratch.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        scratch[static_cast<size_t>(i)] = line[static_cast<std::ptrdiff_t>(i) * stride];
    }
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = 0; i <= std::min(radius, count - 1); ++i) {
        sum += scratch[static_cast<size_t>(i)];
    }
    for (int i = 0; i < count; ++i) {
        line[static_cast<std::ptrdiff_t>(i) * stride] = static_cast<uchar>((sum + window / 2) / window);
        const int entering = i + radius + 1;
        const int leaving = i - radius;
        if (entering < count) {
            sum += scratch[static_cast<size_t>(entering)];
        }
        if (leaving >= 0) {
            sum -= scratch[static_cast<size_t>(leaving)];
        }
    }
}

void blurAlpha(QImage& alpha, double sigma) {
    std::vector<int> scratch;
    const int width = alpha.width();
    const int height = alpha.height();
    const std::ptrdiff_t stride = alpha.bytesPerLine();
    for (int box : boxWidths(sigma)) {
        const int radius = (box - 1) / 2;
        if (radius <= 0) {
            continue;
        }
        for (int y = 0; y < height; ++y) {
            boxLine(alpha.scanLine(y), width, 1, radius, scratch);
        }
        uchar* bits = alpha.bits();
        for (int x = 0; x < width; ++x) {
            boxLine(bits + x, height, stride, radius, scratch);
        }
    }
}

}  // namespace

BlurredShape blurredShape(const QPainterPath& path, qreal blurRadius, const QColor& color,
                          qreal devicePixelRatio, const QPainterPath& mask) {
    const double sigma = std::max(0.0, blurRadius / 2.0) * devicePixelRatio;
    // Three passes reach a little under 3 sigma on each side; keep a pixel spare.
    const qreal margin = std::ceil(3.0 * sigma + 1.0) / devicePixelRatio;
    const QRectF bounds = path.boundingRect().adjusted(-margin, -margin, margin, margin);
    const QSize pixels(static_cast<int>(std::ceil(bounds.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(bounds.height() * devicePixelRatio)));
    if (pixels.isEmpty()) {
        return {};
    }

    // The shape as coverage, without a colour.
    const auto coverage = [&](const QPainterPath& shape) {
        QImage alpha(pixels, QImage::Format_Alpha8);
        alpha.fill(0);
        QPainter painter(&alpha);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(devicePixelRatio, devicePixelRatio);
        painter.translate(-bounds.topLeft());
        painter.fillPath(shape, flatBrush(Qt::black));
        return alpha;
    };
    QImage alpha = coverage(path);
    if (sigma > 0) {
        blurAlpha(alpha, sigma);
    }
    const QImage cut = mask.isEmpty() ? QImage() : coverage(mask);

    // Colour it by hand: a plain loop over the pixels, where drawing the coverage through a
    // painter would convert the whole image first.
    const QRgb premultiplied = qPremultiply(color.rgba());
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        const uchar* a = alpha.constScanLine(y);
        const uchar* m = cut.isNull() ? nullptr : cut.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const int weight = m ? (a[x] * m[x] + 127) / 255 : a[x];
            out[x] = weight == 0 ? 0 : weight == 255 ? premultiplied : weighted(premultiplied, weight);
        }
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return {image, bounds.topLeft()};
}

}  // namespace velqora::keyboard

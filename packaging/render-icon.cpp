// Renders the application icon (an SVG) to square PNG files for the desktop icon theme and the
// macOS icon set. Runs at build time:
//   velqora_render_icon <icon.svg> <size> <out.png> [<size> <out.png>]...
// A broken SVG or a picture that comes out empty fails the build instead of shipping blank
// icons; the reason goes to stderr.
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

namespace {

int failure(const QString& message) {
    std::fprintf(stderr, "velqora_render_icon: %s\n", qPrintable(message));
    return 1;
}

bool hasVisiblePixels(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4 || (argc - 2) % 2 != 0) {
        return failure("usage: velqora_render_icon <icon.svg> <size> <out.png> [<size> <out.png>]...");
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        return failure(QStringLiteral("cannot read the SVG %1").arg(QString::fromLocal8Bit(argv[1])));
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        const QString output = QString::fromLocal8Bit(argv[i + 1]);
        if (!ok || size < 1 || size > 4096) {
            return failure(QStringLiteral("bad size %1").arg(QString::fromLocal8Bit(argv[i])));
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }
        if (!hasVisiblePixels(image)) {
            return failure(QStringLiteral("the icon rendered at %1 px is empty").arg(size));
        }
        if (!QDir().mkpath(QFileInfo(output).absolutePath()) || !image.save(output, "PNG")) {
            return failure(QStringLiteral("cannot write %1").arg(output));
        }
    }
    return 0;
}

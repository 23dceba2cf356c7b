// Renders the startup picture (an SVG) to a PNG of a given size. Runs at build time:
//   velqora_render_splash <splash.svg> <width> <height> <out.png>
// A broken SVG fails the build rather than shipping an empty picture; the reason goes to stderr.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: velqora_render_splash <splash.svg> <width> <height> <out.png>\n");
        return 2;
    }
    // Text in the picture needs the font database, which needs a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QGuiApplication application(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const int width = QString::fromLocal8Bit(argv[2]).toInt();
    const int height = QString::fromLocal8Bit(argv[3]).toInt();
    if (!renderer.isValid() || width < 1 || height < 1 || width > 8192 || height > 8192) {
        std::fprintf(stderr, "velqora_render_splash: cannot render %s at %sx%s\n", argv[1], argv[2], argv[3]);
        return 1;
    }
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[4]), "PNG")) {
        std::fprintf(stderr, "velqora_render_splash: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}

// The symbols and fonts of the window, drawn with the fonts the program really embeds.
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QtTest>

#include "ui/kit/Fonts.h"
#include "ui/kit/Icons.h"

using namespace velqora;

namespace {

// Share of the pixmap's pixels that carry ink of roughly `color` (of any colour if invalid).
double inkShare(const QPixmap& pixmap, const QColor& color) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 128 && (!color.isValid() || (qAbs(pixel.red() - color.red()) < 40 &&
                                                             qAbs(pixel.green() - color.green()) < 40 &&
                                                             qAbs(pixel.blue() - color.blue()) < 40))) {
                ++inked;
            }
        }
    }
    return double(inked) / (image.width() * image.height());
}

QImage picture(const QString& name, int size) {
    return icons::pixmap(name, Qt::white, size, 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Whether the pixel at (x, y), in points of a picture drawn at twice the resolution, has ink.
bool inked(const QImage& image, qreal x, qreal y) {
    const QPoint pixel(qFloor(x * 2), qFloor(y * 2));
    return image.rect().contains(pixel) && qAlpha(image.pixel(pixel)) > 100;
}

// Runs of ink along a line or a circle of sample points.
template <typename Point>
int runs(const QImage& image, int samples, bool closed, Point at) {
    int count = 0;
    bool previous = closed && inked(image, at(samples - 1).x(), at(samples - 1).y());
    bool first = previous;
    for (int i = 0; i < samples; ++i) {
        const QPointF point = at(i);
        const bool ink = inked(image, point.x(), point.y());
        count += ink && !previous;
        previous = ink;
    }
    // A ring inked all round is one run.
    return closed && count == 0 && first ? 1 : count;
}

// Along the horizontal line at `height` (a share of the picture's height).
int runsAcross(const QImage& image, qreal height) {
    const qreal side = image.width() / 2.0;
    return runs(image, 400, false, [&](int i) { return QPointF(side * i / 400.0, side * height); });
}

// Around the circle of `radius` (a share of the picture's side) about the centre.
int runsAround(const QImage& image, qreal radius) {
    const qreal side = image.width() / 2.0;
    return runs(image, 720, true, [&](int i) {
        const qreal angle = 2 * M_PI * i / 720.0;
        return QPointF(side / 2 + side * radius * qCos(angle), side / 2 + side * radius * qSin(angle));
    });
}

}  // namespace

class WindowIconsTest : public QObject {
    Q_OBJECT
  private slots:
    void everySymbolDrawsADistinctPicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("drawn");  // our own SVG rather than a glyph of the icon font
        for (const char* name :
             {"pianokeys", "info.circle", "cursorarrow.click", "hand.point.up.left", "waveform.path",
              "slider.horizontal.3", "chevron.down", "arrow.counterclockwise", "arrow.clockwise",
              "checkmark.circle.fill", "circle.fill", "cable.connector", "heart.fill",
              "arrow.up.right.square", "doc.on.doc"}) {
            QTest::newRow(name) << QString::fromLatin1(name) << false;
        }
        for (const char* name : {"pianokeys.inverse", "ellipsis.circle", "heart.circle", "circle.dotted"}) {
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        }
    }
    void everySymbolDrawsADistinctPicture() {
        QFETCH(QString, name);
        QFETCH(bool, drawn);
        if (drawn) {
            QVERIFY(icons::glyph(name).isEmpty());
        } else {
            QVERIFY(!icons::glyph(name).isEmpty());
            // The glyph exists in the embedded font (not a fallback box from another font).
            QVERIFY(QFontMetricsF(icons::font(24)).inFont(icons::glyph(name).at(0)));
        }
        const QColor orange(255, 158, 10);
        const QPixmap drawnPixmap = icons::pixmap(name, orange, 32, 2.0);
        QCOMPARE(drawnPixmap.size(), QSize(64, 64));
        QVERIFY2(inkShare(drawnPixmap, orange) > 0.03, qPrintable(name));
        // Nothing of another colour: the picture is tinted as a whole.
        QCOMPARE(inkShare(drawnPixmap, orange), inkShare(drawnPixmap, QColor()));
        static QSet<QByteArray> seen;
        const QImage image = drawnPixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        QVERIFY2(!seen.contains(pixels), "two symbols draw the same picture");
        seen.insert(pixels);
    }

    // Our own pictures show what their names say, at the sizes the window draws them.
    void drawnSymbolsShowTheirNames() {
        // The dotted circle: a ring broken into dots, with gaps all round.
        for (const int size : {11, 32}) {
            const QImage ring = picture(QStringLiteral("circle.dotted"), size);
            QVERIFY2(runsAround(ring, 9.0 / 24) >= 8, qPrintable(QString::number(size)));
            QVERIFY(!inked(ring, size / 2.0, size / 2.0));  // hollow, no radio button's dot
        }
        // Three dots in a circle: across its middle the ring's two edges and three dots.
        for (const int size : {12, 32}) {
            const QImage dots = picture(QStringLiteral("ellipsis.circle"), size);
            QCOMPARE(runsAcross(dots, 0.5), 5);
            QCOMPARE(runsAround(dots, 9.6 / 24), 1);  // an unbroken ring
        }
        // A heart in a circle: an unbroken ring, a solid middle, and the heart's two lobes
        // side by side above its middle.
        const QImage heart = picture(QStringLiteral("heart.circle"), 42);
        QCOMPARE(runsAround(heart, 9.6 / 24), 1);
        QVERIFY(inked(heart, 21, 22));
        QCOMPARE(runsAcross(heart, 8.5 / 24), 4);  // ring, lobe, lobe, ring
        // Piano keys: through the black keys, three keys cut out of the block; through the
        // white keys below them, three gaps between four keys.
        const QImage keys = picture(QStringLiteral("pianokeys.inverse"), 54);
        QCOMPARE(runsAcross(keys, 9.0 / 24), 4);
        QCOMPARE(runsAcross(keys, 17.0 / 24), 4);
    }

    void unknownSymbolDrawsNothing() {
        QVERIFY(icons::glyph(QStringLiteral("no.such.symbol")).isEmpty());
        QCOMPARE(inkShare(icons::pixmap(QStringLiteral("no.such.symbol"), Qt::white, 16), Qt::white), 0.0);
    }

    void designsMapToSystemFonts() {
        const QFont mono = fonts::system(10, QFont::Medium, fonts::Design::Monospaced, 1.6);
        const QFontMetricsF monoMetrics(fonts::system(10, QFont::Medium, fonts::Design::Monospaced));
        QCOMPARE(monoMetrics.horizontalAdvance(QLatin1Char('i')),
                 monoMetrics.horizontalAdvance(QLatin1Char('W')));
        QCOMPARE(mono.pixelSize(), 10);
        QCOMPARE(mono.weight(), QFont::Medium);

        const QFont serif = fonts::system(38, QFont::Light, fonts::Design::Serif);
        const QFont sans = fonts::system(38, QFont::Light);
        QVERIFY(QFontInfo(serif).family() != QFontInfo(sans).family());
        const QFontMetricsF sansMetrics(sans);
        QVERIFY(sansMetrics.horizontalAdvance(QLatin1Char('i')) <
                sansMetrics.horizontalAdvance(QLatin1Char('W')));
        QCOMPARE(serif.pixelSize(), 38);

        // Spacing widens a run of text by the given amount per character.
        const QFont tight = fonts::system(23, QFont::DemiBold, fonts::Design::Rounded);
        const QFont spaced = fonts::system(23, QFont::DemiBold, fonts::Design::Rounded, 1.5);
        const qreal extra = QFontMetricsF(spaced).horizontalAdvance(QStringLiteral("VELQORA")) -
                            QFontMetricsF(tight).horizontalAdvance(QStringLiteral("VELQORA"));
        QVERIFY2(qAbs(extra - 7 * 1.5) < 1.0, qPrintable(QString::number(extra)));
    }
};

QTEST_MAIN(WindowIconsTest)
#include "tst_window_icons.moc"

// The symbols and fonts of the window, drawn with the fonts the program really embeds.
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QtTest>

#include "ui/kit/Fonts.h"
#include "ui/kit/Icons.h"

using namespace velqora;

namespace {

// Share of the pixmap's pixels that carry ink of roughly `color`.
double inkShare(const QPixmap& pixmap, const QColor& color) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 128 && qAbs(pixel.red() - color.red()) < 40 &&
                qAbs(pixel.green() - color.green()) < 40 && qAbs(pixel.blue() - color.blue()) < 40) {
                ++inked;
            }
        }
    }
    return double(inked) / (image.width() * image.height());
}

}  // namespace

class WindowIconsTest : public QObject {
    Q_OBJECT
  private slots:
    void everySymbolDrawsADistinctGlyph_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"pianokeys", "pianokeys.inverse", "info.circle", "cursorarrow.click", "hand.point.up.left",
              "waveform.path", "slider.horizontal.3", "chevron.down", "arrow.counterclockwise",
              "arrow.clockwise", "circle.dotted", "checkmark.circle.fill", "circle.fill", "cable.connector",
              "ellipsis.circle", "heart.fill", "heart.circle", "arrow.up.right.square", "doc.on.doc"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }
    void everySymbolDrawsADistinctGlyph() {
        QFETCH(QString, name);
        QVERIFY(!icons::glyph(name).isEmpty());
        // The glyph exists in the embedded font (not a fallback box from another font).
        QVERIFY(QFontMetricsF(icons::font(24)).inFont(icons::glyph(name).at(0)));
        const QColor orange(255, 158, 10);
        const QPixmap drawn = icons::pixmap(name, orange, 32, 2.0);
        QCOMPARE(drawn.size(), QSize(64, 64));
        QVERIFY2(inkShare(drawn, orange) > 0.03, qPrintable(name));
        static QSet<QString> seen;
        QVERIFY2(!seen.contains(icons::glyph(name)), "two symbols share a glyph");
        seen.insert(icons::glyph(name));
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

// The window's symbols: most are glyphs of the Material Icons font that the build embeds from
// the system's installed copy (see sources.cmake); where the font has no glyph that shows the
// same picture, a small SVG of ours (symbols/) is drawn instead.
#include "ui/kit/Icons.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

namespace velqora::icons {

namespace {

// Each symbol name the window uses, with the Material Icons glyph that shows the same idea.
// Codepoints rather than ligature names, so that no text shaping is needed to draw them.
const QHash<QString, char32_t>& glyphTable() {
    static const QHash<QString, char32_t> table = {
        {QStringLiteral("pianokeys"), 0xe521},               // piano
        {QStringLiteral("info.circle"), 0xe88f},             // info_outline
        {QStringLiteral("cursorarrow.click"), 0xe762},       // ads_click
        {QStringLiteral("hand.point.up.left"), 0xe913},      // touch_app
        {QStringLiteral("waveform.path"), 0xe1b8},           // graphic_eq
        {QStringLiteral("slider.horizontal.3"), 0xe429},     // tune
        {QStringLiteral("chevron.down"), 0xe5cf},            // expand_more
        {QStringLiteral("arrow.counterclockwise"), 0xe419},  // rotate_left
        {QStringLiteral("arrow.clockwise"), 0xe41a},         // rotate_right
        {QStringLiteral("checkmark.circle.fill"), 0xe86c},   // check_circle
        {QStringLiteral("circle.fill"), 0xef4a},             // circle
        {QStringLiteral("cable.connector"), 0xefe6},         // cable
        {QStringLiteral("heart.fill"), 0xe87d},              // favorite
        {QStringLiteral("arrow.up.right.square"), 0xe89e},   // open_in_new
        {QStringLiteral("doc.on.doc"), 0xe14d},              // content_copy
    };
    return table;
}

// The symbols drawn from our own pictures, each a 24 × 24 SVG in black that is tinted when drawn.
bool isDrawing(const QString& symbolName) {
    static const QSet<QString> drawings = {QStringLiteral("pianokeys.inverse"),
                                           QStringLiteral("ellipsis.circle"), QStringLiteral("heart.circle"),
                                           QStringLiteral("circle.dotted")};
    return drawings.contains(symbolName);
}

// Draws the picture into the `side` × `side` square at the origin in `color`. The pictures
// are part of the program; one that cannot be read draws nothing.
void drawPicture(QPainter& painter, const QString& symbolName, const QColor& color, int side) {
    QSvgRenderer picture(QStringLiteral(":/velqora/symbols/%1.svg").arg(symbolName));
    if (!picture.isValid()) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    picture.render(&painter, QRectF(0, 0, side, side));
    // Keep the picture's coverage, take the colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(0, 0, side, side), color);
}

// The family name under which the embedded font was registered; empty if it could not be.
const QString& fontFamily() {
    static const QString family = [] {
        QFile file(QStringLiteral(":/velqora/fonts/MaterialIcons-Regular.ttf"));
        if (!file.open(QIODevice::ReadOnly)) {
            return QString();
        }
        const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

}  // namespace

QFont font(qreal pixelSize) {
    QFont result(fontFamily());
    result.setPixelSize(qMax(1, qRound(pixelSize)));
    // Never substitute another font's glyph for a private-use codepoint.
    result.setStyleStrategy(QFont::NoFontMerging);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

QString glyph(const QString& symbolName) {
    const auto found = glyphTable().constFind(symbolName);
    if (found == glyphTable().constEnd()) {
        return {};
    }
    const char32_t codepoint = *found;
    return QString::fromUcs4(&codepoint, 1);
}

QPixmap pixmap(const QString& symbolName, const QColor& color, int pixelSize, qreal devicePixelRatio) {
    const int side = qMax(1, pixelSize);
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap result(qCeil(side * ratio), qCeil(side * ratio));
    result.setDevicePixelRatio(ratio);
    result.fill(Qt::transparent);
    if (isDrawing(symbolName)) {
        QPainter painter(&result);
        drawPicture(painter, symbolName, color, side);
        return result;
    }
    const QString text = glyph(symbolName);
    if (text.isEmpty()) {
        return result;
    }
    QPainter painter(&result);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font(side));
    painter.setPen(color);
    painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, text);
    return result;
}

QIcon icon(const QString& symbolName, const QColor& color, int pixelSize) {
    QIcon result;
    result.addPixmap(pixmap(symbolName, color, pixelSize, 1.0));
    result.addPixmap(pixmap(symbolName, color, pixelSize, 2.0));
    return result;
}

}  // namespace velqora::icons

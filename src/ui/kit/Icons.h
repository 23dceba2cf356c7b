#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace velqora::icons {

// Symbols are named as the window names them ("pianokeys", "info.circle", "cursorarrow.click", ...).
// Most are glyphs of the Material Icons font embedded in the program; a few that the font has
// no right picture for ("pianokeys.inverse", "ellipsis.circle", "heart.circle", "circle.dotted")
// are small SVG drawings of ours. Both kinds are drawn in one colour at the size asked for.

// The icon font at a size (pixels). Loaded from the resources on first use.
QFont font(qreal pixelSize);
// The glyph text for a symbol name; an empty string for a drawn symbol or an unknown name.
QString glyph(const QString& symbolName);
// The symbol drawn in one colour.
QPixmap pixmap(const QString& symbolName, const QColor& color, int pixelSize, qreal devicePixelRatio = 1.0);
QIcon icon(const QString& symbolName, const QColor& color, int pixelSize);

}  // namespace velqora::icons

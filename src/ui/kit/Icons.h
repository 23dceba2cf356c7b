#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace velqora::icons {

// Symbols are named as the window names them ("pianokeys", "info.circle", "cursorarrow.click", ...);
// one table maps each name to a glyph of the Material Icons font embedded in the program.

// The icon font at a size (pixels). Loaded from the resources on first use.
QFont font(qreal pixelSize);
// The glyph text for a symbol name; an empty string for an unknown name.
QString glyph(const QString& symbolName);
// The symbol drawn in one colour.
QPixmap pixmap(const QString& symbolName, const QColor& color, int pixelSize, qreal devicePixelRatio = 1.0);
QIcon icon(const QString& symbolName, const QColor& color, int pixelSize);

}  // namespace velqora::icons

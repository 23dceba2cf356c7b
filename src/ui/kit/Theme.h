#pragma once

#include <QColor>

namespace velqora::theme {

// sRGB components 0..1 with an opacity, as the window's colours are given.
inline QColor rgb(double r, double g, double b, double opacity = 1.0) {
    return QColor::fromRgbF(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
                            static_cast<float>(opacity));
}
inline QColor white(double opacity = 1.0) { return rgb(1, 1, 1, opacity); }
inline QColor black(double opacity = 1.0) { return rgb(0, 0, 0, opacity); }

// The window's accent (a light cyan, ~#33D4F5); the keyboard's cyan is the same colour.
inline QColor gold(double opacity = 1.0) { return rgb(0.2, 0.83, 0.96, opacity); }
inline QColor warmAccent(double opacity = 1.0) { return rgb(0.83, 0.7, 0.48, opacity); }

// The system's standard colours as the dark scheme shows them.
inline QColor systemCyan() { return rgb(0.39, 0.82, 1.0); }
inline QColor systemOrange() { return rgb(1.0, 0.62, 0.04); }
inline QColor systemGreen() { return rgb(0.19, 0.82, 0.35); }
inline QColor systemRed() { return rgb(1.0, 0.27, 0.23); }
inline QColor systemPink() { return rgb(1.0, 0.22, 0.37); }
inline QColor secondaryText() { return rgb(0.92, 0.92, 0.96, 0.6); }

}  // namespace velqora::theme

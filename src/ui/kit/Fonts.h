#pragma once

#include <QFont>

namespace velqora::fonts {

// The four designs of the system font; rounded, monospaced and serif map to the
// system's fonts (fixed-pitch for monospaced).
enum class Design { Default, Rounded, Monospaced, Serif };

// System font at `pointSize` with a weight and design; `letterSpacing` in points (absolute).
// One point is one device-independent pixel (the font gets that pixel size), so text keeps
// its proportion to the layout on every screen.
QFont system(qreal pointSize, QFont::Weight weight = QFont::Normal, Design design = Design::Default,
             qreal letterSpacing = 0.0);

// Named text styles of the window.
enum class TextStyle {
    LargeTitle,
    Title,
    Title2,
    Title3,
    Headline,
    Subheadline,
    Body,
    Callout,
    Caption,
    Caption2
};
QFont style(TextStyle textStyle);

}  // namespace velqora::fonts

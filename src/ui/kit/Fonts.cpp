// The window's fonts. Sizes are the window's points, and one point is one device-independent
// pixel, so text keeps its proportion to the layout whatever the screen's DPI setting is.
#include "ui/kit/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "model/DisplayText.h"

namespace velqora::fonts {

namespace {

// A rounded sans when the system has one; the default sans otherwise.
const QString& roundedFamily() {
    static const QString family = [] {
        static const QStringList preferred = {
            QStringLiteral("SF Pro Rounded"),        QStringLiteral("Nunito"),
            QStringLiteral("Varela Round"),          QStringLiteral("M PLUS Rounded 1c"),
            QStringLiteral("Arial Rounded MT Bold"), QStringLiteral("Comfortaa"),
        };
        const QStringList installed = QFontDatabase::families();
        for (const QString& name : preferred) {
            if (installed.contains(name, Qt::CaseInsensitive)) {
                return name;
            }
        }
        for (const QString& name : installed) {
            if (name.contains(QStringLiteral("Rounded"), Qt::CaseInsensitive)) {
                return name;
            }
        }
        return QString();
    }();
    return family;
}

const QString& serifFamily() {
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString& name : {QStringLiteral("DejaVu Serif"), QStringLiteral("Noto Serif"),
                                    QStringLiteral("Liberation Serif"), QStringLiteral("Nimbus Roman")}) {
            if (installed.contains(name)) {
                return name;
            }
        }
        QFont probe;
        probe.setStyleHint(QFont::Serif);
        return QFontInfo(probe).family();
    }();
    return family;
}

QFont baseFont(Design design) {
    switch (design) {
        case Design::Monospaced: {
            QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            font.setStyleHint(QFont::Monospace);
            font.setFixedPitch(true);
            return font;
        }
        case Design::Serif: {
            QFont font(serifFamily());
            font.setStyleHint(QFont::Serif);
            return font;
        }
        case Design::Rounded:
            if (!roundedFamily().isEmpty()) {
                return QFont(roundedFamily());
            }
            return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        case Design::Default:
            break;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

}  // namespace

QFont system(qreal pointSize, QFont::Weight weight, Design design, qreal letterSpacing) {
    QFont font = baseFont(design);
    font.setPixelSize(qMax(1, qRound(pointSize)));
    font.setWeight(weight);
    // Tracking pulls the joined letters of the Arabic script apart: none in Arabic and Persian.
    if (letterSpacing != 0.0 && !textIsRightToLeft()) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    }
    return font;
}

QFont style(TextStyle textStyle) {
    // The desktop text styles of the platform the window was designed on, in points.
    switch (textStyle) {
        case TextStyle::LargeTitle:
            return system(26);
        case TextStyle::Title:
            return system(22);
        case TextStyle::Title2:
            return system(17);
        case TextStyle::Title3:
            return system(15);
        case TextStyle::Headline:
            return system(13, QFont::Bold);
        case TextStyle::Subheadline:
            return system(11);
        case TextStyle::Body:
            return system(13);
        case TextStyle::Callout:
            return system(12);
        case TextStyle::Caption:
        case TextStyle::Caption2:
            return system(10);
    }
    return system(13);
}

}  // namespace velqora::fonts

#include "ui/keyboard/LivePianoKeyboardAppearance.h"

#include <algorithm>

#include "model/NoteNames.h"
#include "ui/keyboard/LivePianoKeyboardGeometry.h"
#include "ui/kit/Theme.h"

namespace velqora::keyboard {

namespace {

constexpr qreal focusedBorder = 3.0;
constexpr qreal rootBorder = 2.4;
constexpr qreal thinBorder = 1.3;

QColor mix(const QColor& from, const QColor& to, qreal t) {
    const auto lerp = [t](float a, float b) { return static_cast<float>(a + (b - a) * t); };
    return QColor::fromRgbF(lerp(from.redF(), to.redF()), lerp(from.greenF(), to.greenF()),
                            lerp(from.blueF(), to.blueF()), lerp(from.alphaF(), to.alphaF()));
}

}  // namespace

QString noteName(int note) {
    if (note < 0 || note >= static_cast<int>(noteNames.size())) {
        return {};
    }
    const std::string_view name = noteNames[static_cast<size_t>(note)];
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString centsLabel(int cents) { return QString::asprintf("%+d", cents) + QChar(0x00A2); }

QString accessibleKeyName(int note, int cents) {
    return noteName(note) + QString::asprintf(", %+d cents", cents);
}

QString keyToolTip(int note) {
    return QStringLiteral("Click: send ") + noteName(note) + QString::fromUtf8(" \u2022 Hold: tune cents") +
           QString::fromUtf8(
               "\n\nKeys A W S E D F T G Y H U J K: play C \u2026 C\u2032 while held (Sound on; nothing is "
               "sent)"
               "\n\u2190 \u2192 Home End: move the marker \u2022 Space: click it \u2022 Shift+Space: hold "
               "it");
}

KeyAppearance animatedKeyAppearance(int note, int cents, int root, qreal focusAmount) {
    const qreal t = std::clamp(focusAmount, 0.0, 1.0);
    KeyAppearance look;
    look.black = isBlack(note);
    const bool isRoot = note == root;
    const bool tuned = cents != 0;
    look.rootDot = isRoot;
    look.name = noteName(note);
    look.nameColor = look.black ? theme::white() : theme::rgb(0.12, 0.16, 0.21);
    look.centsText = centsLabel(cents);
    if (look.black) {
        look.centsColor = tuned ? theme::gold() : theme::white(0.7);
    } else {
        look.centsColor = tuned ? theme::rgb(0.02, 0.43, 0.56) : theme::black(0.46);
    }

    // The border without focus; focus wins over root, root over tuned.
    qreal restingWidth = thinBorder;
    QColor restingColor = theme::gold(0.0);
    if (isRoot) {
        restingWidth = rootBorder;
        restingColor = theme::gold();
    } else if (tuned) {
        restingColor = theme::gold(0.5);
    }
    look.borderWidth = restingWidth + (focusedBorder - restingWidth) * t;
    look.borderColor = mix(restingColor, theme::gold(), t);
    look.pressAmount = t;
    return look;
}

KeyAppearance keyAppearance(int note, int cents, int root, bool focused) {
    return animatedKeyAppearance(note, cents, root, focused ? 1.0 : 0.0);
}

}  // namespace velqora::keyboard

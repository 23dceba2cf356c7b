#include "ui/keyboard/LivePianoKeyboardAppearance.h"

#include <QCoreApplication>
#include <algorithm>

#include "model/NoteNames.h"
#include "model/NoteNaming.h"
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

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::LivePianoKeyboard)
};

}  // namespace

QString noteName(int note) { return displayNoteName(note); }

QString centsLabel(int cents) { return QString::asprintf("%+d", cents) + QChar(0x00A2); }

QString accessibleKeyName(int note, int cents) { return accessibleKeyName(noteName(note), cents); }

QString accessibleKeyName(const QString& name, int cents) {
    return Texts::tr("%1, %2 cents").arg(name, QString::asprintf("%+d", cents));
}

QString keyToolTip(int note) { return keyToolTip(noteName(note)); }

QString keyToolTip(const QString& name) {
    return Texts::tr("Click: send %1 \u2022 Hold: tune cents").arg(name) + QStringLiteral("\n\n") +
           Texts::tr(
               "Keys A W S E D F T G Y H U J K: play %1 \u2026 %1\u2032 while held (Sound on; nothing is "
               "sent)")
               .arg(noteName(0)) +
           QStringLiteral("\n") +
           Texts::tr(
               "\u2190 \u2192 Home End: move the marker \u2022 Space: click it \u2022 Shift+Space: hold it");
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

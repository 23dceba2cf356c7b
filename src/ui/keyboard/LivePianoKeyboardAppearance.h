#pragma once

#include <QColor>
#include <QString>

namespace velqora::keyboard {

// Everything about one key's look that follows from its inputs: what the painter draws and
// what the tests check, without reading pixels.
struct KeyAppearance {
    bool black = false;
    bool rootDot = false;
    qreal borderWidth = 0;  // stroked inside the body's edge
    QColor borderColor;     // transparent when the key has no border
    qreal pressAmount = 0;  // 1 while focused: offset, press tint and press shade at full strength
    QString name;           // "F♯"
    QColor nameColor;
    QString centsText;  // "+14¢", "+0¢", "-7¢"
    QColor centsColor;
};

// The settled look of key `note` (0…11) with `cents` as its offset.
KeyAppearance keyAppearance(int note, int cents, int root, bool focused);

// The look part way through the focus animation: `focusAmount` 0 is the unfocused look, 1 the
// focused one; border width and colour and the press amount are interpolated.
KeyAppearance animatedKeyAppearance(int note, int cents, int root, qreal focusAmount);

// "+14¢", "+0¢", "-7¢".
QString centsLabel(int cents);

// The key's spoken name, "F♯, +14 cents"; with `name`, the key named so ("E½♭, -50 cents").
QString accessibleKeyName(int note, int cents);
QString accessibleKeyName(const QString& name, int cents);

// "Click: send F♯ • Hold: tune cents"; with `name`, the key named so.
QString keyToolTip(int note);
QString keyToolTip(const QString& name);

// The note name for a pitch class, or an empty string for anything else.
QString noteName(int note);

}  // namespace velqora::keyboard

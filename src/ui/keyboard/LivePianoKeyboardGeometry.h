#pragma once

#include <QPointF>
#include <QRectF>
#include <array>
#include <optional>

namespace velqora::keyboard {

// The keyboard is one octave: seven white keys left to right and five black keys between them.
inline constexpr std::array<int, 7> whiteNotes = {0, 2, 4, 5, 7, 9, 11};
inline constexpr std::array<int, 5> blackNotes = {1, 3, 6, 8, 10};

inline constexpr qreal height = 240;
inline constexpr qreal sideMargin = 9;  // left and right of the white-key row
inline constexpr qreal keyTop = 15;
inline constexpr qreal whiteKeyGap = 2;
inline constexpr qreal whiteKeyHeight = 218;
inline constexpr qreal blackKeyHeight = 136;
inline constexpr qreal blackKeyWidthInSlots = 0.59;
inline constexpr qreal cornerRadius = 12;  // the keyboard's own frame

constexpr bool isBlack(int note) { return note == 1 || note == 3 || note == 6 || note == 8 || note == 10; }

// The horizontal pitch of one white key for a keyboard `width` wide.
constexpr qreal slotWidth(qreal width) { return (width - 2 * sideMargin) / 7; }

// The key's frame in keyboard coordinates (origin top-left) at its resting place; an empty
// rectangle for a value that is no pitch class.
QRectF keyRect(int note, qreal width);

// The key whose frame contains `point`; black keys lie over the white keys and win.
std::optional<int> noteAt(QPointF point, qreal width);

}  // namespace velqora::keyboard

#include "ui/keyboard/LivePianoKeyboardGeometry.h"

#include <algorithm>

namespace velqora::keyboard {

namespace {

// Index of `note` in whiteNotes, or -1.
int whiteIndex(int note) {
    const auto* it = std::find(whiteNotes.begin(), whiteNotes.end(), note);
    return it == whiteNotes.end() ? -1 : static_cast<int>(it - whiteNotes.begin());
}

// The slot boundary a black key is centred on: C♯ sits between C and D (1), and so on.
int blackSlot(int note) {
    switch (note) {
        case 1:
            return 1;
        case 3:
            return 2;
        case 6:
            return 4;
        case 8:
            return 5;
        case 10:
            return 6;
        default:
            return 0;
    }
}

}  // namespace

QRectF keyRect(int note, qreal width) {
    const qreal slot = slotWidth(width);
    if (isBlack(note)) {
        const qreal keyWidth = blackKeyWidthInSlots * slot;
        const qreal centre = sideMargin + blackSlot(note) * slot;
        return {centre - keyWidth / 2, keyTop, keyWidth, blackKeyHeight};
    }
    const int index = whiteIndex(note);
    if (index < 0) {
        return {};
    }
    // Seven equal keys and six gaps fill the row between the margins.
    const qreal keyWidth = (width - 2 * sideMargin - 6 * whiteKeyGap) / 7;
    return {sideMargin + index * (keyWidth + whiteKeyGap), keyTop, keyWidth, whiteKeyHeight};
}

std::optional<int> noteAt(QPointF point, qreal width) {
    // QRectF::contains is inclusive of the right and bottom edges; keys two points apart
    // never share an edge, and a black key over a white one wins anyway.
    for (int note : blackNotes) {
        if (keyRect(note, width).contains(point)) {
            return note;
        }
    }
    for (int note : whiteNotes) {
        if (keyRect(note, width).contains(point)) {
            return note;
        }
    }
    return std::nullopt;
}

}  // namespace velqora::keyboard

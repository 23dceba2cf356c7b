#pragma once

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRegion>
#include <array>
#include <optional>

#include "ui/LivePianoKeyboardBlur.h"

class QPainter;

namespace velqora::keyboard {

// What one paint of the keyboard shows.
struct KeyboardScene {
    qreal width = 0;
    std::array<int, 12> cents{};
    int root = 0;
    std::array<qreal, 12> focusAmount{};  // 0 unfocused … 1 focused, eased
    std::optional<int> markedKey;         // the keyboard-navigation marker, when shown
};

// Draws the keyboard. Everything that does not change from paint to paint (shapes, gradients,
// blurred shadows, fonts) is made once per width and pixel ratio and kept.
class KeyboardPainter {
  public:
    KeyboardPainter();

    // Paints the frame and every key whose paint bounds meet `dirty` (keyboard coordinates);
    // the painter should already be clipped to `dirty`.
    void paint(QPainter& painter, const KeyboardScene& scene, const QRegion& dirty);

    // Everything key `note` may paint into — body, shadow, press offset — for partial repaints.
    static QRect keyPaintBounds(int note, qreal width);

    // How far a focused key sinks.
    static constexpr qreal pressOffset = 2;

  private:
    struct KeyShapes {
        QSizeF size;
        qreal radius = 0;
        QPainterPath body;
        QLinearGradient bodyGradient;
        QPainterPath gloss;
        QPainterPath lip;
        QPainterPath tint;
        BlurredShape shadow;
        BlurredShape shade;
        // Settled borders are stroked often; their paths are kept by width.
        QPainterPath rootBorder;
        QPainterPath thinBorder;
        QPainterPath focusBorder;
    };

    void prepare(qreal width, qreal devicePixelRatio);
    void makeKeyShapes(KeyShapes& shapes, QSizeF size, bool black, qreal devicePixelRatio);
    void paintFrame(QPainter& painter, const QRegion& dirty) const;
    void paintKey(QPainter& painter, int note, const KeyboardScene& scene) const;

    qreal preparedWidth_ = -1;
    qreal preparedRatio_ = -1;
    QPainterPath frame_;
    QPainterPath frameEdge_;
    QLinearGradient frameGradient_;
    QLinearGradient glowGradient_;
    QRectF glowLine_;
    KeyShapes white_;
    KeyShapes black_;
    BlurredShape rootGlow_;

    QFont whiteNameFont_, blackNameFont_, whiteCentsFont_, blackCentsFont_;
    qreal whiteNameHeight_ = 0, blackNameHeight_ = 0, whiteCentsHeight_ = 0, blackCentsHeight_ = 0;
};

}  // namespace velqora::keyboard

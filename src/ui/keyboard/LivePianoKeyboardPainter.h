#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRegion>
#include <QStaticText>
#include <array>
#include <optional>
#include <vector>

#include "ui/keyboard/LivePianoKeyboardBlur.h"

class QPainter;

namespace velqora::keyboard {

// What one paint of the keyboard shows.
struct KeyboardScene {
    qreal width = 0;
    std::array<int, 12> cents{};
    int root = 0;
    // Each key's name when the tuning spells its notes (empty: the plain name), and the keys
    // its mode leaves out, drawn dimmed.
    std::array<QString, 12> names{};
    std::array<bool, 12> dimmed{};
    std::array<qreal, 12> focusAmount{};  // 0 unfocused … 1 focused, eased
    std::optional<int> markedKey;         // the keyboard-navigation marker, when shown
    // A key drawn with its face at focusAmount 0 or 1 but sunk by `heldSink` points, for the
    // pictures its focus animation is drawn from; -1 for none.
    int heldKey = -1;
    qreal heldSink = 0;

    bool operator==(const KeyboardScene&) const = default;
};

// Draws the keyboard.
//
// Filling and stroking large anti-aliased shapes is what costs in the raster engine (it hands
// tall shapes to worker threads, and the hand-over dominates), while copying images and
// cached glyphs is cheap. So everything that does not change from paint to paint is rendered
// once into images: the frame, its glow and edge, and each key's face (shadow, body, gloss,
// lip, border, press tint and shade) in the states it is seen in. A paint then copies images —
// of the frame only the parts the white keys leave uncovered — and draws two short
// pre-laid-out texts per key.
class KeyboardPainter {
  public:
    KeyboardPainter();

    // Paints the frame and every key whose paint bounds meet `dirty` (keyboard coordinates);
    // the painter should already be clipped to `dirty`.
    void paint(QPainter& painter, const KeyboardScene& scene, const QRegion& dirty);

    // Everything key `note` may paint into — body, shadow, press offset — for partial repaints.
    static QRect keyPaintBounds(int note, qreal width);

    // The area of key `note` whose cents text changes when its cents change but stay tuned
    // (or stay untuned): the face and every other part of the key stay as they were.
    QRect centsLabelBounds(int note, qreal width) const;

    // How far a focused key sinks.
    static constexpr qreal pressOffset = 2;
    // How far a key part way into its focus sinks: in whole device pixels, so that its images
    // stay unscaled copies.
    static qreal sinkOf(qreal pressAmount, qreal devicePixelRatio);

    // What the kept images take, in bytes, and how many key faces there are (for the memory
    // figures).
    qsizetype cachedBytes() const;
    qsizetype cachedFaceCount() const { return faces_.size(); }

  private:
    // A key's face without its label; focus outranks root, root outranks tuned.
    enum class Face : int { Plain, Tuned, Root, Focused };

    struct KindShapes {
        QSizeF size;
        QPainterPath body;
        QLinearGradient bodyGradient;
        QPainterPath gloss;
        QPainterPath lip;
        QPainterPath tint;
        BlurredShape shade;   // cut to the body
        BlurredShape shadow;  // for every key but the outermost two
    };

    struct CachedFace {
        QImage image;    // the key with its shadow
        QPointF origin;  // on a whole device pixel
    };

    void prepare(qreal width, qreal devicePixelRatio);
    void makeKindShapes(KindShapes& shapes, QSizeF size, bool black);
    const CachedFace& face(int note, Face face);
    CachedFace renderFace(int note, Face face) const;
    const BlurredShape& shadowFor(int note, bool sunk) const;
    // A piece of a larger picture, at its place in device pixels.
    struct ImagePart {
        QPoint pixel;
        QImage image;
    };
    static std::vector<ImagePart> cut(const QImage& whole, const QRegion& parts);
    void drawParts(QPainter& painter, const std::vector<ImagePart>& parts) const;
    void paintKey(QPainter& painter, int note, const KeyboardScene& scene, const QRegion& dirty);
    const QStaticText& centsText(const QString& text, bool black);
    void forgetUnusedFaces(const KeyboardScene& scene);
    QPointF snapped(QPointF point) const;

    qreal width_ = -1;
    qreal ratio_ = -1;
    std::vector<ImagePart> frame_;    // the background the white keys leave uncovered, drawn first
    std::vector<ImagePart> overlay_;  // the glow line and the edge, drawn last
    KindShapes white_;
    KindShapes black_;
    // The outermost white keys' shadows reach into the frame's rounded corners and are cut
    // to the frame; one image for the resting and one for the sunken key.
    std::array<BlurredShape, 2> cShadow_;
    std::array<BlurredShape, 2> bShadow_;
    BlurredShape rootDot_;  // the dot with its glow
    QHash<int, CachedFace> faces_;

    QFont whiteNameFont_, blackNameFont_, whiteCentsFont_, blackCentsFont_;
    qreal whiteNameHeight_ = 0, blackNameHeight_ = 0, whiteCentsHeight_ = 0, blackCentsHeight_ = 0;
    std::array<QStaticText, 12> names_;
    // The cents texts laid out, by kind (white, black) and text: a drag goes through the same
    // values again and again, and laying a text out costs more than drawing it.
    std::array<QHash<QString, QStaticText>, 2> centsTexts_;
    std::array<QString, 12> nameTexts_;  // what names_ were laid out from
};

}  // namespace velqora::keyboard

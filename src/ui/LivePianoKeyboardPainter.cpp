/*
 * Draws the keyboard in layers: frame, white keys, black keys over them, then the glow line and
 * the frame's edge. A paint first brings the cache of paths, gradients and blurred images up to
 * date, which costs work only after a change of width or pixel ratio; the drawing steps read that
 * cache and must not run before it. Keys are shaped once per kind at the origin and moved into
 * place by translating the painter, so only colours, text, press offset and borders in
 * mid-animation are worked out for each key.
 */
#include "ui/LivePianoKeyboardPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "ui/Fonts.h"
#include "ui/LivePianoKeyboardAppearance.h"
#include "ui/LivePianoKeyboardGeometry.h"
#include "ui/LivePianoKeyboardShapes.h"
#include "ui/Theme.h"

namespace velqora::keyboard {

namespace {

// Per key kind: white keys first, black keys second.
struct KeyStyle {
    qreal radius;
    qreal glossWidth;
    qreal glossOpacity;
    qreal lipHeight;
    qreal lipOpacity;
    qreal tintOpacity;
    qreal shadeOpacity;
    qreal shadowOpacity;
    qreal shadowBlur;
    qreal labelInset;
};
// The values follow the field order of KeyStyle, so a field added in the middle shifts all those
// after it.
constexpr KeyStyle whiteStyle{4, 4, 0.8, 5, 0.18, 0.13, 0.22, 0.2, 2, 18};
constexpr KeyStyle blackStyle{5, 3, 0.18, 7, 0.65, 0.25, 0.48, 0.65, 5, 12};

constexpr qreal shadowOffset = 3;
constexpr qreal glossInsetY = 7;
constexpr qreal lipInsetX = 2;
constexpr qreal tintInset = 3;
constexpr qreal shadeHeight = 9;
constexpr qreal shadeInsetX = 3;
constexpr qreal shadeBlur = 4;
constexpr qreal labelSpacing = 5;
constexpr qreal rootDotSize = 5;
constexpr qreal rootGlowBlur = 4;
constexpr qreal markerInset = 6;

const KeyStyle& styleOf(bool black) { return black ? blackStyle : whiteStyle; }

QFont keyFont(int size, QFont::Weight weight, bool monospaced) {
    return fonts::system(size, weight, monospaced ? fonts::Design::Monospaced : fonts::Design::Rounded);
}

// A rounded rectangle's outline stroked inside its edge: the pen runs along the rectangle
// inset by half the pen width, with the radius shrunk to match.
QPainterPath insideBorder(QSizeF size, qreal radius, qreal width) {
    // With a radius of 5 and a width of 3, half is 1.5: the path is inset by 1.5 with radius 3.5,
    // and the stroke's outer side lands on the key's outline. The max keeps the radius from going
    // negative under a pen wider than twice the radius.
    const qreal half = width / 2;
    return continuousRoundedRect(QRectF(QPointF(0, 0), size).adjusted(half, half, -half, -half),
                                 std::max(0.0, radius - half));
}

QPainterPath roundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// How far a blurred shadow of `blur` points reaches past its shape (see blurredShape).
qreal blurReach(qreal blur) { return 1.5 * blur + 1; }

}  // namespace

// Fonts depend on neither width nor pixel ratio, so they are made and measured once. The class
// must declare the fonts before the heights: members are initialised in declaration order, and
// each height reads its finished font.
KeyboardPainter::KeyboardPainter()
    : whiteNameFont_(keyFont(16, QFont::Bold, false)),
      blackNameFont_(keyFont(12, QFont::Bold, false)),
      whiteCentsFont_(keyFont(12, QFont::DemiBold, true)),
      blackCentsFont_(keyFont(10, QFont::DemiBold, true)),
      whiteNameHeight_(QFontMetricsF(whiteNameFont_).height()),
      blackNameHeight_(QFontMetricsF(blackNameFont_).height()),
      whiteCentsHeight_(QFontMetricsF(whiteCentsFont_).height()),
      blackCentsHeight_(QFontMetricsF(blackCentsFont_).height()) {}

// The reach is 1.5 * 2 + 1 = 4 for a white key and 1.5 * 5 + 1 = 8.5 for a black one. The bottom
// gets 3 more for the shadow's drop and 2 for the press, so a white key grows by 4 on three sides
// and by 9 below, then rounds outwards. Anything new drawn outside the key must be counted here,
// or partial repaints leave stale pixels.
QRect KeyboardPainter::keyPaintBounds(int note, qreal width) {
    const qreal reach = blurReach(styleOf(isBlack(note)).shadowBlur);
    const QRectF key = keyRect(note, width);
    return key.adjusted(-reach, -reach, reach, reach + shadowOffset + pressOffset).toAlignedRect();
}

// Fills the shapes for one kind of key with its top left corner at (0, 0). All keys of the kind
// share them, which relies on their having the same size as the one passed in.
void KeyboardPainter::makeKeyShapes(KeyShapes& shapes, QSizeF size, bool black, qreal devicePixelRatio) {
    const KeyStyle& style = styleOf(black);
    const QRectF rect(QPointF(0, 0), size);
    shapes.size = size;
    shapes.radius = style.radius;
    shapes.body = continuousRoundedRect(rect, style.radius);

    shapes.bodyGradient = QLinearGradient(0, 0, 0, size.height());
    if (black) {
        shapes.bodyGradient.setColorAt(0, theme::rgb(0.36, 0.39, 0.43));
        shapes.bodyGradient.setColorAt(0.5, theme::rgb(0.11, 0.13, 0.16));
        shapes.bodyGradient.setColorAt(1, theme::rgb(0.025, 0.03, 0.045));
    } else {
        shapes.bodyGradient.setColorAt(0, theme::rgb(0.99, 0.995, 1.0));
        shapes.bodyGradient.setColorAt(0.5, theme::rgb(0.91, 0.93, 0.95));
        shapes.bodyGradient.setColorAt(1, theme::rgb(0.75, 0.79, 0.83));
    }

    const qreal glossInsetX = style.glossWidth;  // the stripe sits as far in as it is wide
    shapes.gloss = roundedRect(
        QRectF(glossInsetX, glossInsetY, style.glossWidth, std::max(0.0, size.height() - 2 * glossInsetY)),
        2);
    shapes.lip = roundedRect(QRectF(lipInsetX, size.height() - style.lipHeight,
                                    std::max(0.0, size.width() - 2 * lipInsetX), style.lipHeight),
                             2);
    // The radius shrinks with the inset to keep the corners parallel: 4 - 3 = 1 on white keys, 5 -
    // 3 = 2 on black ones.
    shapes.tint = continuousRoundedRect(rect.adjusted(tintInset, tintInset, -tintInset, -tintInset),
                                        std::max(0.0, style.radius - tintInset));

    shapes.shadow =
        blurredShape(shapes.body, style.shadowBlur, theme::black(style.shadowOpacity), devicePixelRatio);
    // The press shade darkens the top of the key; it is cut to the key so the blur does not
    // smudge the frame above it.
    const QPainterPath shade =
        roundedRect(QRectF(shadeInsetX, 0, std::max(0.0, size.width() - 2 * shadeInsetX), shadeHeight), 2);
    shapes.shade =
        blurredShape(shade, shadeBlur, theme::black(style.shadeOpacity), devicePixelRatio, shapes.body);

    // paintKey strokes these paths with the width the key's appearance gives. The widths here must
    // equal its settled widths, or the stroke no longer ends at the key's edge.
    shapes.rootBorder = insideBorder(size, style.radius, 2.4);
    shapes.thinBorder = insideBorder(size, style.radius, 1.3);
    shapes.focusBorder = insideBorder(size, style.radius, 3.0);
}

void KeyboardPainter::prepare(qreal width, qreal devicePixelRatio) {
    // Exact comparison is enough, as the stored values are copies of earlier arguments. Both start
    // at -1, so the first paint builds everything.
    if (width == preparedWidth_ && devicePixelRatio == preparedRatio_) {
        return;
    }
    preparedWidth_ = width;
    preparedRatio_ = devicePixelRatio;

    const QRectF bounds(0, 0, width, height);
    frame_ = continuousRoundedRect(bounds, cornerRadius);
    // The 1-point edge lies wholly inside the frame so no half of it is cut off.
    frameEdge_ = continuousRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius - 0.5);
    frameGradient_ = QLinearGradient(0, 0, 0, height);
    frameGradient_.setColorAt(0, theme::rgb(0.025, 0.035, 0.05));
    frameGradient_.setColorAt(1, theme::rgb(0.11, 0.13, 0.16));

    // At a width of 1020 the line runs from x = 10 to x = 1010; below 20 it becomes empty instead
    // of negative.
    glowLine_ = QRectF(10, 11, std::max(0.0, width - 20), 2);
    glowGradient_ = QLinearGradient(glowLine_.left(), 0, glowLine_.right(), 0);
    glowGradient_.setColorAt(0, theme::gold(0.72));
    glowGradient_.setColorAt(0.5, theme::gold(0.07));
    glowGradient_.setColorAt(1, theme::gold(0.72));

    // The first note of each kind supplies the size for all the others.
    makeKeyShapes(white_, keyRect(whiteNotes[0], width).size(), false, devicePixelRatio);
    makeKeyShapes(black_, keyRect(blackNotes[0], width).size(), true, devicePixelRatio);

    QPainterPath dot;
    dot.addEllipse(QRectF(0, 0, rootDotSize, rootDotSize));
    rootGlow_ = blurredShape(dot, rootGlowBlur, theme::gold(0.9), devicePixelRatio);
}

void KeyboardPainter::paint(QPainter& painter, const KeyboardScene& scene, const QRegion& dirty) {
    // The ratio is the target's own, so painting by turns into targets with different ratios
    // rebuilds the cache each time.
    prepare(scene.width, painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    painter.fillPath(frame_, frameGradient_);
    // Only the outermost keys' shadows can reach the frame's rounded corners; clipping to the
    // frame just for them keeps every other key on the cheap rectangular clip.
    const auto paintKeys = [&](const auto& notes) {
        for (int note : notes) {
            // Tested against the paint bounds, not the key itself, so a neighbour whose shadow
            // reaches into the dirty area is drawn again too.
            if (!dirty.intersects(keyPaintBounds(note, scene.width))) {
                continue;
            }
            const bool outermost = note == whiteNotes.front() || note == whiteNotes.back();
            if (outermost) {
                painter.save();
                // Intersecting keeps the caller's clip to the dirty area; replacing it would let
                // the key paint outside.
                painter.setClipPath(frame_, Qt::IntersectClip);
            }
            paintKey(painter, note, scene);
            if (outermost) {
                painter.restore();
            }
        }
    };
    // White keys go first because the black keys and their shadows lie on top of them. The frame's
    // line and edge come last so that no key shadow covers them.
    paintKeys(whiteNotes);
    paintKeys(blackNotes);
    paintFrame(painter, dirty);
    painter.restore();
}

void KeyboardPainter::paintFrame(QPainter& painter, const QRegion& dirty) const {
    if (dirty.intersects(glowLine_.toAlignedRect())) {
        painter.fillRect(glowLine_, glowGradient_);
    }
    // Stroked whatever is dirty; the caller's clip limits it to the part being repainted.
    painter.strokePath(frameEdge_, QPen(theme::gold(0.25), 1));
}

// Draws one key from the cached shapes of its kind. The note must be 0 to 11, since it indexes the
// scene's arrays unchecked.
void KeyboardPainter::paintKey(QPainter& painter, int note, const KeyboardScene& scene) const {
    const auto index = static_cast<size_t>(note);
    const KeyAppearance look =
        animatedKeyAppearance(note, scene.cents[index], scene.root, scene.focusAmount[index]);
    const KeyStyle& style = styleOf(look.black);
    const KeyShapes& shapes = look.black ? black_ : white_;
    const QRectF rect = keyRect(note, scene.width);
    const qreal press = look.pressAmount;

    painter.save();
    // A press of 0.5 lowers the key by 1. Shadow, body and label all move with it.
    painter.translate(rect.left(), rect.top() + pressOffset * press);

    painter.drawImage(shapes.shadow.origin + QPointF(0, shadowOffset), shapes.shadow.image);
    painter.fillPath(shapes.body, shapes.bodyGradient);
    painter.fillPath(shapes.gloss, theme::white(style.glossOpacity));
    painter.fillPath(shapes.lip, theme::black(style.lipOpacity));

    if (look.borderColor.alpha() > 0 && look.borderWidth > 0) {
        const QPainterPath* border = nullptr;
        // A fully pressed or fully released key reuses a stored path; when released, a width above
        // 2 picks the 2.4 root border over the 1.3 one. A press in between, such as 0.5, matches
        // neither and gets a path built for its current width.
        if (press == 1) {
            border = &shapes.focusBorder;
        } else if (press == 0) {
            border = look.borderWidth > 2 ? &shapes.rootBorder : &shapes.thinBorder;
        }
        const QPainterPath animated =
            border ? QPainterPath() : insideBorder(shapes.size, shapes.radius, look.borderWidth);
        painter.strokePath(border ? *border : animated, QPen(look.borderColor, look.borderWidth));
    }

    if (press > 0) {
        painter.fillPath(shapes.tint, theme::black(style.tintOpacity * press));
        // The shade is a finished image, so only the painter's opacity can fade it. It must go
        // back to 1, or the marker and label would fade too.
        painter.setOpacity(press);
        painter.drawImage(shapes.shade.origin, shapes.shade.image);
        painter.setOpacity(1);
    }

    // An empty markedKey equals no note, so it needs no separate check.
    if (scene.markedKey == note) {
        QPen marker(theme::rgb(look.nameColor.redF(), look.nameColor.greenF(), look.nameColor.blueF(), 0.6),
                    1.5);
        // Dashes are counted in pen widths: 3 and 2 at a width of 1.5 give 4.5 drawn and 3 left
        // open.
        marker.setDashPattern({3, 2});
        painter.strokePath(
            continuousRoundedRect(QRectF(QPointF(0, 0), shapes.size)
                                      .adjusted(markerInset, markerInset, -markerInset, -markerInset),
                                  2),
            marker);
    }

    // The label column, stacked up from the bottom inset: cents, name, root dot.
    const qreal width = shapes.size.width();
    const qreal centsHeight = look.black ? blackCentsHeight_ : whiteCentsHeight_;
    const qreal nameHeight = look.black ? blackNameHeight_ : whiteNameHeight_;
    // For a white key 200 high, with text lines of 15 and 20, the cents start at 200 - 18 - 15 =
    // 167, the name at 167 - 5 - 20 = 142 and the dot at 142 - 5 - 5 = 132.
    const qreal centsTop = shapes.size.height() - style.labelInset - centsHeight;
    const qreal nameTop = centsTop - labelSpacing - nameHeight;
    constexpr int textFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip;

    painter.setFont(look.black ? blackCentsFont_ : whiteCentsFont_);
    painter.setPen(look.centsColor);
    painter.drawText(QRectF(0, centsTop, width, centsHeight), textFlags, look.centsText);
    painter.setFont(look.black ? blackNameFont_ : whiteNameFont_);
    painter.setPen(look.nameColor);
    painter.drawText(QRectF(0, nameTop, width, nameHeight), textFlags, look.name);
    painter.setPen(Qt::NoPen);

    if (look.rootDot) {
        const QPointF dot((width - rootDotSize) / 2, nameTop - labelSpacing - rootDotSize);
        // The glow was blurred around a dot at (0, 0), so its origin is added to the dot's
        // position to centre it.
        painter.drawImage(dot + rootGlow_.origin, rootGlow_.image);
        painter.setBrush(theme::gold());
        painter.drawEllipse(QRectF(dot, QSizeF(rootDotSize, rootDotSize)));
        painter.setBrush(Qt::NoBrush);
    }
    painter.restore();
}

}  // namespace velqora::keyboard

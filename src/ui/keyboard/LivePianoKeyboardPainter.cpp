#include "ui/keyboard/LivePianoKeyboardPainter.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "ui/keyboard/LivePianoKeyboardAppearance.h"
#include "ui/keyboard/LivePianoKeyboardGeometry.h"
#include "ui/keyboard/LivePianoKeyboardShapes.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/Theme.h"

namespace velqora::keyboard {

namespace {

// How each kind of key is drawn.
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
constexpr qreal smallestWidth = 100;

const KeyStyle& styleOf(bool black) { return black ? blackStyle : whiteStyle; }

QFont keyFont(int size, QFont::Weight weight, bool monospaced) {
    return fonts::system(size, weight, monospaced ? fonts::Design::Monospaced : fonts::Design::Rounded);
}

// A rounded rectangle's outline stroked inside its edge: the pen runs along the rectangle
// inset by half the pen width, with the radius shrunk to match.
QPainterPath insideBorder(QSizeF size, qreal radius, qreal width) {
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

KeyboardPainter::KeyboardPainter()
    : whiteNameFont_(keyFont(16, QFont::Bold, false)),
      blackNameFont_(keyFont(12, QFont::Bold, false)),
      whiteCentsFont_(keyFont(12, QFont::DemiBold, true)),
      blackCentsFont_(keyFont(10, QFont::DemiBold, true)),
      whiteNameHeight_(QFontMetricsF(whiteNameFont_).height()),
      blackNameHeight_(QFontMetricsF(blackNameFont_).height()),
      whiteCentsHeight_(QFontMetricsF(whiteCentsFont_).height()),
      blackCentsHeight_(QFontMetricsF(blackCentsFont_).height()) {
    for (int note = 0; note < 12; ++note) {
        QStaticText& name = names_[static_cast<size_t>(note)];
        name.setTextFormat(Qt::PlainText);
        nameTexts_[static_cast<size_t>(note)] = noteName(note);
        name.setText(nameTexts_[static_cast<size_t>(note)]);
        name.prepare(QTransform(), isBlack(note) ? blackNameFont_ : whiteNameFont_);
    }
}

QRect KeyboardPainter::keyPaintBounds(int note, qreal width) {
    const qreal reach = blurReach(styleOf(isBlack(note)).shadowBlur);
    const QRectF key = keyRect(note, width);
    // One device pixel more on each side: images are placed on whole pixels.
    return key.adjusted(-reach - 1, -reach - 1, reach + 1, reach + shadowOffset + pressOffset + 1)
        .toAlignedRect();
}

QRect KeyboardPainter::centsLabelBounds(int note, qreal width) const {
    const bool black = isBlack(note);
    const QRectF key = keyRect(note, width);
    const qreal height = black ? blackCentsHeight_ : whiteCentsHeight_;
    // The text's line, sunk or not, with a margin for glyphs that reach past their line.
    const qreal bottom = key.bottom() - styleOf(black).labelInset + pressOffset + 3;
    const qreal top = key.bottom() - styleOf(black).labelInset - height - 3;
    const QRect bounds = keyPaintBounds(note, width);
    return QRect(bounds.left(), static_cast<int>(std::floor(top)), bounds.width(),
                 static_cast<int>(std::ceil(bottom - std::floor(top)))) &
           bounds;
}

QPointF KeyboardPainter::snapped(QPointF point) const {
    return {std::floor(point.x() * ratio_) / ratio_, std::floor(point.y() * ratio_) / ratio_};
}

void KeyboardPainter::makeKindShapes(KindShapes& shapes, QSizeF size, bool black) {
    const KeyStyle& style = styleOf(black);
    const QRectF rect(QPointF(0, 0), size);
    shapes.size = size;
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
    shapes.tint = continuousRoundedRect(rect.adjusted(tintInset, tintInset, -tintInset, -tintInset),
                                        std::max(0.0, style.radius - tintInset));

    shapes.shadow = blurredShape(shapes.body, style.shadowBlur, theme::black(style.shadowOpacity), ratio_);
    // The press shade darkens the top of the key; it is cut to the key so the blur does not
    // smudge the frame above it.
    const QPainterPath shade =
        roundedRect(QRectF(shadeInsetX, 0, std::max(0.0, size.width() - 2 * shadeInsetX), shadeHeight), 2);
    shapes.shade = blurredShape(shade, shadeBlur, theme::black(style.shadeOpacity), ratio_, shapes.body);
}

void KeyboardPainter::prepare(qreal width, qreal devicePixelRatio) {
    if (width == width_ && devicePixelRatio == ratio_) {
        return;
    }
    width_ = width;
    ratio_ = devicePixelRatio;
    faces_.clear();

    const QRectF bounds(0, 0, width, height);
    const QPainterPath outline = continuousRoundedRect(bounds, cornerRadius);
    const QSize pixels(static_cast<int>(std::ceil(width * ratio_)),
                       static_cast<int>(std::ceil(height * ratio_)));
    const auto canvas = [&] {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setDevicePixelRatio(ratio_);
        return image;
    };

    QImage frame = canvas();
    {
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gradient(0, 0, 0, height);
        gradient.setColorAt(0, theme::rgb(0.025, 0.035, 0.05));
        gradient.setColorAt(1, theme::rgb(0.11, 0.13, 0.16));
        painter.fillPath(outline, gradient);
    }

    QImage overlay = canvas();
    {
        QPainter painter(&overlay);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF glow(10, 11, std::max(0.0, width - 20), 2);
        QLinearGradient gradient(glow.left(), 0, glow.right(), 0);
        gradient.setColorAt(0, theme::gold(0.72));
        gradient.setColorAt(0.5, theme::gold(0.07));
        gradient.setColorAt(1, theme::gold(0.72));
        painter.fillRect(glow, gradient);
        // The 1-point edge lies wholly inside the frame so no half of it is cut off.
        painter.strokePath(continuousRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius - 0.5),
                           QPen(flatBrush(theme::gold(0.25)), 1));
    }

    // The white keys cover the frame between y 15 and 233 but for their rounded corners, the
    // two points a sunk key leaves at its top and the gaps between them; only the rest of the
    // frame is kept and copied on each paint. The overlay is transparent but for the glow line
    // at the top and the one-point edge. The parts are a region's rectangles, which never
    // overlap: a pixel drawn twice would blend twice where the images are translucent.
    const auto device = [this](const QRectF& rect) {
        return QRectF(rect.topLeft() * ratio_, rect.size() * ratio_).toAlignedRect();
    };
    const qreal top = keyTop + pressOffset + whiteStyle.radius;
    const qreal bottom = keyTop + whiteKeyHeight - whiteStyle.radius;
    QRegion uncovered;
    uncovered += device(QRectF(0, 0, width, top));
    uncovered += device(QRectF(0, bottom, width, height - bottom));
    uncovered += device(QRectF(0, top, sideMargin + 1, bottom - top));
    uncovered += device(QRectF(width - sideMargin - 1, top, sideMargin + 1, bottom - top));
    for (size_t i = 0; i + 1 < whiteNotes.size(); ++i) {
        const qreal left = keyRect(whiteNotes[i], width).right() - 1;
        const qreal right = keyRect(whiteNotes[i + 1], width).left() + 1;
        uncovered += device(QRectF(left, top, right - left, bottom - top));
    }
    frame_ = cut(frame, uncovered);
    const qreal cornerReach = 1.53 * cornerRadius + 1;
    QRegion drawn;
    drawn += device(QRectF(0, 0, width, cornerReach));
    drawn += device(QRectF(0, height - cornerReach, width, cornerReach));
    drawn += device(QRectF(0, 0, 2, height));
    drawn += device(QRectF(width - 2, 0, 2, height));
    overlay_ = cut(overlay, drawn);

    makeKindShapes(white_, keyRect(whiteNotes[0], width).size(), false);
    makeKindShapes(black_, keyRect(blackNotes[0], width).size(), true);

    // The outermost shadows, cut to the frame where they will be drawn.
    for (size_t sunk = 0; sunk < 2; ++sunk) {
        const qreal drop = shadowOffset + pressOffset * static_cast<qreal>(sunk);
        for (int note : {whiteNotes.front(), whiteNotes.back()}) {
            const QPointF at = keyRect(note, width).topLeft() + QPointF(0, drop);
            (note == whiteNotes.front() ? cShadow_ : bShadow_)[sunk] =
                blurredShape(white_.body, whiteStyle.shadowBlur, theme::black(whiteStyle.shadowOpacity),
                             ratio_, outline.translated(-at));
        }
    }

    QPainterPath dot;
    dot.addEllipse(QRectF(0, 0, rootDotSize, rootDotSize));
    rootDot_ = blurredShape(dot, rootGlowBlur, theme::gold(0.9), ratio_);
    {
        QPainter painter(&rootDot_.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-rootDot_.origin);
        painter.fillPath(dot, flatBrush(theme::gold()));
    }
}

qreal KeyboardPainter::sinkOf(qreal pressAmount, qreal devicePixelRatio) {
    return std::round(pressOffset * std::clamp(pressAmount, 0.0, 1.0) * devicePixelRatio) / devicePixelRatio;
}

KeyboardPainter::CachedFace KeyboardPainter::renderFace(int note, Face face) const {
    const bool black = isBlack(note);
    const KeyStyle& style = styleOf(black);
    const KindShapes& shapes = black ? black_ : white_;
    const bool focused = face == Face::Focused;
    const BlurredShape& shadow = shadowFor(note, focused);
    const QPointF shadowAt = shadow.origin + QPointF(0, shadowOffset);
    const QRectF shadowRect(shadowAt, shadow.image.deviceIndependentSize());
    const QRectF bounds = shadowRect.united(QRectF(QPointF(0, 0), shapes.size));  // in key coordinates

    const QPointF place = keyRect(note, width_).topLeft();
    const QPointF origin = snapped(place + bounds.topLeft());
    const QPointF end = place + bounds.bottomRight();
    QImage image(static_cast<int>(std::ceil((end.x() - origin.x()) * ratio_)),
                 static_cast<int>(std::ceil((end.y() - origin.y()) * ratio_)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio_);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(place - origin);  // key coordinates, the key's sub-pixel position kept

    painter.drawImage(shadowAt, shadow.image);
    painter.fillPath(shapes.body, shapes.bodyGradient);
    painter.fillPath(shapes.gloss, flatBrush(theme::white(style.glossOpacity)));
    painter.fillPath(shapes.lip, flatBrush(theme::black(style.lipOpacity)));

    const KeyAppearance look =
        keyAppearance(note, face == Face::Tuned ? 1 : 0, face == Face::Root ? note : -1, focused);
    if (look.borderColor.alpha() > 0) {
        painter.strokePath(insideBorder(shapes.size, style.radius, look.borderWidth),
                           QPen(flatBrush(look.borderColor), look.borderWidth));
    }
    if (focused) {
        painter.fillPath(shapes.tint, flatBrush(theme::black(style.tintOpacity)));
        painter.drawImage(shapes.shade.origin, shapes.shade.image);
    }
    return {image, origin};
}

const KeyboardPainter::CachedFace& KeyboardPainter::face(int note, Face face) {
    const int key = note * 4 + static_cast<int>(face);
    auto it = faces_.find(key);
    if (it == faces_.end()) {
        it = faces_.insert(key, renderFace(note, face));
    }
    return *it;
}

const BlurredShape& KeyboardPainter::shadowFor(int note, bool sunk) const {
    const size_t index = sunk ? 1 : 0;
    if (note == whiteNotes.front()) {
        return cShadow_[index];
    }
    if (note == whiteNotes.back()) {
        return bShadow_[index];
    }
    return isBlack(note) ? black_.shadow : white_.shadow;
}

std::vector<KeyboardPainter::ImagePart> KeyboardPainter::cut(const QImage& whole, const QRegion& parts) {
    std::vector<ImagePart> pieces;
    for (const QRect& part : parts) {
        pieces.push_back({part.topLeft(), whole.copy(part)});
    }
    return pieces;
}

void KeyboardPainter::drawParts(QPainter& painter, const std::vector<ImagePart>& parts) const {
    for (const ImagePart& part : parts) {
        painter.drawImage(QPointF(part.pixel) / ratio_, part.image);
    }
}

qsizetype KeyboardPainter::cachedBytes() const {
    qsizetype bytes = rootDot_.image.sizeInBytes();
    for (const auto* parts : {&frame_, &overlay_}) {
        for (const ImagePart& part : *parts) {
            bytes += part.image.sizeInBytes();
        }
    }
    for (const KindShapes* shapes : {&white_, &black_}) {
        bytes += shapes->shadow.image.sizeInBytes() + shapes->shade.image.sizeInBytes();
    }
    for (const auto& shadows : {cShadow_, bShadow_}) {
        for (const BlurredShape& shadow : shadows) {
            bytes += shadow.image.sizeInBytes();
        }
    }
    for (const CachedFace& face : faces_) {
        bytes += face.image.sizeInBytes();
    }
    return bytes;
}

void KeyboardPainter::forgetUnusedFaces(const KeyboardScene& scene) {
    // One face per key is in use, two for the keys whose focus is changing; the rest can go.
    QSet<int> used;
    for (int note = 0; note < 12; ++note) {
        const auto index = static_cast<size_t>(note);
        const Face resting = note == scene.root        ? Face::Root
                             : scene.cents[index] != 0 ? Face::Tuned
                                                       : Face::Plain;
        if (scene.focusAmount[index] < 1) {
            used.insert(note * 4 + static_cast<int>(resting));
        }
        if (scene.focusAmount[index] > 0) {
            used.insert(note * 4 + static_cast<int>(Face::Focused));
        }
    }
    for (auto it = faces_.begin(); it != faces_.end();) {
        it = used.contains(it.key()) ? std::next(it) : faces_.erase(it);
    }
}

void KeyboardPainter::paint(QPainter& painter, const KeyboardScene& scene, const QRegion& dirty) {
    if (scene.width < smallestWidth) {
        return;  // squeezed below any use: the keys would have no room for their shapes
    }
    // The engine's device is the real target: when a widget is rendered into an image, the
    // painter's device is still the widget but the pixels are the image's.
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* target = engine && engine->paintDevice() ? engine->paintDevice() : painter.device();
    prepare(scene.width, target ? target->devicePixelRatioF() : 1.0);
    if (faces_.size() > 16) {
        forgetUnusedFaces(scene);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    drawParts(painter, frame_);
    for (int note : whiteNotes) {
        if (dirty.intersects(keyPaintBounds(note, scene.width))) {
            paintKey(painter, note, scene, dirty);
        }
    }
    for (int note : blackNotes) {
        if (dirty.intersects(keyPaintBounds(note, scene.width))) {
            paintKey(painter, note, scene, dirty);
        }
    }
    drawParts(painter, overlay_);
    painter.restore();
}

const QStaticText& KeyboardPainter::centsText(const QString& text, bool black) {
    QHash<QString, QStaticText>& texts = centsTexts_[black ? 1 : 0];
    if (const auto found = texts.constFind(text); found != texts.cend()) {
        return *found;
    }
    // Two hundred values a kind at most, unless the texts' form changes; never without bound.
    if (texts.size() >= 1024) {
        texts.clear();
    }
    QStaticText laidOut;
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setText(text);
    laidOut.prepare(QTransform(), black ? blackCentsFont_ : whiteCentsFont_);
    return *texts.insert(text, laidOut);
}

void KeyboardPainter::paintKey(QPainter& painter, int note, const KeyboardScene& scene,
                               const QRegion& dirty) {
    const auto index = static_cast<size_t>(note);
    const int cents = scene.cents[index];
    const KeyAppearance look = animatedKeyAppearance(note, cents, scene.root, scene.focusAmount[index]);
    const KeyStyle& style = styleOf(look.black);
    const KindShapes& shapes = look.black ? black_ : white_;
    const QRectF rect = keyRect(note, scene.width);
    const qreal press = look.pressAmount;
    const QPointF sink(0, note == scene.heldKey ? scene.heldSink : sinkOf(press, ratio_));

    // The resting face, with the focused face faded in over it while focus changes.
    if (press < 1) {
        const Face resting = look.rootDot ? Face::Root : cents != 0 ? Face::Tuned : Face::Plain;
        const CachedFace& image = face(note, resting);
        painter.drawImage(image.origin + sink, image.image);
    }
    if (press > 0) {
        const CachedFace& image = face(note, Face::Focused);
        painter.setOpacity(press);
        painter.drawImage(image.origin + sink, image.image);
        painter.setOpacity(1);
    }

    const QPointF at = rect.topLeft() + sink;  // the key's top-left as drawn
    if (scene.markedKey == note) {
        QPen marker(flatBrush(theme::rgb(look.nameColor.redF(), look.nameColor.greenF(),
                                         look.nameColor.blueF(), 0.6)),
                    1.5);
        marker.setDashPattern({3, 2});
        const QRectF inner =
            QRectF(at, shapes.size).adjusted(markerInset, markerInset, -markerInset, -markerInset);
        painter.strokePath(continuousRoundedRect(inner, 2), marker);
    }

    // The label column, stacked up from the bottom inset: cents, name, root dot. A line the
    // repaint does not reach is not drawn (a drag repaints the cents line alone).
    const QStaticText& label = centsText(look.centsText, look.black);
    const QString& nameText = scene.names[index].isEmpty() ? noteName(note) : scene.names[index];
    if (nameTexts_[index] != nameText) {
        nameTexts_[index] = nameText;
        names_[index].setText(nameText);
        names_[index].prepare(QTransform(), look.black ? blackNameFont_ : whiteNameFont_);
    }
    const QStaticText& name = names_[index];
    const qreal centre = at.x() + shapes.size.width() / 2;
    const qreal centsHeight = look.black ? blackCentsHeight_ : whiteCentsHeight_;
    const qreal nameHeight = look.black ? blackNameHeight_ : whiteNameHeight_;
    const qreal centsTop = at.y() + shapes.size.height() - style.labelInset - centsHeight;
    const qreal nameTop = centsTop - labelSpacing - nameHeight;
    // With a margin for glyphs that reach past their line, as the cents line's bounds have.
    const auto reached = [&dirty, &rect](qreal top, qreal height) {
        return dirty.intersects(QRectF(rect.left(), top - 3, rect.width(), height + 6).toAlignedRect());
    };

    // A key the mode leaves out: veiled, its labels faint.
    const bool dimmed = scene.dimmed[index];
    if (dimmed) {
        painter.fillPath(shapes.body.translated(at), flatBrush(theme::black(look.black ? 0.35 : 0.28)));
        painter.setOpacity(0.45);
    }
    if (reached(centsTop, centsHeight)) {
        painter.setFont(look.black ? blackCentsFont_ : whiteCentsFont_);
        painter.setPen(look.centsColor);
        painter.drawStaticText(QPointF(centre - label.size().width() / 2, centsTop), label);
    }
    if (reached(nameTop, nameHeight)) {
        painter.setFont(look.black ? blackNameFont_ : whiteNameFont_);
        painter.setPen(look.nameColor);
        painter.drawStaticText(QPointF(centre - name.size().width() / 2, nameTop), name);
    }
    painter.setPen(Qt::NoPen);
    if (dimmed) {
        painter.setOpacity(1);
    }

    if (look.rootDot) {
        const QPointF dot(centre - rootDotSize / 2, nameTop - labelSpacing - rootDotSize);
        painter.drawImage(snapped(dot + rootDot_.origin), rootDot_.image);
    }
}

}  // namespace velqora::keyboard

#include "ui/keyboard/LivePianoKeyboardEaseFrames.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace velqora::keyboard {

namespace {

bool easing(qreal amount) { return amount > 0 && amount < 1; }

// What a key's pictures depend on besides its own focus: the keys that reach into its
// rectangle (the other key easing out of focus as this one eases in lies elsewhere).
KeyboardScene contextOf(KeyboardScene scene, int note) {
    const QRect bounds = KeyboardPainter::keyPaintBounds(note, scene.width);
    for (int other = 0; other < 12; ++other) {
        if (other == note || !KeyboardPainter::keyPaintBounds(other, scene.width).intersects(bounds)) {
            scene.focusAmount[static_cast<size_t>(other)] = 0;
        }
    }
    scene.heldKey = -1;
    scene.heldSink = 0;
    return scene;
}

}  // namespace

std::optional<int> EaseFrames::keyFor(const KeyboardScene& scene, const QRect& rect) const {
    // A key easing, or one that has just settled and whose pictures show it as it is now (the
    // animation's last frame).
    std::optional<int> found;
    for (int note = 0; note < 12 && !found; ++note) {
        const auto index = static_cast<size_t>(note);
        const bool drawable = easing(scene.focusAmount[index]) ||
                              (pictures_[index] && pictures_[index]->context == contextOf(scene, note));
        if (drawable && KeyboardPainter::keyPaintBounds(note, scene.width).contains(rect)) {
            found = note;
        }
    }
    if (!found) {
        return std::nullopt;
    }
    // Its pictures show the rest of its rectangle as it is now; a second key easing there
    // would change them with every frame.
    const QRect bounds = KeyboardPainter::keyPaintBounds(*found, scene.width);
    for (int note = 0; note < 12; ++note) {
        if (note != *found && easing(scene.focusAmount[static_cast<size_t>(note)]) &&
            KeyboardPainter::keyPaintBounds(note, scene.width).intersects(bounds)) {
            return std::nullopt;
        }
    }
    return found;
}

void EaseFrames::draw(QPainter& painter, const KeyboardScene& scene, int note, const QRect& rect, qreal ratio,
                      const PaintLayers& paintLayers) {
    const auto index = static_cast<size_t>(note);
    std::optional<Pictures>& kept = pictures_[index];
    const KeyboardScene context = contextOf(scene, note);
    if (!kept || kept->ratio != ratio || !(kept->context == context)) {
        kept = Pictures{context, ratio, {}};
    }
    recent_.erase(std::remove(recent_.begin(), recent_.end(), note), recent_.end());
    recent_.push_back(note);

    const qreal amount = scene.focusAmount[index];
    const qreal sink = KeyboardPainter::sinkOf(amount, ratio);
    const QPointF at = KeyboardPainter::keyPaintBounds(note, scene.width).topLeft();
    painter.save();
    painter.setClipRect(rect);
    if (amount < 1) {
        painter.drawImage(at, picture(*kept, note, 0, sink, paintLayers));
    }
    if (amount > 0) {
        painter.setOpacity(amount);
        painter.drawImage(at, picture(*kept, note, 1, sink, paintLayers));
    }
    painter.restore();
    // A click eases two keys at once, one out of focus and one in: those two are always kept.
    while (recent_.size() > keptKeys || (recent_.size() > 2 && cachedBytes() > keptBytes)) {
        pictures_[static_cast<size_t>(recent_.front())].reset();
        recent_.erase(recent_.begin());
    }
}

const QImage& EaseFrames::picture(Pictures& pictures, int note, int face, qreal sink,
                                  const PaintLayers& paintLayers) {
    const int key = face * 1000 + static_cast<int>(std::lround(sink * pictures.ratio));
    auto found = pictures.made.find(key);
    if (found != pictures.made.end()) {
        return found->second;
    }
    const QRect bounds = KeyboardPainter::keyPaintBounds(note, pictures.context.width);
    QImage image((QSizeF(bounds.size()) * pictures.ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(pictures.ratio);
    image.fill(Qt::black);
    {
        KeyboardScene held = pictures.context;
        held.focusAmount[static_cast<size_t>(note)] = face;
        held.heldKey = note;
        held.heldSink = sink;
        QPainter painter(&image);
        painter.translate(-bounds.topLeft());
        paintLayers(painter, held, bounds);
    }
    return pictures.made.emplace(key, std::move(image)).first->second;
}

void EaseFrames::clear() {
    for (auto& kept : pictures_) {
        kept.reset();
    }
    recent_.clear();
}

qsizetype EaseFrames::cachedBytes() const {
    qsizetype bytes = 0;
    for (const auto& kept : pictures_) {
        if (kept) {
            for (const auto& [key, image] : kept->made) {
                bytes += image.sizeInBytes();
            }
        }
    }
    return bytes;
}

}  // namespace velqora::keyboard

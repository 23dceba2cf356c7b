#include "ui/keyboard/LivePianoKeyboardEaseFrames.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace velqora::keyboard {

namespace {

bool easing(qreal amount) { return amount > 0 && amount < 1; }

// How far, in device pixels, a row's differing reach may lie from its band's before it starts
// a band of its own.
constexpr int bandSlack = 12;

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
        kept = Pictures{context, ratio, {}, {}};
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
    if (amount >= 1) {
        painter.drawImage(at, picture(*kept, note, 1, sink, paintLayers));
    } else if (amount > 0) {
        // Where both faces show the same pixel (the neighbours lying over the key, what lies
        // beside it) the fade gives that pixel again: only the rows' differing reach is faded.
        const QImage& resting = picture(*kept, note, 0, sink, paintLayers);
        const QImage& focused = picture(*kept, note, 1, sink, paintLayers);
        const int sinkKey = static_cast<int>(std::lround(sink * kept->ratio));
        auto bands = kept->differing.find(sinkKey);
        if (bands == kept->differing.end()) {
            bands = kept->differing.emplace(sinkKey, differingBands(resting, focused)).first;
        }
        painter.setOpacity(amount);
        const qreal ratio = kept->ratio;
        for (const QRect& band : bands->second) {
            const QRectF target(at + QPointF(band.topLeft()) / ratio, QSizeF(band.size()) / ratio);
            if (target.intersects(rect)) {
                painter.drawImage(target, focused, QRectF(band));
            }
        }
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

std::vector<QRect> EaseFrames::differingBands(const QImage& resting, const QImage& focused) {
    std::vector<QRect> bands;
    const int width = std::min(resting.width(), focused.width());
    const int height = std::min(resting.height(), focused.height());
    for (int y = 0; y < height; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(resting.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(focused.constScanLine(y));
        int left = 0;
        while (left < width && a[left] == b[left]) {
            ++left;
        }
        if (left == width) {
            continue;
        }
        int right = width - 1;
        while (a[right] == b[right]) {
            --right;
        }
        // Rows whose reach is about the same share one band (its union), so that a frame is a
        // handful of fades, not one a row.
        const QRect row(left, y, right - left + 1, 1);
        QRect* last = bands.empty() ? nullptr : &bands.back();
        if (last != nullptr && last->bottom() == y - 1 && std::abs(last->left() - left) <= bandSlack &&
            std::abs(last->right() - right) <= bandSlack) {
            *last = last->united(row);
        } else {
            bands.push_back(row);
        }
    }
    return bands;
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

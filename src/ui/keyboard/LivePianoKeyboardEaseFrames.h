#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "ui/keyboard/LivePianoKeyboardPainter.h"

class QPainter;

namespace velqora::keyboard {

// The frames of a key's focus animation, drawn from two pictures of its rectangle.
//
// Part way through its focus change a key shows its resting face with the focused face faded
// in over it, both sunk by the same whole number of pixels. Drawn from its layers (what lies
// under the keyboard, the frame, both faces, the labels, the neighbouring keys) a frame reads
// several large images, and on a busy machine reading them is what a frame costs. Here the
// key's whole rectangle is composed once with each face at each sink, everything else in it
// as the scene has it, and a frame is one copy and one fade of two such pictures. The pictures
// are kept for the last few keys that eased and made again when anything else in their
// rectangle changes, at most four keys' and about 4 MB (but for the two keys of a click).
class EaseFrames {
  public:
    // Paints `rect` of `scene` the usual way, layer by layer, on a painter in keyboard
    // coordinates.
    using PaintLayers = std::function<void(QPainter&, const KeyboardScene&, const QRect&)>;

    // The key whose pictures can draw `rect`: a key easing (focus strictly between 0 and 1),
    // or settled with pictures that show it as it is, whose paint bounds hold all of `rect`
    // and meet no other easing key's.
    std::optional<int> keyFor(const KeyboardScene& scene, const QRect& rect) const;

    // Draws `rect` of key `note`'s frame, making the pictures it needs with `paintLayers`.
    // `ratio` is the target's device pixel ratio.
    void draw(QPainter& painter, const KeyboardScene& scene, int note, const QRect& rect, qreal ratio,
              const PaintLayers& paintLayers);

    void clear();
    qsizetype cachedBytes() const;

  private:
    struct Pictures {
        KeyboardScene context;  // the scene with this key at rest: what the pictures show
        qreal ratio = 0;
        std::map<int, QImage> made;  // by face (0 resting, 1 focused) and sink in device pixels
        // By sink in device pixels: the bands of rows (in device pixels of the pictures) where
        // the two faces differ, each as wide as that row's differing pixels reach.
        std::map<int, std::vector<QRect>> differing;
    };

    const QImage& picture(Pictures& pictures, int note, int face, qreal sink, const PaintLayers& paintLayers);
    static std::vector<QRect> differingBands(const QImage& resting, const QImage& focused);

    // Six pictures of a white key's rectangle take about 0.85 MB at device pixel ratio 1.
    static constexpr std::size_t keptKeys = 4;
    static constexpr qsizetype keptBytes = qsizetype{4} << 20;
    std::array<std::optional<Pictures>, 12> pictures_;
    std::vector<int> recent_;  // the keys with pictures, the last one drawn at the end
};

}  // namespace velqora::keyboard

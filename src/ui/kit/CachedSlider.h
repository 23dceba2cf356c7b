#pragma once

#include <QCache>
#include <QImage>
#include <QSlider>
#include <functional>
#include <optional>

namespace velqora::kit {

// A slider that keeps each look it drew as an image while it is being moved. Its style draws
// the groove and handle anew on every step of a drag, anti-aliased, which costs more than the
// rest of the step; a drag back and forth shows the same few dozen positions again and again.
// What the slider shows depends only on its style option (size, position, state, palette),
// its style and the keyboard-focus mark the style sheets look at, so an image drawn for one
// such look is the picture of it. The images go when the drag ends and when the slider is
// hidden, so they take memory only while someone moves it (at most 4 MB).
class CachedSlider : public QSlider {
  public:
    // Returns a key that changes whenever the picture beneath the slider does, and paints that
    // picture (opaque, the whole slider) when given a painter; no value when it cannot, and the
    // slider is then drawn as usual.
    using Underlay = std::function<std::optional<qint64>(QWidget& slider, QPainter* painter)>;

    CachedSlider(Qt::Orientation orientation, QWidget* parent, Underlay underlay);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    Underlay underlay_;
    QCache<QByteArray, QImage> looks_;
};

}  // namespace velqora::kit

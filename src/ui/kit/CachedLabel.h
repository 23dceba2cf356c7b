#pragma once

#include <QCache>
#include <QImage>
#include <QLabel>
#include <functional>
#include <optional>

namespace velqora::kit {

// A value label that keeps the picture of each text it showed. A drag sets a new value on
// every step, and QLabel lays the text out and shapes it anew for each paint; a drag back and
// forth shows the same few dozen values again and again. The picture of a plain text depends
// only on the text, the label's size, font, palette, alignment, enabled state, style and
// what lies beneath it, so one drawn for those is the picture of it. Labels with rich text,
// selectable text, a buddy, an indent or a frame are drawn as QLabel draws them. The
// pictures go when the label is hidden or told to forget them.
class CachedLabel : public QLabel {
  public:
    // As CachedSlider's: a key for what lies beneath, painted when given a painter.
    using Underlay = std::function<std::optional<qint64>(QWidget& label, QPainter* painter)>;

    CachedLabel(QWidget* parent, Underlay underlay);

    // Drops the pictures kept (at most 1 MB): the slider whose value it shows calls it when
    // a drag ends.
    void forgetLooks();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    bool drawsPlainText() const;
    void drawText(QPainter& painter);
    int fontGeneration();

    Underlay underlay_;
    QCache<QByteArray, QImage> looks_;
    QFont keyedFont_;
    int fontGeneration_ = 0;
};

}  // namespace velqora::kit

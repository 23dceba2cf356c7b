#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <vector>

class QPainter;
class QWidget;

namespace velqora::kit {

// What a small widget's ancestors show beneath it, kept as an image so that the widget can
// paint every pixel itself: once the image is current the widget is opaque to Qt, and its
// repaints (an animation's frames) no longer go through every ancestor and their children in
// the same area. The image is made anew, outside any paint, when the widget or one of its
// ancestors moves or changes size (scrolling included); until then the widget is translucent
// as before. Only the ancestors themselves are drawn, not their other children, so the
// widget must not lie over a sibling.
class AncestorBackdrop : public QObject {
  public:
    explicit AncestorBackdrop(QWidget* widget);

    // Draws the backdrop under the whole widget when it is current; false otherwise.
    bool paint(QPainter& painter) const;
    // Whether paint would draw, and a key that differs for every image it was made from.
    bool isCurrent() const;
    qint64 cacheKey() const { return image_.cacheKey(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void changed();
    void make();
    void watchAncestors();

    QWidget* widget_;
    std::vector<QPointer<QWidget>> watched_;
    QImage image_;
    bool pending_ = false;
};

}  // namespace velqora::kit

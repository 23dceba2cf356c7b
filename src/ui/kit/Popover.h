#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>

class QPainter;

namespace velqora {

// A panel that floats over its parent window's content with an arrow on its top edge,
// like a transient popover: a click anywhere outside it or Escape dismisses it (the click
// that dismisses goes nowhere else), and Tab cycles among its own controls while it shows.
// One widget outside may be let through to, so that a press held there can change what the
// popover shows instead of closing it (see letHoldsThrough).
// It is a child of the window, so it moves, paints and renders with the window's content.
class Popover : public QWidget {
    Q_OBJECT
  public:
    // `content` is reparented into the popover.
    Popover(QWidget* content, QWidget* window);
    ~Popover() override;

    // Shows the popover with its arrow tip at `anchor` (in the parent's coordinates).
    void present(QPoint anchor);
    // Moves the arrow tip, for example when the window is resized.
    void setAnchor(QPoint anchor);
    // Hides without reporting a dismissal.
    void withdraw();

    QWidget* content() const { return content_; }

    // Presses on `surface` (outside the popover) reach it instead of closing the popover at
    // once. At the release, `isHold()` tells whether the press became a hold there; then the
    // release goes on to the surface and the popover stays. Otherwise the press was a plain
    // click outside: the release goes nowhere, `dropPress()` makes the surface forget the
    // press, and the popover is dismissed.
    void letHoldsThrough(QWidget* surface, std::function<bool()> isHold, std::function<void()> dropPress);

    static constexpr int arrowHeight = 10;
    static constexpr int arrowWidth = 22;
    static constexpr int shadowMargin = 14;

  signals:
    // The user closed it by a click outside or Escape; it is already hidden.
    void dismissed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void place();
    bool moveFocus(bool next, Qt::FocusReason reason);
    void dismiss();
    bool isOnHoldSurface(const QObject* watched) const;
    QRect bodyRect() const;
    void paintFrame(QPainter& painter, const QRectF& body, qreal tipX) const;

    QWidget* content_;
    QPoint anchor_;
    QPointer<QWidget> focusBefore_;
    QPointer<QWidget> holdSurface_;
    std::function<bool()> isHold_;
    std::function<void()> dropPress_;
    Qt::MouseButton pressThrough_ = Qt::NoButton;  // the button of a press let through
    QPixmap frame_;
    QRect frameBody_;
    int frameTipX_ = 0;
};

}  // namespace velqora

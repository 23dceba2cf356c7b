#pragma once

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QTimer>

namespace velqora {

namespace kit {
class AncestorBackdrop;
}

// "SUPPORT / DONATE": a green button with two soft highlights drifting slowly across it.
// The drift is redrawn at most 30 times a second, and only while the button can be seen:
// the timer stops while the button is hidden, scrolled out of view or covered, or its
// window is minimised.
class SupportButton : public QAbstractButton {
    Q_OBJECT
  public:
    explicit SupportButton(QWidget* parent = nullptr);

    bool isAnimating() const { return frameTimer_.isActive(); }
    // 15 frames a second: the highlights drift a pixel or so a frame, and every frame costs
    // the X server as much again as it costs us.
    static constexpr int frameIntervalMs = 67;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void prepareLayers();
    void updateAnimation();
    bool onScreen() const;
    void nextFrame();
    void watchWindow();

    // Under the rounded corners; with it the button paints every pixel, so that a frame
    // repaints the button alone.
    kit::AncestorBackdrop* backdrop_ = nullptr;
    QTimer frameTimer_;
    QElapsedTimer clock_;
    // Cleared by Qt itself when the watched window is deleted.
    QPointer<QWidget> watchedWindow_;

    // The pictures a frame is composed of, rebuilt when size, pixel ratio or state change.
    struct Layers {
        QSize size;
        qreal ratio = 0;
        bool down = false;
        bool focused = false;
        QImage base;        // the green rounded rectangle
        QImage wideGlow;    // green, 0.8 W x 1.7 H, drifting with sin(0.65 t)
        QImage narrowGlow;  // white, 0.32 W x 2 H, drifting with sin(0.43 t)
        QImage label;       // heart, text and focus ring
        QImage frame;       // the frame being composed
    } layers_;
};

}  // namespace velqora

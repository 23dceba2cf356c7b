#pragma once

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QTimer>

namespace velqora {

// "SUPPORT / DONATE": a green button with two soft highlights drifting slowly across it.
// The drift is redrawn at most 30 times a second, and only while the button can be seen:
// the timer stops while the button is hidden or its window is minimised.
class SupportButton : public QAbstractButton {
    Q_OBJECT
  public:
    explicit SupportButton(QWidget* parent = nullptr);

    bool isAnimating() const { return frameTimer_.isActive(); }
    static constexpr int frameIntervalMs = 34;  // just under 30 frames per second

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void updateAnimation();
    void watchWindow();

    QTimer frameTimer_;
    QElapsedTimer clock_;
    QWidget* watchedWindow_ = nullptr;
};

}  // namespace velqora

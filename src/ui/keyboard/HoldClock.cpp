/*
 * Measures time with a running elapsed timer and serves one wake-up at a time with a single-shot
 * timer, which needs the thread's event loop to fire.
 */
#include "ui/keyboard/HoldClock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <utility>

namespace velqora::keyboard {

namespace {

class SteadyHoldClock final : public HoldClock {
  public:
    SteadyHoldClock() {
        clock_.start();
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // Taken out first: the call may ask for the next wake-up itself.
            if (auto due = std::exchange(due_, nullptr)) {
                due();
            }
        });
    }

    qint64 nowMs() const override { return clock_.elapsed(); }

    void wakeAfter(int delayMs, std::function<void()> due) override {
        // A new request overwrites the waiting callback, and start restarts a running timer, so
        // the earlier wake-up is dropped.
        due_ = std::move(due);
        timer_.start(delayMs);
    }

    void cancel() override {
        timer_.stop();
        due_ = nullptr;
    }

  private:
    QElapsedTimer clock_;
    QTimer timer_;
    std::function<void()> due_;
};

}  // namespace

std::unique_ptr<HoldClock> makeSteadyHoldClock() { return std::make_unique<SteadyHoldClock>(); }

}  // namespace velqora::keyboard

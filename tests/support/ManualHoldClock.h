#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "ui/keyboard/HoldClock.h"

namespace velqora::test {

// A keyboard hold clock that only moves when the test says so: a press lasts exactly as long
// as the test advances it, however slowly the machine runs the test.
class ManualHoldClock final : public keyboard::HoldClock {
  public:
    // Installs a new manual clock on `keys` and returns it; it lives as long as the keyboard.
    template <typename Keyboard>
    static ManualHoldClock* installOn(Keyboard& keys) {
        auto clock = std::make_unique<ManualHoldClock>();
        ManualHoldClock* handle = clock.get();
        keys.setHoldClock(std::move(clock));
        return handle;
    }

    qint64 nowMs() const override { return now_; }
    void wakeAfter(int delayMs, std::function<void()> due) override {
        due_ = std::move(due);
        dueAt_ = now_ + delayMs;
    }
    void cancel() override { due_ = nullptr; }

    // Moves time on by `ms`, making the waiting call if its moment has come.
    void advance(qint64 ms) {
        now_ += ms;
        if (due_ && now_ >= dueAt_) {
            std::exchange(due_, nullptr)();
        }
    }
    // Moves time on by `ms` without making the waiting call, as a busy event loop serves a
    // timer late.
    void advanceUnserved(qint64 ms) { now_ += ms; }
    bool waiting() const { return static_cast<bool>(due_); }

  private:
    qint64 now_ = 1000;
    qint64 dueAt_ = 0;
    std::function<void()> due_;
};

}  // namespace velqora::test

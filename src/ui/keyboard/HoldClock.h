#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

namespace velqora::keyboard {

// Where the keyboard learns how long a press has been down, and who wakes it when the press
// has become a hold. The keyboard's own is the steady clock with a timer; a test gives it one
// it moves by hand, so that "held long enough" is decided by the test, not by how busy the
// machine happens to be.
class HoldClock {
  public:
    virtual ~HoldClock() = default;
    // Milliseconds since some fixed moment; never goes back.
    virtual qint64 nowMs() const = 0;
    // Calls `due` once, `delayMs` from now, in place of any call still waiting.
    virtual void wakeAfter(int delayMs, std::function<void()> due) = 0;
    // Forgets the call still waiting, if any.
    virtual void cancel() = 0;
};

// The steady clock and a precise single-shot timer of the calling thread's event loop.
std::unique_ptr<HoldClock> makeSteadyHoldClock();

}  // namespace velqora::keyboard

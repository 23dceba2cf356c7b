#pragma once

#include <chrono>
#include <thread>

namespace velqora::test {

// Waits until `done()` holds, looking every 5 ms; false if it still does not after `within`.
// For what another thread or process brings about (a JACK cycle, a server's answer).
template <typename Condition>
bool eventually(Condition done, std::chrono::milliseconds within = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace velqora::test

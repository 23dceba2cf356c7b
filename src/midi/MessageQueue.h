#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace velqora {

// Complete MIDI messages handed from one sending thread to a realtime reader (the JACK process
// callback) without locks or allocation on the reader's side. One thread pushes at a time, one
// thread reads. Each message is stored as its length (two bytes) and its bytes, and may wrap
// around the end of the ring.
class MessageQueue {
  public:
    // The longest message sent: a bulk tuning dump of the MIDI Tuning Standard is 408 bytes.
    static constexpr std::size_t maxMessage = 512;

    // `capacity` is rounded up to a power of two.
    explicit MessageQueue(std::size_t capacity = 1 << 14) {
        std::size_t size = 64;
        while (size < capacity) {
            size *= 2;
        }
        ring_.resize(size);
        mask_ = size - 1;
    }

    // False when the message is empty, longer than maxMessage or does not fit now. A `spaced`
    // message is handed to the reader marked so (see drain).
    bool push(std::span<const std::uint8_t> message, bool spaced = false) {
        if (message.empty() || message.size() > maxMessage) {
            return false;
        }
        const std::size_t head = head_.load(std::memory_order_relaxed);
        const std::size_t tail = tail_.load(std::memory_order_acquire);
        if (ring_.size() - (head - tail) < message.size() + 2) {
            return false;
        }
        const std::uint8_t length[2] = {
            static_cast<std::uint8_t>(message.size() & 0xFF),
            static_cast<std::uint8_t>(message.size() >> 8 | (spaced ? spacedBit : 0))};
        copyIn(head, length);
        copyIn(head + 2, message);
        head_.store(head + 2 + message.size(), std::memory_order_release);
        return true;
    }

    // Forgets everything waiting; only while no reader runs.
    void clear() { tail_.store(head_.load()); }

    bool empty() const {
        return head_.load(std::memory_order_acquire) == tail_.load(std::memory_order_relaxed);
    }

    // Reader: hands the waiting messages in order to `deliver(std::span<const std::uint8_t>)`, or
    // to `deliver(std::span<const std::uint8_t>, bool spaced)`, which returns false to keep that
    // message (and the ones after it) for the next call.
    template <typename Deliver>
    void drain(Deliver&& deliver) {
        std::size_t tail = tail_.load(std::memory_order_relaxed);
        const std::size_t head = head_.load(std::memory_order_acquire);
        while (tail != head) {
            std::uint8_t length[2];
            copyOut(tail, length);
            const bool spaced = (length[1] & spacedBit) != 0;
            const std::size_t size = length[0] | (static_cast<std::size_t>(length[1] & ~spacedBit) << 8);
            copyOut(tail + 2, std::span<std::uint8_t>(scratch_, size));
            const std::span<const std::uint8_t> message(scratch_, size);
            bool taken = false;
            if constexpr (std::is_invocable_v<Deliver, std::span<const std::uint8_t>, bool>) {
                taken = deliver(message, spaced);
            } else {
                taken = deliver(message);
            }
            if (!taken) {
                break;
            }
            tail += 2 + size;
            tail_.store(tail, std::memory_order_release);
        }
    }

  private:
    // In the high byte of a stored length (a length never reaches 2^15).
    static constexpr std::uint8_t spacedBit = 0x80;

    void copyIn(std::size_t at, std::span<const std::uint8_t> bytes) {
        const std::size_t start = at & mask_;
        const std::size_t first = std::min(bytes.size(), ring_.size() - start);
        std::memcpy(ring_.data() + start, bytes.data(), first);
        std::memcpy(ring_.data(), bytes.data() + first, bytes.size() - first);
    }
    void copyOut(std::size_t at, std::span<std::uint8_t> bytes) const {
        const std::size_t start = at & mask_;
        const std::size_t first = std::min(bytes.size(), ring_.size() - start);
        std::memcpy(bytes.data(), ring_.data() + start, first);
        std::memcpy(bytes.data() + first, ring_.data(), bytes.size() - first);
    }

    std::vector<std::uint8_t> ring_;
    std::size_t mask_ = 0;
    // Free-running positions; only their difference and their low bits are used.
    std::atomic<std::size_t> head_{0};  // written by the sender
    std::atomic<std::size_t> tail_{0};  // written by the reader
    std::uint8_t scratch_[maxMessage] = {};
};

}  // namespace velqora

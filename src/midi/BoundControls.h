#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

namespace velqora {

// Which controls of MIDI IN are bound to the program's own actions (a pedal that recalls a
// memory, a pad that compares): those retune, and must not also play. Written on any thread,
// read in a realtime process cycle: plain atomic bits, no lock, no allocation.
class BoundControls {
  public:
    enum class Kind { ControlChange = 0, Note = 1, ProgramChange = 2 };

    void set(Kind kind, int channel, int number, bool bound) {
        const std::size_t bit = index(kind, channel, number);
        const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
        if (bound) {
            bits_[bit / 64].fetch_or(mask, std::memory_order_release);
        } else {
            bits_[bit / 64].fetch_and(~mask, std::memory_order_release);
        }
    }
    void clear() {
        for (auto& word : bits_) {
            word.store(0, std::memory_order_release);
        }
    }
    // True for a control change, note-on, note-off or program change of a bound control.
    bool isBound(std::span<const std::uint8_t> message) const {
        if (message.size() < 2) {
            return false;
        }
        const int channel = (message[0] & 0x0F) + 1;
        const int number = message[1] & 0x7F;
        Kind kind{};
        switch (message[0] & 0xF0) {
            case 0xB0:
                kind = Kind::ControlChange;
                break;
            case 0x80:
            case 0x90:
                kind = Kind::Note;
                break;
            case 0xC0:
                kind = Kind::ProgramChange;
                break;
            default:
                return false;
        }
        const std::size_t bit = index(kind, channel, number);
        return (bits_[bit / 64].load(std::memory_order_acquire) >> (bit % 64) & 1) != 0;
    }

  private:
    static std::size_t index(Kind kind, int channel, int number) {
        return (static_cast<std::size_t>(kind) * 16 + static_cast<std::size_t>((channel - 1) & 0x0F)) * 128 +
               static_cast<std::size_t>(number & 0x7F);
    }
    std::array<std::atomic<std::uint64_t>, 3 * 16 * 128 / 64> bits_{};
};

}  // namespace velqora

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velqora {

// Instruments that can receive tunings (whole, case-sensitive names).
bool isSupportedInstrument(std::string_view instrument);

// One SysEx message writing the cents of one pitch class into one user scale:
// 14 bytes for "Kronos 2"/"Kronos 3", 16 bytes for "Nautilus".
struct TuningMessage {
    std::uint8_t bytes[16] = {};
    std::size_t size = 0;
    std::span<const std::uint8_t> view() const { return {bytes, size}; }
};

// Cents are clamped to -99..+99 and written as a 21-bit two's-complement value.
// `note` 0..11 and `slot` 0..15 are the caller's to check.
TuningMessage buildTuningMessage(std::string_view instrument, int slot, int note, int cents);

}  // namespace velqora

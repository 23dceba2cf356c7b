#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velqora {

// Any synthesizer that takes the real-time octave tuning message of the MIDI Tuning Standard.
inline constexpr std::string_view midiTuningStandard = "MIDI Tuning Standard";

// The instruments the program knows, as it names them.
inline constexpr std::array<const char*, 5> instrumentNames = {"Kronos", "Kronos 2", "Kronos 3", "Nautilus",
                                                               "MIDI Tuning Standard"};
// Of these, all but "Kronos" can be sent to (isSupportedInstrument).

// Instruments that can receive tunings (whole, case-sensitive names).
bool isSupportedInstrument(std::string_view instrument);
// True for an instrument that takes all twelve pitch classes in one message and has no user
// scales: a change of one note is sent as the whole tuning, and the slot does not apply.
bool tunesAllNotesAtOnce(std::string_view instrument);

// The KORG models answer exclusive messages only on their Global MIDI Channel, which the
// third byte names (0x30 + channel - 1). The MIDI Tuning Standard message carries no channel.
inline constexpr int firstGlobalChannel = 1;
inline constexpr int lastGlobalChannel = 16;
bool hasGlobalChannel(std::string_view instrument);

// One SysEx message: 14 bytes for "Kronos 2"/"Kronos 3" and 16 for "Nautilus" (one pitch
// class of one user scale), 33 for the MIDI Tuning Standard (all twelve).
struct TuningMessage {
    static constexpr std::size_t capacity = 33;
    std::uint8_t bytes[capacity] = {};
    std::size_t size = 0;
    std::span<const std::uint8_t> view() const { return {bytes, size}; }
};

// Cents are clamped to -99..+99 and written as a 21-bit two's-complement value.
// `note` 0..11, `slot` 0..15 and `channel` 1..16 are the caller's to check.
TuningMessage buildTuningMessage(std::string_view instrument, int slot, int note, int cents, int channel = 1);

// The real-time scale/octave tuning, 2-byte form, to `device` (0…126; anything else, 7F, is
// every device) and all sixteen channels:
// C ... B each as the 14-bit value round(8192 + cents * 8192 / 100), clamped to 0 ... 16383
// (8192 is the equal-tempered pitch, 0 and 16383 are -100 and almost +100 cents).
TuningMessage buildOctaveTuningMessage(std::span<const int, 12> cents, int device = 0x7F);

}  // namespace velqora

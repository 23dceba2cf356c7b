#include "midi/TuningMessage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velqora {

namespace {

// The value field is 21 bits wide; negative offsets are stored as two's complement in it.
constexpr std::int32_t valueFieldSize = 1 << 21;

// Bytes before the slot number; the parameter byte follows the slot.
constexpr std::array<std::uint8_t, 7> kronosHeader = {0xF0, 0x42, 0x30, 0x68, 0x43, 0x0F, 0x00};
constexpr std::uint8_t kronosParameter = 0x26;
constexpr std::array<std::uint8_t, 9> nautilusHeader = {0xF0, 0x42, 0x30, 0x00, 0x01, 0x5D, 0x43, 0x0F, 0x00};
constexpr std::uint8_t nautilusParameter = 0x2E;
constexpr std::uint8_t endOfExclusive = 0xF7;
// Where both headers name the Global MIDI Channel, and its value for channel 1.
constexpr std::size_t channelByte = 2;
constexpr std::uint8_t channelBase = 0x30;

// Universal real-time, any device (7F, or the one asked for), MIDI Tuning (08), scale/octave tuning 2-byte
// form (09), then the channel mask: 16-15, 14-8, 7-1, all set.
constexpr std::array<std::uint8_t, 8> octaveTuningHeader = {0xF0, 0x7F, 0x7F, 0x08, 0x09, 0x03, 0x7F, 0x7F};
constexpr int octaveTuningCentre = 8192;
constexpr int octaveTuningMaximum = 16383;

}  // namespace

bool isSupportedInstrument(std::string_view instrument) {
    return instrument == "Kronos 2" || instrument == "Kronos 3" || instrument == "Nautilus" ||
           instrument == midiTuningStandard;
}

bool tunesAllNotesAtOnce(std::string_view instrument) { return instrument == midiTuningStandard; }

bool hasGlobalChannel(std::string_view instrument) {
    return instrument == "Kronos" || instrument == "Kronos 2" || instrument == "Kronos 3" ||
           instrument == "Nautilus";
}

TuningMessage buildTuningMessage(std::string_view instrument, int slot, int note, int cents, int channel) {
    const std::int32_t clamped = std::clamp(cents, -99, 99);
    const std::int32_t value = clamped < 0 ? clamped + valueFieldSize : clamped;

    TuningMessage message;
    auto put = [&message](std::uint8_t byte) { message.bytes[message.size++] = byte; };
    const bool nautilus = instrument == "Nautilus";
    if (nautilus) {
        for (const std::uint8_t byte : nautilusHeader) {
            put(byte);
        }
    } else {
        for (const std::uint8_t byte : kronosHeader) {
            put(byte);
        }
    }
    // The channel's low nibble only: any channel a caller gets wrong still leaves a data byte.
    message.bytes[channelByte] =
        static_cast<std::uint8_t>(channelBase | ((channel - firstGlobalChannel) & 0x0F));
    // Slot and note are data bytes: keep them 7-bit so a caller's mistake cannot
    // produce a stray status byte in the middle of the message.
    put(static_cast<std::uint8_t>(slot & 0x7F));
    put(nautilus ? nautilusParameter : kronosParameter);
    put(static_cast<std::uint8_t>(note & 0x7F));
    put(static_cast<std::uint8_t>((value >> 14) & 0x7F));
    put(static_cast<std::uint8_t>((value >> 7) & 0x7F));
    put(static_cast<std::uint8_t>(value & 0x7F));
    put(endOfExclusive);
    return message;
}

TuningMessage buildOctaveTuningMessage(std::span<const int, 12> cents, int device) {
    TuningMessage message;
    auto put = [&message](std::uint8_t byte) { message.bytes[message.size++] = byte; };
    for (const std::uint8_t byte : octaveTuningHeader) {
        put(byte);
    }
    message.bytes[2] = device >= 0 && device <= 126 ? static_cast<std::uint8_t>(device) : 0x7F;
    for (const int offset : cents) {
        // Whole cents never fall halfway between two steps (8192/100 = 81.92), so plain
        // rounding is exact; the clamp first keeps any int clear of overflow.
        const double steps =
            octaveTuningCentre + std::clamp(offset, -200, 200) * (octaveTuningCentre / 100.0);
        const int value = std::clamp(static_cast<int>(std::lround(steps)), 0, octaveTuningMaximum);
        put(static_cast<std::uint8_t>(value >> 7));
        put(static_cast<std::uint8_t>(value & 0x7F));
    }
    put(endOfExclusive);
    return message;
}

}  // namespace velqora

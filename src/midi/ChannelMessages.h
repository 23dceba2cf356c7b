#pragma once

#include <array>
#include <cstdint>

namespace velqora {

// One three-byte channel message.
using ChannelMessage = std::array<std::uint8_t, 3>;

// Control change `controller` to `value` on `channel` (1...16).
ChannelMessage controlChange(int channel, int controller, int value);

inline constexpr int allSoundOffController = 120;
inline constexpr int allNotesOffController = 123;

// What silences every hung note of a device: All Notes Off (CC 123) and then All Sound Off
// (CC 120), both at value 0, on each of the sixteen channels in turn: 32 messages.
std::array<ChannelMessage, 32> allNotesOffMessages();

}  // namespace velqora

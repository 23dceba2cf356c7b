#include "midi/ChannelMessages.h"

namespace velqora {

ChannelMessage controlChange(int channel, int controller, int value) {
    return {static_cast<std::uint8_t>(0xB0 | ((channel - 1) & 0x0F)),
            static_cast<std::uint8_t>(controller & 0x7F), static_cast<std::uint8_t>(value & 0x7F)};
}

std::array<ChannelMessage, 32> allNotesOffMessages() {
    std::array<ChannelMessage, 32> messages{};
    for (int channel = 1; channel <= 16; ++channel) {
        const auto at = static_cast<std::size_t>(channel - 1) * 2;
        messages[at] = controlChange(channel, allNotesOffController, 0);
        messages[at + 1] = controlChange(channel, allSoundOffController, 0);
    }
    return messages;
}

}  // namespace velqora

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velqora::test {

using Bytes = std::vector<std::uint8_t>;

// The layouts as the instruments document them, written out independently of the program's
// builder: header, slot, parameter byte, note, three value bytes, End of Exclusive.
inline Bytes tuningMessage(const std::string& instrument, int slot, int note, Bytes value) {
    Bytes message = instrument == "Nautilus" ? Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x5D, 0x43, 0x0F, 0x00}
                                             : Bytes{0xF0, 0x42, 0x30, 0x68, 0x43, 0x0F, 0x00};
    message.push_back(static_cast<std::uint8_t>(slot));
    message.push_back(instrument == "Nautilus" ? 0x2E : 0x26);
    message.push_back(static_cast<std::uint8_t>(note));
    message.insert(message.end(), value.begin(), value.end());
    message.push_back(0xF7);
    return message;
}

// The MIDI Tuning Standard's real-time octave tuning in its 2-byte form, to every device and
// channel, from twelve 14-bit values (8192 = equal temperament) written as high, low 7 bits.
inline Bytes octaveTuningMessage(const std::vector<int>& values) {
    Bytes message = {0xF0, 0x7F, 0x7F, 0x08, 0x09, 0x03, 0x7F, 0x7F};
    for (const int value : values) {
        message.push_back(static_cast<std::uint8_t>(value / 128));
        message.push_back(static_cast<std::uint8_t>(value % 128));
    }
    message.push_back(0xF7);
    return message;
}

}  // namespace velqora::test

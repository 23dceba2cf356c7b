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

}  // namespace velqora::test

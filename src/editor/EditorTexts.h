#pragma once

#include <string>

namespace velqora {

// `prefix` followed by `number` in two digits ("Memory " + 3 -> "Memory 03"), as every slot
// number appears to the user.
std::string withTwoDigits(const std::string& prefix, int number);

inline constexpr const char* liveMidiOffText = "Live MIDI is OFF";
inline constexpr const char* liveMidiUnsupportedText =
    "Live MIDI supported for Kronos 2, Kronos 3 and Nautilus";
inline constexpr const char* sendRefusedText = "Select Kronos 2, Kronos 3 or Nautilus for MIDI sending";
inline constexpr const char* saveFailedPrefix = "Save failed: ";
inline constexpr const char* noDataFolderText = "no folder for application data";

}  // namespace velqora

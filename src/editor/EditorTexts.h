#pragma once

#include <string>

namespace velqora {

// `prefix` followed by `number` in two digits ("Memory " + 3 -> "Memory 03"), as every slot
// number appears to the user.
std::string withTwoDigits(const std::string& prefix, int number);

// `name` (UTF-8) inside a first-strong isolate, U+2068 … U+2069, for messages that quote a
// name from a file or from the user: a right-to-left override in the name then cannot
// reorder the words around it. Only the message carries the marks; the stored name stays.
std::string isolatedName(const std::string& name);

inline constexpr const char* liveMidiOffText = "Live MIDI is OFF";
inline constexpr const char* liveMidiUnsupportedText =
    "Live MIDI supported for Kronos 2, Kronos 3, Nautilus and MTS";
inline constexpr const char* sendRefusedText = "Select Kronos 2, Kronos 3, Nautilus or MTS for MIDI sending";
inline constexpr const char* saveFailedPrefix = "Save failed: ";
inline constexpr const char* importFailedPrefix = "Import failed: ";
inline constexpr const char* exportFailedPrefix = "Export failed: ";
inline constexpr const char* noDataFolderText = "no folder for application data";
// The memory area's text at start, and again after a library save mends an earlier failure.
inline constexpr const char* memoryHintText = "Choose a slot, then save your tuning.";

}  // namespace velqora

#pragma once

#include <filesystem>
#include <optional>

namespace velqora {

// The per-user configuration folder of the platform plus "Quillarme", where the program
// keeps what it remembers between runs apart from the tunings (Linux: $XDG_CONFIG_HOME or
// ~/.config; macOS: ~/Library/Preferences; Windows: the roaming app-data folder). nullopt
// when the platform has none. Computing it creates nothing.
std::optional<std::filesystem::path> platformConfigFolder();

}  // namespace velqora

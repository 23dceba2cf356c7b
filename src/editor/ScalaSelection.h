#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace velqora {

// The files an import takes: one scale and, optionally, its keyboard mapping.
struct ScalaSelection {
    std::filesystem::path scl;
    std::optional<std::filesystem::path> kbm;
};

// True for a scale's name (ending in ".scl" or ".ascl") or a mapping's (".kbm"), in any letter case.
bool isSclFile(const std::filesystem::path& file);
bool isKbmFile(const std::filesystem::path& file);

// The selection these files make: exactly one .scl, at most one .kbm and nothing else;
// otherwise nullopt.
std::optional<ScalaSelection> scalaSelection(const std::vector<std::filesystem::path>& files);

}  // namespace velqora

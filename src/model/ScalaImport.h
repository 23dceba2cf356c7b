#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/ScalaFiles.h"

namespace velqora {

// A twelve-note tuning taken from Scala files: offsets in cents by pitch class (0 = C),
// the tonic as root, and the scale's description.
struct ScalaTuning {
    std::vector<int> values;
    int root = 0;
    std::string description;
};

struct ScalaImportResult {
    std::optional<ScalaTuning> tuning;
    std::string error;  // when there is no tuning: the reason, one line
};

// The largest Scala file read: far beyond any real scale or mapping.
inline constexpr std::uintmax_t largestScalaFile = 1u << 20;

// The tuning a 12-note octave-repeating scale gives. Without a mapping the tonic is the
// pitch class the scale's first note name gives (.ascl files), else `currentRoot` (taken
// modulo 12), and sits on its equal-tempered pitch unless the scale carries a reference
// pitch. A mapping must map 12 keys linearly to degrees 0…11 with octave degree 12 (a map
// size of 0 means just that): its middle note names the tonic and its reference note and
// frequency fix the absolute pitch, so the tonic's own offset comes back too. Each offset
// is rounded half away from zero and must lie in −99…+99; a refusal says whether the
// degree itself or the reference put it out of range.
ScalaImportResult tuningFromScala(const SclScale& scale, const std::optional<KbmMapping>& mapping,
                                  int currentRoot);

// Reads and converts the files; reasons name the file and, for a format error, the line.
ScalaImportResult importScalaFiles(const std::filesystem::path& scl,
                                   const std::optional<std::filesystem::path>& kbm, int currentRoot);

}  // namespace velqora

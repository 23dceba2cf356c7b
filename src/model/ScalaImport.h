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
    // When there is one: what the user should know about how it was taken (seven notes on
    // the white keys, pitch classes no degree was mapped to), or "".
    std::string note;
};

// The largest Scala file read: far beyond any real scale or mapping.
inline constexpr std::uintmax_t largestScalaFile = 1u << 20;

// The tuning an octave-repeating scale gives. Its degrees fall on the keys as the mapping
// says (12 keys a period, or 7 on the white keys; "x" leaves a key unmapped, and its pitch
// class keeps 0 cents), or without one as the scale's size allows: 12 notes one to a key, 7
// on the white keys. The tonic is the mapping's middle note, else the pitch class the
// scale's first note name gives (.ascl files), else `currentRoot` (taken modulo 12), and
// sits on its equal-tempered pitch unless the mapping's reference or the scale's reference
// pitch moves it; whole octaves of that move are dropped. Each offset is rounded half away
// from zero and must lie in −99…+99; a refusal says whether the degree itself or the
// reference put it out of range, or why the mapping cannot give each pitch class one pitch.
ScalaImportResult tuningFromScala(const SclScale& scale, const std::optional<KbmMapping>& mapping,
                                  int currentRoot);

// Reads and converts the files; reasons name the file and, for a format error, the line.
ScalaImportResult importScalaFiles(const std::filesystem::path& scl,
                                   const std::optional<std::filesystem::path>& kbm, int currentRoot);

}  // namespace velqora

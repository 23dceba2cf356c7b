#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TuningPreset.h"

namespace velqora {

inline constexpr std::size_t memorySlotCount = 8;
using MemorySlots = std::array<std::optional<TuningPreset>, memorySlotCount>;

// The JSON object of one preset, keys in the order id, name, maqam, root, cents, and
// "degrees" after them only for a preset that has degrees;
// the id in upper case 8-4-4-4-12 form.
nlohmann::ordered_json presetToJson(const TuningPreset& preset);

// Strict reader of one preset object: all five keys present with the right JSON type
// (integers that fit in 32 bits for root and cents; "2", 2.5 or true are wrong types),
// a canonical 36-character UUID; unknown keys ignored, and so is a "degrees" that is not an
// array of texts. nullopt on any fault.
std::optional<TuningPreset> presetFromJson(const nlohmann::json& object);

// presets.json: a compact UTF-8 array of preset objects.
std::string encodeLibrary(const std::vector<TuningPreset>& presets);
// nullopt when the text is not JSON, not an array, or any element is invalid.
std::optional<std::vector<TuningPreset>> decodeLibrary(std::string_view text);

// user-memories.json: a compact array of exactly eight entries, preset object or null.
std::string encodeMemories(const MemorySlots& memories);
// Every entry as stored (any count, null = empty, no cents-length check);
// nullopt when the text is not JSON, not an array, or any non-null entry is invalid.
std::optional<std::vector<std::optional<TuningPreset>>> decodeMemories(std::string_view text);

}  // namespace velqora

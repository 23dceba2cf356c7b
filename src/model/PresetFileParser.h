#pragma once

// The reader of the two files: a strict JSON parser of our own that builds presets as it
// goes. The JSON library's lexer manages about 40 MB/s, too slow for a 10,000-preset
// library on the UI thread; this one needs no tree and no token copies.
//
// It accepts exactly what presetFromJson accepts for each element (the last of duplicate
// keys wins, unknown keys may hold any JSON value) and exactly the JSON the library's
// strict parser accepts, with one difference: a NUL byte is an error here, where the
// library would take it for the end of the text.

#include <optional>
#include <string_view>
#include <vector>

#include "model/TuningPreset.h"

namespace velqora {

// The whole text must be one JSON array of preset objects; with `allowNull` its elements
// may also be null (empty memory slots). nullopt on any fault; never throws except for
// out-of-memory. Nesting depth costs heap, not stack.
std::optional<std::vector<std::optional<TuningPreset>>> parsePresetArray(std::string_view text,
                                                                         bool allowNull);

}  // namespace velqora

#pragma once

// Writes preset objects straight into the file text, byte for byte what nlohmann's compact
// dump of presetToJson gives, without building a JSON tree (a 10,000-preset library is
// saved several times faster).

#include <string>
#include <string_view>

#include "model/TuningPreset.h"

namespace velqora {

void appendJsonString(std::string& out, std::string_view text);
void appendPresetJson(std::string& out, const TuningPreset& preset);

}  // namespace velqora

#pragma once

#include <vector>

#include "TuningPreset.h"

namespace velqora {

// The eight built-in maqam presets. Built once per run, the first time it is used;
// each gets a fresh random id then, so ids differ between runs but not within one.
const std::vector<TuningPreset>& factoryPresets();

}  // namespace velqora

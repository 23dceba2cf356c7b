#pragma once

#include <QString>
#include <vector>

#include "TuningPreset.h"

namespace velqora {

// The eight built-in maqam presets. Built once per run, the first time it is used;
// each gets a fresh random id then, so ids differ between runs but not within one.
const std::vector<TuningPreset>& factoryPresets();

// The name of `preset` as the user reads it: a built-in maqam's name in the language spoken
// ("راست", "Hicaz"), any name the user gave as it is. The files keep the stored names.
QString presetDisplayName(const TuningPreset& preset);

}  // namespace velqora

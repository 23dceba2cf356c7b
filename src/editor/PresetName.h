#pragma once

#include <string>

namespace velqora {

// The most a preset name holds, in UTF-16 code units: what the save sheet's name field
// takes (the line edit's own limit).
inline constexpr int maxPresetNameLength = 32767;

// `text` as the save sheet's field would hold it: cut to maxPresetNameLength on a
// user-perceived character boundary, otherwise unchanged. Invalid UTF-8 becomes U+FFFD.
std::string presetNameFitting(const std::string& text);

}  // namespace velqora

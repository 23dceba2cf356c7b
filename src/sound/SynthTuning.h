#pragma once

#include <array>
#include <span>

namespace velqora {

// The deviation from equal temperament, in cents, of C ... B exactly as the instrument hears
// it: the values are read back from the octave tuning message the program sends, so the
// built-in sound and the instrument share one rounding and one clamp.
std::array<double, 12> synthOctaveTuning(std::span<const int, 12> cents);

}  // namespace velqora

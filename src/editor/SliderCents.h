#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace velqora {

// Every cents control of the editor (note editor slider, quick buttons, tuning panel) spans
// -99..+99; the tuning never holds more.
inline constexpr int minCents = -99;
inline constexpr int maxCents = 99;

// A slider's value as a whole cent offset: nearest whole number, halves away from zero
// (2.5 -> 3, -2.5 -> -3). Values beyond the slider's range are pulled back into it first, so
// the conversion to int is always defined; a value that is not a number is no value at all.
inline std::optional<int> centsFromSliderValue(double value) {
    if (std::isnan(value)) {
        return std::nullopt;
    }
    const double rounded = std::round(std::clamp(value, double{minCents}, double{maxCents}));
    return static_cast<int>(rounded);
}

}  // namespace velqora

#pragma once

#include <array>
#include <string_view>

namespace velqora {

// Pitch-class names, index 0 = C ... 11 = B. The sharp is U+266F MUSIC SHARP SIGN.
inline constexpr std::array<std::string_view, 12> noteNames = {
    "C", "C\u266F", "D", "D\u266F", "E", "F", "F\u266F", "G", "G\u266F", "A", "A\u266F", "B",
};

// Mathematical modulo into 0..11 for any int (negative and huge values included),
// so a root read from a file can always be used as an index.
constexpr int pitchClass(long long value) {
    const long long r = value % 12;
    return static_cast<int>(r < 0 ? r + 12 : r);
}

}  // namespace velqora

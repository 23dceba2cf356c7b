#pragma once

#include <string>
#include <vector>

namespace velqora {

// The frequency of MIDI note 0 the AnaMark tuning format counts its cents from (A4 = 440 Hz).
inline constexpr double tunBaseFrequency = 8.1757989156;

// An AnaMark .tun file of a twelve-note tuning: all 128 MIDI notes in cents above note 0 at
// 8.1757989156 Hz, each key `100 · key + values[key mod 12]` plus the distance of `a4` (Hz)
// from 440 Hz. The [Tuning] section that every reader takes holds whole cents; the
// [Exact Tuning] section after it holds the same pitches to a millionth of a cent, for the
// readers that take it. A comment names the tuning. `values` must hold twelve offsets.
std::string tunFileText(const std::string& tuningName, const std::vector<int>& values, double a4);

}  // namespace velqora

#pragma once

#include <string>
#include <vector>

namespace velqora {

// The two files that carry a twelve-note tuning to other programs. The scale holds the
// degrees above the tonic `root` (pitch class, taken modulo 12) in cents with five decimals
// and 2/1 as its octave; the mapping puts the tonic on middle note 60 + root and tunes that
// key to its exact pitch, tonic offset included, so every key sounds as it does here.
// `values` must hold twelve offsets by pitch class (0 = C).
std::string sclFileText(const std::string& fileName, const std::string& description,
                        const std::vector<int>& values, int root);
std::string kbmFileText(const std::string& fileName, const std::vector<int>& values, int root);

// The frequency in Hz of MIDI note 60 + root as `values` tunes it, with A = 440 Hz.
double tonicFrequency(const std::vector<int>& values, int root);

}  // namespace velqora

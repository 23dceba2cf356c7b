#pragma once

#include <span>

namespace velqora {

// The frequency, in Hz, of the strongest spectral peak within `searchCents` of `nearHz` in a
// stretch of sound: the Hann-windowed spectrum is scanned in steps of one cent and the peak
// refined to well below a hundredth of a cent. For a steady tone of a few tenths of a second
// it is exact to far better than one cent. Returns 0 for silence.
double measurePitch(std::span<const float> samples, double sampleRate, double nearHz,
                    double searchCents = 60.0);

// The level of a stretch of sound (root mean square).
double rmsLevel(std::span<const float> samples);

// Distance from `referenceHz` to `hz` in cents.
double centsBetween(double hz, double referenceHz);

// 440 Hz · 2^((note − 69)/12 + cents/1200).
double tunedFrequency(int note, double cents);

}  // namespace velqora

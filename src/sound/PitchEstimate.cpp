/*
 * Measures the pitch of a tone by testing trial frequencies around an expected one instead of
 * computing a whole spectrum. measurePitch rejects input that rmsLevel finds too quiet, windows
 * the samples, and lets magnitudeAt score each trial offset in cents until the strongest is pinned
 * down. The functions keep no state between calls.
 */
#include "sound/PitchEstimate.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace velqora {

namespace {

// |X(f)| of the windowed samples at one frequency, by a running rotation (no sin/cos per sample).
double magnitudeAt(const std::vector<double>& windowed, double sampleRate, double hz) {
    // The phase advance per sample in radians: 440 Hz at a rate of 48000 gives about 0.0576.
    const double step = 2.0 * std::numbers::pi * hz / sampleRate;
    const std::complex<double> rotation(std::cos(step), -std::sin(step));
    std::complex<double> phasor(1.0, 0.0);
    std::complex<double> sum(0.0, 0.0);
    for (std::size_t n = 0; n < windowed.size(); ++n) {
        sum += windowed[n] * phasor;
        phasor *= rotation;
        // Each multiplication rounds, so the phasor's length would drift and weight late samples
        // differently from early ones.
        if ((n & 1023) == 1023) {
            phasor /= std::abs(phasor);  // keeps the rotation on the unit circle
        }
    }
    return std::abs(sum);
}

}  // namespace

double rmsLevel(std::span<const float> samples) {
    if (samples.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (const float s : samples) {
        sum += static_cast<double>(s) * s;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// Both frequencies must be positive; 880 against 440 gives 1200, one octave.
double centsBetween(double hz, double referenceHz) { return 1200.0 * std::log2(hz / referenceHz); }

// Note 60 with no offset gives 440 · 2^(-9/12), about 261.63 Hz.
double tunedFrequency(int note, double cents) {
    return 440.0 * std::exp2((note - 69) / 12.0 + cents / 1200.0);
}

double measurePitch(std::span<const float> samples, double sampleRate, double nearHz, double searchCents) {
    // The size check also keeps count - 1 above zero in the window's division.
    if (samples.size() < 64 || rmsLevel(samples) < 1e-6 || nearHz <= 0.0) {
        return 0.0;
    }
    const std::size_t count = samples.size();
    std::vector<double> windowed(count);
    for (std::size_t n = 0; n < count; ++n) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(n) /
                                                 static_cast<double>(count - 1));
        windowed[n] = hann * samples[n];
    }
    auto at = [&](double cents) {
        return magnitudeAt(windowed, sampleRate, nearHz * std::exp2(cents / 1200.0));
    };

    // Coarse scan in whole cents, then golden-section search inside the best cent's neighbours.
    double best = -searchCents;
    // Lower than a magnitude can be, so the first trial is taken.
    double bestValue = -1.0;
    for (double cents = -searchCents; cents <= searchCents; cents += 1.0) {
        const double value = at(cents);
        if (value > bestValue) {
            bestValue = value;
            best = cents;
        }
    }
    double low = best - 1.0;
    double high = best + 1.0;
    // About 0.618, the ratio at which one inner point of the old interval is an inner point of the
    // new one. Each pass therefore needs one new evaluation, and 2 cents shrink below 1e-4 in 21
    // passes.
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    double a = high - ratio * (high - low);
    double b = low + ratio * (high - low);
    double fa = at(a);
    double fb = at(b);
    while (high - low > 1e-4) {
        if (fa > fb) {
            high = b;
            b = a;
            fb = fa;
            a = high - ratio * (high - low);
            fa = at(a);
        } else {
            low = a;
            a = b;
            fa = fb;
            b = low + ratio * (high - low);
            fb = at(b);
        }
    }
    // The midpoint (low + high) / 2 over 1200 cents per octave, hence 2400.
    return nearHz * std::exp2((low + high) / 2400.0);
}

}  // namespace velqora

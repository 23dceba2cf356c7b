#pragma once

#include <array>

namespace velqora {

// The pitch, in cents from MIDI key 0, FluidSynth is given for each key so that what sounds is
// the key's tuned pitch: `tuning` holds the offsets of C ... B, `detune` how far each key's
// sample sounds from equal temperament untuned.
//
// FluidSynth plays the sample of the key nearest the pitch it is given, not that of the key
// pressed: a key tuned half a semitone or more up or down sounds its neighbour's sample, and so
// needs its neighbour's detune cancelled. It also turns the pitch into a rate through whole
// cents, dropping the fraction, which half a cent more turns into rounding.
std::array<double, 128> soundingKeyPitches(const std::array<double, 12>& tuning,
                                           const std::array<double, 128>& detune);

// The key whose sample FluidSynth plays for `pitch` (cents from key 0): the nearest, a pitch
// exactly between two keys taking the upper one.
int sampleKeyFor(double pitch);

}  // namespace velqora

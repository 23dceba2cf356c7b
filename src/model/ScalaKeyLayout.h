#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/ScalaFiles.h"

namespace velqora {

// Where a scale's degrees fall on the twelve keys of an octave, from the tonic's key up:
// what a keyboard mapping says, or what the scale's size offers without one (twelve notes
// one to a key, seven on the white keys). A degree may pass the scale's size: it then lies
// in a higher period. A key without a degree is unmapped.
struct ScalaKeyLayout {
    int tonic = 0;        // the pitch class of the first key (0 = C)
    int middleNote = 60;  // a MIDI note of that key: the mapping's middle note
    std::array<std::optional<int>, 12> degrees{};
    bool onWhiteKeys = false;  // seven degrees laid on the white keys

    // The pitch that fixes the tuning's height: the key `referenceKey` (a MIDI note)
    // sounds at `referenceFrequency` Hz. Without it the tonic keeps its equal-tempered pitch.
    std::optional<int> referenceKey;
    double referenceFrequency = 440.0;
};

struct ScalaKeyLayoutResult {
    std::optional<ScalaKeyLayout> layout;
    std::string error;  // when there is no layout: why no pitch class can be given one pitch
};

// `scale` must repeat at the octave. Without a mapping the tonic is `tonic`; a seven-note
// scale starts at that key when it is white, else at the white key below.
ScalaKeyLayoutResult scalaKeyLayout(const SclScale& scale, const std::optional<KbmMapping>& mapping,
                                    int tonic);

// The pitch of a degree above the tonic in cents: degree n of an n-note scale is its period.
double degreeCents(const SclScale& scale, int degree);

}  // namespace velqora

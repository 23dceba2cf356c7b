// Which degree each key of the octave plays. A twelve-note tuning holds one pitch per pitch
// class, so a mapping is usable when it repeats every twelve keys at the octave (or every
// seven white keys); a key it leaves out keeps its equal-tempered pitch.
#include "model/ScalaKeyLayout.h"

#include <cmath>

#include "model/DecimalText.h"
#include "model/NoteNames.h"

namespace velqora {

namespace {

constexpr int keysPerOctave = 12;
constexpr int whiteKeysPerOctave = 7;
constexpr double octaveCents = 1200.0;
constexpr double octaveTolerance = 0.001;
constexpr std::array<int, whiteKeysPerOctave> whitePitchClasses = {0, 2, 4, 5, 7, 9, 11};

bool isWhite(int pitch) {
    for (int white : whitePitchClasses) {
        if (white == pitchClass(pitch)) {
            return true;
        }
    }
    return false;
}

// The mapping's degrees one by one from its first key: an "x" or a missing line is unmapped.
std::optional<int> mappedDegree(const KbmMapping& mapping, int key) {
    const auto index = static_cast<std::size_t>(key);
    return index < mapping.keys.size() ? mapping.keys[index] : std::nullopt;
}

// Seven degrees (or unmapped keys) on the white keys from `tonic`, a white key.
ScalaKeyLayout onWhiteKeys(int tonic, const std::array<std::optional<int>, whiteKeysPerOctave>& degrees) {
    ScalaKeyLayout layout;
    layout.tonic = tonic;
    layout.onWhiteKeys = true;
    int first = 0;
    while (whitePitchClasses[static_cast<std::size_t>(first)] != tonic) {
        ++first;
    }
    for (int step = 0; step < whiteKeysPerOctave; ++step) {
        const int white = whitePitchClasses[static_cast<std::size_t>((first + step) % whiteKeysPerOctave)];
        layout.degrees[static_cast<std::size_t>(pitchClass(white - tonic))] =
            degrees[static_cast<std::size_t>(step)];
    }
    return layout;
}

ScalaKeyLayoutResult withoutMapping(const SclScale& scale, int tonic) {
    const auto size = static_cast<int>(scale.degrees.size());
    if (size == keysPerOctave) {
        ScalaKeyLayout layout;
        layout.tonic = tonic;
        for (int key = 0; key < keysPerOctave; ++key) {
            layout.degrees[static_cast<std::size_t>(key)] = key;
        }
        return {layout, {}};
    }
    if (size == whiteKeysPerOctave) {
        std::array<std::optional<int>, whiteKeysPerOctave> degrees{};
        for (int degree = 0; degree < whiteKeysPerOctave; ++degree) {
            degrees[static_cast<std::size_t>(degree)] = degree;
        }
        return {onWhiteKeys(isWhite(tonic) ? tonic : pitchClass(tonic - 1), degrees), {}};
    }
    return {std::nullopt, "the scale has " + std::to_string(size) +
                              " notes; without a keyboard mapping only scales of 12 notes, or of 7 on "
                              "the white keys, can be imported"};
}

}  // namespace

double degreeCents(const SclScale& scale, int degree) {
    const auto size = static_cast<int>(scale.degrees.size());
    if (size == 0 || degree <= 0) {
        return 0.0;
    }
    const int periods = degree / size;
    const int step = degree % size;
    return (step == 0 ? 0.0 : scale.degrees[static_cast<std::size_t>(step - 1)]) +
           periods * scale.degrees.back();
}

ScalaKeyLayoutResult scalaKeyLayout(const SclScale& scale, const std::optional<KbmMapping>& given,
                                    int tonic) {
    if (!given) {
        return withoutMapping(scale, pitchClass(tonic));
    }
    KbmMapping mapping = *given;
    // A map size of 0 is the format's linear mapping: the scale's degrees on keys in order,
    // repeating at its period. Its octave degree line carries no meaning then.
    if (mapping.size == 0) {
        mapping.size = static_cast<int>(scale.degrees.size());
        mapping.octaveDegree = mapping.size;
        mapping.keys.clear();
        for (int key = 0; key < mapping.size; ++key) {
            mapping.keys.emplace_back(key);
        }
    }
    if (mapping.size != keysPerOctave && mapping.size != whiteKeysPerOctave) {
        return {std::nullopt, "the keyboard mapping repeats every " + std::to_string(mapping.size) +
                                  " keys; only a mapping of 12 keys, or of 7 on the white keys, gives each "
                                  "pitch class one pitch"};
    }
    const double repeat = degreeCents(scale, mapping.octaveDegree);
    if (std::fabs(repeat - octaveCents) > octaveTolerance) {
        return {std::nullopt, "the keyboard mapping's octave degree " + std::to_string(mapping.octaveDegree) +
                                  " is " + fixedDecimals(repeat, 3) +
                                  " cents, not an octave: a key would sound at more than one pitch"};
    }
    ScalaKeyLayout layout;
    if (mapping.size == whiteKeysPerOctave) {
        if (!isWhite(mapping.middleNote)) {
            return {std::nullopt,
                    "a keyboard mapping of 7 keys is laid on the white keys, and its middle note " +
                        std::to_string(mapping.middleNote) + " is a black key"};
        }
        std::array<std::optional<int>, whiteKeysPerOctave> degrees{};
        for (int key = 0; key < whiteKeysPerOctave; ++key) {
            degrees[static_cast<std::size_t>(key)] = mappedDegree(mapping, key);
        }
        layout = onWhiteKeys(pitchClass(mapping.middleNote), degrees);
    } else {
        layout.tonic = pitchClass(mapping.middleNote);
        for (int key = 0; key < keysPerOctave; ++key) {
            layout.degrees[static_cast<std::size_t>(key)] = mappedDegree(mapping, key);
        }
    }
    layout.middleNote = mapping.middleNote;
    layout.referenceKey = mapping.referenceNote;
    layout.referenceFrequency = mapping.referenceFrequency;
    return {layout, {}};
}

}  // namespace velqora

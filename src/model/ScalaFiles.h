#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velqora {

// A scale as a .scl file describes it: degree 0 (1/1) is implicit, `degrees` holds degrees
// 1 … n in cents, the last one usually the period (2/1 for an octave-repeating scale).
struct SclScale {
    std::string description;  // UTF-8, white space at both ends removed
    std::vector<double> degrees;

    // What an ".ascl" file adds in "! @ABL …" comment lines after the pitches; every other
    // directive is a comment. The reference pitch: degree `degree` of octave `octave`
    // (octave 4 holds A4 = MIDI note 69 when degree 0 is C) sounds at `frequency` Hz.
    struct ReferencePitch {
        int octave = 4;
        int degree = 0;
        double frequency = 0.0;
        friend bool operator==(const ReferencePitch&, const ReferencePitch&) = default;
    };
    std::optional<ReferencePitch> referencePitch;
    std::vector<std::string> noteNames;  // one per degree from degree 0, as written

    friend bool operator==(const SclScale&, const SclScale&) = default;
};

// A keyboard mapping as a .kbm file describes it. `keys` holds the mapping lines that were
// present (nullopt for "x", an unmapped key); keys past its end up to `size` are unmapped.
struct KbmMapping {
    int size = 0;
    int firstNote = 0;
    int lastNote = 127;
    int middleNote = 60;
    int referenceNote = 69;
    double referenceFrequency = 440.0;
    int octaveDegree = 12;
    std::vector<std::optional<int>> keys;

    friend bool operator==(const KbmMapping&, const KbmMapping&) = default;
};

// The outcome of reading one file: the value, or a one-line reason naming the line.
template <typename T>
struct ScalaParse {
    std::optional<T> value;
    std::string error;
};

// The text of a Scala file as UTF-8: taken as it is when it is valid UTF-8 (a leading byte
// order mark dropped), otherwise read as Latin-1, one character a byte.
std::string decodeScalaText(std::string_view bytes);

// Both readers take the raw bytes of a file and decode them with decodeScalaText first.
ScalaParse<SclScale> parseScl(std::string_view bytes);
ScalaParse<KbmMapping> parseKbm(std::string_view bytes);

}  // namespace velqora

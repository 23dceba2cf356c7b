#include "model/ScalaImport.h"

#include <cmath>
#include <fstream>
#include <new>
#include <system_error>

#include "model/DecimalText.h"
#include "model/NoteNames.h"
#include "model/ScalaKeyLayout.h"

namespace velqora {

namespace fs = std::filesystem;

namespace {

constexpr int scaleSize = 12;
constexpr double octaveCents = 1200.0;
constexpr double octaveTolerance = 0.001;
constexpr int largestOffset = 99;

// The pitch class a note name of an .ascl file names ("C", "F#", "F♯", "Eb", "E♭"),
// or nullopt for any other name.
std::optional<int> pitchClassNamed(std::string_view name) {
    static constexpr std::string_view letters = "C D EF G A B";
    if (name.empty()) {
        return std::nullopt;
    }
    const std::size_t letter = letters.find(name.front());
    if (letter == std::string_view::npos || name.front() == ' ') {
        return std::nullopt;
    }
    int pitch = static_cast<int>(letter);
    name.remove_prefix(1);
    if (name == "#" || name == "\u266F") {
        ++pitch;
    } else if (name == "b" || name == "\u266D") {
        --pitch;
    } else if (!name.empty()) {
        return std::nullopt;
    }
    return pitchClass(pitch);
}

// The pitch that fixes the tuning's height, as the offset of the tonic from its
// equal-tempered pitch at A = 440 Hz, and what a refusal says about it.
struct TonicHeight {
    double cents = 0.0;
    std::string by;  // "the keyboard mapping's reference", "the scale's reference pitch"
    int referenceNote = 69;
    double referenceFrequency = 440.0;
};

// How far `frequency` lies from the equal-tempered pitch of MIDI note `note`.
double centsFromEqualTemperament(double frequency, int note) {
    return octaveCents * std::log2(frequency / 440.0) - 100.0 * (note - 69);
}

// A mapping's reference key sounds at its frequency, and the tonic lies the scale's own
// distance below or above it.
std::optional<TonicHeight> heightOfReferenceKey(const SclScale& scale, const ScalaKeyLayout& layout,
                                                std::string& error) {
    const int reference = *layout.referenceKey;
    const int fromTonic = reference - layout.middleNote;
    const int key = pitchClass(fromTonic);
    const std::optional<int> degree = layout.degrees[static_cast<std::size_t>(key)];
    if (!degree) {
        error = "the keyboard mapping's reference note " + std::to_string(reference) +
                " is a key it leaves unmapped, so nothing fixes the pitch";
        return std::nullopt;
    }
    const int octaves = (fromTonic - key) / scaleSize;  // exact: the key is fromTonic modulo 12
    const double above = degreeCents(scale, *degree) + octaveCents * octaves;
    return TonicHeight{centsFromEqualTemperament(layout.referenceFrequency, layout.middleNote) - above,
                       "the keyboard mapping's reference", reference, layout.referenceFrequency};
}

// An .ascl file names octaves as Live does: octave 3 holds middle C (MIDI note 60), so its
// octaves −2…8 cover the MIDI notes 0…127.
TonicHeight heightOfReferencePitch(const SclScale& scale, const ScalaKeyLayout& layout) {
    const SclScale::ReferencePitch& pitch = *scale.referencePitch;
    const int tonicNote = scaleSize * (pitch.octave + 2) + layout.tonic;
    int key = 0;
    for (int at = 0; at < scaleSize; ++at) {
        if (layout.degrees[static_cast<std::size_t>(at)] == pitch.degree) {
            key = at;
            break;
        }
    }
    return {centsFromEqualTemperament(pitch.frequency, tonicNote) - degreeCents(scale, pitch.degree),
            "the scale's reference pitch", tonicNote + key, pitch.frequency};
}

ScalaImportResult refusal(std::string reason) {
    ScalaImportResult result;
    result.error = std::move(reason);
    return result;
}

// "C♯, D♯ and F♯".
std::string listOfNotes(const std::vector<int>& pitches) {
    std::string text;
    for (std::size_t at = 0; at < pitches.size(); ++at) {
        text += at == 0 ? "" : at + 1 == pitches.size() ? " and " : ", ";
        text += noteNames[static_cast<std::size_t>(pitches[at])];
    }
    return text;
}

// "+60 cents", "\u221212 cents", "0 cents".
std::string signedCents(double cents) {
    const std::string magnitude = fixedDecimals(std::fabs(cents), 0) + " cents";
    return cents > 0 ? "+" + magnitude : cents < 0 ? "\u2212" + magnitude : magnitude;
}

// A frequency as a reason quotes it: up to three decimals, no trailing zeros.
std::string shortDecimal(double value) {
    std::string text = fixedDecimals(value, 3);
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// A reader's reason with the file it is about: "meanquar.scl, line 5: …".
std::string inFile(const fs::path& file, const std::string& error) {
    return file.filename().string() + (error.starts_with("line ") ? ", " : ": ") + error;
}

std::string readFailure(const fs::path& file, const std::string& why) {
    return "could not read " + file.filename().string() + ": " + why;
}

// The bytes of a Scala file, or the reason they could not be read. Only regular files are
// opened: a pipe or a device could block the caller.
std::optional<std::string> readScalaFile(const fs::path& file, std::string& error) {
    std::error_code code;
    const fs::file_status status = fs::status(file, code);
    if (status.type() == fs::file_type::not_found) {
        error = readFailure(file, "no such file");
        return std::nullopt;
    }
    if (code || status.type() != fs::file_type::regular) {
        error = readFailure(file, "not a file");
        return std::nullopt;
    }
    const auto size = fs::file_size(file, code);
    if (code || size > largestScalaFile) {
        error = readFailure(file, "larger than 1 MB");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        error = readFailure(file, "the file could not be opened or read");
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

ScalaImportResult tuningFromScala(const SclScale& scale, const std::optional<KbmMapping>& mapping,
                                  int currentRoot) {
    if (scale.degrees.empty()) {
        return refusal("the scale has no notes");
    }
    const double period = scale.degrees.back();
    if (std::fabs(period - octaveCents) > octaveTolerance) {
        return refusal("the scale does not repeat at the octave: its last degree is " +
                       fixedDecimals(period, 3) + " cents, not 1200");
    }
    // The tonic: the mapping's middle note, else the pitch class an .ascl file names its
    // degree 0, else the current root.
    const std::optional<int> namedTonic =
        scale.noteNames.empty() ? std::nullopt : pitchClassNamed(scale.noteNames.front());
    ScalaKeyLayoutResult laid = scalaKeyLayout(scale, mapping, namedTonic.value_or(pitchClass(currentRoot)));
    if (!laid.layout) {
        return refusal(std::move(laid.error));
    }
    const ScalaKeyLayout& layout = *laid.layout;
    const int root = layout.tonic;
    std::optional<TonicHeight> height;
    if (layout.referenceKey) {
        std::string error;
        height = heightOfReferenceKey(scale, layout, error);
        if (!height) {
            return refusal(std::move(error));
        }
    } else if (scale.referencePitch) {
        height = heightOfReferencePitch(scale, layout);
    }
    // A reference that moves every note by whole octaves changes no pitch class.
    const double tonic = height ? height->cents - octaveCents * std::round(height->cents / octaveCents) : 0.0;

    ScalaTuning tuning{std::vector<int>(scaleSize, 0), root, scale.description};
    std::vector<int> unmapped;
    for (int key = 0; key < scaleSize; ++key) {
        const int pitch = pitchClass(root + key);
        const std::optional<int> degree = layout.degrees[static_cast<std::size_t>(key)];
        if (!degree) {
            unmapped.push_back(pitch);
            continue;
        }
        double cents = degreeCents(scale, *degree) - 100.0 * key;
        // A key mapped to a degree a period away still plays its pitch class.
        cents -= octaveCents * std::round(cents / octaveCents);
        const double own = std::round(cents);  // half away from zero
        const double offset = std::round(tonic + cents);
        if (std::fabs(offset) <= largestOffset) {
            tuning.values[static_cast<std::size_t>(pitch)] = static_cast<int>(offset);
            continue;
        }
        const std::string allowed = "; the instrument allows \u221299\u2026+99 cents";
        // A degree that is out of range on its own is the scale's doing; otherwise the
        // reference moved it out, and the reason says by how much.
        if (!(std::fabs(own) <= largestOffset) || !height) {
            return refusal("Degree " + std::to_string(*degree) + " is " + fixedDecimals(std::fabs(own), 0) +
                           " cents from its equal-tempered note" + allowed);
        }
        std::string reason = "Degree " + std::to_string(*degree);
        reason += own == 0 ? " is on its equal-tempered note"
                           : " is " + signedCents(own) + " from its equal-tempered note";
        reason += ", and " + height->by + " (" + shortDecimal(height->referenceFrequency);
        reason += " Hz at MIDI note " + std::to_string(height->referenceNote);
        reason += ") moves every note " + signedCents(std::round(tonic));
        reason += ", to " + signedCents(offset) + allowed;
        return refusal(std::move(reason));
    }
    ScalaImportResult result{std::move(tuning), {}, {}};
    if (layout.onWhiteKeys) {
        result.note = "its 7 notes lie on the white keys from " +
                      std::string(noteNames[static_cast<std::size_t>(root)]);
    }
    if (!unmapped.empty()) {
        result.note += (result.note.empty() ? "" : "; ") + listOfNotes(unmapped) +
                       (unmapped.size() == 1 ? " is" : " are") + " not mapped and keep" +
                       (unmapped.size() == 1 ? "s" : "") + " 0 \u00A2";
    }
    return result;
}

ScalaImportResult importScalaFiles(const fs::path& scl, const std::optional<fs::path>& kbm, int currentRoot) {
    std::string error;
    const auto sclBytes = readScalaFile(scl, error);
    if (!sclBytes) {
        return refusal(error);
    }
    auto scale = parseScl(*sclBytes);
    if (!scale.value) {
        return refusal(inFile(scl, scale.error));
    }
    std::optional<KbmMapping> mapping;
    if (kbm) {
        const auto kbmBytes = readScalaFile(*kbm, error);
        if (!kbmBytes) {
            return refusal(error);
        }
        auto read = parseKbm(*kbmBytes);
        if (!read.value) {
            return refusal(inFile(*kbm, read.error));
        }
        mapping = std::move(read.value);
    }
    return tuningFromScala(*scale.value, mapping, currentRoot);
}

}  // namespace velqora

#include "model/ScalaImport.h"

#include <cmath>
#include <fstream>
#include <new>
#include <system_error>

#include "model/DecimalText.h"
#include "model/NoteNames.h"

namespace velqora {

namespace fs = std::filesystem;

namespace {

constexpr int scaleSize = 12;
constexpr double octaveCents = 1200.0;
constexpr double octaveTolerance = 0.001;
constexpr int largestOffset = 99;

// A map size of 0 is the format's linear mapping: every key in order, one octave of the
// scale's twelve degrees. Its octave degree line carries no meaning then.
KbmMapping withKeysSpelledOut(KbmMapping mapping) {
    if (mapping.size == 0) {
        mapping.size = scaleSize;
        mapping.octaveDegree = scaleSize;
        mapping.keys.clear();
        for (int key = 0; key < scaleSize; ++key) {
            mapping.keys.emplace_back(key);
        }
    }
    return mapping;
}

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

// The mapping an .ascl file's reference pitch amounts to: degree 0 on the tonic in each
// octave, the octave counted as in scientific pitch (octave 4 from middle C).
KbmMapping mappingOfReferencePitch(const SclScale::ReferencePitch& reference, int tonic) {
    KbmMapping mapping = withKeysSpelledOut(KbmMapping{});
    mapping.middleNote = 60 + tonic;
    mapping.referenceNote = scaleSize * (reference.octave + 1) + tonic + reference.degree;
    mapping.referenceFrequency = reference.frequency;
    return mapping;
}

// Why the mapping cannot give a twelve-note tuning, or "" when it can.
std::string mappingProblem(const KbmMapping& mapping) {
    if (mapping.size != scaleSize) {
        return "the keyboard mapping has " + std::to_string(mapping.size) +
               " keys; only 12 keys mapped to degrees 0\u202611 can be used";
    }
    if (mapping.octaveDegree != scaleSize) {
        return "the keyboard mapping's octave degree is " + std::to_string(mapping.octaveDegree) + ", not 12";
    }
    for (int key = 0; key < scaleSize; ++key) {
        const auto index = static_cast<std::size_t>(key);
        const std::optional<int> degree = index < mapping.keys.size() ? mapping.keys[index] : std::nullopt;
        if (degree != key) {
            return "the keyboard mapping sends key " + std::to_string(key) +
                   (degree ? " to degree " + std::to_string(*degree) : std::string(" nowhere")) +
                   "; only keys mapped to degrees 0\u202611 in order can be used";
        }
    }
    return {};
}

// Where the mapping puts the tonic, in cents from its equal-tempered pitch at A = 440 Hz:
// the reference note sounds at the reference frequency, and the tonic (the middle note)
// lies the scale's own distance below or above it.
double tonicOffset(const SclScale& scale, const KbmMapping& mapping) {
    const int referenceDegree = mapping.referenceNote - mapping.middleNote;
    const int octaves =
        referenceDegree >= 0 ? referenceDegree / scaleSize : -((scaleSize - 1 - referenceDegree) / scaleSize);
    const int step = referenceDegree - octaves * scaleSize;
    const double period = scale.degrees[scaleSize - 1];
    const double referenceCents =
        (step == 0 ? 0.0 : scale.degrees[static_cast<std::size_t>(step - 1)]) + octaves * period;
    const double referenceOffset =
        octaveCents * std::log2(mapping.referenceFrequency / 440.0) - 100.0 * (mapping.referenceNote - 69);
    return referenceOffset - (referenceCents - 100.0 * referenceDegree);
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
    if (scale.degrees.size() != scaleSize) {
        return {std::nullopt, "the scale has " + std::to_string(scale.degrees.size()) +
                                  " notes; only scales of 12 notes can be imported"};
    }
    const double period = scale.degrees.back();
    if (std::fabs(period - octaveCents) > octaveTolerance) {
        return {std::nullopt, "the scale does not repeat at the octave: its last degree is " +
                                  fixedDecimals(period, 3) + " cents, not 1200"};
    }
    // The tonic: the mapping's middle note, else the pitch class an .ascl file names its
    // degree 0, else the current root.
    int root = pitchClass(currentRoot);
    const std::optional<int> namedTonic =
        scale.noteNames.empty() ? std::nullopt : pitchClassNamed(scale.noteNames.front());
    if (namedTonic) {
        root = *namedTonic;
    }
    std::optional<KbmMapping> tuned;
    std::string tunedBy = "the keyboard mapping's reference";
    if (mapping) {
        tuned = withKeysSpelledOut(*mapping);
        if (std::string problem = mappingProblem(*tuned); !problem.empty()) {
            return {std::nullopt, std::move(problem)};
        }
        root = pitchClass(tuned->middleNote);
    } else if (scale.referencePitch) {
        tuned = mappingOfReferencePitch(*scale.referencePitch, root);
        tunedBy = "the scale's reference pitch";
    }
    const double tonic = tuned ? tonicOffset(scale, *tuned) : 0.0;

    ScalaTuning tuning{std::vector<int>(scaleSize, 0), root, scale.description};
    for (int degree = 0; degree < scaleSize; ++degree) {
        const double cents = degree == 0 ? 0.0 : scale.degrees[static_cast<std::size_t>(degree - 1)];
        const double own = std::round(cents - 100.0 * degree);  // half away from zero
        const double offset = std::round(tonic + cents - 100.0 * degree);
        if (std::fabs(offset) <= largestOffset) {
            tuning.values[static_cast<std::size_t>(pitchClass(root + degree))] = static_cast<int>(offset);
            continue;
        }
        const std::string allowed = "; the instrument allows \u221299\u2026+99 cents";
        // A degree that is out of range on its own is the scale's doing; otherwise the
        // reference moved it out, and the reason says by how much.
        if (!(std::fabs(own) <= largestOffset) || !tuned) {
            return {std::nullopt, "Degree " + std::to_string(degree) + " is " +
                                      fixedDecimals(std::fabs(own), 0) +
                                      " cents from its equal-tempered note" + allowed};
        }
        std::string reason = "Degree " + std::to_string(degree);
        reason += own == 0 ? " is on its equal-tempered note"
                           : " is " + signedCents(own) + " from its equal-tempered note";
        reason += ", and " + tunedBy + " (" + shortDecimal(tuned->referenceFrequency);
        reason += " Hz at MIDI note " + std::to_string(tuned->referenceNote);
        reason += ") moves every note " + signedCents(std::round(tonic));
        reason += ", to " + signedCents(offset) + allowed;
        return {std::nullopt, std::move(reason)};
    }
    return {std::move(tuning), {}};
}

ScalaImportResult importScalaFiles(const fs::path& scl, const std::optional<fs::path>& kbm, int currentRoot) {
    std::string error;
    const auto sclBytes = readScalaFile(scl, error);
    if (!sclBytes) {
        return {std::nullopt, error};
    }
    auto scale = parseScl(*sclBytes);
    if (!scale.value) {
        return {std::nullopt, inFile(scl, scale.error)};
    }
    std::optional<KbmMapping> mapping;
    if (kbm) {
        const auto kbmBytes = readScalaFile(*kbm, error);
        if (!kbmBytes) {
            return {std::nullopt, error};
        }
        auto read = parseKbm(*kbmBytes);
        if (!read.value) {
            return {std::nullopt, inFile(*kbm, read.error)};
        }
        mapping = std::move(read.value);
    }
    return tuningFromScala(*scale.value, mapping, currentRoot);
}

}  // namespace velqora

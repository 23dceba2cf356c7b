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
    double tonic = 0.0;
    int root = pitchClass(currentRoot);
    if (mapping) {
        if (std::string problem = mappingProblem(*mapping); !problem.empty()) {
            return {std::nullopt, std::move(problem)};
        }
        tonic = tonicOffset(scale, *mapping);
        root = pitchClass(mapping->middleNote);
    }

    ScalaTuning tuning{std::vector<int>(scaleSize, 0), root, scale.description};
    for (int degree = 0; degree < scaleSize; ++degree) {
        const double cents = degree == 0 ? 0.0 : scale.degrees[static_cast<std::size_t>(degree - 1)];
        const double offset = std::round(tonic + cents - 100.0 * degree);  // half away from zero
        if (!(std::fabs(offset) <= largestOffset)) {
            return {std::nullopt, "Degree " + std::to_string(degree) + " is " +
                                      fixedDecimals(std::fabs(offset), 0) +
                                      " cents from its equal-tempered note; the instrument allows "
                                      "\u221299\u2026+99 cents"};
        }
        tuning.values[static_cast<std::size_t>(pitchClass(root + degree))] = static_cast<int>(offset);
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

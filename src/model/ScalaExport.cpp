#include "model/ScalaExport.h"

#include <cmath>

#include "model/DecimalText.h"
#include "model/NoteNames.h"

namespace velqora {

namespace {

int offsetOf(const std::vector<int>& values, long long pitch) {
    return values.at(static_cast<std::size_t>(pitchClass(pitch)));
}

// One line for the description: a line break would end it early, and a leading "!" would
// turn it into a comment; the reader drops the space put before it again.
std::string descriptionLine(const std::string& description) {
    std::string line = description;
    for (char& c : line) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    if (!line.empty() && line.front() == '!') {
        line.insert(line.begin(), ' ');
    }
    return line;
}

}  // namespace

double tonicFrequency(const std::vector<int>& values, int root) {
    const int tonic = pitchClass(root);
    return 440.0 * std::exp2((60 + tonic - 69) / 12.0) * std::exp2(offsetOf(values, tonic) / 1200.0);
}

std::string sclFileText(const std::string& fileName, const std::string& description,
                        const std::vector<int>& values, int root) {
    const int tonic = pitchClass(root);
    std::string text = "! " + fileName + "\n" + descriptionLine(description) + "\n12\n";
    // Degrees count from the tonic: its own offset moves the whole scale and is carried by
    // the mapping's reference frequency instead.
    for (int degree = 1; degree < 12; ++degree) {
        const long long cents = 100LL * degree + offsetOf(values, tonic + degree) - offsetOf(values, tonic);
        text += fixedDecimals(static_cast<double>(cents), 5) + "\n";
    }
    return text + "2/1\n";
}

std::string kbmFileText(const std::string& fileName, const std::vector<int>& values, int root) {
    const int middle = 60 + pitchClass(root);
    std::string text = "! " + fileName + "\n";
    text += "! Map size:\n12\n";
    text += "! First and last MIDI note to retune:\n0\n127\n";
    text += "! Middle note, where degree 0 lies:\n" + std::to_string(middle) + "\n";
    text += "! Reference note and its frequency in Hz:\n" + std::to_string(middle) + "\n";
    text += fixedDecimals(tonicFrequency(values, root), 6) + "\n";
    text += "! Scale degree of the octave:\n12\n";
    text += "! Mapping:\n";
    for (int key = 0; key < 12; ++key) {
        text += std::to_string(key) + "\n";
    }
    return text;
}

}  // namespace velqora

#include "model/TunExport.h"

#include <cmath>

#include "model/DecimalText.h"

namespace velqora {

namespace {

constexpr int keys = 128;

// The name on one comment line: a line break or other control character in it would end
// the comment and start a line of data.
std::string commentText(const std::string& name) {
    std::string text;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        text += byte < 0x20 || byte == 0x7F ? ' ' : c;
    }
    return text;
}

}  // namespace

std::string tunFileText(const std::string& tuningName, const std::vector<int>& values, double a4) {
    const double reference = std::isfinite(a4) && a4 > 0.0 ? 1200.0 * std::log2(a4 / 440.0) : 0.0;
    std::vector<double> pitches(keys);
    for (int key = 0; key < keys; ++key) {
        const int offset = values.size() == 12 ? values[static_cast<std::size_t>(key % 12)] : 0;
        pitches[static_cast<std::size_t>(key)] = 100.0 * key + offset + reference;
    }

    std::string text = "; " + commentText(tuningName) + "\n";
    text += "; Cents above MIDI note 0 at " + fixedDecimals(tunBaseFrequency, 10) +
            " Hz, A4 = " + fixedDecimals(std::isfinite(a4) ? a4 : 440.0, 2) + " Hz\n";
    text += "[Tuning]\n";
    for (int key = 0; key < keys; ++key) {
        // Whole cents only: older readers take no decimals here.
        const auto cents = static_cast<long long>(std::llround(pitches[static_cast<std::size_t>(key)]));
        text += "note " + std::to_string(key) + "=" + std::to_string(cents) + "\n";
    }
    text += "\n[Exact Tuning]\nbasefreq=" + fixedDecimals(tunBaseFrequency, 10) + "\n";
    for (int key = 0; key < keys; ++key) {
        text += "note " + std::to_string(key) + "=" +
                fixedDecimals(pitches[static_cast<std::size_t>(key)], 6) + "\n";
    }
    return text;
}

}  // namespace velqora

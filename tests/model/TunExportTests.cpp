// AnaMark .tun files as the export writes them, read back by a reader of the test's own that
// follows the format's description: sections, "note N=cents" lines, ";" comments.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "model/FactoryPresets.h"
#include "model/TunExport.h"

namespace velqora {
namespace {

// Section names keep their case while keys are lowered, so lookups must use "Exact Tuning" but
// "basefreq". Values stay as text because one check looks at how a number is written.
struct TunFile {
    std::vector<std::string> comments;
    std::map<std::string, std::map<std::string, std::string>> sections;  // lower-case keys
};

// The carriage return counts as blank, so files with CRLF line ends read the same as those with
// LF. A text of blanks alone gives an empty string.
std::string trimmed(std::string text) {
    const auto start = text.find_first_not_of(" \t\r");
    const auto end = text.find_last_not_of(" \t\r");
    return start == std::string::npos ? std::string() : text.substr(start, end - start + 1);
}

// Goes line by line, remembering the last section header, and files each value under it. A line of
// no known kind fails the test instead of being skipped, which is how stray text from an export is
// caught.
TunFile readTun(const std::string& text) {
    TunFile file;
    std::istringstream lines(text);
    std::string line;
    std::string section;
    while (std::getline(lines, line)) {
        line = trimmed(line);
        if (line.empty()) {
            continue;
        }
        if (line.front() == ';') {
            file.comments.push_back(trimmed(line.substr(1)));
        } else if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            // Indexing creates the section, so one without values still shows up in the count of
            // sections.
            file.sections[section];
        } else if (const auto equals = line.find('='); equals != std::string::npos) {
            std::string key = trimmed(line.substr(0, equals));
            for (char& c : key) {
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            file.sections[section][key] = trimmed(line.substr(equals + 1));
        } else {
            ADD_FAILURE() << "a line that is no comment, section or value: " << line;
        }
    }
    return file;
}

// Cents above 8.1757989156 Hz of every note in a section, or nullopt for a missing one.
std::vector<std::optional<double>> notesOf(const std::map<std::string, std::string>& section) {
    // Starts with all 128 notes missing, so a gap in the file stays distinguishable from a note at
    // 0 cents.
    std::vector<std::optional<double>> notes(128);
    for (int key = 0; key < 128; ++key) {
        const auto found = section.find("note " + std::to_string(key));
        if (found != section.end()) {
            notes[static_cast<std::size_t>(key)] = std::stod(found->second);
        }
    }
    return notes;
}

// Compares both sections with the pitch worked out directly from the offsets and A4.
TEST(TunExport, EveryNoteComesBackWithinAHundredthOfACent) {
    struct Case {
        const char* name;
        std::vector<int> values;
        // The frequency of A4 shifts the whole keyboard, on top of the offsets.
        double a4;
    };
    std::vector<Case> cases = {
        {"12-TET", std::vector<int>(12, 0), 440.0},
        {"Extremes", {-99, 99, -99, 99, 0, 0, 0, 0, 0, 0, 0, 99}, 440.0},
        {"Bayati at 442", {0, -50, -50, 0, -25, 0, -50, 0, -50, -50, -50, -25}, 442.0},
        {"Low reference", {7, -17, 0, -24, -7, 10, -14, 3, -21, -3, -27, -10}, 400.0},
        {"High reference", {7, -17, 0, -24, -7, 10, -14, 3, -21, -3, -27, -10}, 480.0},
    };
    for (const TuningPreset& preset : factoryPresets()) {
        cases.push_back({preset.name.c_str(), preset.cents, 432.1});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at A4 = " + std::to_string(c.a4));
        const TunFile file = readTun(tunFileText(c.name, c.values, c.a4));
        ASSERT_FALSE(file.comments.empty());
        EXPECT_EQ(file.comments.front(), c.name);
        ASSERT_TRUE(file.sections.count("Tuning"));
        ASSERT_TRUE(file.sections.count("Exact Tuning"));
        EXPECT_EQ(file.sections.at("Exact Tuning").at("basefreq"), "8.1757989156");

        const auto whole = notesOf(file.sections.at("Tuning"));
        const auto exact = notesOf(file.sections.at("Exact Tuning"));
        for (int key = 0; key < 128; ++key) {
            // Key 62 in the Bayati case at 442 Hz: 6200 - 50 + 7.85 gives 6157.85 cents above note
            // 0. The exact section must be within 0.01 of that, and the whole one must say 6158.
            // Key modulo 12 picks the offset because MIDI note 0 is a C.
            const double intended =
                100.0 * key + c.values[static_cast<std::size_t>(key % 12)] + 1200.0 * std::log2(c.a4 / 440.0);
            const auto& wholeNote = whole[static_cast<std::size_t>(key)];
            const auto& exactNote = exact[static_cast<std::size_t>(key)];
            // Both values are dereferenced below, so a missing note has to stop the test here.
            ASSERT_TRUE(wholeNote && exactNote) << "note " << key;
            EXPECT_NEAR(*exactNote, intended, 0.01) << "note " << key;
            // The section every reader takes: whole cents, no period, the nearest.
            const std::string text = file.sections.at("Tuning").at("note " + std::to_string(key));
            EXPECT_EQ(text.find('.'), std::string::npos) << text;
            EXPECT_LE(std::fabs(*wholeNote - intended), 0.5) << "note " << key;
        }
    }
}

// A line break kept in the name would end the comment early: "lines" would be a stray line, and
// "[Tuning]" would open a section. The name must come out as one line, with its control characters
// gone.
TEST(TunExport, ANameStaysOnItsCommentLine) {
    const TunFile file = readTun(tunFileText("two\nlines\r[Tuning]\x7F", std::vector<int>(12, 0), 440.0));
    EXPECT_EQ(file.comments.front(), "two lines [Tuning]");
    EXPECT_EQ(file.sections.size(), 2u);
    // Exactly 128 entries means one for each MIDI note and nothing else in the section.
    EXPECT_EQ(file.sections.at("Tuning").size(), 128u);
}

}  // namespace
}  // namespace velqora

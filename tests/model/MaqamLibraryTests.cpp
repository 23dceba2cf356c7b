// The maqam library against the published figures. The expected values are written here as
// the sources give them (comma positions of the perdes, maqamworld's offsets, quarter-tone
// spellings), never taken from the data file.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/FactoryPresets.h"
#include "model/MaqamLibrary.h"
#include "model/NoteSpelling.h"
#include "model/PresetJson.h"

namespace velqora {
namespace {

const LibraryTuning& tuningNamed(const std::string& name) {
    const LibraryTuning* tuning = libraryTuningNamed(name);
    if (tuning == nullptr) {
        ADD_FAILURE() << "no library tuning named " << name;
        static const LibraryTuning none;
        return none;
    }
    return *tuning;
}

// ---- the spelling of one note ----

TEST(NoteSpelling, EachTraditionsAccidentalSitsOnItsKeyAndShowsItsSign) {
    struct Case {
        const char* text;
        int key;
        const char* shown;
    };
    const Case cases[] = {
        {"C", 0, "C"},
        {"E half-flat", 4, "E\u00BD\u266D"},
        {"B flat", 10, "B\u266D"},
        {"F sharp", 6, "F\u266F"},
        {"C half-sharp", 0, "C\u00BD\u266F"},
        {"D koron", 2, "D\u1D4F"},
        {"F sori", 5, "F\u02E2"},
        {"B koma flat", 11, "B\u266D\u00B9"},            // Segâh, 1 comma below Bûselik
        {"B küçük mücenneb flat", 10, "B\u266D\u2074"},  // Dik Kürdî, 4 commas below
        {"B bakiye flat", 10, "B\u266D\u2075"},          // Kürdî, 5 commas below
        {"E büyük mücenneb flat", 2, "E\u266D\u2078"},
        {"F bakiye sharp", 6, "F\u266F\u2074"},  // Eviç, 4 commas above Acem
        {"C küçük mücenneb sharp", 1, "C\u266F\u2075"},
        {"G koma sharp", 7, "G\u266F\u00B9"},
        {"B sharp", 0, "B\u266F"},
        {"C flat", 11, "C\u266D"},
    };
    for (const Case& c : cases) {
        const auto spelling = parseNoteSpelling(c.text);
        ASSERT_TRUE(spelling) << c.text;
        EXPECT_EQ(spelledKey(*spelling), c.key) << c.text;
        EXPECT_EQ(spelledName(*spelling), c.shown) << c.text;
        EXPECT_EQ(noteSpellingText(*spelling), c.text);
    }
}

TEST(NoteSpelling, TextsThatAreNoSpellingAreRefused) {
    for (const char* text : {"", "H", "e half-flat", "E half flat", "Ehalf-flat", "E ", "E flat ", "Segâh"}) {
        EXPECT_FALSE(parseNoteSpelling(text)) << text;
    }
}

TEST(NoteSpelling, TheLetterIsTheCallersToGive) {
    const auto spelling = parseNoteSpelling("E half-flat");
    ASSERT_TRUE(spelling);
    EXPECT_EQ(spelledName(*spelling, "Mi"), "Mi\u00BD\u266D");
}

// ---- the library's shape ----

TEST(MaqamLibrary, HoldsEveryTuningOnceWithItsTonicDegreesAndSource) {
    const std::vector<std::string> families[] = {
        {"Rast", "Bayati", "Sikah", "Hijaz", "Saba", "Nahawand", "Ajam", "Kurd", "Nakriz", "Huzam",
         "Jiharkah", "Suznak"},
        {"Rast", "Uşşak", "Hicaz", "Hüzzam", "Saba", "Segâh", "Nihavend", "Kürdî"},
        {"Shur", "Homayun", "Chahargah", "Mahur"},
    };
    std::vector<std::string> expected;
    for (const auto& family : families[0]) {
        expected.push_back(family + " (Arabic, quarter tones)");
    }
    for (const auto& family : families[0]) {
        expected.push_back(family + " (Arabic, maqamworld)");
    }
    for (const auto& family : families[1]) {
        expected.push_back(family + " (Turkish, AEU)");
    }
    for (const auto& family : families[2]) {
        expected.push_back(family + " (Persian, quarter tones)");
    }
    std::vector<std::string> names;
    std::set<QUuid> ids;
    for (const LibraryTuning& tuning : maqamLibrary()) {
        names.push_back(tuning.preset.name);
        ids.insert(tuning.preset.id);
        const auto& degrees = tuning.preset.degrees;
        EXPECT_TRUE(degrees.size() == 7 || degrees.size() == 8) << tuning.preset.name;
        std::set<int> keys;
        for (const std::string& degree : degrees) {
            const auto spelling = parseNoteSpelling(degree);
            ASSERT_TRUE(spelling) << tuning.preset.name << ": " << degree;
            keys.insert(spelledKey(*spelling));
        }
        EXPECT_EQ(keys.size(), degrees.size()) << tuning.preset.name << ": two degrees on one key";
        EXPECT_EQ(spelledKey(*parseNoteSpelling(degrees.front())), tuning.preset.root) << tuning.preset.name;
        EXPECT_FALSE(tuning.source.empty());
        EXPECT_EQ(tuning.preset.maqam, tuning.family);
        EXPECT_FALSE(tuning.preset.id.isNull());
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(ids.size(), names.size());
}

TEST(MaqamLibrary, NoLibraryTuningTakesTheNameOfABuiltInPreset) {
    for (const TuningPreset& preset : factoryPresets()) {
        EXPECT_EQ(libraryTuningNamed(preset.name), nullptr) << preset.name;
    }
}

// ---- Turkish: the Arel-Ezgi-Uzdilek 53-comma system ----

// The perdes of the middle octave by their distance in commas from Çârgâh (C), as the list of
// notes in Turkish makam theory gives them; higher octave names at +53.
const std::map<std::string, int> perdeCommas = {
    {"Çârgâh", 0},   {"Nim Hicaz", 4},  {"Hicaz", 5},    {"Nevâ", 9},     {"Nim Hisar", 13},
    {"Hisar", 14},   {"Dik Hisar", 17}, {"Hüseynî", 18}, {"Acem", 22},    {"Eviç", 26},
    {"Rast", 31},    {"Gerdâniye", 31}, {"Şehnaz", 36},  {"Dügâh", 40},   {"Kürdî", 44},
    {"Sünbüle", 44}, {"Dik Kürdî", 45}, {"Segâh", 48},   {"Bûselik", 49},
};

TEST(MaqamLibrary, TurkishMakamsAreTheirPerdesIn53Commas) {
    struct Makam {
        const char* family;
        std::vector<std::string> perdes;  // in order from the tonic
        std::vector<int> keys;            // the key each is written on
        const char* writtenAtPitch;       // the perde that sounds as written in equal temperament
    };
    const Makam makams[] = {
        {"Rast",
         {"Rast", "Dügâh", "Segâh", "Çârgâh", "Nevâ", "Hüseynî", "Eviç"},
         {7, 9, 11, 0, 2, 4, 6},
         "Rast"},
        {"Uşşak",
         {"Dügâh", "Segâh", "Çârgâh", "Nevâ", "Hüseynî", "Acem", "Gerdâniye"},
         {9, 11, 0, 2, 4, 5, 7},
         "Dügâh"},
        {"Hicaz",
         {"Dügâh", "Dik Kürdî", "Nim Hicaz", "Nevâ", "Hüseynî", "Eviç", "Gerdâniye"},
         {9, 10, 1, 2, 4, 6, 7},
         "Dügâh"},
        {"Hüzzam",
         {"Segâh", "Çârgâh", "Nevâ", "Hisar", "Eviç", "Gerdâniye", "Sünbüle"},
         {11, 0, 2, 3, 6, 7, 10},
         "Rast"},
        {"Saba",
         {"Dügâh", "Segâh", "Çârgâh", "Hicaz", "Hüseynî", "Acem", "Gerdâniye", "Şehnaz"},
         {9, 11, 0, 1, 4, 5, 7, 8},
         "Dügâh"},
        {"Segâh",
         {"Segâh", "Çârgâh", "Nevâ", "Dik Hisar", "Eviç", "Gerdâniye", "Sünbüle"},
         {11, 0, 2, 4, 6, 7, 10},
         "Rast"},
        {"Nihavend",
         {"Rast", "Dügâh", "Kürdî", "Çârgâh", "Nevâ", "Nim Hisar", "Acem"},
         {7, 9, 10, 0, 2, 3, 5},
         "Rast"},
        {"Kürdî",
         {"Dügâh", "Kürdî", "Çârgâh", "Nevâ", "Hüseynî", "Acem", "Gerdâniye"},
         {9, 10, 0, 2, 4, 5, 7},
         "Dügâh"},
    };
    const double comma = 1200.0 / 53.0;
    for (const Makam& makam : makams) {
        const LibraryTuning& tuning = tuningNamed(std::string(makam.family) + " (Turkish, AEU)");
        const int reference = perdeCommas.at(makam.writtenAtPitch);
        const int referenceKey = makam.keys[0] == 11 ? 7 : makam.keys[0];  // Segâh tonics: Rast as G
        std::vector<int> expected(12, 0);
        for (std::size_t i = 0; i < makam.perdes.size(); ++i) {
            const double above = (perdeCommas.at(makam.perdes[i]) - reference) * comma;
            const int key = makam.keys[i];
            double offset = above - 100.0 * ((key - referenceKey + 12) % 12);
            offset = std::remainder(offset, 1200.0);
            expected[static_cast<std::size_t>(key)] = static_cast<int>(std::lround(offset));
        }
        EXPECT_EQ(tuning.preset.cents, expected) << makam.family;
        EXPECT_EQ(tuning.degreeNames, makam.perdes) << makam.family;
        ASSERT_EQ(tuning.preset.degrees.size(), makam.keys.size()) << makam.family;
        for (std::size_t i = 0; i < makam.keys.size(); ++i) {
            EXPECT_EQ(spelledKey(*parseNoteSpelling(tuning.preset.degrees[i])), makam.keys[i])
                << makam.family << " degree " << i;
        }
    }
}

// ---- Arabic as maqamworld plays them ----

TEST(MaqamLibrary, ArabicMaqamatAsMaqamworldPlaysThem) {
    // Offsets from equal temperament, C ... B, rounded. The tonic on a natural note sounds at
    // its tempered pitch; Sikah and Huzam, on E half-flat, keep C at its.
    const std::map<std::string, std::vector<int>> published = {
        {"Rast", {0, 0, 4, 0, -45, -2, 0, 2, 0, 6, 0, -36}},
        {"Bayati", {-4, 0, 0, 0, -49, -6, 0, -2, 0, 2, -8, 0}},
        {"Sikah", {0, 0, 4, 0, -35, -2, 0, 2, 0, 6, 0, -36}},
        {"Hijaz", {-4, 0, 0, 23, 0, 0, 25, -2, 0, 2, -8, 0}},
        {"Saba", {-4, -18, 0, 0, -49, -6, -7, 0, 0, -10, -8, 0}},
        {"Nahawand", {0, 0, 4, -10, 0, -2, 0, 2, 38, 0, 0, -1}},
        {"Ajam", {0, 0, 4, 0, -3, -2, 0, 2, 0, 6, 0, 10}},
        {"Kurd", {-4, 0, 0, -14, 0, -6, 0, -2, 0, 2, -8, 0}},
        {"Nakriz", {0, 0, 4, 27, 0, 0, 29, 2, 0, 6, -4, 0}},
        {"Huzam", {0, 0, 4, 0, -35, -2, 0, 2, 38, 0, 0, -1}},
        {"Jiharkah", {2, 0, 6, 0, -36, 0, 0, 4, 0, -20, -2, 0}},
        {"Suznak", {0, 0, 4, 0, -45, -2, 0, 2, 38, 0, 0, -1}},
    };
    for (const auto& [family, cents] : published) {
        EXPECT_EQ(tuningNamed(family + " (Arabic, maqamworld)").preset.cents, cents) << family;
    }
    // A = 440 Hz over C = 260.74 Hz: A sits that far above its tempered pitch in the maqamat on C.
    const int aAboveC = static_cast<int>(std::lround(1200.0 * std::log2(440.0 / 260.74) - 900.0));
    for (const char* family : {"Rast", "Ajam", "Nakriz", "Sikah"}) {
        EXPECT_EQ(tuningNamed(std::string(family) + " (Arabic, maqamworld)").preset.cents[9], aAboveC)
            << family;
    }
}

// ---- quarter tones: Arabic 24-tone notation and Vaziri's Persian koron and sori ----

TEST(MaqamLibrary, QuarterToneTuningsAreTheirSpellingInFiftiesOfACent) {
    struct Mode {
        std::string name;
        std::vector<std::string> degrees;
    };
    const Mode modes[] = {
        {"Rast (Arabic, quarter tones)", {"C", "D", "E half-flat", "F", "G", "A", "B half-flat"}},
        {"Bayati (Arabic, quarter tones)", {"D", "E half-flat", "F", "G", "A", "B flat", "C"}},
        {"Sikah (Arabic, quarter tones)", {"E half-flat", "F", "G", "A", "B half-flat", "C", "D"}},
        {"Hijaz (Arabic, quarter tones)", {"D", "E flat", "F sharp", "G", "A", "B flat", "C"}},
        {"Saba (Arabic, quarter tones)", {"D", "E half-flat", "F", "G flat", "A", "B flat", "C", "D flat"}},
        {"Nahawand (Arabic, quarter tones)", {"C", "D", "E flat", "F", "G", "A flat", "B"}},
        {"Ajam (Arabic, quarter tones)", {"C", "D", "E", "F", "G", "A", "B"}},
        {"Kurd (Arabic, quarter tones)", {"D", "E flat", "F", "G", "A", "B flat", "C"}},
        {"Nakriz (Arabic, quarter tones)", {"C", "D", "E flat", "F sharp", "G", "A", "B flat"}},
        {"Huzam (Arabic, quarter tones)", {"E half-flat", "F", "G", "A flat", "B", "C", "D"}},
        {"Jiharkah (Arabic, quarter tones)", {"F", "G", "A", "B flat", "C", "D", "E half-flat"}},
        {"Suznak (Arabic, quarter tones)", {"C", "D", "E half-flat", "F", "G", "A flat", "B"}},
        {"Shur (Persian, quarter tones)", {"C", "D koron", "E flat", "F", "G", "A flat", "B flat"}},
        {"Homayun (Persian, quarter tones)", {"C", "D koron", "E", "F", "G", "A flat", "B flat"}},
        {"Chahargah (Persian, quarter tones)", {"C", "D koron", "E", "F", "G", "A koron", "B"}},
        {"Mahur (Persian, quarter tones)", {"C", "D", "E", "F", "G", "A", "B"}},
    };
    const std::map<char, int> letterKey = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                           {'G', 7}, {'A', 9}, {'B', 11}};
    for (const Mode& mode : modes) {
        std::vector<int> expected(12, 0);
        for (const std::string& degree : mode.degrees) {
            if (degree.ends_with("half-flat") || degree.ends_with("koron")) {
                expected[static_cast<std::size_t>(letterKey.at(degree[0]))] = -50;
            }
        }
        const LibraryTuning& tuning = tuningNamed(mode.name);
        EXPECT_EQ(tuning.preset.degrees, mode.degrees) << mode.name;
        EXPECT_EQ(tuning.preset.cents, expected) << mode.name;
    }
}

// The maqamworld rows spell their degrees as the quarter-tone rows do.
TEST(MaqamLibrary, MaqamworldRowsSpellAsTheQuarterToneRows) {
    for (const LibraryTuning& tuning : maqamLibrary()) {
        if (!tuning.preset.name.ends_with("(Arabic, maqamworld)")) {
            continue;
        }
        EXPECT_EQ(tuning.preset.degrees,
                  tuningNamed(tuning.family + " (Arabic, quarter tones)").preset.degrees)
            << tuning.family;
    }
}

// ---- the data file's reader ----

TEST(MaqamLibrary, AnIncompleteEntryIsLeftOutAndTheRestRead) {
    const std::string good =
        R"({"name":"A","tradition":"Persian","family":"Mahur","tonic":0,"cents":[0,0,0,0,0,0,0,0,0,0,0,0],)"
        R"("degrees":[{"note":"C"},{"note":"D"}],"source":"s"})";
    const std::string badSpelling =
        R"({"name":"B","tradition":"Persian","family":"Mahur","tonic":0,"cents":[0,0,0,0,0,0,0,0,0,0,0,0],)"
        R"("degrees":[{"note":"H"}],"source":"s"})";
    const std::string shortCents =
        R"({"name":"C","tradition":"Persian","family":"Mahur","tonic":0,"cents":[0],"degrees":[],"source":"s"})";
    const auto read = parseMaqamLibrary("[" + good + "," + badSpelling + "," + shortCents + "]");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].preset.name, "A");
    EXPECT_TRUE(parseMaqamLibrary("not json").empty());
}

// ---- degrees in presets.json ----

TEST(PresetDegrees, KeptUnderTheirOwnKeyAndReadBack) {
    TuningPreset preset = tuningNamed("Bayati (Arabic, quarter tones)").preset;
    preset.id = newPresetId();
    preset.maqam = "Custom";
    const std::string text = encodeLibrary({preset});
    EXPECT_NE(text.find(R"("cents":[0,0,0,0,-50,0,0,0,0,0,0,0],"degrees":["D","E half-flat",)"),
              std::string::npos)
        << text;
    const auto read = decodeLibrary(text);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ(read->front(), preset);
    // The object form agrees with the file form.
    EXPECT_EQ(presetToJson(preset).dump(), text.substr(1, text.size() - 2));
    EXPECT_EQ(presetFromJson(nlohmann::json::parse(presetToJson(preset).dump())), preset);
}

TEST(PresetDegrees, APresetWithoutDegreesIsWrittenWithTheFiveKeysAlone) {
    TuningPreset preset = factoryPresets()[1];
    const std::string text = encodeLibrary({preset});
    EXPECT_EQ(text.find("degrees"), std::string::npos);
}

TEST(PresetDegrees, DegreesThatAreNotTextsArePassedOverAndThePresetStillRead) {
    const std::string head =
        R"([{"id":"6F1C2A9E-0B7D-4C3E-9A51-2D8E4F7B1C03","name":"n","maqam":"Custom","root":0,)"
        R"("cents":[0,0,0,0,0,0,0,0,0,0,0,0],"degrees":)";
    for (const std::string degrees : {"5", "[1,\"C\"]", "{\"a\":[]}", "null", "[[\"C\"]]"}) {
        const auto read = decodeLibrary(head + degrees + "}]");
        ASSERT_TRUE(read) << degrees;
        EXPECT_TRUE(read->front().degrees.empty()) << degrees;
        const auto object = presetFromJson(nlohmann::json::parse(head.substr(1) + degrees + "}"));
        ASSERT_TRUE(object) << degrees;
        EXPECT_TRUE(object->degrees.empty()) << degrees;
    }
}

}  // namespace
}  // namespace velqora

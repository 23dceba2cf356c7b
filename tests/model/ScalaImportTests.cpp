// From Scala files to a twelve-note tuning, and the files an export writes.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "model/FactoryPresets.h"
#include "model/ScalaExport.h"
#include "model/ScalaImport.h"
#include "support/ScalaSamples.h"

namespace velqora {
namespace {

namespace fs = std::filesystem;

using test::meantoneDescription;
using test::meantoneOnC;
using test::meantoneOnD;
constexpr const char* meantone = test::meantoneScl;

std::string kbm(int middle, int reference, const std::string& frequency, int size = 12, int octave = 12,
                const std::string& mapping = "0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n") {
    return std::to_string(size) + "\n0\n127\n" + std::to_string(middle) + "\n" + std::to_string(reference) +
           "\n" + frequency + "\n" + std::to_string(octave) + "\n" + mapping;
}

// A scale of these degrees, each line as written.
std::string scale(const std::vector<std::string>& degrees) {
    std::string text = "test\n" + std::to_string(degrees.size()) + "\n";
    for (const auto& degree : degrees) {
        text += degree + "\n";
    }
    return text;
}

struct ImportCase {
    const char* what;
    std::string scl;
    std::optional<std::string> kbm;
    int currentRoot;
    std::vector<int> values;  // when taken
    int root;
    std::string error;  // when refused
};

ScalaImportResult convert(const ImportCase& c) {
    const auto scale = parseScl(c.scl);
    EXPECT_TRUE(scale.value.has_value()) << c.what << ": " << scale.error;
    std::optional<KbmMapping> mapping;
    if (c.kbm) {
        auto read = parseKbm(*c.kbm);
        EXPECT_TRUE(read.value.has_value()) << c.what << ": " << read.error;
        mapping = read.value;
    }
    return scale.value ? tuningFromScala(*scale.value, mapping, c.currentRoot) : ScalaImportResult{};
}

// Rast from C as seven notes, and as twelve with the chromatic notes equal-tempered.
constexpr const char* rast7 = "Rast\n7\n200.\n350.\n500.\n700.\n900.\n1050.\n2/1\n";
constexpr const char* rast12 =
    "Rast\n12\n100.\n200.\n300.\n350.\n500.\n600.\n700.\n800.\n900.\n1000.\n1050.\n2/1\n";
// The reference line as Live writes it into its maqam files: octave 3 holds middle C.
const std::string rastAscl = std::string(rast12) +
                             "! @ABL NOTE_NAMES C C# D Eb E- F F# G Ab A Bb B-\n"
                             "! @ABL REFERENCE_PITCH 3 0 261.6256\n";

std::string seventeen() {
    std::vector<std::string> degrees;
    for (int degree = 1; degree < 17; ++degree) {
        degrees.push_back(std::to_string(degree * 1200.0 / 17));
    }
    degrees.emplace_back("2/1");
    return scale(degrees);
}

// Nineteen-tone equal temperament.
std::string nineteen() {
    std::vector<std::string> degrees;
    for (int degree = 1; degree < 19; ++degree) {
        degrees.push_back(std::to_string(degree * 1200.0 / 19));
    }
    degrees.emplace_back("2/1");
    return scale(degrees);
}

TEST(ScalaImport, TwelveNoteOctaveScalesBecomeTuningsAndAllElseIsRefusedWithAReason) {
    const std::string allowed = "; the instrument allows \u221299\u2026+99 cents";
    const std::vector<ImportCase> cases = {
        {"tonic from the current root", meantone, std::nullopt, 0, meantoneOnC, 0, {}},
        {"tonic D from the current root", meantone, std::nullopt, 2, meantoneOnD, 2, {}},
        {"a current root outside 0...11 is taken modulo 12", meantone, std::nullopt, -10, meantoneOnD, 2, {}},
        {"tonic from the mapping's middle note, tuned where equal temperament puts it",
         meantone,
         test::mappingOnD,
         0,
         meantoneOnD,
         2,
         {}},
        {"the reference frequency moves the tonic: A = 440 Hz with C as middle note",
         meantone,
         kbm(60, 69, "440.0"),
         5,
         // degree 9 lies 10.26 cents flat, so everything rises by that much
         {10, -14, 3, 21, -3, 14, -10, 7, -17, 0, 17, -7},
         0,
         {}},
        {"a reference an octave below the tonic", meantone, kbm(60, 48, "130.812783"), 0, meantoneOnC, 0, {}},
        {"a flat reference a fourth below the tonic",
         scale({"100.", "200.", "300.", "400.", "500.", "600.", "700.", "800.", "900.", "1000.", "1100.",
                "2/1"}),
         kbm(64, 59, "242.699341"),
         0,
         std::vector<int>(12, -30),
         4,
         {}},
        {"rounding half away from zero",
         scale({"150.5", "149.5", "300.", "400.", "500.", "600.", "700.", "800.", "900.", "1000.",
                "1100.49999", "1200."}),
         std::nullopt,
         0,
         {0, 51, -51, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         0,
         {}},
        {"99 cents either way is allowed",
         scale({"199.4", "100.6", "300.", "400.", "500.", "600.", "700.", "800.", "900.", "1000.", "1100.",
                "2/1"}),
         std::nullopt,
         0,
         {0, 99, -99, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         0,
         {}},
        {"an octave within 0.001 cent",
         scale({"100.", "200.", "300.", "400.", "500.", "600.", "700.", "800.", "900.", "1000.", "1100.",
                "1200.0009"}),
         std::nullopt,
         0,
         std::vector<int>(12, 0),
         0,
         {}},
        {"an octave just beyond 0.001 cent",
         scale({"100.", "200.", "300.", "400.", "500.", "600.", "700.", "800.", "900.", "1000.", "1100.",
                "1199.9989"}),
         std::nullopt,
         0,
         {},
         0,
         "the scale does not repeat at the octave: its last degree is 1199.999 cents, not 1200"},
        {"a tritave scale",
         scale({"100.", "200.", "300.", "400.", "500.", "600.", "700.", "800.", "900.", "1000.", "1100.",
                "3/1"}),
         std::nullopt,
         0,
         {},
         0,
         "the scale does not repeat at the octave: its last degree is 1901.955 cents, not 1200"},
        {"a degree out of range",
         scale({"100.", "200.", "300.", "400.", "630.", "600.", "700.", "800.", "900.", "1000.", "1100.",
                "2/1"}),
         std::nullopt,
         0,
         {},
         0,
         "Degree 5 is 130 cents from its equal-tempered note" + allowed},
        {"a degree rounding to 100 below",
         scale({"100.", "200.", "300.", "400.", "500.", "600.", "700.", "800.", "900.", "1000.", "1000.5",
                "2/1"}),
         std::nullopt,
         0,
         {},
         0,
         "Degree 11 is 100 cents from its equal-tempered note" + allowed},
        {"the reference pushing the tonic out of range",
         meantone,
         kbm(60, 60, "300.0"),
         0,
         {},
         0,
         "Degree 0 is on its equal-tempered note, and the keyboard mapping's reference (300 Hz at MIDI note "
         "60) moves every note +237 cents, to +237 cents" +
             allowed},
        {"the reference pushing a degree 60 cents off out of range",
         scale({"100.", "200.", "360.", "400.", "500.", "600.", "700.", "800.", "900.", "1000.", "1100.",
                "2/1"}),
         kbm(60, 69, "457.8677"),
         0,
         {},
         0,
         "Degree 3 is +60 cents from its equal-tempered note, and the keyboard mapping's reference (457.868 "
         "Hz "
         "at MIDI note 69) moves every note +69 cents, to +129 cents" +
             allowed},
        {"a reference below, pushing the tonic down",
         meantone,
         kbm(60, 69, "400"),
         0,
         {},
         0,
         "Degree 0 is on its equal-tempered note, and the keyboard mapping's reference (400 Hz at MIDI note "
         "69) moves every note \u2212155 cents, to \u2212155 cents" +
             allowed},
        {"a degree out of range on its own is the scale's doing, whatever the mapping",
         scale({"100.", "200.", "300.", "400.", "630.", "600.", "700.", "800.", "900.", "1000.", "1100.",
                "2/1"}),
         kbm(60, 69, "445"),
         0,
         {},
         0,
         "Degree 5 is 130 cents from its equal-tempered note" + allowed},
        {"a mapping of size 0 is linear: twelve keys in order",
         meantone,
         kbm(62, 62, "293.664768", 0, 0, ""),
         0,
         meantoneOnD,
         2,
         {}},
        {"a mapping of size 0 as synthesizers ship it, octave degree 12 and stray lines",
         meantone,
         kbm(60, 69, "440.0", 0, 12, "! nothing mapped\n"),
         5,
         {10, -14, 3, 21, -3, 14, -10, 7, -17, 0, 17, -7},
         0,
         {}},
        {"an .ascl file's first note name is the tonic",
         test::meantoneAscl,
         std::nullopt,
         0,
         meantoneOnD,
         2,
         {}},
        {"an .ascl file's reference pitch an octave from the tonic moves no pitch class",
         scale({"76.049", "193.15686", "310.26471", "5/4", "503.42157", "579.46569", "696.57843", "25/16",
                "889.73529", "1006.84314", "1082.89214", "2/1"}) +
             "! @ABL REFERENCE_PITCH 4 0 293.6647679\n",
         std::nullopt,
         2,
         meantoneOnD,
         2,
         {}},
        {"an .ascl file's reference pitch pushing the tonic out of range",
         scale({"100.", "200.", "300.", "400.", "500.", "600.", "700.", "800.", "900.", "1000.", "1100.",
                "2/1"}) +
             "! @ABL NOTE_NAMES C C# D D# E F F# G G# A A# B\n! @ABL REFERENCE_PITCH 3 9 300\n",
         std::nullopt,
         4,
         {},
         0,
         "Degree 0 is on its equal-tempered note, and the scale's reference pitch (300 Hz at MIDI note 69) "
         "moves every note +537 cents, to +537 cents" +
             allowed},
        {"a mapping beside an .ascl file names the tonic",
         test::meantoneAscl,
         kbm(60, 60, "261.625565"),
         0,
         meantoneOnC,
         0,
         {}},
        {"note names that are not ours leave the tonic at the current root",
         scale({"100.", "200.", "300.", "400.", "500.", "600.", "700.", "800.", "900.", "1000.", "1100.",
                "2/1"}) +
             "! @ABL NOTE_NAMES Sa Re Ga\n",
         std::nullopt,
         7,
         std::vector<int>(12, 0),
         7,
         {}},
        {"seven notes alone lie on the white keys from the current root",
         rast7,
         std::nullopt,
         0,
         {0, 0, 0, 0, -50, 0, 0, 0, 0, 0, 0, -50},
         0,
         {}},
        {"seven notes from D", rast7, std::nullopt, 2, {50, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0}, 2, {}},
        {"seven notes from a black root start at the white key below",
         rast7,
         std::nullopt,
         1,
         {0, 0, 0, 0, -50, 0, 0, 0, 0, 0, 0, -50},
         0,
         {}},
        {"nineteen notes without a mapping",
         nineteen(),
         std::nullopt,
         0,
         {},
         0,
         "the scale has 19 notes; without a keyboard mapping only scales of 12 notes, or of 7 on the white "
         "keys, can be imported"},
        {"seven notes mapped to twelve keys, black keys x",
         rast7,
         kbm(60, 60, "261.625565", 12, 7, "0\nx\n1\nx\n2\n3\nx\n4\nx\n5\nx\n6\n"),
         5,
         {0, 0, 0, 0, -50, 0, 0, 0, 0, 0, 0, -50},
         0,
         {}},
        {"a mapping of 7 keys lies on the white keys from its middle note",
         rast7,
         kbm(62, 62, "293.664768", 7, 7, "0\n1\n2\n3\n4\n5\n6\n"),
         0,
         {50, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0},
         2,
         {}},
        {"a mapping of 7 keys with an unmapped one",
         rast7,
         kbm(60, 60, "261.625565", 7, 7, "0\n1\nx\n3\n4\n5\n6\n"),
         0,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -50},
         0,
         {}},
        {"a mapping of 7 keys on a black middle note",
         rast7,
         kbm(61, 61, "277.182631", 7, 7, "0\n1\n2\n3\n4\n5\n6\n"),
         0,
         {},
         0,
         "a keyboard mapping of 7 keys is laid on the white keys, and its middle note 61 is a black key"},
        {"a scale of 17 notes, twelve of them mapped",
         seventeen(),
         kbm(60, 60, "261.625565", 12, 17, "0\n1\n3\n4\n6\n7\n8\n10\n11\n13\n14\n16\n"),
         0,
         {0, -29, 12, -18, 24, -6, -35, 6, -24, 18, -12, 29},
         0,
         {}},
        {"a mapping of 17 keys",
         seventeen(),
         kbm(60, 69, "440", 17, 17, ""),
         0,
         {},
         0,
         "the keyboard mapping repeats every 17 keys; only a mapping of 12 keys, or of 7 on the white keys, "
         "gives each pitch class one pitch"},
        {"a mapping with another octave degree",
         meantone,
         kbm(60, 69, "440", 12, 7),
         0,
         {},
         0,
         "the keyboard mapping's octave degree 7 is 696.578 cents, not an octave: a key would sound at more "
         "than one pitch"},
        {"a mapping with an unmapped key: its pitch class keeps 0 cents while the others move",
         meantone,
         kbm(60, 69, "440", 12, 12, "0\n1\n2\n3\nx\n5\n6\n7\n8\n9\n10\n11\n"),
         0,
         {10, -14, 3, 21, 0, 14, -10, 7, -17, 0, 17, -7},
         0,
         {}},
        {"a mapping out of order moves a degree out of range",
         meantone,
         kbm(60, 69, "440", 12, 12, "0\n2\n1\n3\n4\n5\n6\n7\n8\n9\n10\n11\n"),
         0,
         {},
         0,
         "Degree 2 is +93 cents from its equal-tempered note, and the keyboard mapping's reference (440 Hz "
         "at "
         "MIDI note 69) moves every note +10 cents, to +103 cents" +
             allowed},
        {"a mapping whose reference key is unmapped",
         meantone,
         kbm(60, 69, "440", 12, 12, "0\n1\n"),
         0,
         {},
         0,
         "the keyboard mapping's reference note 69 is a key it leaves unmapped, so nothing fixes the pitch"},
        {"a reference a whole number of octaves away moves no pitch class",
         meantone,
         kbm(60, 60, "1046.50226"),
         0,
         meantoneOnC,
         0,
         {}},
        {"Live's octave naming: octave 3 holds middle C",
         rastAscl,
         std::nullopt,
         7,
         {0, 0, 0, 0, -50, 0, 0, 0, 0, 0, 0, -50},
         0,
         {}},
        {"the same text's own example, A in octave 4 at 440 Hz, is a whole octave away",
         std::string(rast12) + "! @ABL REFERENCE_PITCH 4 9 440.0\n",
         std::nullopt,
         0,
         {0, 0, 0, 0, -50, 0, 0, 0, 0, 0, 0, -50},
         0,
         {}},
    };
    for (const auto& c : cases) {
        const ScalaImportResult result = convert(c);
        if (c.error.empty()) {
            ASSERT_TRUE(result.tuning.has_value()) << c.what << ": " << result.error;
            EXPECT_EQ(result.tuning->values, c.values) << c.what;
            EXPECT_EQ(result.tuning->root, c.root) << c.what;
        } else {
            EXPECT_FALSE(result.tuning.has_value()) << c.what;
            EXPECT_EQ(result.error, c.error) << c.what;
        }
    }
}

TEST(ScalaImport, SaysWhereSevenNotesLieAndWhichPitchClassesNoDegreeReaches) {
    const auto note = [](const std::string& scl, const std::optional<std::string>& mapping, int root) {
        const auto scale = parseScl(scl);
        const auto read = mapping ? parseKbm(*mapping).value : std::nullopt;
        const auto result = tuningFromScala(*scale.value, read, root);
        EXPECT_TRUE(result.tuning.has_value()) << result.error;
        return result.note;
    };
    EXPECT_EQ(note(rast7, std::nullopt, 2),
              "its 7 notes lie on the white keys from D; D\u266F, F\u266F, G\u266F, A\u266F and C\u266F are "
              "not mapped and keep 0 \u00A2");
    EXPECT_EQ(note(test::meantoneScl,
                   kbm(60, 60, "261.625565", 12, 12, "0\n1\n2\n3\nx\n5\n6\n7\n8\n9\n10\n11\n"), 0),
              "E is not mapped and keeps 0 \u00A2");
    EXPECT_EQ(note(test::meantoneScl, std::nullopt, 0), "");
}

void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(ScalaImport, FilesAreReadAndTheirFaultsNamed) {
    QTemporaryDir temp;
    const fs::path folder = temp.path().toStdString();
    writeFile(folder / "meanquar.scl", meantone);
    writeFile(folder / "broken.scl", "Broken\n12\n100.0\n-3/2\n");
    writeFile(folder / "empty.scl", "! nothing here\n");
    writeFile(folder / "d.kbm", test::mappingOnD);
    writeFile(folder / "broken.kbm", "12\n0\n200\n");
    writeFile(folder / "big.scl", std::string(largestScalaFile + 1, '!'));

    const auto taken = importScalaFiles(folder / "meanquar.scl", folder / "d.kbm", 7);
    ASSERT_TRUE(taken.tuning.has_value()) << taken.error;
    EXPECT_EQ(taken.tuning->values, meantoneOnD);
    EXPECT_EQ(taken.tuning->root, 2);
    EXPECT_EQ(taken.tuning->description, meantoneDescription);

    const std::vector<std::pair<std::pair<fs::path, std::optional<fs::path>>, std::string>> refusals = {
        {{folder / "broken.scl", std::nullopt}, "broken.scl, line 4: the ratio \u201C-3/2\u201D is negative"},
        {{folder / "empty.scl", std::nullopt}, "empty.scl: the file has no description line"},
        {{folder / "meanquar.scl", folder / "broken.kbm"},
         "broken.kbm, line 3: \u201C200\u201D is not a valid last MIDI note (0\u2026127)"},
        {{folder / "missing.scl", std::nullopt}, "could not read missing.scl: no such file"},
        {{folder / "meanquar.scl", folder / "missing.kbm"}, "could not read missing.kbm: no such file"},
        {{folder, std::nullopt}, "could not read " + folder.filename().string() + ": not a file"},
        {{folder / "big.scl", std::nullopt}, "could not read big.scl: larger than 1 MB"},
    };
    for (const auto& [files, reason] : refusals) {
        const auto result = importScalaFiles(files.first, files.second, 0);
        EXPECT_FALSE(result.tuning.has_value()) << reason;
        EXPECT_EQ(result.error, reason);
    }
}

TEST(ScalaExport, WritesDegreesFromTheTonicAndTunesTheTonicByTheMapping) {
    // Bayati on D: the tonic itself sits 50 cents low.
    const std::vector<int> bayati = {0, -50, -50, 0, -25, 0, -50, 0, -50, -50, -50, -25};
    EXPECT_EQ(sclFileText("bayati.scl", "Bayati", bayati, 2),
              "! bayati.scl\nBayati\n12\n"
              "150.00000\n225.00000\n350.00000\n400.00000\n550.00000\n600.00000\n"
              "700.00000\n800.00000\n925.00000\n1050.00000\n1100.00000\n2/1\n");
    EXPECT_EQ(kbmFileText("bayati.kbm", bayati, 2),
              "! bayati.kbm\n! Map size:\n12\n! First and last MIDI note to retune:\n0\n127\n"
              "! Middle note, where degree 0 lies:\n62\n! Reference note and its frequency in Hz:\n62\n"
              "285.304702\n! Scale degree of the octave:\n12\n! Mapping:\n"
              "0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n");
    // A description that would read as a comment, or end early, stays one description line.
    EXPECT_EQ(sclFileText("x.scl", "!loud\nname", std::vector<int>(12, 0), 0).substr(0, 23),
              "! x.scl\n !loud name\n12\n");
    const auto back = parseScl(sclFileText("x.scl", "!loud\nname", std::vector<int>(12, 0), 0));
    ASSERT_TRUE(back.value.has_value());
    EXPECT_EQ(back.value->description, "!loud name");
}

TEST(ScalaExport, EveryFactoryPresetComesBackFromItsFiles) {
    for (const TuningPreset& preset : factoryPresets()) {
        for (int root : {preset.root, 11}) {
            const auto scale = parseScl(sclFileText("p.scl", preset.name, preset.cents, root));
            const auto mapping = parseKbm(kbmFileText("p.kbm", preset.cents, root));
            ASSERT_TRUE(scale.value && mapping.value) << preset.name;
            const auto back = tuningFromScala(*scale.value, mapping.value, 0);
            ASSERT_TRUE(back.tuning.has_value()) << preset.name << ": " << back.error;
            EXPECT_EQ(back.tuning->values, preset.cents) << preset.name << " on " << root;
            EXPECT_EQ(back.tuning->root, root) << preset.name;
            EXPECT_EQ(back.tuning->description, preset.name);
        }
    }
}

}  // namespace
}  // namespace velqora

// Reading .scl scales and .kbm keyboard mappings from their text.
#include <gtest/gtest.h>

#include <cmath>

#include "model/ScalaFiles.h"

namespace velqora {
namespace {

double ratioCents(double numerator, double denominator) {
    return 1200.0 * std::log2(numerator / denominator);
}

// A twelve-note scale in the shape of the archive's files: comments, padded numbers,
// cents and ratios mixed.
constexpr const char* meantone =
    "! meanquar.scl\n"
    "!\n"
    "1/4-comma meantone scale. Pietro Aaron's temperament (1523)\n"
    " 12\n"
    "!\n"
    " 76.04900\n"
    " 193.15686\n"
    " 310.26471\n"
    " 5/4\n"
    " 503.42157\n"
    " 579.46569\n"
    " 696.57843\n"
    " 25/16\n"
    " 889.73529\n"
    " 1006.84314\n"
    " 1082.89214\n"
    " 2/1\n";

struct SclCase {
    const char* what;
    std::string text;
    std::string description;      // when read
    std::vector<double> degrees;  // when read
    std::string error;            // when refused: the whole reason
};

TEST(SclReader, ReadsWhatTheFormatAllowsAndNamesTheLineOfEachFault) {
    const std::vector<SclCase> cases = {
        {"cents and ratio lines, comments",
         meantone,
         "1/4-comma meantone scale. Pietro Aaron's temperament (1523)",
         {76.049, 193.15686, 310.26471, ratioCents(5, 4), 503.42157, 579.46569, 696.57843, ratioCents(25, 16),
          889.73529, 1006.84314, 1082.89214, 1200.0},
         {}},
        {"text after each value is ignored",
         "Fifths\n2 notes ! two\n701.955 cents, a fifth\n3/2\tjust\n",
         "Fifths",
         {701.955, ratioCents(3, 2)},
         {}},
        {"a whole number is a ratio over 1", "Twelfth\n1\n3\n", "Twelfth", {ratioCents(3, 1)}, {}},
        {"numbers of 32 bits",
         "Big\n1\n2147483647/1073741824\n",
         "Big",
         {ratioCents(2147483647.0, 1073741824.0)},
         {}},
        {"the largest numbers a ratio takes, in numerator and denominator",
         "Big\n2\n9223372036854775807/6148914691236517205\n4611686018427387904/9223372036854775807\n",
         "Big",
         {ratioCents(3.0, 2.0), -1200.0},
         {}},
        {"ratios of 24 digits, as archive files hold them, and of 60",
         "Big\n3\n717897987691852588770249/604462909807314587353088\n3/99999999999999999999\n" +
             ("1" + std::string(60, '0') + "/1" + std::string(59, '0')) + "\n",
         "Big",
         {1200.0 * (50 * std::log2(3.0) - 79), ratioCents(3, 1e20), ratioCents(10, 1)},
         {}},
        {"leading zeros, and cents with many digits",
         "Long\n2\n007/0004\n701.95500000000000000000000000000000000001\n",
         "Long",
         {ratioCents(7, 4), 701.955},
         {}},
        {"signed cents and bare periods", "Signs\n3\n-5.5\n+7.\n.25\n", "Signs", {-5.5, 7.0, 0.25}, {}},
        {"Latin-1 description", "Gr\xE9try \xB5\n1\n2/1\n", "Gr\u00E9try \u00B5", {1200.0}, {}},
        {"UTF-8 description stays", "Gr\xC3\xA9try\n1\n2/1\n", "Gr\u00E9try", {1200.0}, {}},
        {"byte order mark dropped", "\xEF\xBB\xBFMarked\n1\n2/1\n", "Marked", {1200.0}, {}},
        {"CR LF and lone CR line ends", "Windows\r\n2\r\n100.0\r200.0\r\n", "Windows", {100.0, 200.0}, {}},
        {"empty description, no notes", "\n0\n", "", {}, {}},
        {"description trimmed, lines after the count ignored",
         "  Padded \t\n1\n2/1\nnot a pitch\n",
         "Padded",
         {1200.0},
         {}},
        {"seven notes",
         "Seven\n7\n200.\n400.\n500.\n700.\n900.\n1100.\n2/1\n",
         "Seven",
         {200, 400, 500, 700, 900, 1100, 1200},
         {}},
        {"empty file", "", {}, {}, "the file has no description line"},
        {"only comments", "! nothing\n!\n", {}, {}, "the file has no description line"},
        {"no count", "Alone\n! and a comment\n", {}, {}, "the file ends before the number of notes"},
        {"count not a number",
         "Bad\ntwelve\n",
         {},
         {},
         "line 2: \u201Ctwelve\u201D is not a number of notes"},
        {"negative count", "Bad\n-3\n", {}, {}, "line 2: \u201C-3\u201D is not a number of notes"},
        {"blank count", "Bad\n   \n", {}, {}, "line 2: the number of notes is missing"},
        {"fewer pitch lines than the count",
         "Short\n! c\n3\n100.0\n! c\n200.0\n",
         {},
         {},
         "the file ends at line 6 after 2 of its 3 pitches"},
        {"missing value", "Gap\n2\n100.0\n\n", {}, {}, "line 4: no pitch value"},
        {"negative ratio", "Neg\n1\n-3/2\n", {}, {}, "line 3: the ratio \u201C-3/2\u201D is negative"},
        {"negative denominator", "Neg\n1\n3/-2\n", {}, {}, "line 3: the ratio \u201C3/-2\u201D is negative"},
        {"zero ratio", "Zero\n1\n0/5\n", {}, {}, "line 3: the ratio \u201C0/5\u201D is zero"},
        {"zero whole number", "Zero\n1\n0\n", {}, {}, "line 3: the ratio \u201C0\u201D is zero"},
        {"zero denominator",
         "Zero\n1\n3/0\n",
         {},
         {},
         "line 3: the ratio \u201C3/0\u201D has a zero denominator"},
        {"two slashes",
         "Odd\n1\n3/2/5\n",
         {},
         {},
         "line 3: \u201C3/2/5\u201D is not a pitch: cents have a period, ratios are a/b or a whole number"},
        {"two periods",
         "Odd\n1\n1.2.3\n",
         {},
         {},
         "line 3: \u201C1.2.3\u201D is not a pitch: cents have a period, ratios are a/b or a whole number"},
        {"a word, quoted short",
         "Odd\n1\nabcdefghijklmnopqrstuvwxyz\n",
         {},
         {},
         "line 3: \u201Cabcdefghijklmnopqrstuvwx\u2026\u201D is not a pitch: cents have a period, ratios are "
         "a/b "
         "or a whole number"},
        {"a lone period",
         "Odd\n1\n.\n",
         {},
         {},
         "line 3: \u201C.\u201D is not a pitch: cents have a period, ratios are a/b or a whole number"},
    };
    for (const auto& c : cases) {
        const auto read = parseScl(c.text);
        if (c.error.empty()) {
            ASSERT_TRUE(read.value.has_value()) << c.what << ": " << read.error;
            EXPECT_EQ(read.value->description, c.description) << c.what;
            ASSERT_EQ(read.value->degrees.size(), c.degrees.size()) << c.what;
            for (std::size_t i = 0; i < c.degrees.size(); ++i) {
                EXPECT_NEAR(read.value->degrees[i], c.degrees[i], 1e-9) << c.what << ", degree " << i + 1;
            }
        } else {
            EXPECT_FALSE(read.value.has_value()) << c.what;
            EXPECT_EQ(read.error, c.error) << c.what;
        }
    }
}

struct DirectiveCase {
    const char* what;
    std::string lines;  // after a one-note scale
    std::optional<SclScale::ReferencePitch> reference;
    std::vector<std::string> names;
};

TEST(SclReader, TakesTheReferencePitchAndNoteNamesOfAnAsclFileAndNoOtherDirective) {
    const std::vector<DirectiveCase> cases = {
        {"none", "! a plain comment\n", std::nullopt, {}},
        {"a reference pitch", "! @ABL REFERENCE_PITCH 4 0 261.6255653\n", {{4, 0, 261.6255653}}, {}},
        {"the lowest octave, padded", "!   @ABL   REFERENCE_PITCH  -2 1 8.5 Hz\n", {{-2, 1, 8.5}}, {}},
        {"note names, one quoted with a blank",
         "! @ABL NOTE_NAMES C \"D flat\" \n",
         std::nullopt,
         {"C", "D flat"}},
        {"both, with others between",
         "! @ABL NOTE_RANGE_BY_INDEX 0 0 8 1\n! @ABL REFERENCE_PITCH 3 1 220\n! @ABL SOURCE x\n"
         "! @ABL NOTE_NAMES Sa Re\n",
         {{3, 1, 220.0}},
         {"Sa", "Re"}},
        {"a degree beyond the scale's notes", "! @ABL REFERENCE_PITCH 4 2 440\n", std::nullopt, {}},
        {"an octave beyond 8", "! @ABL REFERENCE_PITCH 9 0 440\n", std::nullopt, {}},
        {"a frequency of 0", "! @ABL REFERENCE_PITCH 4 0 0\n", std::nullopt, {}},
        {"too few words", "! @ABL REFERENCE_PITCH 4 0\n", std::nullopt, {}},
        {"a directive put out of use", "!! @ABL REFERENCE_PITCH 4 0 440\n", std::nullopt, {}},
        {"a prefix that is another word", "! @ABLE REFERENCE_PITCH 4 0 440\n", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        const auto read = parseScl("Two\n2\n100.0\n2/1\n" + c.lines);
        ASSERT_TRUE(read.value.has_value()) << c.what << ": " << read.error;
        EXPECT_EQ(read.value->referencePitch, c.reference) << c.what;
        EXPECT_EQ(read.value->noteNames, c.names) << c.what;
        EXPECT_EQ(read.value->degrees.size(), 2u) << c.what;
    }
}

TEST(SclReader, NineteenNotesAreReadWhole) {
    std::string text = "19-tone equal temperament\n19\n";
    for (int degree = 1; degree < 19; ++degree) {
        text += std::to_string(degree * 1200.0 / 19) + "\n";
    }
    text += "2/1\n";
    const auto read = parseScl(text);
    ASSERT_TRUE(read.value.has_value()) << read.error;
    ASSERT_EQ(read.value->degrees.size(), 19u);
    EXPECT_NEAR(read.value->degrees[9], 10 * 1200.0 / 19, 1e-4);
    EXPECT_DOUBLE_EQ(read.value->degrees.back(), 1200.0);
}

TEST(ScalaText, ValidUtf8StaysAndAnythingElseIsLatin1) {
    EXPECT_EQ(decodeScalaText("plain"), "plain");
    EXPECT_EQ(decodeScalaText("\xE2\x99\xAF"), "\u266F");
    // One invalid sequence anywhere makes the whole file Latin-1, the valid-looking part too.
    EXPECT_EQ(decodeScalaText("\xC3\xA9 \xFF"), "\u00C3\u00A9 \u00FF");
    EXPECT_EQ(decodeScalaText("\xED\xA0\x80"), "\u00ED\u00A0\u0080");  // an encoded surrogate
    EXPECT_EQ(decodeScalaText(std::string("a\0b", 3)), std::string("a\0b", 3));
}

constexpr const char* standardMapping =
    "! standard.kbm\n"
    "! Size of map:\n"
    "12\n"
    "0\n"
    "127\n"
    "60\n"
    "69\n"
    "440.0\n"
    "12\n"
    "! Mapping.\n"
    "0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n";

struct KbmCase {
    const char* what;
    std::string text;
    std::optional<KbmMapping> mapping;
    std::string error;
};

std::vector<std::optional<int>> linearKeys(int count) {
    std::vector<std::optional<int>> keys;
    keys.reserve(static_cast<std::size_t>(count));
    for (int key = 0; key < count; ++key) {
        keys.emplace_back(key);
    }
    return keys;
}

TEST(KbmReader, ReadsEveryFieldAndNamesTheLineOfEachFault) {
    const std::vector<KbmCase> cases = {
        {"a standard mapping",
         standardMapping,
         KbmMapping{12, 0, 127, 60, 69, 440.0, 12, linearKeys(12)},
         {}},
        {"unmapped keys and trailing text",
         "7 keys\n21 first\n108\n62\n69\n432.1 Hz\n12\n0\nx\n2 D\nx\n4\n5\n7\n",
         KbmMapping{7, 21, 108, 62, 69, 432.1, 12, {0, std::nullopt, 2, std::nullopt, 4, 5, 7}},
         {}},
        {"fewer mapping lines than keys leave the rest unmapped",
         "12\n0\n127\n60\n69\n440\n12\n0\n1\n",
         KbmMapping{12, 0, 127, 60, 69, 440.0, 12, linearKeys(2)},
         {}},
        {"an empty map is linear",
         "0\n0\n127\n60\n69\n440\n0\n",
         KbmMapping{0, 0, 127, 60, 69, 440.0, 0, {}},
         {}},
        {"empty file", "", std::nullopt, "the file ends before the map size"},
        {"ends before the frequency", "12\n0\n127\n60\n69\n", std::nullopt,
         "the file ends before the reference frequency"},
        {"ends before the octave degree", "12\n0\n127\n60\n69\n440\n! done\n", std::nullopt,
         "the file ends before the octave degree"},
        {"middle note out of range", "12\n0\n127\n128\n69\n440\n12\n", std::nullopt,
         "line 4: \u201C128\u201D is not a valid middle note (0\u2026127)"},
        {"negative first note", "12\n-1\n127\n60\n69\n440\n12\n", std::nullopt,
         "line 2: \u201C-1\u201D is not a valid first MIDI note (0\u2026127)"},
        {"blank reference note", "12\n0\n127\n60\n \n440\n12\n", std::nullopt,
         "line 5: the reference note is missing"},
        {"zero frequency", "! c\n12\n0\n127\n60\n69\n0.0\n12\n", std::nullopt,
         "line 7: \u201C0.0\u201D is not a frequency in Hz above 0"},
        {"frequency not a number", "12\n0\n127\n60\n69\nA4\n12\n", std::nullopt,
         "line 6: \u201CA4\u201D is not a frequency in Hz above 0"},
        {"map size beyond 2147483647", "2147483648\n", std::nullopt,
         "line 1: \u201C2147483648\u201D is not a valid map size (0\u20262147483647)"},
        {"a mapping entry that is no degree", "3\n0\n127\n60\n69\n440\n12\n0\ny\n", std::nullopt,
         "line 9: \u201Cy\u201D is neither a scale degree nor \u201Cx\u201D for an unmapped key"},
        {"a negative mapping entry", "3\n0\n127\n60\n69\n440\n12\n-2\n", std::nullopt,
         "line 8: \u201C-2\u201D is neither a scale degree nor \u201Cx\u201D for an unmapped key"},
    };
    for (const auto& c : cases) {
        const auto read = parseKbm(c.text);
        EXPECT_EQ(read.value, c.mapping) << c.what << ": " << read.error;
        EXPECT_EQ(read.error, c.error) << c.what;
    }
}

TEST(KbmReader, HugeMapSizeWithFewLinesStaysSmall) {
    const auto read = parseKbm("2147483647\n0\n127\n60\n69\n440\n12\n0\n1\n");
    ASSERT_TRUE(read.value.has_value()) << read.error;
    EXPECT_EQ(read.value->size, 2147483647);
    EXPECT_EQ(read.value->keys.size(), 2u);
}

}  // namespace
}  // namespace velqora

/*
 * Checks the JSON form of tuning presets in both directions, and equality and hashing of the
 * preset type itself. Small builders splice raw JSON fragments into a document, which goes to the
 * library reader and the memories reader, since both must agree on what is readable. Writer tests
 * compare exact bytes, partly against the JSON library's own output, and round trips then join
 * writer and reader. A refusal shows as an empty optional, so results are checked before their
 * contents are used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/PresetJson.h"

namespace velqora {
namespace {

// Upper-case hex, as the writer emits it. bayati() parses the lower-case spelling of the same id,
// so comparing the two also shows that case does not matter when reading.
const std::string validId = "6F1C2A9E-0B7D-4C3E-9A51-2D8E4F7B1C03";
const std::string bayatiCents = "[0,-50,-50,0,-25,0,-50,0,-50,-50,-50,-25]";

// One preset object with each value given as raw JSON text; an empty text leaves the key out.
std::string presetText(const std::string& id, const std::string& name, const std::string& maqam,
                       const std::string& root, const std::string& cents, const std::string& extra = "") {
    // Collecting the members first means that a key left out leaves no stray comma, so a
    // missing-key case is refused for the missing key and not for broken JSON.
    std::vector<std::string> members;
    if (!id.empty()) {
        members.push_back("\"id\":" + id);
    }
    if (!name.empty()) {
        members.push_back("\"name\":" + name);
    }
    if (!maqam.empty()) {
        members.push_back("\"maqam\":" + maqam);
    }
    if (!root.empty()) {
        members.push_back("\"root\":" + root);
    }
    if (!cents.empty()) {
        members.push_back("\"cents\":" + cents);
    }
    if (!extra.empty()) {
        members.push_back(extra);
    }
    std::string text = "{";
    for (std::size_t i = 0; i < members.size(); ++i) {
        text += (i ? "," : "") + members[i];
    }
    return text + "}";
}

std::string withId(const std::string& id) {
    return presetText("\"" + id + "\"", "\"Bayati\"", "\"Bayati\"", "2", bayatiCents);
}
// The root goes in unquoted and may carry more members with it: the text 3,"root":"2" produces two
// root keys in one object.
std::string withRoot(const std::string& root) {
    return presetText("\"" + validId + "\"", "\"Bayati\"", "\"Bayati\"", root, bayatiCents);
}
// Puts the value between two good zeros. The three-element array also shows that a cents list need
// not have twelve entries.
std::string withCent(const std::string& value) {
    return presetText("\"" + validId + "\"", "\"Bayati\"", "\"Bayati\"", "2", "[0," + value + ",0]");
}
// Built during static initialisation from validId and bayatiCents, which are ready only because
// they are defined above it in the same source file. Moving it up would read strings that are not
// yet constructed.
const std::string valid = withRoot("2");

std::string arrayOf(const std::string& elements) { return "[" + elements + "]"; }

// The in-memory counterpart of valid. A change to one needs the same change to the other, or the
// reading test no longer matches.
TuningPreset bayati() {
    return TuningPreset{QUuid::fromString(QStringLiteral("6f1c2a9e-0b7d-4c3e-9a51-2d8e4f7b1c03")),
                        "Bayati",
                        "Bayati",
                        2,
                        {0, -50, -50, 0, -25, 0, -50, 0, -50, -50, -50, -25}};
}

struct DocumentCase {
    const char* what;
    std::string document;
    bool readable;
};

// Every document goes through both readers: a preset the library refuses, the memories
// file refuses too, and one bad element makes the whole document unreadable.
TEST(PresetJsonReader, AcceptsOnlyStrictlyValidDocuments) {
    // Roots and cents must be integer literals in the int range: 2147483647 is read and 2147483648
    // refused, and 2.0 and 1e2 are refused although their values are whole. The truncated case
    // keeps 41 characters, which ends inside the id string, after 33 of its 36 characters. The
    // 100000 nested brackets sit under an ignored key, where a reader that calls itself once per
    // level could run out of stack.
    const std::vector<DocumentCase> cases = {
        {"valid", arrayOf(valid), true},
        {"empty array", "[]", true},
        {"lower-case id", arrayOf(withId("6f1c2a9e-0b7d-4c3e-9a51-2d8e4f7b1c03")), true},
        {"nil id", arrayOf(withId("00000000-0000-0000-0000-000000000000")), true},
        {"any key order",
         "[{\"cents\":" + bayatiCents + ",\"root\":2,\"maqam\":\"Bayati\",\"name\":\"Bayati\",\"id\":\"" +
             validId + "\"}]",
         true},
        {"unknown key ignored",
         arrayOf(presetText("\"" + validId + "\"", "\"B\"", "\"B\"", "2", "[]", "\"colour\":{\"r\":[1,2]}")),
         true},
        {"any cents count", arrayOf(withCent("7")), true},
        {"root at int32 maximum", arrayOf(withRoot("2147483647")), true},
        {"root at int32 minimum", arrayOf(withRoot("-2147483648")), true},
        {"root out of 0..11 is not validated", arrayOf(withRoot("-7")), true},

        {"missing id", arrayOf(presetText("", "\"B\"", "\"B\"", "2", bayatiCents)), false},
        {"missing name", arrayOf(presetText("\"" + validId + "\"", "", "\"B\"", "2", bayatiCents)), false},
        {"missing maqam", arrayOf(presetText("\"" + validId + "\"", "\"B\"", "", "2", bayatiCents)), false},
        {"missing root", arrayOf(presetText("\"" + validId + "\"", "\"B\"", "\"B\"", "", bayatiCents)),
         false},
        {"missing cents", arrayOf(presetText("\"" + validId + "\"", "\"B\"", "\"B\"", "2", "")), false},
        {"bad element after a good one", arrayOf(valid + "," + withRoot("true")), false},

        {"root as text", arrayOf(withRoot("\"2\"")), false},
        {"root as fraction", arrayOf(withRoot("2.5")), false},
        {"root as whole float", arrayOf(withRoot("2.0")), false},
        {"root as boolean", arrayOf(withRoot("true")), false},
        {"root null", arrayOf(withRoot("null")), false},
        {"root 2^31", arrayOf(withRoot("2147483648")), false},
        {"root -2^31-1", arrayOf(withRoot("-2147483649")), false},
        {"root beyond 64 bits", arrayOf(withRoot("18446744073709551616")), false},
        {"cent as text", arrayOf(withCent("\"2\"")), false},
        {"cent as fraction", arrayOf(withCent("2.5")), false},
        {"cent as boolean", arrayOf(withCent("true")), false},
        {"cent null", arrayOf(withCent("null")), false},
        {"cent 2^31", arrayOf(withCent("2147483648")), false},
        {"cent -2^31-1", arrayOf(withCent("-2147483649")), false},
        {"cents not an array", arrayOf(presetText("\"" + validId + "\"", "\"B\"", "\"B\"", "2", "{\"0\":0}")),
         false},
        {"name as number", arrayOf(presetText("\"" + validId + "\"", "2", "\"B\"", "2", bayatiCents)), false},
        {"maqam null", arrayOf(presetText("\"" + validId + "\"", "\"B\"", "null", "2", bayatiCents)), false},
        {"id as number", arrayOf(presetText("7", "\"B\"", "\"B\"", "2", bayatiCents)), false},

        {"id in braces", arrayOf(withId("{" + validId + "}")), false},
        {"id of 35 characters", arrayOf(withId(validId.substr(1))), false},
        {"id of 37 characters", arrayOf(withId(validId + "0")), false},
        {"id with a non-hex digit", arrayOf(withId("GF1C2A9E-0B7D-4C3E-9A51-2D8E4F7B1C03")), false},
        {"id without hyphens", arrayOf(withId("6F1C2A9E0B7D4C3E9A512D8E4F7B1C03")), false},
        {"id with hyphens moved", arrayOf(withId("6F1C2A9-E0B7D-4C3E-9A51-2D8E4F7B1C03")), false},

        {"empty text", "", false},
        {"not JSON", "presets", false},
        {"object instead of array", valid, false},
        {"number element", "[1]", false},
        {"trailing text", "[" + valid + "] x", false},
        {"truncated", arrayOf(valid).substr(0, 41), false},
        {"comment", "[/* mine */" + valid + "]", false},
        {"byte order mark and white space", "\xEF\xBB\xBF \t\r\n[ " + valid + " ]\n", true},
        {"escapes in texts",
         arrayOf(presetText("\"" + validId + "\"", R"("\u00e9\uD834\uDD1E\/\"\\\b\f\n\r\t\u0000")", "\"B\"",
                            "2", "[]")),
         true},
        {"duplicate key: the last wins", arrayOf(withRoot("\"2\",\"root\":3")), true},
        {"duplicate key: a bad last one", arrayOf(withRoot("3,\"root\":\"2\"")), false},
        {"negative zero", arrayOf(withRoot("-0")), true},
        {"deeply nested unknown value",
         arrayOf(presetText("\"" + validId + "\"", "\"B\"", "\"B\"", "2", "[]",
                            "\"x\":" + std::string(100000, '[') + std::string(100000, ']'))),
         true},
        {"unbalanced nesting",
         arrayOf(presetText("\"" + validId + "\"", "\"B\"", "\"B\"", "2", "[]",
                            "\"x\":" + std::string(100000, '['))),
         false},
        {"root with exponent", arrayOf(withRoot("1e2")), false},
        {"root with leading zero", arrayOf(withRoot("02")), false},
        {"root with plus sign", arrayOf(withRoot("+2")), false},
        {"lone high surrogate", arrayOf(presetText("\"" + validId + "\"", R"("\uD834")", "\"B\"", "2", "[]")),
         false},
        {"lone low surrogate", arrayOf(presetText("\"" + validId + "\"", R"("\uDD1E")", "\"B\"", "2", "[]")),
         false},
        {"unknown escape", arrayOf(presetText("\"" + validId + "\"", R"("\x41")", "\"B\"", "2", "[]")),
         false},
        {"raw control character in a text",
         arrayOf(presetText("\"" + validId + "\"", "\"a\tb\"", "\"B\"", "2", "[]")), false},
        {"trailing comma", "[" + valid + ",]", false},
        {"NUL byte after the array", arrayOf(valid) + std::string(1, '\0'), false},
        {"overlong UTF-8", arrayOf(presetText("\"" + validId + "\"", "\"\xC0\xAF\"", "\"B\"", "2", "[]")),
         false},
        {"UTF-8 surrogate",
         arrayOf(presetText("\"" + validId + "\"", "\"\xED\xA0\x80\"", "\"B\"", "2", "[]")), false},
        {"invalid UTF-8 in a name",
         arrayOf(presetText("\"" + validId + "\"", "\"\xC3\x28\"", "\"B\"", "2", "[]")), false},
    };
    for (const auto& [what, document, readable] : cases) {
        SCOPED_TRACE(what);
        // Only readability is compared here. The memories reader must also take an empty array or
        // a single element, so it cannot insist on one element per slot.
        EXPECT_EQ(decodeLibrary(document).has_value(), readable);
        EXPECT_EQ(decodeMemories(document).has_value(), readable);
    }
}

// Numbers a double cannot hold make a document that the JSON library refuses; both readers
// must refuse it too, wherever the number sits. Numbers too small for a double are zero.
TEST(PresetJsonReader, RefusesNumbersBeyondADoubleLikeTheJsonLibrary) {
    // The number sits under an unknown key, so a refusal comes from the number itself and not from
    // the range rule of a known field.
    const auto withExtra = [](const std::string& number) {
        return arrayOf(presetText("\"" + validId + "\"", "\"B\"", "\"B\"", "2", "[]", "\"x\":" + number));
    };
    // The final value counts, not the exponent alone: 0.001e312 is 1e309 and too large, while
    // 0.00001e313 is 1e308 and fits. 0.0001e-330 lies below the smallest double and becomes zero,
    // which is allowed. A root that a later duplicate replaces is still scanned, so its 1e999
    // spoils the document.
    const std::vector<DocumentCase> cases = {
        {"1e999 in an unknown key", withExtra("1e999"), false},
        {"-4.5E+400 in an unknown key", withExtra("-4.5E+400"), false},
        {"400 digits in an unknown key", withExtra(std::string(400, '9')), false},
        {"0.001e312 in an unknown key", withExtra("0.001e312"), false},
        {"1e999 in a root that a later duplicate replaces", arrayOf(withRoot("1e999,\"root\":3")), false},
        {"the largest double", withExtra("1.7976931348623157e308"), true},
        {"0.00001e313", withExtra("0.00001e313"), true},
        {"1e-999", withExtra("1e-999"), true},
        {"0.0001e-330", withExtra("0.0001e-330"), true},
        {"0e99999999999999999999", withExtra("0e99999999999999999999"), true},
    };
    for (const auto& [what, document, readable] : cases) {
        SCOPED_TRACE(what);
        // Asking the JSON library as well ties the expected column to its real behaviour, so a
        // change there shows up apart from a change in the readers.
        EXPECT_EQ(nlohmann::json::accept(document), readable);
        EXPECT_EQ(decodeLibrary(document).has_value(), readable);
        EXPECT_EQ(decodeMemories(document).has_value(), readable);
    }
}

TEST(PresetJsonReader, ReadsEveryFieldAndNullSlots) {
    const auto library = decodeLibrary(arrayOf(valid));
    ASSERT_TRUE(library);
    ASSERT_EQ(library->size(), 1u);
    EXPECT_EQ(library->front(), bayati());

    const auto extremes = decodeLibrary(arrayOf(withCent("-2147483648") + "," + withRoot("2147483647")));
    ASSERT_TRUE(extremes);
    // The smallest int is written as a subtraction because the literal 2147483648 does not fit an
    // int.
    EXPECT_EQ((*extremes)[0].cents, (std::vector<int>{0, -2147483647 - 1, 0}));
    EXPECT_EQ((*extremes)[1].root, 2147483647);

    // Positions survive: the nulls become empty optionals at 0 and 2, and the result has as many
    // entries as the array, with no padding to eight.
    const auto memories = decodeMemories("[null," + valid + ",null]");
    ASSERT_TRUE(memories);
    ASSERT_EQ(memories->size(), 3u);
    EXPECT_FALSE((*memories)[0]);
    EXPECT_EQ((*memories)[1], bayati());
    EXPECT_FALSE((*memories)[2]);

    const auto escaped = decodeLibrary(arrayOf(presetText(
        "\"" + validId + "\"", R"("\u00e9\uD834\uDD1E\/\"\\\b\f\n\r\t\u0000!")", "\"B\"", "2", "[]")));
    ASSERT_TRUE(escaped);
    // The length is given because the expected text holds a NUL: 2 bytes for é, 4 for U+1D11E, 3
    // for slash, quote and backslash, 5 control characters, the NUL and the final !, 16 in all.
    // The ! shows that the name is not cut at the NUL.
    EXPECT_EQ(escaped->front().name, std::string("\xC3\xA9\xF0\x9D\x84\x9E/\"\\\b\f\n\r\t\0!", 16));

    // The first root is text, which would be refused on its own, so the type rule applies to the
    // value that wins.
    const auto duplicate = decodeLibrary(arrayOf(withRoot("\"2\",\"root\":3")));
    ASSERT_TRUE(duplicate);
    EXPECT_EQ(duplicate->front().root, 3);

    // null stands for an empty memory slot, never for a library preset.
    EXPECT_FALSE(decodeLibrary("[null]"));
}

TEST(PresetJsonWriter, WritesCompactOrderedUpperCaseUtf8) {
    EXPECT_EQ(presetToJson(bayati()).dump(),
              "{\"id\":\"6F1C2A9E-0B7D-4C3E-9A51-2D8E4F7B1C03\",\"name\":\"Bayati\",\"maqam\":\"Bayati\","
              "\"root\":2,\"cents\":[0,-50,-50,0,-25,0,-50,0,-50,-50,-50,-25]}");
    EXPECT_EQ(encodeLibrary({}), "[]");

    // Only slot 0 is filled. The seven others must still be written as null, because a slot is
    // known only by its position in the array.
    MemorySlots memorySlots;
    memorySlots[0] = bayati();
    EXPECT_EQ(encodeMemories(memorySlots),
              arrayOf(presetToJson(bayati()).dump() + ",null,null,null,null,null,null,null"));

    // Non-ASCII text is written as UTF-8 bytes, not \u escapes, and read back byte for byte.
    TuningPreset named = bayati();
    // The literal is split before ab because both letters are hex digits and would be taken into
    // the \xA2 escape.
    named.name =
        "\xE1\xB9\xA2"
        "ab\xC4\x81 \xF0\x9D\x84\x9E \xE2\x99\xAF";  // Ṣabā 𝄞 ♯
    named.maqam = "\xD8\xB5\xD8\xA8\xD8\xA7";        // Arabic letters
    const std::string text = encodeLibrary({named});
    EXPECT_NE(text.find(named.name), std::string::npos);
    EXPECT_EQ(text.find("\\u"), std::string::npos);
    const auto back = decodeLibrary(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->front().name, named.name);
    EXPECT_EQ(back->front().maqam, named.maqam);

    // The file writer gives what the JSON library writes for the same object, escapes and
    // all; text that is not UTF-8 (it cannot come from Qt) becomes U+FFFD, never a throw.
    const std::string awkwardNames[] = {
        std::string("\x01\x1F\"\\\b\f\n\r\t/\x7F\0", 12),
        "\xFF",
        "a\xC0\xAFz",
        "\xED\xA0\x80",
        "\xF4\x90\x80\x80",
        "\xE2\x99",
        "",
    };
    // The invalid names are a lone byte, an overlong form, an encoded surrogate, a code point
    // above U+10FFFF and a cut sequence. The first name needs its explicit length of 12 to keep
    // the trailing NUL.
    for (const std::string& name : awkwardNames) {
        named.name = name;
        const std::string written = encodeLibrary({named});
        // The arguments -1 and false give compact text with non-ASCII left as UTF-8. The replace
        // handler is needed because the default one throws on invalid UTF-8.
        EXPECT_EQ(written, arrayOf(presetToJson(named).dump(-1, ' ', false,
                                                            nlohmann::json::error_handler_t::replace)));
        // Equality is not asked for, since a name with replaced bytes cannot come back as it was.
        EXPECT_TRUE(decodeLibrary(written));
    }
}

TEST(PresetJsonCodec, RoundTripsLibrariesAndMemories) {
    // Takes the format to its edges: the smallest root, the largest cent, only two cents, and an
    // empty name, which must be written as a present key because a missing one is refused.
    TuningPreset odd = bayati();
    odd.id = QUuid::createUuid();
    odd.root = -2147483647 - 1;
    odd.cents = {2147483647, -1};
    odd.name = "";
    const std::vector<TuningPreset> library = {bayati(), odd};
    EXPECT_EQ(decodeLibrary(encodeLibrary(library)), library);

    MemorySlots memorySlots;
    memorySlots[2] = odd;
    memorySlots[7] = bayati();
    const auto memories = decodeMemories(encodeMemories(memorySlots));
    ASSERT_TRUE(memories);
    // The reader returns a vector, so the slots are copied into one of the same type. The
    // comparison then covers the six empty slots and the length too.
    EXPECT_EQ(*memories, std::vector<std::optional<TuningPreset>>(memorySlots.begin(), memorySlots.end()));
}

TEST(TuningPresetValue, EqualityAndHashCoverAllFiveFields) {
    const TuningPreset base = bayati();
    EXPECT_EQ(base, bayati());
    EXPECT_EQ(hashValue(base), hashValue(bayati()));
    EXPECT_EQ(std::hash<TuningPreset>{}(base), hashValue(base));

    // A change touches one field of a fresh copy, so a field left out of the equality or the hash
    // fails under its own name. A plain function pointer is enough because the lambdas capture
    // nothing.
    struct Change {
        const char* what;
        void (*apply)(TuningPreset&);
    };
    const Change changes[] = {
        {"id", [](TuningPreset& p) { p.id = QUuid::createUuid(); }},
        {"name", [](TuningPreset& p) { p.name += " 2"; }},
        {"maqam", [](TuningPreset& p) { p.maqam = "Custom"; }},
        {"root", [](TuningPreset& p) { p.root = 3; }},
        {"one cent", [](TuningPreset& p) { p.cents[11] = -24; }},
        {"cents length", [](TuningPreset& p) { p.cents.pop_back(); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        TuningPreset other = base;
        change.apply(other);
        EXPECT_NE(other, base);
        // Hashes of unequal values may collide in general, so this asks more than a hash promises.
        // It shows that the changed field feeds the result.
        EXPECT_NE(hashValue(other), hashValue(base));
    }
    EXPECT_NE(newPresetId(), newPresetId());
    EXPECT_FALSE(newPresetId().isNull());
}

}  // namespace
}  // namespace velqora

/*
 * Pins down the built-in preset list, how long its ids last, and the arithmetic that turns a root
 * into a pitch class. Field values and ids are compared inside this process, while a helper
 * program, started twice through a pipe, shows that ids differ between processes. The last tests
 * check the note names and the folding of out-of-range roots into 0 to 11.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <climits>
#include <cstdio>
#include <set>
#include <string>

#include "model/FactoryPresets.h"
#include "model/NoteNames.h"

namespace velqora {
namespace {

TEST(FactoryPresets, HoldTheEightBuiltInTunings) {
    struct Row {
        const char* name;
        const char* maqam;
        int root;
        std::vector<int> cents;
    };
    const Row expected[] = {
        {"Equal Temperament", "12-TET", 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"Bayati", "Bayati", 2, {0, -50, -50, 0, -25, 0, -50, 0, -50, -50, -50, -25}},
        {"Rast", "Rast", 0, {0, -50, -20, -50, -30, 0, -50, -20, -50, -20, -50, -30}},
        {"Hijaz", "Hijaz", 2, {0, -50, 0, 0, 0, 0, -50, 0, 0, -50, 0, 0}},
        {"Nahawand", "Nahawand", 0, {0, 0, -10, 0, 0, 0, 0, 0, 0, -10, 0, 0}},
        {"Kurd", "Kurd", 2, {0, -50, -10, 0, 0, -50, 0, -50, -10, 0, -50, 0}},
        {"Saba", "Saba", 2, {0, -50, -25, -50, -50, 0, -50, 0, -50, -25, -50, 0}},
        {"Ajam", "Ajam", 0, {0, 0, 0, 0, -10, 0, 0, 0, 0, 0, 0, -10}},
    };
    const auto& presets = factoryPresets();
    // Stops on a size mismatch, since the loop below indexes both lists with the same i.
    ASSERT_EQ(presets.size(), std::size(expected));
    std::set<QUuid> ids;
    for (std::size_t i = 0; i < presets.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(presets[i].name, expected[i].name);
        EXPECT_EQ(presets[i].maqam, expected[i].maqam);
        EXPECT_EQ(presets[i].root, expected[i].root);
        EXPECT_EQ(presets[i].cents, expected[i].cents);
        EXPECT_FALSE(presets[i].id.isNull());
        ids.insert(presets[i].id);
    }
    // The set drops duplicates, so equal sizes mean that no two presets share an id.
    EXPECT_EQ(ids.size(), presets.size());
    // Built once: the same list, with the same ids, every time within a run.
    EXPECT_EQ(&factoryPresets(), &presets);
    EXPECT_EQ(factoryPresets()[3].id, presets[3].id);
}

// Returns the helper's whole output, or an empty string when the pipe cannot be opened or the
// helper ends by a signal or a non-zero exit code. The caller then sees a failed run as a wrong
// size.
std::string factoryIdsOfAnotherRun() {
    std::FILE* pipe = ::popen(VELQORA_MODEL_HELPER " factory-ids", "r");
    if (pipe == nullptr) {
        return {};
    }
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        text += buffer;
    }
    const int status = ::pclose(pipe);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : std::string{};
}

TEST(FactoryPresets, GetFreshIdsInEveryRun) {
    const std::string first = factoryIdsOfAnotherRun();
    const std::string second = factoryIdsOfAnotherRun();
    // Eight ids of 36 characters, each with one separator, make 296. Checking this first keeps two
    // empty results from reaching the comparison.
    ASSERT_EQ(first.size(), 8u * 37u);
    ASSERT_EQ(second.size(), first.size());
    EXPECT_NE(first, second);
    for (const auto& preset : factoryPresets()) {
        const std::string id = preset.id.toString(QUuid::WithoutBraces).toStdString();
        EXPECT_EQ(first.find(id), std::string::npos);
        EXPECT_EQ(second.find(id), std::string::npos);
    }
}

TEST(NoteNames, NameTwelvePitchClassesWithTheMusicSharp) {
    const char* expected[] = {"C", "C\xE2\x99\xAF", "D", "D\xE2\x99\xAF", "E", "F", "F\xE2\x99\xAF",
                              "G", "G\xE2\x99\xAF", "A", "A\xE2\x99\xAF", "B"};
    ASSERT_EQ(noteNames.size(), 12u);
    for (std::size_t i = 0; i < noteNames.size(); ++i) {
        EXPECT_EQ(noteNames[i], expected[i]) << "pitch class " << i;
    }
}

TEST(NoteNames, PitchClassOfAnyStoredRoot) {
    // Negative roots wrap upwards: -13 % 12 is -1 in C++ and must become 11, and INT_MIN leaves
    // -8, which gives 4. The long long extremes would give other results if the value were first
    // narrowed to int.
    const std::pair<long long, int> cases[] = {
        {0, 0},
        {11, 11},
        {12, 0},
        {-1, 11},
        {-12, 0},
        {-13, 11},
        {2000000000, 2000000000 % 12},
        {INT_MIN, 4},
        {INT_MAX, 7},
        {LLONG_MIN, 4},
        {LLONG_MAX, 7},
    };
    for (const auto& [value, pitch] : cases) {
        EXPECT_EQ(pitchClass(value), pitch) << value;
    }
}

}  // namespace
}  // namespace velqora

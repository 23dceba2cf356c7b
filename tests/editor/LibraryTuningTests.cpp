// The maqam library in the editor: choosing, loading, the spelling it brings and how long
// that spelling lasts.
#include <gtest/gtest.h>

#include "EditorHarness.h"
#include "SessionOnDisk.h"
#include "editor/SessionKeeper.h"
#include "model/FactoryPresets.h"
#include "model/MaqamLibrary.h"

namespace velqora {
namespace {

using test::EditorHarness;

const std::string bayati = "Bayati (Arabic, quarter tones)";

TEST(LibraryTuning, LoadsLikeAPresetWithItsRootAndDegrees) {
    EditorHarness h;
    h->setTranspose(3);
    h->chooseLibraryTuning(bayati);
    EXPECT_EQ(h->values(), std::vector<int>(12, 0));  // choosing alone changes nothing
    EXPECT_TRUE(h->presetIsModified());
    h->loadChosen();
    const LibraryTuning& tuning = *libraryTuningNamed(bayati);
    EXPECT_EQ(h->values(), tuning.preset.cents);
    EXPECT_EQ(h->root(), 2);
    EXPECT_EQ(h->transpose(), 0);
    EXPECT_EQ(h->degrees(), tuning.preset.degrees);
    EXPECT_FALSE(h->presetIsModified());
    ASSERT_NE(h->chosenPreset(), nullptr);
    EXPECT_EQ(h->chosenPreset()->name, bayati);
    EXPECT_EQ(h->exportDescription(), bayati);
    // The library is not copied into the user's list.
    EXPECT_EQ(h->presets().size(), factoryPresets().size());
    // Choosing a preset again leaves the library.
    h->setSelectedPreset(0);
    EXPECT_EQ(h->chosenLibraryTuning(), nullptr);
    EXPECT_EQ(h->chosenPreset()->name, "Equal Temperament");
}

TEST(LibraryTuning, AnUnknownNameChangesNothing) {
    EditorHarness h;
    h->chooseLibraryTuning("Rast (Martian, AEU)");
    EXPECT_EQ(h->chosenLibraryTuning(), nullptr);
    EXPECT_FALSE(h->loadLibraryTuning("Rast (Martian, AEU)"));
    EXPECT_TRUE(h->degrees().empty());
}

TEST(LibraryTuning, DegreesStayUntilAKeyOutsideThemIsChanged) {
    EditorHarness h;
    h->setLiveEnabled(false);
    ASSERT_TRUE(h->loadLibraryTuning(bayati));
    const auto degrees = h->degrees();
    h->setTuningSlider(4, -40);  // E half-flat, a degree
    EXPECT_EQ(h->degrees(), degrees);
    h->setTuningSlider(1, 5);  // C sharp, no degree of Bayati
    EXPECT_TRUE(h->degrees().empty());
    h->undo();
    EXPECT_EQ(h->degrees(), degrees);
    // Transposition moves the keys away from the spelling.
    h->setTranspose(2);
    h->applyTranspose();
    EXPECT_TRUE(h->degrees().empty());
    // A built-in preset has none.
    ASSERT_TRUE(h->loadLibraryTuning(bayati));
    h->loadPreset(1);
    EXPECT_TRUE(h->degrees().empty());
}

TEST(LibraryTuning, SavedAsACustomPresetItIsACopyThatKeepsItsDegrees) {
    EditorHarness h;
    ASSERT_TRUE(h->loadLibraryTuning(bayati));
    h->setCustomName("My Bayati");
    h->saveCustomPreset();
    const auto onDisk = test::libraryOnDisk(*h.dataFolder());
    ASSERT_TRUE(onDisk);
    ASSERT_EQ(onDisk->size(), factoryPresets().size() + 1);  // the built-ins and the copy, no library
    EXPECT_EQ(onDisk->back().name, "My Bayati");
    EXPECT_EQ(onDisk->back().degrees, libraryTuningNamed(bayati)->preset.degrees);
    EXPECT_NE(onDisk->back().id, libraryTuningNamed(bayati)->preset.id);
    // Loading the copy brings the spelling back.
    h->loadPreset(0);
    EXPECT_TRUE(h->degrees().empty());
    h->loadPreset(static_cast<int>(h->presets().size()) - 1);
    EXPECT_EQ(h->degrees(), libraryTuningNamed(bayati)->preset.degrees);
}

// The next start comes back to the chosen library tuning and its spelling; a name the library
// does not have leaves the choice on the preset.
TEST(LibraryTuning, TheSessionKeepsTheChoiceAndTheSpelling) {
    EditorHarness first;
    const std::filesystem::path file = test::sessionFileOf(first);
    {
        SessionKeeper keeper(first.editor(), file);
        ASSERT_TRUE(first->loadLibraryTuning(bayati));
        keeper.flush();
    }
    EditorHarness second;
    {
        SessionKeeper keeper(second.editor(), file);
        ASSERT_NE(second->chosenLibraryTuning(), nullptr);
        EXPECT_EQ(second->chosenLibraryTuning()->preset.name, bayati);
        EXPECT_EQ(second->degrees(), libraryTuningNamed(bayati)->preset.degrees);
        EXPECT_FALSE(second->presetIsModified());
    }
    nlohmann::json session = test::sessionOnDisk(file);
    session["tuning"]["libraryTuning"] = "Rast (Martian, AEU)";
    test::writeWholeFile(file, session.dump());
    EditorHarness third;
    SessionKeeper keeper(third.editor(), file);
    EXPECT_EQ(third->chosenLibraryTuning(), nullptr);
    EXPECT_EQ(third->values(), libraryTuningNamed(bayati)->preset.cents);
}

}  // namespace
}  // namespace velqora

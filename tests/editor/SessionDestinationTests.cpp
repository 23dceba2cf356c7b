// A destination remembered from an earlier run, on the private JACK server: selected when a
// later listing finds it, unless the user chose another meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "EditorHarness.h"
#include "SessionOnDisk.h"
#include "editor/SessionKeeper.h"
#include "model/SessionFile.h"
#include "support/JackReceiver.h"

namespace velqora::test {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

TEST(SessionDestination, ARememberedDestinationIsSelectedWhenALaterRefreshFindsIt) {
    JackReceiver first("session-first");
    ASSERT_TRUE(first.isOpen()) << "no JACK test server";
    EditorHarness editor(EditorHarness::Midi::TestJackServer);
    ASSERT_TRUE(editor.selectDestination(first.portName()));
    const fs::path file = sessionFileOf(editor);
    const std::string laterName = "session-later:in";  // as the receiver below names its port
    writeWholeFile(file, json{{"destination", laterName}}.dump());
    SessionKeeper keeper(editor.editor(), file);
    MIDIManager& midi = editor->midi();
    EXPECT_EQ(midi.names()[static_cast<std::size_t>(midi.selected())], first.portName());

    JackReceiver later("session-later");
    ASSERT_TRUE(later.isOpen());
    ASSERT_EQ(later.portName(), laterName);
    // Until a listing finds it, the session keeps the remembered name.
    keeper.flush();
    EXPECT_EQ(sessionOnDisk(file)["destination"], laterName);
    midi.refresh();
    ASSERT_LT(midi.selected(), static_cast<int>(midi.names().size()));
    EXPECT_EQ(midi.names()[static_cast<std::size_t>(midi.selected())], laterName);

    // The user's choice stands: a remembered name found after it takes nothing over.
    writeWholeFile(file, json{{"destination", "session-third:in"}}.dump());
    EditorHarness second(EditorHarness::Midi::TestJackServer);
    SessionKeeper secondKeeper(second.editor(), file);
    const auto& names = second->midi().names();
    const auto firstAt = std::find(names.begin(), names.end(), first.portName());
    ASSERT_NE(firstAt, names.end());
    second->chooseDestination(static_cast<int>(firstAt - names.begin()));
    JackReceiver third("session-third");
    ASSERT_TRUE(third.isOpen());
    second->midi().refresh();
    EXPECT_EQ(second->midi().names()[static_cast<std::size_t>(second->midi().selected())], first.portName());
    secondKeeper.flush();
    EXPECT_EQ(sessionOnDisk(file)["destination"], first.portName());
}

}  // namespace
}  // namespace velqora::test

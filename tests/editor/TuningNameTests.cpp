// The name of the tuning now in the editor, wherever it travels: a bulk tuning dump, the
// description of an exported .scl and the comment of a .tun. A recalled slot and an import
// bring their own; a preset is named only while the tuning is that preset.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "JackEditor.h"
#include "midi/MtsMessages.h"
#include "support/ScalaSamples.h"

namespace velqora::test {
namespace {

using TuningName = JackEditor;
using Messages = std::vector<JackReceiver::Message>;

int presetNamed(const ContentView& editor, const std::string& name) {
    const auto& presets = editor.presets();
    for (std::size_t at = 0; at < presets.size(); ++at) {
        if (presets[at].name == name) {
            return static_cast<int>(at);
        }
    }
    ADD_FAILURE() << "no preset " << name;
    return 0;
}

// The sixteen name bytes of a bulk tuning dump: after F0 7E device 08 01 program.
std::string dumpName(const JackReceiver::Message& bytes) {
    return bytes.size() > 22 ? std::string(bytes.begin() + 6, bytes.begin() + 22) : std::string();
}

TEST_F(TuningName, TravelsWithTheTuningNowInTheEditor) {
    QTemporaryDir folder;
    const std::filesystem::path files = folder.path().toStdString();
    writeWholeFile(files / "meanquar.scl", meantoneScl);
    const auto exported = [&] {
        editor->exportScala(files / "out.scl");
        editor->exportTun(files / "out.tun");
        const std::string scl = readWholeFile(files / "out.scl");
        const std::string tun = readWholeFile(files / "out.tun");
        const std::size_t line = scl.find('\n') + 1;
        return std::pair(scl.substr(line, scl.find('\n', line) - line), tun.substr(0, tun.find('\n')));
    };

    // A slot of Bayati's tuning with a name of its own, recalled while Rast is chosen.
    editor->setLiveEnabled(false);
    editor->loadPreset(presetNamed(editor.editor(), "Bayati"));
    editor->saveMemory();
    editor->setMemoryName("My Bayati");
    editor->renameSelectedMemory();
    editor->loadPreset(presetNamed(editor.editor(), "Rast"));
    editor->setMtsSettings({MtsFormat::bulkDump, 0x7F, 0, 440.0, true});
    editor->setSelectedInstrument("MIDI Tuning Standard");
    editor->setLiveEnabled(true);
    clearReceived();
    editor->loadMemory(0);
    Messages arrived = arrivedOnceSent();
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(dumpName(arrived[0]), "My Bayati       ");
    EXPECT_EQ(editor->exportDescription(), "My Bayati");
    EXPECT_EQ(exported(), std::pair(std::string("My Bayati"), std::string("; My Bayati")));

    // A preset loaded is named by the preset; edited, by no one.
    editor->setLiveEnabled(false);
    editor->loadPreset(presetNamed(editor.editor(), "Rast"));
    EXPECT_EQ(editor->exportDescription(), "Rast");
    editor->setTuningSlider(0, 17);
    EXPECT_EQ(editor->exportDescription(), "");
    clearReceived();
    editor->sendFullTuning();
    arrived = arrivedOnceSent();
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(dumpName(arrived[0]), std::string(16, ' '));
    EXPECT_EQ(exported(), std::pair(std::string(), std::string("; ")));

    // An import brings its description.
    ASSERT_TRUE(editor->importScala(files / "meanquar.scl", std::nullopt));
    EXPECT_EQ(editor->exportDescription(), meantoneDescription);

    // The chosen preset deleted: its neighbour's name is not the tuning's.
    editor->loadPreset(presetNamed(editor.editor(), "Rast"));
    editor->setTuningSlider(0, 17);
    editor->setCustomName("Mine");
    editor->saveCustomPreset();
    EXPECT_EQ(editor->exportDescription(), "Mine");
    ASSERT_TRUE(editor->deletePreset(editor->selectedPreset()));
    EXPECT_EQ(editor->exportDescription(), "");
}

}  // namespace
}  // namespace velqora::test

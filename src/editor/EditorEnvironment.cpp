#include "editor/EditorEnvironment.h"

#include "model/ConfigFolder.h"
#include "model/SessionFile.h"
#include "model/TuningFiles.h"

namespace velqora {

EditorEnvironment EditorEnvironment::platformDefault() {
    EditorEnvironment environment;
    environment.dataFolder = platformDataFolder();
    environment.makeMidiService = [] { return makeSystemMidiService(MidiBackend::Automatic); };
    environment.now = [] { return Clock::now(); };
    // runLater stays empty: the editor then uses a QTimer parented to itself, which cannot
    // fire after the editor is gone.
    return environment;
}

std::optional<std::filesystem::path> EditorEnvironment::platformSessionFile() {
    const auto folder = platformConfigFolder();
    return folder ? std::optional(sessionFilePath(*folder)) : std::nullopt;
}

}  // namespace velqora

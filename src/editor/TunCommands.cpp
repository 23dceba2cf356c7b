// The tuning out as an AnaMark .tun file, the other tuning format soft synthesizers read.
#include <algorithm>
#include <cctype>

#include "editor/ContentView.h"
#include "editor/EditorTexts.h"
#include "model/TunExport.h"
#include "model/TuningFiles.h"

namespace velqora {

namespace fs = std::filesystem;

namespace {

bool hasTunExtension(const fs::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".tun";
}

}  // namespace

void ContentView::exportTun(const fs::path& tun) {
    fs::path file = tun;
    if (!hasTunExtension(file)) {
        file += ".tun";
    }
    const std::string name = file.filename().string();
    if (tuning_.values.size() != 12) {
        setMemoryMessage(exportFailedText(utf8(tr("the tuning does not hold twelve usable offsets"))));
        return;
    }
    // Absolute pitches, like the MIDI Tuning Standard's absolute forms: from the same A4.
    const std::string text = tunFileText(exportDescription(), tuning_.values, mtsSettings().a4);
    if (auto failure = writeFileAtomically(file, text)) {
        setMemoryMessage(
            exportFailedText(utf8(tr("%1: %2").arg(fromUtf8(isolatedName(name)), fromUtf8(*failure)))));
        return;
    }
    setMemoryMessage(utf8(tr("Exported %1").arg(fromUtf8(isolatedName(name)))));
}

}  // namespace velqora

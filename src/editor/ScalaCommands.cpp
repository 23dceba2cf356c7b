// Tunings in and out as Scala files (.scl with its .kbm keyboard mapping).
#include <cmath>

#include "editor/ContentView.h"
#include "editor/EditorTexts.h"
#include "editor/PresetName.h"
#include "editor/ScalaSelection.h"
#include "model/ScalaExport.h"
#include "model/ScalaImport.h"
#include "model/TuningFiles.h"

namespace velqora {

namespace fs = std::filesystem;

bool ContentView::importScala(const fs::path& scl, const std::optional<fs::path>& kbm) {
    ScalaImportResult result = importScalaFiles(scl, kbm, tuning_.root);
    if (!result.tuning) {
        setScalaMessage(std::string(importFailedPrefix) + result.error);
        return false;
    }
    // Taken like a loaded preset: nothing is sent, and the name waits in the save sheet.
    ScalaTuning& tuning = *result.tuning;
    recordStep("Import " + scl.filename().string(), StepSends::Nothing, [&] {
        setValues(std::move(tuning.values));
        setRoot(tuning.root);
        setDegrees({});  // a scale file spells no degrees
        setTranspose(0);
        setCustomName(presetNameFitting(tuning.description));
    });
    const std::string imported = "Imported " + isolatedName(scl.filename().string());
    // How the degrees were laid on the keys, when that is not one to a key.
    const std::string how = result.note.empty() ? std::string() : "; " + result.note;
    setScalaMessage(imported + how, kbm ? imported + " with " + isolatedName(kbm->filename().string()) + how
                                        : imported + (how.empty() ? " without a .kbm (keys in order)" : how));
    return true;
}

bool ContentView::importScalaSelection(const std::vector<fs::path>& files) {
    const auto selection = scalaSelection(files);
    if (!selection) {
        setScalaMessage(std::string(importFailedPrefix) +
                        "take one .scl file, and with it at most one .kbm file");
        return false;
    }
    return importScala(selection->scl, selection->kbm);
}

void ContentView::setScalaMessage(const std::string& text, const std::string& besideButtons) {
    setMemoryMessage(text);
    scalaMessage_ = besideButtons.empty() ? text : besideButtons;
    emit changed(Field::ScalaMessage);
}

void ContentView::refuseImport(const std::string& reason) {
    setScalaMessage(std::string(importFailedPrefix) + reason);
}

std::string ContentView::exportDescription() const {
    // A tuning that is the chosen preset carries its name; any other only the name it came
    // with (a memory slot's, an import's description, what the save sheet holds), never the
    // name of a preset it no longer is.
    const TuningPreset* chosen = chosenPreset();
    if (chosen != nullptr && !presetIsModified()) {
        return chosen->name;
    }
    return tuning_.customName;
}

void ContentView::exportScala(const fs::path& scl) {
    fs::path sclFile = scl;
    if (!isSclFile(sclFile)) {
        sclFile += ".scl";
    }
    fs::path kbmFile = sclFile;
    kbmFile.replace_extension(".kbm");
    const std::string sclName = sclFile.filename().string();
    const std::string kbmName = kbmFile.filename().string();

    if (tuning_.values.size() != 12 || !std::isfinite(tonicFrequency(tuning_.values, tuning_.root))) {
        setScalaMessage(std::string(exportFailedPrefix) + "the tuning does not hold twelve usable offsets");
        return;
    }
    if (auto failure = writeFileAtomically(
            sclFile, sclFileText(sclName, exportDescription(), tuning_.values, tuning_.root))) {
        setScalaMessage(exportFailedPrefix + isolatedName(sclName) + ": " + *failure);
        return;
    }
    if (auto failure = writeFileAtomically(kbmFile, kbmFileText(kbmName, tuning_.values, tuning_.root))) {
        setScalaMessage(exportFailedPrefix + isolatedName(kbmName) + ": " + *failure);
        return;
    }
    // The file names are the user's: isolated, so " and " stays between them whatever they hold.
    setScalaMessage("Exported " + isolatedName(sclName) + " and " + isolatedName(kbmName));
}

}  // namespace velqora

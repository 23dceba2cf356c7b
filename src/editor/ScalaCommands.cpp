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
    aboutToEdit();
    ScalaImportResult result = importScalaFiles(scl, kbm, tuning_.root);
    if (!result.tuning) {
        setScalaMessage(importFailedText(result.error));
        return false;
    }
    // Taken like a loaded preset: nothing is sent, and the name waits in the save sheet.
    ScalaTuning& tuning = *result.tuning;
    recordStep(utf8(tr("Import %1").arg(fromUtf8(scl.filename().string()))), StepSends::Nothing, [&] {
        setValues(std::move(tuning.values));
        setRoot(tuning.root);
        setDegrees({});  // a scale file spells no degrees
        setTranspose(0);
        setCustomName(presetNameFitting(tuning.description));
    });
    emit tuningLoaded();
    const QString sclName = fromUtf8(isolatedName(scl.filename().string()));
    // How the degrees were laid on the keys, when that is not one to a key.
    const QString how = fromUtf8(result.note);
    const QString imported =
        how.isEmpty() ? tr("Imported %1").arg(sclName) : tr("Imported %1; %2").arg(sclName, how);
    QString beside = imported;
    if (kbm) {
        const QString kbmName = fromUtf8(isolatedName(kbm->filename().string()));
        beside = how.isEmpty() ? tr("Imported %1 with %2").arg(sclName, kbmName)
                               : tr("Imported %1 with %2; %3").arg(sclName, kbmName, how);
    } else if (how.isEmpty()) {
        beside = tr("Imported %1 without a .kbm (keys in order)").arg(sclName);
    }
    setScalaMessage(utf8(imported), utf8(beside));
    return true;
}

bool ContentView::importScalaSelection(const std::vector<fs::path>& files) {
    const auto selection = scalaSelection(files);
    if (!selection) {
        setScalaMessage(importFailedText(utf8(tr("take one .scl file, and with it at most one .kbm file"))));
        return false;
    }
    return importScala(selection->scl, selection->kbm);
}

void ContentView::setScalaMessage(const std::string& text, const std::string& besideButtons) {
    setMemoryMessage(text);
    scalaMessage_ = besideButtons.empty() ? text : besideButtons;
    emit changed(Field::ScalaMessage);
}

void ContentView::refuseImport(const std::string& reason) { setScalaMessage(importFailedText(reason)); }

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
        setScalaMessage(exportFailedText(utf8(tr("the tuning does not hold twelve usable offsets"))));
        return;
    }
    if (auto failure = writeFileAtomically(
            sclFile, sclFileText(sclName, exportDescription(), tuning_.values, tuning_.root))) {
        setScalaMessage(
            exportFailedText(utf8(tr("%1: %2").arg(fromUtf8(isolatedName(sclName)), fromUtf8(*failure)))));
        return;
    }
    if (auto failure = writeFileAtomically(kbmFile, kbmFileText(kbmName, tuning_.values, tuning_.root))) {
        setScalaMessage(
            exportFailedText(utf8(tr("%1: %2").arg(fromUtf8(isolatedName(kbmName)), fromUtf8(*failure)))));
        return;
    }
    // The file names are the user's: isolated, so " and " stays between them whatever they hold.
    setScalaMessage(
        utf8(tr("Exported %1 and %2").arg(fromUtf8(isolatedName(sclName)), fromUtf8(isolatedName(kbmName)))));
}

}  // namespace velqora

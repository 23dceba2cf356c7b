#include "model/FactoryPresets.h"

#include <QCoreApplication>

#include "model/MaqamLibrary.h"
#include "model/MaqamNames.h"

namespace velqora {

namespace {

constexpr const char* equalTemperament = QT_TRANSLATE_NOOP("velqora::PresetNames", "Equal Temperament");

std::vector<TuningPreset> buildFactoryPresets() {
    struct Row {
        const char* name;
        const char* maqam;
        int root;
        std::vector<int> cents;
    };
    // Offsets only ever lower a note: the maqam quarter tones sit below the tempered pitch.
    const Row rows[] = {
        {equalTemperament, "12-TET", 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"Bayati", "Bayati", 2, {0, -50, -50, 0, -25, 0, -50, 0, -50, -50, -50, -25}},
        {"Rast", "Rast", 0, {0, -50, -20, -50, -30, 0, -50, -20, -50, -20, -50, -30}},
        {"Hijaz", "Hijaz", 2, {0, -50, 0, 0, 0, 0, -50, 0, 0, -50, 0, 0}},
        {"Nahawand", "Nahawand", 0, {0, 0, -10, 0, 0, 0, 0, 0, 0, -10, 0, 0}},
        {"Kurd", "Kurd", 2, {0, -50, -10, 0, 0, -50, 0, -50, -10, 0, -50, 0}},
        {"Saba", "Saba", 2, {0, -50, -25, -50, -50, 0, -50, 0, -50, -25, -50, 0}},
        {"Ajam", "Ajam", 0, {0, 0, 0, 0, -10, 0, 0, 0, 0, 0, 0, -10}},
    };
    std::vector<TuningPreset> presets;
    presets.reserve(std::size(rows));
    for (const Row& row : rows) {
        presets.push_back(TuningPreset{newPresetId(), row.name, row.maqam, row.root, row.cents});
    }
    return presets;
}

}  // namespace

const std::vector<TuningPreset>& factoryPresets() {
    // Built on first use, so each run gets fresh ids that stay the same for the whole run.
    static const std::vector<TuningPreset> presets = buildFactoryPresets();
    return presets;
}

QString presetDisplayName(const TuningPreset& preset) {
    // The names the program ships are in the catalogs under their stored English name; a
    // preset the user made or named (family "Custom" or "User") keeps its name, even one that
    // happens to read "Rast".
    if (preset.maqam == "Custom" || preset.maqam == "User") {
        return QString::fromStdString(preset.name);
    }
    if (preset.name == equalTemperament) {
        return QCoreApplication::translate("velqora::PresetNames", equalTemperament);
    }
    if (const LibraryTuning* tuning = libraryTuningNamed(preset.name)) {
        return libraryTuningDisplayName(*tuning);
    }
    return maqamDisplayName(preset.name);
}

}  // namespace velqora

// The editor's choices the session keeps, one key each.
#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include "editor/SessionKeeper.h"
#include "editor/SliderCents.h"
#include "midi/MtsMessages.h"
#include "midi/TuningMessage.h"
#include "model/Utf8.h"

namespace velqora {

namespace {

using nlohmann::json;

// A whole number within lowest...highest, else nullopt (2.5, "2", true and null are none).
std::optional<int> intWithin(const json& value, int lowest, int highest) {
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    const auto number = value.is_number_unsigned()
                            ? static_cast<long long>(std::min<std::uint64_t>(value.get<std::uint64_t>(),
                                                                             std::numeric_limits<int>::max()))
                            : value.get<long long>();
    if (number < lowest || number > highest) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

// A whole number at the nearest of lowest...highest, else nullopt.
std::optional<int> intClamped(const json& value, int lowest, int highest) {
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    const auto number = value.is_number_unsigned()
                            ? static_cast<long long>(std::min<std::uint64_t>(value.get<std::uint64_t>(),
                                                                             std::numeric_limits<int>::max()))
                            : value.get<long long>();
    return static_cast<int>(std::clamp<long long>(number, lowest, highest));
}

json tuningJson(const TuningState& tuning) {
    json value = {{"values", tuning.values},
                  {"root", tuning.root},
                  {"customName", tuning.customName},
                  {"selectedPreset", tuning.selectedPreset}};
    // Only while there is a library choice or a spelling to keep.
    if (!tuning.libraryTuning.empty()) {
        value["libraryTuning"] = tuning.libraryTuning;
    }
    if (!tuning.degrees.empty()) {
        value["degrees"] = tuning.degrees;
    }
    return value;
}

// The tuning is taken whole or not at all: twelve values and a root, a name and the preset
// that go with them. A preset index the library no longer has selects the first.
std::optional<TuningState> tuningFrom(const json& value, std::size_t presetCount) {
    if (!value.is_object()) {
        return std::nullopt;
    }
    const auto values = value.find("values");
    const auto root = value.find("root");
    if (values == value.end() || !values->is_array() || values->size() != 12 || root == value.end()) {
        return std::nullopt;
    }
    TuningState tuning;
    for (const json& cents : *values) {
        // A whole number beyond the editor's range is taken at the nearest end of it, as every
        // message sent to an instrument would take it; anything else is no tuning.
        const auto taken = intClamped(cents, minCents, maxCents);
        if (!taken) {
            return std::nullopt;
        }
        tuning.values.push_back(*taken);
    }
    const auto rootTaken = intWithin(*root, 0, 11);
    if (!rootTaken) {
        return std::nullopt;
    }
    tuning.root = *rootTaken;
    if (const auto name = value.find("customName"); name != value.end() && name->is_string()) {
        tuning.customName = name->get<std::string>();
    }
    if (const auto preset = value.find("selectedPreset"); preset != value.end()) {
        const int largest = static_cast<int>(std::min<std::size_t>(presetCount, 1u << 30)) - 1;
        tuning.selectedPreset = intWithin(*preset, 0, largest).value_or(0);
    }
    // A library tuning this version does not have leaves the choice on the preset.
    if (const auto chosen = value.find("libraryTuning");
        chosen != value.end() && chosen->is_string() && libraryTuningNamed(chosen->get<std::string>())) {
        tuning.libraryTuning = chosen->get<std::string>();
    }
    if (const auto degrees = value.find("degrees"); degrees != value.end() && degrees->is_array()) {
        for (const json& degree : *degrees) {
            if (!degree.is_string() || !isValidUtf8(degree.get_ref<const std::string&>())) {
                tuning.degrees.clear();
                break;
            }
            tuning.degrees.push_back(degree.get<std::string>());
        }
    }
    return tuning;
}

json mtsJson(const MtsSettings& settings) {
    return {{"format", std::string(mtsFormatName(settings.format))},
            {"device", settings.device == mtsAllDevices ? json("all") : json(settings.device)},
            {"program", settings.program},
            {"a4", settings.a4},
            {"liveEditsAsSingleNote", settings.liveEditsAsSingleNote},
            {"selectProgramChannel", settings.selectProgramChannel}};
}

// Each member on its own: one that cannot be used leaves that choice at its default.
MtsSettings mtsFrom(const json& value) {
    MtsSettings settings;
    if (!value.is_object()) {
        return settings;
    }
    if (const auto format = value.find("format"); format != value.end() && format->is_string()) {
        mtsFormatNamed(format->get<std::string>(), settings.format);
    }
    if (const auto device = value.find("device"); device != value.end()) {
        settings.device = intWithin(*device, 0, mtsLargestDevice).value_or(mtsAllDevices);
    }
    if (const auto program = value.find("program"); program != value.end()) {
        settings.program = intWithin(*program, 0, mtsLargestProgram).value_or(0);
    }
    if (const auto a4 = value.find("a4"); a4 != value.end() && a4->is_number()) {
        const double hz = a4->get<double>();
        if (hz >= mtsLowestA4 && hz <= mtsHighestA4) {
            settings.a4 = hz;
        }
    }
    if (const auto live = value.find("liveEditsAsSingleNote"); live != value.end() && live->is_boolean()) {
        settings.liveEditsAsSingleNote = live->get<bool>();
    }
    if (const auto channel = value.find("selectProgramChannel"); channel != value.end()) {
        settings.selectProgramChannel =
            intWithin(*channel, mtsSelectProgramOff, 16).value_or(mtsSelectProgramOff);
    }
    return settings;
}

}  // namespace

std::vector<SessionKey> editorSessionKeys(ContentView& editor) {
    ContentView* e = &editor;
    return {
        {"tuning", [e] { return tuningJson(e->tuning()); },
         [e](const json& value) {
             if (auto tuning = tuningFrom(value, e->presets().size())) {
                 e->setTuning(std::move(*tuning));
             }
         }},
        {"instrument", [e] { return json(e->selectedInstrument()); },
         [e](const json& value) {
             if (value.is_string() && std::find(instrumentNames.begin(), instrumentNames.end(),
                                                value.get<std::string>()) != instrumentNames.end()) {
                 e->setSelectedInstrument(value.get<std::string>());
             }
         }},
        {"slot", [e] { return json(e->slot()); },
         [e](const json& value) {
             if (const auto slot = intWithin(value, 0, 15)) {
                 e->setSlot(*slot);
             }
         }},
        {"memorySlot", [e] { return json(e->selectedMemory()); },
         [e](const json& value) {
             if (const auto slot = intWithin(value, 0, static_cast<int>(memorySlotCount) - 1)) {
                 e->selectMemory(*slot);
             }
         }},
        {"channel", [e] { return json(e->channel()); },
         [e](const json& value) {
             if (const auto channel = intWithin(value, firstGlobalChannel, lastGlobalChannel)) {
                 e->setChannel(*channel);
             }
         }},
        {"liveMidi", [e] { return json(e->liveEnabled()); },
         [e](const json& value) {
             if (value.is_boolean()) {
                 e->setLiveEnabled(value.get<bool>());
             }
         }},
        {"mts", [e] { return mtsJson(e->mtsSettings()); },
         [e](const json& value) { e->setMtsSettings(mtsFrom(value)); }},
        {"transpose", [e] { return json(e->transpose()); },
         [e](const json& value) {
             if (const auto semitones = intWithin(value, -12, 12)) {
                 e->setTranspose(*semitones);
             }
         }},
        // A folder whose name is not UTF-8 cannot be a JSON string: it is not kept.
        {"scalaFolder",
         [e] {
             const std::string folder = e->scalaFolder().string();
             return folder.empty() || !isValidUtf8(folder) ? json() : json(folder);
         },
         [e](const json& value) {
             if (!value.is_string()) {
                 return;
             }
             const std::filesystem::path folder(value.get<std::string>());
             std::error_code error;
             if (folder.is_absolute() && std::filesystem::is_directory(folder, error)) {
                 e->setScalaFolder(folder);
             }
         }},
    };
}

}  // namespace velqora

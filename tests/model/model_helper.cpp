// Child process for the model tests.
//   model_helper save-loop <file>  saves a 3,000-preset library to <file> over and over until
//                                  killed; every preset of save N is named "Save N".
//   model_helper factory-ids       writes this run's factory preset ids, one per line.
#include <cstdio>
#include <cstring>
#include <string>

#include "model/FactoryPresets.h"
#include "model/PresetJson.h"
#include "model/TuningFiles.h"

namespace {

int saveLoop(const char* file) {
    std::vector<velqora::TuningPreset> presets(3000, velqora::factoryPresets()[1]);
    for (unsigned long round = 1;; ++round) {
        for (auto& preset : presets) {
            preset.name = "Save " + std::to_string(round);
        }
        if (velqora::writeFileAtomically(file, velqora::encodeLibrary(presets))) {
            return 1;
        }
    }
}

int printFactoryIds() {
    for (const auto& preset : velqora::factoryPresets()) {
        std::printf("%s\n", preset.id.toString(QUuid::WithoutBraces).toStdString().c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "save-loop") == 0) {
        return saveLoop(argv[2]);
    }
    if (argc == 2 && std::strcmp(argv[1], "factory-ids") == 0) {
        return printFactoryIds();
    }
    return 2;
}

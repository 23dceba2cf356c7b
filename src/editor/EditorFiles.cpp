// The editor's two files: the preset library and the memory slots.
#include <exception>
#include <system_error>

#include "editor/ContentView.h"
#include "editor/EditorTexts.h"
#include "model/TuningFiles.h"

namespace velqora {

std::optional<std::filesystem::path> ContentView::libraryURL() const {
    if (!dataFolder_) {
        return std::nullopt;
    }
    return libraryFilePath(*dataFolder_);
}

void ContentView::loadLibrary() {
    const auto file = libraryURL();
    if (!file) {
        return;
    }
    auto read = readLibraryFile(*file);
    if (read.state == FileState::Damaged) {
        libraryDamagedOnDisk_ = true;
        return;
    }
    // Entries left out for their cents count would vanish with the next save: keep the file.
    if (read.state == FileState::Read && read.droppedEntries > 0) {
        libraryDamagedOnDisk_ = true;
    }
    // An empty library (or one whose every entry was unusable) leaves the built-in list.
    if (read.state != FileState::Read || read.value.empty()) {
        return;
    }
    std::vector<int> cents = read.value.front().cents;
    const int root = read.value.front().root;
    presets_ = std::move(read.value);
    emit changed(Field::Presets);
    setSelectedPreset(0);
    setValues(std::move(cents));
    setRoot(root);
}

void ContentView::restoreMemories() {
    if (!dataFolder_) {
        return;
    }
    auto read = readMemoriesFile(memoriesFilePath(*dataFolder_));
    if (read.state == FileState::Damaged) {
        memoriesDamagedOnDisk_ = true;
        return;
    }
    if (read.state != FileState::Read) {
        return;
    }
    bool everyEntryTaken = read.value.size() <= memorySlotCount;
    for (std::size_t i = 0; i < read.value.size() && i < memorySlotCount; ++i) {
        auto& entry = read.value[i];
        if (!entry) {
            continue;
        }
        if (entry->cents.size() == 12) {
            memorySlots_[i] = std::move(entry);
        } else {
            everyEntryTaken = false;
        }
    }
    // Entries the slots cannot hold would vanish with the next save; keep the file they came
    // from, as for a damaged one.
    if (!everyEntryTaken) {
        memoriesDamagedOnDisk_ = true;
    }
    emit changed(Field::MemorySlots);
}

std::optional<std::string> ContentView::writeDataFile(const std::filesystem::path& file, bool& damagedOnDisk,
                                                      const std::string& bytes) {
    if (damagedOnDisk) {
        std::error_code error;
        // If the user removed the damaged file meanwhile there is nothing left to protect.
        if (std::filesystem::exists(std::filesystem::symlink_status(file, error)) &&
            !moveDamagedFileAside(file)) {
            return "could not move the damaged " + file.filename().string() + " aside";
        }
        damagedOnDisk = false;
    }
    return writeFileAtomically(file, bytes);
}

void ContentView::saveLibrary() {
    const auto file = libraryURL();
    if (!file) {
        setMemoryMessage(std::string(saveFailedPrefix) + noDataFolderText);
        return;
    }
    std::string bytes;
    try {
        bytes = encodeLibrary(presets_);
    } catch (const std::exception&) {
        setMemoryMessage(std::string(saveFailedPrefix) + "the presets could not be encoded");
        return;
    }
    if (auto failure = writeDataFile(*file, libraryDamagedOnDisk_, bytes)) {
        setMemoryMessage(saveFailedPrefix + *failure);
    }
}

void ContentView::storeMemories() {
    if (!dataFolder_) {
        setMemoryMessage(std::string(saveFailedPrefix) + noDataFolderText);
        return;
    }
    std::string bytes;
    try {
        bytes = encodeMemories(memorySlots_);
    } catch (const std::exception&) {
        setMemoryMessage(std::string(saveFailedPrefix) + "the memory slots could not be encoded");
        return;
    }
    if (auto failure = writeDataFile(memoriesFilePath(*dataFolder_), memoriesDamagedOnDisk_, bytes)) {
        setMemoryMessage(saveFailedPrefix + *failure);
    }
}

}  // namespace velqora

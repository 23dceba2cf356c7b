// The editor's two files: the preset library and the memory slots.
#include <exception>
#include <string>
#include <system_error>
#include <vector>

#include "editor/ContentView.h"
#include "editor/DataFileNotices.h"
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
    auto read = env_.readLibrary ? env_.readLibrary(*file) : readLibraryFile(*file);
    if (read.state == FileState::Damaged) {
        libraryDamagedOnDisk_ = true;
        libraryUnread_ = true;
        libraryUnreadReason_ = dataFileDamageText(read.damage);
        reportIgnoredFiles();
        return;
    }
    // Entries left out for their cents count would vanish with the next save: keep the file.
    if (read.state == FileState::Read && read.droppedEntries > 0) {
        libraryDamagedOnDisk_ = true;
        // With nothing left the factory list stands in, which looks like a lost library.
        if (read.value.empty()) {
            libraryUnread_ = true;
            libraryUnreadReason_ = noUsableLibraryEntryText();
            reportIgnoredFiles();
        }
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
        memoriesUnread_ = true;
        memoriesUnreadReason_ = dataFileDamageText(read.damage);
        reportIgnoredFiles();
        return;
    }
    if (read.state != FileState::Read) {
        return;
    }
    bool everyEntryTaken = read.value.size() <= memorySlotCount;
    bool anyEntryTaken = false;
    for (std::size_t i = 0; i < read.value.size() && i < memorySlotCount; ++i) {
        auto& entry = read.value[i];
        if (!entry) {
            continue;
        }
        if (entry->cents.size() == 12) {
            memorySlots_[i] = std::move(entry);
            anyEntryTaken = true;
        } else {
            everyEntryTaken = false;
        }
    }
    // Entries the slots cannot hold would vanish with the next save; keep the file they came
    // from, as for a damaged one.
    if (!everyEntryTaken) {
        memoriesDamagedOnDisk_ = true;
        // Slots left empty although the file held entries look like lost memories.
        if (!anyEntryTaken) {
            memoriesUnread_ = true;
            memoriesUnreadReason_ = noUsableMemoryEntryText();
            reportIgnoredFiles();
        }
    }
    emit changed(Field::MemorySlots);
}

// A file that exists but was left unread must not look like an empty library or empty slots:
// say so, and say that it is kept. Both files are named when both were affected.
void ContentView::reportIgnoredFiles() {
    if (libraryUnread_ && memoriesUnread_) {
        setMemoryMessage(bothDataFilesUnreadText(libraryUnreadReason_, memoriesUnreadReason_));
    } else if (libraryUnread_) {
        setMemoryMessage(dataFileUnreadText("presets.json", libraryUnreadReason_));
    } else if (memoriesUnread_) {
        setMemoryMessage(dataFileUnreadText("user-memories.json", memoriesUnreadReason_));
    } else {
        return;
    }
    memoryMessageKind_ = MessageKind::FileNotice;
}

// After a successful save of one file: its notice is over (the file is set aside by now), and
// so is a library failure the message still shows.
void ContentView::savedFile(bool& unread) {
    unread = false;
    if (memoryMessageKind_ == MessageKind::LibraryFailure && &unread == &libraryUnread_) {
        setMemoryMessage(memoryHintText());
    } else if (memoryMessageKind_ == MessageKind::FileNotice) {
        setMemoryMessage(memoryHintText());
        reportIgnoredFiles();  // the other file's notice, if it still stands
    }
}

std::optional<std::string> ContentView::writeDataFile(const std::filesystem::path& file, bool& damagedOnDisk,
                                                      const std::string& bytes) {
    // What the reader would refuse at the next start must not replace a file it can read.
    if (bytes.size() > largestDataFile) {
        return utf8(tr("%1 would be larger than %2 MiB, too large to be read back")
                        .arg(fromUtf8(file.filename().string()))
                        .arg(largestDataFile >> 20));
    }
    if (damagedOnDisk) {
        // The damaged file is the one a link points to; the link itself stays where it is.
        const std::filesystem::path target = resolveFileLinks(file);
        std::error_code error;
        // If the user removed the damaged file meanwhile there is nothing left to protect.
        if (std::filesystem::exists(std::filesystem::symlink_status(target, error)) &&
            !moveDamagedFileAside(target)) {
            return utf8(tr("could not move the damaged %1 aside").arg(fromUtf8(file.filename().string())));
        }
        damagedOnDisk = false;
    }
    return writeFileAtomically(file, bytes);
}

void ContentView::setLibraryFailure(const std::string& text) {
    setMemoryMessage(saveFailedText(text));
    memoryMessageKind_ = MessageKind::LibraryFailure;
}

// A save that failed (a full disk, a folder gone read-only) is tried again a second later, with
// what the editor holds by then, until one succeeds; its message stays until then.
void ContentView::saveAgainLater(bool& armed, void (ContentView::*save)()) {
    if (armed) {
        return;
    }
    armed = true;
    runLater(std::chrono::seconds(1), [this, &armed, save] {
        armed = false;
        (this->*save)();
    });
}

void ContentView::saveLibrary() {
    const auto file = libraryURL();
    if (!file) {
        setLibraryFailure(noDataFolderText());
        return;
    }
    std::string bytes;
    try {
        bytes = encodeLibrary(presets_);
    } catch (const std::exception&) {
        setLibraryFailure(utf8(tr("the presets could not be encoded")));
        return;
    }
    if (auto failure = writeDataFile(*file, libraryDamagedOnDisk_, bytes)) {
        setLibraryFailure(*failure);
        saveAgainLater(librarySaveArmed_, &ContentView::saveLibrary);
    } else {
        savedFile(libraryUnread_);
    }
}

void ContentView::storeMemories() {
    if (!dataFolder_) {
        setMemoryMessage(saveFailedText(noDataFolderText()));
        return;
    }
    std::string bytes;
    try {
        bytes = encodeMemories(memorySlots_);
    } catch (const std::exception&) {
        setMemoryMessage(saveFailedText(utf8(tr("the memory slots could not be encoded"))));
        return;
    }
    if (auto failure = writeDataFile(memoriesFilePath(*dataFolder_), memoriesDamagedOnDisk_, bytes)) {
        setMemoryMessage(saveFailedText(*failure));
        saveAgainLater(memoriesSaveArmed_, &ContentView::storeMemories);
    } else {
        savedFile(memoriesUnread_);
    }
}

}  // namespace velqora

#pragma once

#include <QDateTime>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PresetJson.h"

namespace velqora {

// The per-user application-data folder of the platform plus "Quillarme"
// (Linux: $XDG_DATA_HOME or ~/.local/share; macOS: ~/Library/Application Support;
// Windows: the roaming app-data folder). nullopt when the platform has none.
// Computing it creates nothing.
std::optional<std::filesystem::path> platformDataFolder();

std::filesystem::path libraryFilePath(const std::filesystem::path& dataFolder);   // .../presets.json
std::filesystem::path memoriesFilePath(const std::filesystem::path& dataFolder);  // .../user-memories.json

// The largest file either reader takes: far beyond any library a person builds (10,000
// presets take under 2 MB), small enough to read at start-up. A larger one counts as Damaged.
inline constexpr std::uintmax_t largestDataFile = 256u << 20;

// What reading one of the two files found.
enum class FileState {
    Absent,   // no file: nothing to read, nothing to protect
    Read,     // parsed; `value` holds the content
    Damaged,  // exists but unreadable, not JSON or holding an invalid element: kept, never overwritten
};

// Why a Damaged file could not be taken, for the notice that says it is kept.
enum class FileDamage {
    None,
    Unreadable,  // not a regular file, or reading it failed
    TooLarge,    // beyond largestDataFile
    TooDeep,     // nested deeper than any file of ours
    NotOurs,     // not JSON, or holding an element no preset has
};

template <typename T>
struct FileRead {
    FileState state = FileState::Absent;
    FileDamage damage = FileDamage::None;
    T value{};
    // Entries of a Read file left out of `value` (library entries without twelve cents).
    // When non-zero, the next save would lose them: treat the file like a Damaged one.
    std::size_t droppedEntries = 0;
};

// Library entries whose cents list does not hold twelve values are dropped one by one.
FileRead<std::vector<TuningPreset>> readLibraryFile(const std::filesystem::path& file);
// Every entry of the memories file as stored (the caller applies the slot rules).
FileRead<std::vector<std::optional<TuningPreset>>> readMemoriesFile(const std::filesystem::path& file);

// Creates the folder (with intermediates), writes `bytes` to a temporary file in the same
// folder, flushes it to disk and renames it over `file`. An interrupted save leaves the old
// file intact. When `file` is a symbolic link, the file it points to is replaced (in that
// file's folder) and the link stays; the replaced file's permission bits are kept. Temporary
// files of earlier saves of `file` that never finished are removed after a successful save.
// Returns nullopt on success, otherwise the system's description of the error.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& file, const std::string& bytes);

// The file a chain of symbolic links ends at (the path itself when it is no link); the end
// need not exist. Saves and the damaged-file rename act on this path, never on the link.
std::filesystem::path resolveFileLinks(const std::filesystem::path& file);

// Renames a damaged file to "<name>.damaged-YYYYMMDD-HHMMSS" (with a counter if that exists)
// beside the original, so its content can be recovered. Returns the new path, or nullopt when
// the file could not be moved (the caller must then not overwrite it).
std::optional<std::filesystem::path> moveDamagedFileAside(const std::filesystem::path& file);
// The same with the time stamp taken from `now` (local time) instead of the clock.
std::optional<std::filesystem::path> moveDamagedFileAside(const std::filesystem::path& file,
                                                          const QDateTime& now);

}  // namespace velqora

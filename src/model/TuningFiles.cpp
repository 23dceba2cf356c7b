#include "model/TuningFiles.h"

#include <QDateTime>
#include <QString>
#include <cstdlib>
#include <fstream>
#include <new>
#include <system_error>

#include "model/JsonNesting.h"

namespace velqora {

namespace fs = std::filesystem;

namespace {

constexpr const char* dataFolderName = "Quillarme";

// An absolute path from an environment variable, or nothing: a relative one would make
// the files move with the working directory.
std::optional<fs::path> absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read on the main thread only
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    fs::path path(value);
    if (!path.is_absolute()) {
        return std::nullopt;
    }
    return path;
}

enum class ReadResult { Absent, Read, Failed, TooLarge };

// Reads the whole file. Absent only when nothing at all stands at the path; anything that
// exists but is not a readable regular file (a folder, a pipe, a dangling link) is Failed,
// so the caller keeps it. Pipes and devices are never opened: reading them could block.
// A file beyond largestDataFile, or one that does not fit in memory, is Failed as well: at
// start-up it would otherwise end the program before the window opens.
ReadResult readWholeFile(const fs::path& file, std::string& text) {
    std::error_code error;
    const fs::file_status link = fs::symlink_status(file, error);
    if (link.type() == fs::file_type::not_found) {
        return ReadResult::Absent;
    }
    if (error || fs::status(file, error).type() != fs::file_type::regular || error) {
        return ReadResult::Failed;
    }
    const auto size = fs::file_size(file, error);
    if (error) {
        return ReadResult::Failed;
    }
    if (size > largestDataFile) {
        return ReadResult::TooLarge;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return ReadResult::Failed;
    }
    try {
        text.reserve(static_cast<std::size_t>(size));
        char buffer[1 << 16];
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
            text.append(buffer, static_cast<std::size_t>(in.gcount()));
            if (!in || text.size() > largestDataFile) {
                break;
            }
        }
    } catch (const std::bad_alloc&) {
        return ReadResult::Failed;
    }
    if (in.bad()) {
        return ReadResult::Failed;
    }
    // The file grew while it was read.
    return text.size() > largestDataFile ? ReadResult::TooLarge : ReadResult::Read;
}

template <typename T, typename Decode>
FileRead<T> readFile(const fs::path& file, Decode decode) {
    FileRead<T> result;
    std::string text;
    switch (readWholeFile(file, text)) {
        case ReadResult::Absent:
            result.state = FileState::Absent;
            return result;
        case ReadResult::Failed:
            result.state = FileState::Damaged;
            result.damage = FileDamage::Unreadable;
            return result;
        case ReadResult::TooLarge:
            result.state = FileState::Damaged;
            result.damage = FileDamage::TooLarge;
            return result;
        case ReadResult::Read:
            break;
    }
    // No preset file nests deeper than three levels; one that does is not ours.
    if (!jsonNestingWithin(text)) {
        result.state = FileState::Damaged;
        result.damage = FileDamage::TooDeep;
        return result;
    }
    auto decoded = decode(text);
    if (!decoded) {
        result.state = FileState::Damaged;
        result.damage = FileDamage::NotOurs;
        return result;
    }
    result.state = FileState::Read;
    result.value = std::move(*decoded);
    return result;
}

}  // namespace

std::optional<fs::path> platformDataFolder() {
#if defined(_WIN32)
    // The roaming application-data folder, where per-user settings follow the user.
    const QString appData = qEnvironmentVariable("APPDATA");
    if (appData.isEmpty()) {
        return std::nullopt;
    }
    fs::path base(appData.toStdWString());
    if (!base.is_absolute()) {
        return std::nullopt;
    }
    return base / dataFolderName;
#elif defined(__APPLE__)
    const auto home = absoluteFromEnvironment("HOME");
    if (!home) {
        return std::nullopt;
    }
    return *home / "Library" / "Application Support" / dataFolderName;
#else
    if (const auto dataHome = absoluteFromEnvironment("XDG_DATA_HOME")) {
        return *dataHome / dataFolderName;
    }
    const auto home = absoluteFromEnvironment("HOME");
    if (!home) {
        return std::nullopt;
    }
    return *home / ".local" / "share" / dataFolderName;
#endif
}

fs::path libraryFilePath(const fs::path& dataFolder) { return dataFolder / "presets.json"; }

// Formed from the library path, so the two files can never end up in different folders.
fs::path memoriesFilePath(const fs::path& dataFolder) {
    return libraryFilePath(dataFolder).replace_filename("user-memories.json");
}

FileRead<std::vector<TuningPreset>> readLibraryFile(const fs::path& file) {
    auto result = readFile<std::vector<TuningPreset>>(file, decodeLibrary);
    // The editor, the keyboard and the sender all need twelve notes; an entry with another
    // count could never be loaded or sent, so it is left out rather than shown.
    result.droppedEntries =
        std::erase_if(result.value, [](const TuningPreset& preset) { return preset.cents.size() != 12; });
    return result;
}

FileRead<std::vector<std::optional<TuningPreset>>> readMemoriesFile(const fs::path& file) {
    return readFile<std::vector<std::optional<TuningPreset>>>(file, decodeMemories);
}

std::optional<fs::path> moveDamagedFileAside(const fs::path& file) {
    return moveDamagedFileAside(file, QDateTime::currentDateTime());
}

std::optional<fs::path> moveDamagedFileAside(const fs::path& file, const QDateTime& now) {
    fs::path baseName = file.filename();
    baseName += ".damaged-";
    baseName += now.toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
    // Never rename over an earlier copy: each damaged file is somebody's presets.
    for (int counter = 1; counter <= 999; ++counter) {
        fs::path candidate = file.parent_path() / baseName;
        if (counter > 1) {
            candidate += "-";
            candidate += std::to_string(counter);
        }
        std::error_code error;
        const fs::file_status status = fs::symlink_status(candidate, error);
        if (status.type() != fs::file_type::not_found) {
            if (error) {
                return std::nullopt;
            }
            continue;
        }
        fs::rename(file, candidate, error);
        if (error) {
            return std::nullopt;
        }
        return candidate;
    }
    return std::nullopt;
}

}  // namespace velqora

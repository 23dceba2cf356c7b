#include "model/DialogFolderFile.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

#include "model/TuningFiles.h"

namespace velqora {

namespace fs = std::filesystem;

namespace {

// Far beyond any path the system takes; a larger file is not what this program wrote.
constexpr std::uintmax_t largestFile = std::uintmax_t{64} * 1024;

}  // namespace

fs::path dialogFolderFilePath(const fs::path& configFolder) { return configFolder / "dialog-folder"; }

std::optional<fs::path> readDialogFolder(const fs::path& file) {
    std::error_code error;
    // Only a regular file is opened: a pipe or a device standing there could block.
    if (!fs::is_regular_file(file, error) || fs::file_size(file, error) > largestFile || error) {
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (!stream && !stream.eof()) {
        return std::nullopt;
    }
    const fs::path folder(bytes);
    if (bytes.empty() || bytes.find('\0') != std::string::npos || !folder.is_absolute() ||
        !fs::is_directory(folder, error)) {
        return std::nullopt;
    }
    return folder;
}

std::optional<std::string> writeDialogFolder(const fs::path& file, const fs::path& folder) {
    return writeFileAtomically(file, folder.string());
}

}  // namespace velqora

#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velqora {

// The file that keeps the folder the last file dialog was left in: `configFolder`/dialog-folder.
std::filesystem::path dialogFolderFilePath(const std::filesystem::path& configFolder);

// The folder kept in `file` (the bytes of its path, nothing else), when it is still a
// folder; nullopt when there is no file, it cannot be read, or the folder has gone.
std::optional<std::filesystem::path> readDialogFolder(const std::filesystem::path& file);

// Keeps `folder` in `file`, saved atomically. Returns nullopt on success, otherwise the
// system's description of the error.
std::optional<std::string> writeDialogFolder(const std::filesystem::path& file,
                                             const std::filesystem::path& folder);

}  // namespace velqora

#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "model/TuningFiles.h"

namespace velqora {

// The file that keeps the session between runs: `configFolder`/session.json.
std::filesystem::path sessionFilePath(const std::filesystem::path& configFolder);

// A session file holds one JSON object, one member a kept choice. Absent when there is no
// file; Damaged when it cannot be read, is larger than any session, is not JSON or not an
// object. Reading never throws.
FileRead<nlohmann::json> readSessionFile(const std::filesystem::path& file);

// The bytes a session file holds for `session` (an object); never throws.
std::string encodeSession(const nlohmann::json& session);

}  // namespace velqora

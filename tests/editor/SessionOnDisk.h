#pragma once
// The session file an editor of the harness keeps, and what it holds on disk now.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "EditorHarness.h"
#include "model/SessionFile.h"

namespace velqora::test {

inline std::filesystem::path sessionFileOf(EditorHarness& editor) {
    return editor.dataFolder()->parent_path() / "config" / "session.json";
}

// The session as read from `file`; an empty object while there is none or it is damaged.
inline nlohmann::json sessionOnDisk(const std::filesystem::path& file) {
    const auto read = readSessionFile(file);
    return read.state == FileState::Read ? read.value : nlohmann::json::object();
}

}  // namespace velqora::test

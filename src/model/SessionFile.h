#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "model/TuningFiles.h"

namespace velqora {

// The file that keeps the session between runs: `configFolder`/session.json.
std::filesystem::path sessionFilePath(const std::filesystem::path& configFolder);

// The largest session file read: far beyond any session this program writes (a few hundred
// bytes); a larger file is not one.
inline constexpr std::uintmax_t largestSessionFile = std::uintmax_t{1} << 20;

// Why a session file could not be read at all.
enum class SessionDamage {
    None,
    Unreadable,   // not a regular file, or reading it failed
    TooLarge,     // beyond largestSessionFile
    TooDeep,      // nested deeper than deepestJsonNesting
    NotJson,      // no JSON text
    NotAnObject,  // JSON, but not one object
};

// A member that was read without some of what it held, which is left at its default.
struct SessionFault {
    enum class Kind {
        Duplicated,  // given twice (at its level or inside it): neither value is taken
        NotUtf8,     // a text in it held a byte that is not UTF-8: that text is left out
    };
    std::string member;  // the session's member it lies in
    Kind kind;
    bool operator==(const SessionFault&) const = default;
};

// Each member as the file held it, whitespace left out: a member this program does not know
// (a newer version's) is written back so, never larger than it came.
using SessionMembersAsRead = std::map<std::string, std::string>;

// What reading a session file found. A session file holds one JSON object, one member a kept
// choice.
struct SessionRead {
    FileState state = FileState::Absent;              // Damaged: see `damage`, nothing is taken
    nlohmann::json value = nlohmann::json::object();  // the members, for putting the choices back
    SessionMembersAsRead asRead;
    SessionDamage damage = SessionDamage::None;
    std::vector<SessionFault> faults;  // of a Read file, one a member and kind
};

// Reads the file; never throws. Absent when there is no file.
SessionRead readSessionFile(const std::filesystem::path& file);
// The same for a file's bytes (at most largestSessionFile of them).
SessionRead decodeSession(std::string_view bytes);

// The bytes a session file holds for `session` (an object), with the members of `asRead`
// that `session` does not hold as they came; never throws.
std::string encodeSession(const nlohmann::json& session, const SessionMembersAsRead& asRead = {});

}  // namespace velqora

#include "model/SessionFile.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

namespace velqora {

namespace fs = std::filesystem;

namespace {

// Far beyond any session this program writes (a few hundred bytes); a larger file is not one.
constexpr std::uintmax_t largestSessionFile = std::uintmax_t{1} << 20;

}  // namespace

fs::path sessionFilePath(const fs::path& configFolder) { return configFolder / "session.json"; }

FileRead<nlohmann::json> readSessionFile(const fs::path& file) {
    FileRead<nlohmann::json> result;
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status)) {
        return result;  // Absent
    }
    result.state = FileState::Damaged;
    // Only a regular file is opened: a pipe or a device standing there could block.
    if (!fs::is_regular_file(status) || fs::file_size(file, error) > largestSessionFile || error) {
        return result;
    }
    try {
        std::ifstream stream(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        if (stream.bad()) {
            return result;
        }
        nlohmann::json session = nlohmann::json::parse(bytes, nullptr, false);
        if (!session.is_object()) {
            return result;  // not JSON (parse gave a discarded value) or not an object
        }
        result.state = FileState::Read;
        result.value = std::move(session);
    } catch (const std::exception&) {
        result.value = nlohmann::json();
    }
    return result;
}

std::string encodeSession(const nlohmann::json& session) {
    // Invalid UTF-8 in a name is replaced rather than thrown: the rest of the session is kept.
    return session.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace velqora

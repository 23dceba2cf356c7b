#include "model/ConfigFolder.h"

#include <QString>
#include <cstdlib>

namespace velqora {

namespace fs = std::filesystem;

namespace {

constexpr const char* configFolderName = "Quillarme";

// An absolute path from an environment variable, or nothing: a relative one would make
// the folder move with the working directory.
std::optional<fs::path> absoluteFromEnvironment(const char* name) {
#if defined(_WIN32)
    const QString value = qEnvironmentVariable(name);
    fs::path path(value.toStdWString());
#else
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read on the main thread only
    if (value == nullptr) {
        return std::nullopt;
    }
    fs::path path(value);
#endif
    if (path.empty() || !path.is_absolute()) {
        return std::nullopt;
    }
    return path;
}

}  // namespace

std::optional<fs::path> platformConfigFolder() {
#if defined(_WIN32)
    const auto appData = absoluteFromEnvironment("APPDATA");
    if (!appData) {
        return std::nullopt;
    }
    return *appData / configFolderName;
#elif defined(__APPLE__)
    const auto home = absoluteFromEnvironment("HOME");
    if (!home) {
        return std::nullopt;
    }
    return *home / "Library" / "Preferences" / configFolderName;
#else
    if (const auto configHome = absoluteFromEnvironment("XDG_CONFIG_HOME")) {
        return *configHome / configFolderName;
    }
    const auto home = absoluteFromEnvironment("HOME");
    if (!home) {
        return std::nullopt;
    }
    return *home / ".config" / configFolderName;
#endif
}

}  // namespace velqora

// writeFileAtomically: the one place that talks to the operating system's file calls
// directly, because std::filesystem has no way to flush a file to disk.
#include <QRandomGenerator>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "model/TuningFiles.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velqora {

namespace fs = std::filesystem;

namespace {

std::string describeErrno(int error) { return std::generic_category().message(error); }

#if defined(_WIN32)

int openNew(const fs::path& path) {
    return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                    _S_IREAD | _S_IWRITE);
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const unsigned chunk = size > (1u << 30) ? (1u << 30) : static_cast<unsigned>(size);
        const int written = ::_write(fd, data, chunk);
        if (written < 0) {
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool syncToDisk(int fd) { return ::_commit(fd) == 0; }
int closeFile(int fd) { return ::_close(fd); }
void syncFolder(const fs::path&) {}
void keepModeOf(const fs::path&, int) {}

#else

int openNew(const fs::path& path) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool syncToDisk(int fd) {
#if defined(__APPLE__)
    // On macOS fsync only reaches the drive's cache; F_FULLFSYNC reaches the platter.
    if (::fcntl(fd, F_FULLFSYNC) == 0) {
        return true;
    }
#endif
    return ::fsync(fd) == 0;
}

int closeFile(int fd) { return ::close(fd); }

// The new file gets the permission bits of the one it replaces: a library the user made
// private (or shared with a group) stays so. A new file keeps the default the umask gives.
void keepModeOf(const fs::path& file, int fd) {
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    }
}

// Makes the rename itself durable. A failure here leaves a complete file in place either
// way (old or new), so it is not reported.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

#endif

constexpr std::string_view temporaryMarker = ".tmp-";
constexpr std::size_t temporaryDigits = 8;

// A name of our own beside the target: the rename must not cross file systems. Random, so
// two running copies of the program never write into the same temporary file.
fs::path temporaryPathFor(const fs::path& file) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".tmp-%08x", QRandomGenerator::global()->generate());
    fs::path name = file.filename();
    name += suffix;
    return file.parent_path() / name;
}

// "<file name>.tmp-" and eight lower-case hex digits: what temporaryPathFor makes, nothing else.
bool isLeftoverOf(const fs::path& candidate, const fs::path& file) {
    const std::string name = candidate.filename().string();
    const std::string prefix = file.filename().string() + std::string(temporaryMarker);
    if (name.size() != prefix.size() + temporaryDigits || name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) {
            return false;
        }
    }
    return true;
}

// A save that was killed between creating its temporary file and the rename leaves that file
// behind; only one program writes a data folder at a time, so any such file is garbage.
void removeLeftovers(const fs::path& file) {
    std::error_code error;
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (isLeftoverOf(it->path(), file) && it->is_regular_file(ignored) &&
            !fs::is_symlink(it->symlink_status(ignored))) {
            fs::remove(it->path(), ignored);
        }
    }
}

}  // namespace

fs::path resolveFileLinks(const fs::path& file) {
    fs::path target = file;
    // The same bound as the kernel's: a loop of links ends here and the open then fails.
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error))) {
            break;
        }
        const fs::path next = fs::read_symlink(target, error);
        if (error) {
            break;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target.lexically_normal();
}

std::optional<std::string> writeFileAtomically(const fs::path& requested, const std::string& bytes) {
    // Through a symbolic link to the file it names (a library kept in a synced folder, say):
    // replacing the link itself would cut the user's file off from every later save.
    const fs::path file = resolveFileLinks(requested);
    std::error_code error;
    const fs::path folder = file.parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, error);
        if (error) {
            return error.message();
        }
    }

    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary = temporaryPathFor(file);
        fd = openNew(temporary);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        return describeErrno(errno);
    }

    const auto fail = [&](int errorNumber) {
        fs::remove(temporary, error);
        return describeErrno(errorNumber);
    };
    keepModeOf(file, fd);
    if (!writeAll(fd, bytes.data(), bytes.size()) || !syncToDisk(fd)) {
        const int errorNumber = errno;
        closeFile(fd);
        return fail(errorNumber);
    }
    if (closeFile(fd) != 0) {
        return fail(errno);
    }

    fs::rename(temporary, file, error);
    if (error) {
        const std::string message = error.message();
        fs::remove(temporary, error);
        return message;
    }
    syncFolder(folder);
    removeLeftovers(file);
    return std::nullopt;
}

}  // namespace velqora

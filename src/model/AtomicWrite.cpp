// writeFileAtomically: the one place that talks to the operating system's file calls
// directly, because std::filesystem has no way to flush a file to disk.
#include <QRandomGenerator>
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

// A name of our own beside the target: the rename must not cross file systems. Random, so
// two running copies of the program never write into the same temporary file.
fs::path temporaryPathFor(const fs::path& file) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".tmp-%08x", QRandomGenerator::global()->generate());
    fs::path name = file.filename();
    name += suffix;
    return file.parent_path() / name;
}

}  // namespace

std::optional<std::string> writeFileAtomically(const fs::path& file, const std::string& bytes) {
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
    return std::nullopt;
}

}  // namespace velqora

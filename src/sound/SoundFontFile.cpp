#include "sound/SoundFontFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::SoundFontFile)
};

// Closes the descriptor on every way out.
struct OpenFile {
    int fd;
    ~OpenFile() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

std::uint32_t littleEndian32(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace

QString soundFontProblem(const std::string& path) {
    if (path.empty()) {
        return Texts::tr("no file was given");
    }
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
    const OpenFile file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return Texts::tr("the file does not exist");
        }
        if (errno == EACCES || errno == EPERM) {
            return Texts::tr("the file may not be read (permission denied)");
        }
        return Texts::tr("the file cannot be opened (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) {
        return Texts::tr("the file cannot be examined (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (S_ISDIR(info.st_mode)) {
        return Texts::tr("it is a folder, not a file");
    }
    if (!S_ISREG(info.st_mode)) {
        return Texts::tr("it is not a regular file (a pipe, a socket or a device)");
    }
    if (info.st_size == 0) {
        return Texts::tr("the file is empty");
    }
    // RIFF, its size, "sfbk", then the first chunk: the list of the file's names ("INFO").
    std::array<unsigned char, 24> header{};
    const ssize_t got = ::pread(file.fd, header.data(), header.size(), 0);
    if (got < 0) {
        return Texts::tr("the file cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    const auto holds = [&](std::size_t at, const char* tag) {
        return got >= static_cast<ssize_t>(at + 4) && std::memcmp(header.data() + at, tag, 4) == 0;
    };
    if (!holds(0, "RIFF") || (got >= 12 && !holds(8, "sfbk"))) {
        return Texts::tr("it is not a SoundFont file (.sf2 or .sf3)");
    }
    // The RIFF size counts what follows the first eight bytes.
    if (got < static_cast<ssize_t>(header.size()) ||
        static_cast<std::uint64_t>(littleEndian32(header.data() + 4)) + 8 >
            static_cast<std::uint64_t>(info.st_size)) {
        return Texts::tr("the file is cut short (it holds fewer bytes than its header says)");
    }
    if (!holds(12, "LIST") || !holds(20, "INFO")) {
        return Texts::tr("the file is damaged (its first part is not a SoundFont's)");
    }
    return {};
}

std::vector<std::string> installedSoundFonts() {
    std::vector<std::string> found;
    for (const char* folder : {"/usr/share/sounds/sf2", "/usr/share/sounds/sf3"}) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::filesystem::path& file = entry.path();
            const std::string extension = file.extension().string();
            if (extension != ".sf2" && extension != ".sf3") {
                continue;
            }
            if (file.stem().string().starts_with("default-GM")) {
                continue;
            }
            std::error_code kind;
            if (entry.is_regular_file(kind)) {
                found.push_back(file.string());
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
        return std::filesystem::path(a).filename() < std::filesystem::path(b).filename();
    });
    return found;
}

}  // namespace velqora

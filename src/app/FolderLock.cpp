#include "app/FolderLock.h"

#include <QCoreApplication>
#include <QFile>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#endif

namespace velqora {

#if defined(Q_OS_UNIX)

FolderLock::FolderLock(QString path) : path_(std::move(path)) {}

FolderLock::~FolderLock() { unlock(); }

FolderLock::Outcome FolderLock::tryLock() {
    if (fd_ >= 0) {
        return Outcome::Taken;
    }
    const QByteArray file = QFile::encodeName(path_);
    // A holder that ends removes the file while it still holds it; a start that opened the
    // file just before then takes the lock of a file no longer there, sees so and tries again.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            return Outcome::Unwritable;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Outcome::Held : Outcome::Unwritable;
        }
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) == 0 && ::stat(file.constData(), &named) == 0 &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
            // Who holds it, for a person looking: the same lines an older build wrote.
            const std::string holder = std::to_string(QCoreApplication::applicationPid()) + '\n' +
                                       QCoreApplication::applicationName().toStdString() + '\n';
            if (::ftruncate(fd, 0) == 0) {
                [[maybe_unused]] const ssize_t written = ::write(fd, holder.data(), holder.size());
            }
            fd_ = fd;
            return Outcome::Taken;
        }
        ::close(fd);
    }
    return Outcome::Held;
}

void FolderLock::unlock() {
    if (fd_ < 0) {
        return;
    }
    ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
    fd_ = -1;
}

#else

FolderLock::FolderLock(QString path) : path_(std::move(path)), lock_(path_) {
    // Never stale by age: a window may stay open for weeks. A holder that is no longer
    // running makes the lock stale at once.
    lock_.setStaleLockTime(0);
}

FolderLock::~FolderLock() = default;

FolderLock::Outcome FolderLock::tryLock() {
    if (lock_.tryLock(0)) {
        return Outcome::Taken;
    }
    return lock_.error() == QLockFile::LockFailedError ? Outcome::Held : Outcome::Unwritable;
}

void FolderLock::unlock() { lock_.unlock(); }

#endif

}  // namespace velqora

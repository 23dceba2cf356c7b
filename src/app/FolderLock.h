#pragma once

#include <QString>
#include <memory>

#if !defined(Q_OS_UNIX)
#include <QLockFile>
#endif

namespace velqora {

// A lock file that one process at a time holds, for as long as it runs. On Unix it is the
// kernel's lock on the open file (flock): taking it is one atomic step, a holder that dies in
// any way lets it go at once, and nothing is written to the disk's platter for it, so a start
// waits on no sync. A lock made by an older build (QLockFile, which holds the same kernel lock
// while it runs) counts as held. Elsewhere it is a QLockFile.
class FolderLock {
  public:
    explicit FolderLock(QString path);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    enum class Outcome {
        Taken,
        Held,       // another live process holds it
        Unwritable  // no lock file can be made there
    };
    Outcome tryLock();
    void unlock();

  private:
    QString path_;
#if defined(Q_OS_UNIX)
    int fd_ = -1;
#else
    QLockFile lock_;
#endif
};

}  // namespace velqora

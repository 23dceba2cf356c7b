#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <chrono>
#include <filesystem>

namespace velqora {

// One running window per data folder, so that two processes never write the same files.
// The first start takes a lock file named after the folder's canonical path, kept in the
// user's runtime folder (the data folder itself may not exist before the first save), and
// listens on a local socket beside it. A later start on the same folder finds the lock held,
// asks the running window to come to the front (handing it files to open) and leaves.
// A lock left by a process that is gone (killed, crashed) is taken over.
class SingleInstance : public QObject {
    Q_OBJECT
  public:
    enum class Role {
        First,      // this process holds the folder
        Other,      // another live process holds it
        Unguarded,  // no lock could be made (no writable runtime folder): run unprotected
    };

    explicit SingleInstance(const std::filesystem::path& dataFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the folder when no live process holds it. As First, starts listening for
    // later starts and emits activationRequested for each one.
    Role claim();
    // As Other: asks the holder to come to the front and open `files` (absolute paths, may be
    // empty). Waits at most `timeout` for the holder to listen. True once it has the message.
    bool forward(const QStringList& files, std::chrono::milliseconds timeout = std::chrono::seconds(3));

    // Where the lock and the socket for `dataFolder` live (the same for every process of the user).
    static QString lockFilePath(const std::filesystem::path& dataFolder);
    static QString socketPath(const std::filesystem::path& dataFolder);

  signals:
    // A later start on the same folder asked for the window, with the files it was given.
    void activationRequested(const QStringList& files);

  private:
    void receive();

    QString socketPath_;
    QLockFile lock_;
    QLocalServer server_;
};

}  // namespace velqora

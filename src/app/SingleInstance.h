#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/FolderLock.h"

namespace velqora {

// One running window per data folder, so that two processes never write the same files.
// The first start takes a lock file beside the data folder (and one beside the config folder,
// where the session is kept), in the folder that holds it, so that every login, runtime folder
// or container with the same home sees it; the data folder itself may not exist before the
// first save. It listens on a local socket beside the lock. A later start on the same folder
// finds the lock held, asks the running window to come to the front (handing it files to
// open), waits for the window's answer (how the import went) and leaves with it.
// A lock left by a process that is gone (killed, crashed) is taken over.
class SingleInstance : public QObject {
    Q_OBJECT
  public:
    enum class Role {
        First,      // this process holds the folder
        Other,      // another live process holds it
        Unguarded,  // no lock could be made (no writable runtime folder): run unprotected
    };

    // `configFolder`: the folder of the session, guarded with the data folder; empty for none.
    explicit SingleInstance(const std::filesystem::path& dataFolder,
                            const std::filesystem::path& configFolder = {}, QObject* parent = nullptr);
    ~SingleInstance() override;

    // What the holder answered a later start: whether the files it was handed were opened
    // (true when there were none), and its message when they were not.
    struct Answer {
        bool opened = false;
        QString message;
    };
    // Called with the answer for one later start; at most once.
    using Reply = std::function<void(const Answer&)>;
    // Receives each later start's files (absolute paths, may be empty) and answers it through
    // `reply`, at once or when the files have been opened.
    using ActivationHandler = std::function<void(const QStringList& files, Reply reply)>;

    // Takes the folder when no live process holds it. As First, starts listening for
    // later starts and hands each one to the handler.
    Role claim(ActivationHandler handler = {});

    enum class Delivery {
        Answered,    // the holder took the message and answered
        Unanswered,  // it took the message but gave no answer in time
        Unreachable  // it could not be reached
    };
    struct Forwarded {
        Delivery delivery = Delivery::Unreachable;
        Answer answer;
    };
    // As Other: asks the holder to come to the front and open `files` (absolute paths, may be
    // empty). Waits at most `connectTimeout` for the holder to listen, and then at most
    // `answerTimeout` for its answer.
    Forwarded forward(const QStringList& files,
                      std::chrono::milliseconds connectTimeout = std::chrono::seconds(3),
                      std::chrono::milliseconds answerTimeout = std::chrono::seconds(20));

    // Where the lock and the socket for `folder` live: beside it, the same for every process
    // that reaches the folder (the socket in the runtime folder where that path is too long
    // for one).
    static QString lockFilePath(const std::filesystem::path& folder);
    static QString socketPath(const std::filesystem::path& folder);

  private:
    void receive();

    ActivationHandler handler_;
    QString socketPath_;
    FolderLock lock_;
    std::unique_ptr<FolderLock> configLock_;  // null when there is no config folder of its own
    QLocalServer server_;
};

}  // namespace velqora

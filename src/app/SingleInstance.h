#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <functional>

namespace velqora {

// One running window per data folder, so that two processes never write the same files.
// The first start takes a lock file named after the folder's canonical path, kept in the
// user's runtime folder (the data folder itself may not exist before the first save), and
// listens on a local socket beside it. A later start on the same folder finds the lock held,
// asks the running window to come to the front (handing it files to open), waits for the
// window's answer (how the import went) and leaves with it.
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

    // Where the lock and the socket for `dataFolder` live (the same for every process of the user).
    static QString lockFilePath(const std::filesystem::path& dataFolder);
    static QString socketPath(const std::filesystem::path& dataFolder);

  private:
    void receive();

    ActivationHandler handler_;
    QString socketPath_;
    QLockFile lock_;
    QLocalServer server_;
};

}  // namespace velqora

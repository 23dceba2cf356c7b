#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <memory>
#include <system_error>

#include "model/SystemNames.h"

namespace velqora {

namespace {

// The first line of every request; a connection that does not start with it is ignored.
// Each file follows on a line of its own, percent-encoded (a file name may hold a line
// break), and an empty line ends the request. The answer is one line: the answer word and
// 0 (opened), or 1 and the percent-encoded message.
constexpr char greeting[] = "velqora-activate";
constexpr char answerWord[] = "velqora-answer";
// Far beyond a few file paths; a longer message is cut off and ignored.
constexpr qint64 largestMessage = qint64{64} * 1024;

// The same folder reached through a symlink or written with "..", or with a trailing
// separator, gives the same path; a folder that does not exist yet is resolved as far as it does.
std::filesystem::path canonicalFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, error);
    if (error) {
        canonical = std::filesystem::absolute(folder, error).lexically_normal();
    }
    if (canonical.has_relative_path() && canonical.filename().empty()) {
        canonical = canonical.parent_path();
    }
    return canonical;
}

QString folderKey(const std::filesystem::path& folder) {
    const QByteArray bytes = QByteArray::fromStdString(canonicalFolder(folder).string());
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(24));
}

// "<parent>/.<name>.velqora-<what>": a hidden file beside the folder, in the folder that holds it.
QString besideFolder(const std::filesystem::path& folder, const char* what) {
    const std::filesystem::path canonical = canonicalFolder(folder);
    std::string name = ".";
    name.append(canonical.filename().string()).append(".velqora-").append(what);
    return nameFromSystem((canonical.parent_path() / name).string());
}

QString runtimeFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

// The longest path a local socket takes (sockaddr_un holds 108 bytes with its final zero).
constexpr qsizetype longestSocketPath = 100;

// The folder that holds `folder`, where it is there. Nothing is made for the lock: a first start
// whose data folder's parent is not there yet (a home without ~/.local/share) keeps the lock in
// the runtime folder, as does a folder whose path is too long for a socket.
bool besideIsThere(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(canonicalFolder(folder).parent_path(), error);
}

QString inRuntimeFolder(const std::filesystem::path& folder, const char* suffix) {
    return runtimeFolder() + QStringLiteral("/velqora-") + folderKey(folder) + QLatin1String(suffix);
}

}  // namespace

QString SingleInstance::lockFilePath(const std::filesystem::path& folder) {
    return besideIsThere(folder) ? besideFolder(folder, "lock") : inRuntimeFolder(folder, ".lock");
}

QString SingleInstance::socketPath(const std::filesystem::path& folder) {
    QString beside = besideFolder(folder, "socket");
    if (besideIsThere(folder) && beside.toLocal8Bit().size() <= longestSocketPath) {
        return beside;
    }
    return inRuntimeFolder(folder, ".socket");
}

SingleInstance::SingleInstance(const std::filesystem::path& dataFolder,
                               const std::filesystem::path& configFolder, QObject* parent)
    : QObject(parent), socketPath_(socketPath(dataFolder)), lock_(lockFilePath(dataFolder)) {
    if (!configFolder.empty() && lockFilePath(configFolder) != lockFilePath(dataFolder)) {
        configLock_ = std::make_unique<FolderLock>(lockFilePath(configFolder));
    }
}

SingleInstance::~SingleInstance() {
    if (server_.isListening()) {
        server_.close();
    }
}

SingleInstance::Role SingleInstance::claim(ActivationHandler handler) {
    switch (lock_.tryLock()) {
        case FolderLock::Outcome::Taken:
            break;
        case FolderLock::Outcome::Held:
            return Role::Other;
        case FolderLock::Outcome::Unwritable:
            return Role::Unguarded;
    }
    if (configLock_) {
        // The session of another window's data folder is that window's too.
        if (configLock_->tryLock() == FolderLock::Outcome::Held) {
            lock_.unlock();
            return Role::Other;
        }
    }
    handler_ = std::move(handler);
    // A socket file left by a killed holder would refuse the name; the lock makes it ours.
    QLocalServer::removeServer(socketPath_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::receive);
    // Without the socket the window cannot be raised, but the folder is still guarded.
    server_.listen(socketPath_);
    return Role::First;
}

SingleInstance::Forwarded SingleInstance::forward(const QStringList& files,
                                                  std::chrono::milliseconds connectTimeout,
                                                  std::chrono::milliseconds answerTimeout) {
    QByteArray message = QByteArray(greeting) + '\n';
    for (const QString& file : files) {
        message += QByteArray::fromStdString(systemName(file)).toPercentEncoding() + '\n';
    }
    message += '\n';
    // The holder may have taken the lock a moment ago and not be listening yet.
    const QDeadlineTimer connectDeadline(connectTimeout);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(int(std::max<qint64>(connectDeadline.remainingTime(), 0)))) {
            break;
        }
        if (connectDeadline.hasExpired()) {
            return {};
        }
        QThread::msleep(20);
    }
    socket.write(message);
    if (!socket.waitForBytesWritten(int(std::max<qint64>(connectDeadline.remainingTime(), 1)))) {
        return {};
    }
    // The answer comes once the files are open, which may take the holder a moment.
    const QDeadlineTimer answerDeadline(answerTimeout);
    QByteArray received;
    while (!received.contains('\n') && received.size() <= largestMessage) {
        if (!socket.waitForReadyRead(int(std::max<qint64>(answerDeadline.remainingTime(), 1)))) {
            received += socket.readAll();
            break;
        }
        received += socket.readAll();
    }
    socket.abort();
    Forwarded forwarded{Delivery::Unanswered, {}};
    const qsizetype end = received.indexOf('\n');
    if (end < 0) {
        return forwarded;
    }
    const QList<QByteArray> words = received.left(end).split(' ');
    if (words.size() < 2 || words[0] != answerWord || (words[1] != "0" && words[1] != "1")) {
        return forwarded;
    }
    forwarded.delivery = Delivery::Answered;
    forwarded.answer.opened = words[1] == "0";
    if (words.size() > 2) {
        forwarded.answer.message = QString::fromUtf8(QByteArray::fromPercentEncoding(words[2]));
    }
    return forwarded;
}

void SingleInstance::receive() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Owned by the connection below, so it goes with the socket.
        auto received = std::make_shared<QByteArray>();
        QObject::connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
            if (received->contains("\n\n")) {
                return;  // this connection's request is already being answered
            }
            received->append(socket->readAll());
            if (received->size() > largestMessage) {
                socket->abort();
                return;
            }
            const qsizetype end = received->indexOf("\n\n");
            if (end < 0) {
                return;
            }
            QList<QByteArray> lines = received->left(end).split('\n');
            if (lines.isEmpty() || lines.takeFirst() != greeting) {
                socket->abort();
                return;
            }
            QStringList files;
            for (const QByteArray& line : lines) {
                if (!line.isEmpty()) {
                    files << nameFromSystem(QByteArray::fromPercentEncoding(line).toStdString());
                }
            }
            // The later start may have given up waiting: then nobody is told.
            Reply reply = [connection = QPointer<QLocalSocket>(socket)](const Answer& answer) {
                if (!connection || connection->state() != QLocalSocket::ConnectedState) {
                    return;
                }
                QByteArray line = QByteArray(answerWord) + (answer.opened ? " 0" : " 1");
                if (!answer.opened) {
                    line += ' ' + answer.message.toUtf8().toPercentEncoding();
                }
                connection->write(line + '\n');
                connection->disconnectFromServer();
            };
            if (handler_) {
                handler_(files, std::move(reply));
            } else {
                reply({true, {}});
            }
        });
    }
}

}  // namespace velqora

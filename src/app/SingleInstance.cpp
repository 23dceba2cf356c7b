#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <memory>
#include <system_error>

namespace velqora {

namespace {

// The first line of every message; a connection that does not start with it is ignored.
constexpr char greeting[] = "velqora-activate";
// Far beyond a few file paths; a longer message is cut off and ignored.
constexpr qint64 largestMessage = qint64{64} * 1024;

// The same folder reached through a symlink or written with "..", or with a trailing
// separator, gives the same key; a folder that does not exist yet is resolved as far as it does.
QString folderKey(const std::filesystem::path& dataFolder) {
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(dataFolder, error);
    if (error) {
        canonical = std::filesystem::absolute(dataFolder, error).lexically_normal();
    }
    if (canonical.has_relative_path() && canonical.filename().empty()) {
        canonical = canonical.parent_path();
    }
    const QByteArray bytes = QByteArray::fromStdString(canonical.string());
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(24));
}

QString runtimeFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

}  // namespace

QString SingleInstance::lockFilePath(const std::filesystem::path& dataFolder) {
    return runtimeFolder() + QStringLiteral("/velqora-") + folderKey(dataFolder) + QStringLiteral(".lock");
}

QString SingleInstance::socketPath(const std::filesystem::path& dataFolder) {
    return runtimeFolder() + QStringLiteral("/velqora-") + folderKey(dataFolder) + QStringLiteral(".socket");
}

SingleInstance::SingleInstance(const std::filesystem::path& dataFolder, QObject* parent)
    : QObject(parent), socketPath_(socketPath(dataFolder)), lock_(lockFilePath(dataFolder)) {
    // Never stale by age: a window may stay open for weeks. A holder that is no longer
    // running makes the lock stale at once.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    if (server_.isListening()) {
        server_.close();
    }
}

SingleInstance::Role SingleInstance::claim() {
    if (!lock_.tryLock(0)) {
        return lock_.error() == QLockFile::LockFailedError ? Role::Other : Role::Unguarded;
    }
    // A socket file left by a killed holder would refuse the name; the lock makes it ours.
    QLocalServer::removeServer(socketPath_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::receive);
    // Without the socket the window cannot be raised, but the folder is still guarded.
    server_.listen(socketPath_);
    return Role::First;
}

bool SingleInstance::forward(const QStringList& files, std::chrono::milliseconds timeout) {
    QByteArray message = QByteArray(greeting) + '\n';
    for (const QString& file : files) {
        message += file.toUtf8() + '\n';
    }
    // The holder may have taken the lock a moment ago and not be listening yet.
    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(int(std::max<qint64>(deadline.remainingTime(), 0)))) {
            break;
        }
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(20);
    }
    socket.write(message);
    const bool written = socket.waitForBytesWritten(int(std::max<qint64>(deadline.remainingTime(), 1)));
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(int(std::max<qint64>(deadline.remainingTime(), 1)));
    }
    return written;
}

void SingleInstance::receive() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        // Owned by the two connections below, so it goes with the socket.
        auto received = std::make_shared<QByteArray>();
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, received] {
            received->append(socket->readAll());
            if (received->size() > largestMessage) {
                socket->abort();
            }
        });
        QObject::connect(socket, &QLocalSocket::disconnected, this, [this, socket, received] {
            received->append(socket->readAll());
            socket->deleteLater();
            if (received->size() > largestMessage) {
                return;
            }
            QList<QByteArray> lines = received->split('\n');
            if (lines.isEmpty() || lines.takeFirst() != greeting) {
                return;
            }
            QStringList files;
            for (const QByteArray& line : lines) {
                if (!line.isEmpty()) {
                    files << QString::fromUtf8(line);
                }
            }
            emit activationRequested(files);
        });
    }
}

}  // namespace velqora

#include <QApplication>
#include <QFileInfo>

#include "app/CommandLine.h"
#include "app/VelqoraApp.h"

namespace {

// The program writes nothing to the terminal, Qt's own diagnostics included; only the
// answers to terminal requests (help, version, destinations, send failures) are printed.
void discardMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(discardMessage);
    if (velqora::wantsTerminal(argc, argv)) {
        QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(VELQORA_VERSION));
        return velqora::runTerminalRequest(QCoreApplication::arguments(),
                                           velqora::EditorEnvironment::platformDefault());
    }

    QApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(VELQORA_VERSION));
    const auto files = velqora::filesToOpen(QCoreApplication::arguments());
    if (!files) {
        return velqora::exit_code::badArguments;
    }
    QStringList absoluteFiles;
    for (const QString& file : *files) {
        absoluteFiles << QFileInfo(file).absoluteFilePath();
    }

    velqora::VelqoraApp app(application);
    switch (app.claimDataFolder(absoluteFiles)) {
        case velqora::VelqoraApp::Claim::Run:
            break;
        case velqora::VelqoraApp::Claim::Forwarded:
            return velqora::exit_code::done;
        case velqora::VelqoraApp::Claim::Unreachable:
            return velqora::exit_code::failed;
    }
    app.openWindow();
    app.openFiles(absoluteFiles);
    return app.run();
}

// The program as started. A terminal request (help, the version, a listing, a send) is
// answered here with Qt Core alone: a send needs no window, and loading the GUI libraries and
// theirs would cost it a good part of its time. A window start hands over to the window
// program, in this same process (exec), with the arguments unchanged.
#include <QCoreApplication>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/CommandLine.h"
#include "editor/Language.h"
#include "midi/MidiService.h"
#include "model/SystemNames.h"

#if VELQORA_WINDOW_IN_PROCESS
#include "app/WindowMain.h"
#else
#include <unistd.h>
#endif

namespace {

// The program writes nothing to the terminal of its own: Qt's warnings and notes stay quiet.
// A fatal message is printed before Qt ends the program, so that it does not end without a word.
void messageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        velqora::printFatal(message);
    }
}

#if !VELQORA_WINDOW_IN_PROCESS
// The window program: where the installation puts it from this program's folder, or beside
// this program as in the build tree. Empty when neither is there.
std::filesystem::path windowProgram() {
    std::error_code failed;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) {
        return {};
    }
    const std::filesystem::path folder = self.parent_path();
    for (const std::filesystem::path& candidate :
         {folder / VELQORA_WINDOW_PROGRAM, folder / "velqora-window"}) {
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate.lexically_normal();
        }
    }
    return {};
}

// Becomes the window program: the same process (its id, its signals, its parent's wait) with
// every byte of the arguments kept. Returns only when that could not be done.
int startWindow(char* argv[]) {
    const std::filesystem::path program = windowProgram();
    if (program.empty()) {
        return velqora::reportFailure(velqora::exit_code::failed,
                                      QStringLiteral("cannot open a window: the window program is not "
                                                     "installed beside velqora"));
    }
    ::execv(program.c_str(), argv);
    const int error = errno;
    return velqora::reportFailure(
        velqora::exit_code::failed,
        QStringLiteral("cannot open a window: %1 does not start (%2)")
            .arg(velqora::nameFromSystem(program.string()), QString::fromLocal8Bit(std::strerror(error))));
}
#endif

}  // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(messageHandler);
    if (!velqora::wantsTerminal(argc, argv)) {
#if VELQORA_WINDOW_IN_PROCESS
        return velqora::runWindow(argc, argv);
#else
        return startWindow(argv);
#endif
    }
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(VELQORA_VERSION));
    // Messages for people in the system's language; what is printed for programs is the same
    // in every language.
    velqora::useLanguage(velqora::LanguageChoice::System);
    // No window waits on a terminal request: a server under load that lets a new client in only
    // after a second is still answered, and a stopped one is said after two seconds.
    velqora::EditorEnvironment environment = velqora::EditorEnvironment::platformDefault();
    environment.makeMidiService = [] {
        return velqora::makeSystemMidiService(velqora::MidiBackend::Automatic, std::chrono::seconds(2));
    };
    return velqora::runTerminalRequest(velqora::systemArguments(argc, argv), environment);
}

#pragma once

#include <QStringList>
#include <optional>

#include "editor/EditorEnvironment.h"

namespace velqora {

// Whether the arguments (argv as given) ask for an answer on the terminal — help, the
// version, the list of MIDI destinations or of presets, or a send — rather than for the window. Decided
// before any application object exists: the window needs a display, these do not.
bool wantsTerminal(int argc, char* argv[]);

// Exit codes of the terminal requests.
namespace exit_code {
inline constexpr int done = 0;
inline constexpr int failed = 1;        // understood but not carried out; one line on stderr says why
inline constexpr int badArguments = 2;  // the command line itself was not understood
}  // namespace exit_code

// Carries out the terminal request in `arguments` (the application's, program name first):
// prints help, the version, the destinations or the presets, or sends a tuning. The library is read from
// `environment.dataFolder` and nothing is ever written. Returns one of exit_code.
int runTerminalRequest(const QStringList& arguments, const EditorEnvironment& environment);

// The files a window start names (FILE.scl [FILE.kbm], either order), empty when none;
// nullopt after one line on stderr when the arguments are not understood or the files do
// not make one import.
std::optional<QStringList> filesToOpen(const QStringList& arguments);

// The arguments (argv as given) with every byte of a file name kept, also one that is not
// UTF-8: Qt's own list replaces those, and the file could not be opened.
QStringList systemArguments(int argc, char* argv[]);

// Prints a fatal message of Qt's as one line on stderr, before Qt ends the program.
void printFatal(const QString& message);

// Prints `reason` as the one line of a failure on stderr, without the direction marks
// that keep a file name apart in the window's texts; returns `code`.
int reportFailure(int code, const QString& reason);

// For a window start (argv as given) that found no display: a command line that is not
// understood is refused as with a display (exit_code::badArguments); otherwise one line says
// that no window can open and how to send without one (exit_code::failed).
int startWithoutDisplay(const QStringList& arguments);

}  // namespace velqora

#pragma once

namespace velqora {

// The window start of the program (argv as given, no terminal request among the arguments):
// opens the window, or hands the files to the instance that already runs for the data folder.
// Returns the exit code.
int runWindow(int argc, char* argv[]);

}  // namespace velqora

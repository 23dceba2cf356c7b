// The window program: velqora replaces itself with it (the same process, the same arguments)
// when no terminal request is asked for, so that a request that needs no window never loads
// the GUI libraries.
#include "app/WindowMain.h"

int main(int argc, char* argv[]) { return velqora::runWindow(argc, argv); }

// The window program: velqora replaces itself with it (the same process, the same arguments)
// when no terminal request is asked for, so that a request that needs no window never loads
// the GUI libraries.
#include <sys/prctl.h>

#include "app/WindowMain.h"

int main(int argc, char* argv[]) {
    // The process keeps the name it was started under, for ps, top, pidof and killall.
    ::prctl(PR_SET_NAME, "velqora");
    return velqora::runWindow(argc, argv);
}

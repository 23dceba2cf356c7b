#pragma once

#include <sys/types.h>

#include <string>

namespace velqora::test {

// A JACK server (dummy driver) of the test's own, for tests that kill and restart it. It dies
// with the test process, and is killed when this object goes, also when a test fails.
class PrivateJackServer {
  public:
    // `name` must not be in use on the machine; besideTestServer() gives one.
    explicit PrivateJackServer(std::string name, int periodFrames = 128);
    // "<test server's name>-<purpose>": unique to this checkout's test runs yet the same at every
    // run, so that a server killed with its test process frees its JACK slot at the next run.
    // VELQORA_SECOND_JACK_SERVER, when set, is the name for every purpose.
    static std::string besideTestServer(const std::string& purpose);
    ~PrivateJackServer();
    PrivateJackServer(const PrivateJackServer&) = delete;
    PrivateJackServer& operator=(const PrivateJackServer&) = delete;

    const std::string& name() const { return name_; }
    // Starts the server and waits until clients can connect; false if it did not come up.
    bool start();
    // SIGKILL, as a crash would end it, and waits until the process is gone.
    void kill();
    // Ends it the ordinary way (SIGTERM, so it cleans up after itself), SIGKILL if it hangs.
    void stop();
    // SIGSTOP and SIGCONT: the server is alive but answers nothing until it is resumed.
    void pause();
    void resume();
    bool running() const { return pid_ > 0; }

  private:
    std::string name_;
    int periodFrames_;
    pid_t pid_ = -1;
};

}  // namespace velqora::test

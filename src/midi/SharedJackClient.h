#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// libjack's handles; only the .cpp files that speak to JACK need their definitions.
struct _jack_client;  // NOLINT(bugprone-reserved-identifier): libjack's own name
struct _jack_port;    // NOLINT(bugprone-reserved-identifier)

namespace velqora {

// What one part of the program does on its JACK client. `process` runs in the server's process
// cycle and neither waits nor allocates; the others run on libjack's notification thread. Any
// may be null.
struct JackClientPart {
    void* self = nullptr;
    // `listeningInput`: the MIDI input port that is listened to in this cycle, or null.
    void (*process)(std::uint32_t frames, _jack_port* listeningInput, void* self) = nullptr;
    void (*portConnect)(_jack_client* client, std::uint32_t a, std::uint32_t b, int connected,
                        void* self) = nullptr;
    void (*bufferSize)(std::uint32_t frames, void* self) = nullptr;
    // A port or a client of the server was registered or went away.
    void (*portRegistration)(_jack_client* client, std::uint32_t port, int registered, void* self) = nullptr;
    void (*clientRegistration)(const char* name, int registered, void* self) = nullptr;
    // The server went away; the client can only be closed now.
    void (*serverGone)(void* self) = nullptr;
    // Another part needs a client and this part still holds one whose server went away: libjack
    // opens no new client while a dead one is open. Called on that other part's thread: the part
    // leaves now if it can without waiting, otherwise as soon as its own thread can.
    void (*letGo)(void* self) = nullptr;
};

// The program's one JACK client: its MIDI ports and the built-in sound's audio ports are on it,
// and one process callback serves them all, so the program wakes once a cycle. The client is
// opened by the first part that joins and closed when the last one leaves, on that part's thread
// (never on libjack's). It takes part in the process cycles while any part wants it to.
//
// A server that goes away leaves the client dead: it is never deactivated, only closed, once,
// and before any new client is opened (libjack's shared state belongs to one server at a time).
class SharedJackClient {
  public:
    enum Slot { midiSlot = 0, soundSlot = 1, slotCount = 2 };

    struct Joined {
        _jack_client* client = nullptr;
        std::uint64_t generation = 0;  // names the client in the calls below; 0: none
    };

    static SharedJackClient& instance();

    // Joins the client that is open, or opens one named `name` (never starting a server); a
    // part of a kind the open client has already gets a client of its own. Empty
    // when no server answers, or while a dead client is still held by a part that could not let
    // go yet (try again later).
    Joined join(Slot slot, const JackClientPart& part, const std::string& name);
    // Out of the process callback (waits for the cycle under way), the part's `ports` unregistered
    // when the client stays for another part; the client is closed when no part is left.
    void leave(Slot slot, std::uint64_t generation, std::initializer_list<_jack_port*> ports);
    // Whether the part wants the process cycles; true when the client is in them afterwards.
    bool setInCycles(Slot slot, std::uint64_t generation, bool wanted);
    // The input port the MIDI part listens on, handed to every part's process callback.
    void setListeningInput(std::uint64_t generation, _jack_port* port);
    // Asks the parts that still hold a client whose server went away to let go of it now (see
    // JackClientPart::letGo); true when none is held any more. Any thread but libjack's.
    bool closeDeadClients();
    // The rate of the server the client is on, or of the one that runs now (asked with a probe
    // that joins nothing); 0 when none answers.
    double serverSampleRate();

  private:
    struct Record;
    SharedJackClient() = default;
    Record* find(std::uint64_t generation) const;  // with mutex_ held
    void close(Record* record);                    // with mutex_ held
    bool letGoOfDeadClients(std::unique_lock<std::mutex>& lock, Slot asking);

    std::mutex mutex_;
    // The open clients (the program's, and any a second MIDI service made) and dead ones not
    // closed yet.
    std::vector<std::unique_ptr<Record>> records_;
    std::uint64_t generations_ = 0;
};

}  // namespace velqora

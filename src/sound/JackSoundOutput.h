#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>

#include "midi/SharedJackClient.h"

namespace velqora {

class BoundControls;
class SoundSynth;

// The built-in sound on the program's one JACK client: two audio ports beside the MIDI ports,
// rendered by FluidSynth in the client's own process callback, so the sound adds no client and
// no wake-up of its own. What a controller plays on "MIDI IN" reaches the synthesizer in the
// cycle it arrives, at its own frame (the render is split there; FluidSynth itself starts a
// change at its next 64-frame block). The keys pressed in the window are handed to the cycle
// through a lock-free ring and start at its first frame: the next cycle after a press plays it.
//
// Made, started and stopped on the sound's worker thread. `serverGone` is told on libjack's
// thread; `letGo` on another part's thread (it never waits for this one's).
class JackSoundOutput {
  public:
    // The ports' names on the client: "VELQORA:Sound left", "VELQORA:Sound right".
    static constexpr const char* leftPortName = "Sound left";
    static constexpr const char* rightPortName = "Sound right";

    explicit JackSoundOutput(std::function<void()> serverGone);
    ~JackSoundOutput();
    JackSoundOutput(const JackSoundOutput&) = delete;
    JackSoundOutput& operator=(const JackSoundOutput&) = delete;

    // Joins the program's client; its server's sample rate, or 0 when no server answers.
    double open();
    // Renders `synth` (made for that rate) on two new ports in the cycles, connected to the
    // system's playback ports once, as it starts (what the patchbay does after is the user's).
    bool start(SoundSynth& synth);
    // Leaves the client: the ports go, the cycles no longer render.
    void stop();
    bool isRunning() const;
    // The server went away since open() (set on libjack's thread).
    bool lostServer() const { return lost_.load(std::memory_order_acquire); }

    // A key pressed or released in the window, for the next cycle; false when the ring is full.
    bool hand(std::span<const std::uint8_t> message);
    // The cycles play what "MIDI IN" brings themselves (the MIDI part listens on this client):
    // the notes a MIDI thread passes on again must not sound twice.
    bool hearsMidiInput() const { return hearsInput_.load(std::memory_order_acquire); }
    // Controls of "MIDI IN" bound to the program's actions are theirs, not the sound's: the
    // cycles leave them out. Null: every message plays. The caller keeps `bound` alive.
    void setBoundControls(const BoundControls* bound) { bound_.store(bound, std::memory_order_release); }

  private:
    static void process(std::uint32_t frames, _jack_port* input, void* self);
    void render(std::uint32_t frames, _jack_port* input);
    JackClientPart part();
    void leave();  // with mutex_ held

    std::function<void()> onServerGone_;
    std::mutex mutex_;  // the worker's calls, and letGo
    SharedJackClient::Joined joined_;
    std::atomic<_jack_port*> left_{nullptr};
    std::atomic<_jack_port*> right_{nullptr};
    std::atomic<bool> lost_{false};
    std::atomic<bool> letGoWanted_{false};
    std::atomic<SoundSynth*> synth_{nullptr};  // rendered while set
    std::atomic<bool> hearsInput_{false};
    std::atomic<const BoundControls*> bound_{nullptr};

    // Keys from the window: many writers (one at a time, under handMutex_), one reader (the
    // process callback, which never waits).
    struct Message {
        std::uint8_t size;
        std::array<std::uint8_t, 3> bytes;
    };
    static constexpr std::size_t ringSize = 256;
    std::mutex handMutex_;
    std::array<Message, ringSize> ring_{};
    std::atomic<std::size_t> written_{0};
    std::atomic<std::size_t> read_{0};
};

}  // namespace velqora

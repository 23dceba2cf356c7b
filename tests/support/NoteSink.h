#pragma once
// The notes a MIDI manager hands to its note handler (on the MIDI service's thread), kept in
// the order they came for a test to compare with what a controller played.
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

#include "midi/MidiService.h"

namespace velqora::test {

// A note as it reached the handler: status, key, velocity.
using Note = std::array<int, 3>;

class NoteSink {
  public:
    MidiNoteHandler handler() {
        return [this](MidiNoteEvent note) {
            const std::lock_guard lock(mutex_);
            notes_.push_back({note.status, note.key, note.velocity});
            arrived_.notify_all();
        };
    }
    std::vector<Note> notes() {
        const std::lock_guard lock(mutex_);
        return notes_;
    }
    // Waits until `count` notes arrived, or `limit` passed; returns all so far.
    std::vector<Note> waitFor(std::size_t count, std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, limit, [&] { return notes_.size() >= count; });
        return notes_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Note> notes_;
};

}  // namespace velqora::test

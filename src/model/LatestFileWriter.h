#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace velqora {

// Writes one file atomically on a thread of its own, so that the caller never waits for the
// disk. Only the latest bytes matter: bytes posted while an earlier write is still going
// replace any that have not been started. Destroying it writes what is pending first.
class LatestFileWriter {
  public:
    explicit LatestFileWriter(std::filesystem::path file);
    ~LatestFileWriter();
    LatestFileWriter(const LatestFileWriter&) = delete;
    LatestFileWriter& operator=(const LatestFileWriter&) = delete;

    const std::filesystem::path& file() const { return file_; }
    // Hands `bytes` over for writing and returns at once.
    void post(std::string bytes);
    // Waits until everything posted so far is on disk (or failed).
    void flush();
    // The system's description of the last failed write, nullopt after a successful one.
    std::optional<std::string> lastFailure() const;

  private:
    void run();

    const std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::optional<std::string> pending_;
    std::uint64_t posted_ = 0;
    std::uint64_t written_ = 0;
    bool stopping_ = false;
    std::optional<std::string> lastFailure_;
    std::thread worker_;  // last: starts once everything it uses is made
};

}  // namespace velqora

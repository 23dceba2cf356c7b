#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace velqora {

// Writes one file atomically on a thread of its own, so that the caller never waits for the
// disk. Only the latest bytes matter: bytes posted while an earlier write is still going
// replace any that have not been started. A write that fails (a full disk, a folder that went
// read-only) is tried again every `retryInterval` until it succeeds or newer bytes replace it.
// Destroying it writes what is pending first.
class LatestFileWriter {
  public:
    // Called on the writer's thread after every attempt: nullopt when the file was written,
    // otherwise the system's description of the failure.
    using Outcome = std::function<void(const std::optional<std::string>& failure)>;

    explicit LatestFileWriter(std::filesystem::path file, Outcome outcome = {},
                              std::chrono::milliseconds retryInterval = std::chrono::seconds(1));
    ~LatestFileWriter();
    LatestFileWriter(const LatestFileWriter&) = delete;
    LatestFileWriter& operator=(const LatestFileWriter&) = delete;

    const std::filesystem::path& file() const { return file_; }
    // Hands `bytes` over for writing and returns at once.
    void post(std::string bytes);
    // Waits until everything posted so far is on disk (or failed); bytes whose last write
    // failed are tried once more first.
    void flush();
    // The system's description of the last failed write, nullopt after a successful one.
    std::optional<std::string> lastFailure() const;

  private:
    void run();

    const std::filesystem::path file_;
    const Outcome outcome_;
    const std::chrono::milliseconds retryInterval_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::optional<std::string> pending_;
    std::optional<std::string> failed_;  // the bytes of the last write, while it failed
    std::uint64_t posted_ = 0;
    std::uint64_t written_ = 0;
    bool stopping_ = false;
    std::optional<std::string> lastFailure_;
    std::thread worker_;  // last: starts once everything it uses is made
};

}  // namespace velqora

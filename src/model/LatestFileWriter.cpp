#include "model/LatestFileWriter.h"

#include <utility>

#include "model/TuningFiles.h"

namespace velqora {

LatestFileWriter::LatestFileWriter(std::filesystem::path file, Outcome outcome,
                                   std::chrono::milliseconds retryInterval)
    : file_(std::move(file)),
      outcome_(std::move(outcome)),
      retryInterval_(retryInterval),
      worker_([this] { run(); }) {}

LatestFileWriter::~LatestFileWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void LatestFileWriter::post(std::string bytes) {
    {
        const std::lock_guard lock(mutex_);
        pending_ = std::move(bytes);
        failed_.reset();  // replaced by newer bytes
        ++posted_;
    }
    wake_.notify_one();
}

void LatestFileWriter::flush() {
    std::unique_lock lock(mutex_);
    if (failed_ && !pending_) {
        pending_ = std::move(failed_);
        failed_.reset();
        ++posted_;
        wake_.notify_one();
    }
    const std::uint64_t target = posted_;
    done_.wait(lock, [&] { return written_ >= target; });
}

std::optional<std::string> LatestFileWriter::lastFailure() const {
    const std::lock_guard lock(mutex_);
    return lastFailure_;
}

void LatestFileWriter::run() {
    std::unique_lock lock(mutex_);
    const auto due = [this] { return pending_.has_value() || stopping_; };
    for (;;) {
        if (failed_) {
            // Tried again after a while, unless newer bytes come first; given up when stopping.
            if (!wake_.wait_for(lock, retryInterval_, due) && failed_) {
                pending_ = std::move(failed_);
                failed_.reset();
            }
        } else {
            wake_.wait(lock, due);
        }
        if (!pending_) {
            return;  // stopping, and everything posted is written or was tried
        }
        std::string bytes = std::move(*pending_);
        pending_.reset();
        const std::uint64_t covers = posted_;  // bytes replaced unwritten count as written too
        lock.unlock();
        std::optional<std::string> failure = writeFileAtomically(file_, bytes);
        if (outcome_) {
            outcome_(failure);
        }
        lock.lock();
        if (failure && !pending_) {
            failed_ = std::move(bytes);
        }
        lastFailure_ = std::move(failure);
        written_ = std::max(written_, covers);
        done_.notify_all();
    }
}

}  // namespace velqora

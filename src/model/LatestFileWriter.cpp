#include "model/LatestFileWriter.h"

#include <utility>

#include "model/TuningFiles.h"

namespace velqora {

LatestFileWriter::LatestFileWriter(std::filesystem::path file)
    : file_(std::move(file)), worker_([this] { run(); }) {}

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
        ++posted_;
    }
    wake_.notify_one();
}

void LatestFileWriter::flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = posted_;
    done_.wait(lock, [&] { return written_ >= target; });
}

std::optional<std::string> LatestFileWriter::lastFailure() const {
    const std::lock_guard lock(mutex_);
    return lastFailure_;
}

void LatestFileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_.has_value() || stopping_; });
        if (!pending_) {
            return;  // stopping, and everything posted is written
        }
        std::string bytes = std::move(*pending_);
        pending_.reset();
        const std::uint64_t covers = posted_;  // bytes replaced unwritten count as written too
        lock.unlock();
        std::optional<std::string> failure = writeFileAtomically(file_, bytes);
        lock.lock();
        lastFailure_ = std::move(failure);
        written_ = covers;
        done_.notify_all();
    }
}

}  // namespace velqora

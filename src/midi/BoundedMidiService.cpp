#include "midi/BoundedMidiService.h"

#if defined(__linux__)
#include <pthread.h>
#endif

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace velqora {

struct BoundedMidiService::Job {
    std::function<void(Job&)> work;
    bool connects = false;  // a `connect`: only the latest one that has not started matters
    // Both under Worker::mutex.
    bool abandoned = false;  // the caller stopped waiting: it is not started, or not finished
    bool done = false;
};

// What the service thread shares with its owner; the thread keeps it alive, so an owner that
// stopped waiting for a stuck thread can go.
struct BoundedMidiService::Worker {
    std::unique_ptr<MidiService> service;
    std::atomic<std::uint32_t> clientRef{0};
    std::atomic<std::uint32_t> portRef{0};

    std::mutex mutex;  // everything below
    std::condition_variable wake;
    std::condition_variable finished;
    std::deque<std::shared_ptr<Job>> jobs;
    bool stuck = false;
    bool stopping = false;
    bool closed = false;
    std::thread thread;

    // Publishes a job's outcome: runs `publish` and marks the job done unless its caller
    // already gave up on it, in which case nothing is published. False when abandoned.
    template <typename Publish>
    bool commit(Job& job, Publish&& publish) {
        std::lock_guard lock(mutex);
        if (job.abandoned) {
            return false;
        }
        publish();
        job.done = true;
        finished.notify_all();
        return true;
    }

    // Every destination with its name, as the service counts them now.
    std::vector<ListedDestination> list() {
        std::vector<ListedDestination> listed;
        const int count = service->destinationCount();
        for (int i = 0; i < count; ++i) {
            const std::uint32_t ref = service->destination(i);
            listed.push_back({ref, ref != 0 ? service->displayName(ref) : std::nullopt});
        }
        // A port registered late (the server was not there, or did not answer) shows up now.
        clientRef.store(service->clientRef());
        portRef.store(service->portRef());
        return listed;
    }

    void run() {
#if defined(__linux__)
        pthread_setname_np(pthread_self(), "velqora-midi");
#endif
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty()) {
                break;
            }
            const std::shared_ptr<Job> job = jobs.front();
            jobs.pop_front();
            if (!job->abandoned) {
                lock.unlock();
                job->work(*job);
                lock.lock();
            }
            job->done = true;
            if (jobs.empty()) {
                stuck = false;
            }
            finished.notify_all();
        }
        lock.unlock();
        service.reset();
        lock.lock();
        closed = true;
        finished.notify_all();
    }
};

BoundedMidiService::BoundedMidiService(std::unique_ptr<MidiService> service, std::chrono::milliseconds bound)
    : worker_(std::make_shared<Worker>()), service_(service.get()), bound_(bound) {
    worker_->service = std::move(service);
    worker_->thread = std::thread([worker = worker_] { worker->run(); });
}

BoundedMidiService::~BoundedMidiService() {
    // Taken before the thread is told to stop: it closes the service then. A thread the server
    // already holds is not waited for long: the close would only queue behind it.
    std::chrono::milliseconds limit = bound();
    std::unique_lock lock(worker_->mutex);
    if (worker_->stuck) {
        limit = std::min(limit, std::chrono::milliseconds(200));
    }
    for (const auto& job : worker_->jobs) {
        job->abandoned = true;
    }
    worker_->stopping = true;
    worker_->wake.notify_one();
    const bool closed = worker_->finished.wait_for(lock, limit, [this] { return worker_->closed; });
    lock.unlock();
    if (closed) {
        worker_->thread.join();
    } else {
        // The server holds the thread; it closes the service when the server lets it go.
        worker_->thread.detach();
    }
}

bool BoundedMidiService::runBounded(std::function<void(Job&)> work, WhenStuck whenStuck) {
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    std::unique_lock lock(worker_->mutex);
    const bool wasStuck = worker_->stuck;
    if (wasStuck && whenStuck == WhenStuck::Fail) {
        return false;
    }
    worker_->jobs.push_back(job);
    worker_->wake.notify_one();
    if (wasStuck) {
        return false;
    }
    if (worker_->finished.wait_for(lock, bound(), [&job] { return job->done; })) {
        return true;
    }
    job->abandoned = true;
    worker_->stuck = true;
    return false;
}

bool BoundedMidiService::stuck() const {
    std::lock_guard lock(worker_->mutex);
    return worker_->stuck;
}

std::uint32_t BoundedMidiService::clientRef() const { return worker_->clientRef.load(); }
std::uint32_t BoundedMidiService::portRef() const { return worker_->portRef.load(); }

void BoundedMidiService::createClient(const std::string& clientName) {
    Worker* worker = worker_.get();
    runBounded(
        [worker, clientName](Job&) {
            worker->service->createClient(clientName);
            worker->clientRef.store(worker->service->clientRef());
        },
        WhenStuck::Queue);
}

void BoundedMidiService::createOutputPort(const std::string& portName) {
    Worker* worker = worker_.get();
    runBounded(
        [worker, portName](Job&) {
            worker->service->createOutputPort(portName);
            worker->portRef.store(worker->service->portRef());
        },
        WhenStuck::Queue);
}

int BoundedMidiService::destinationCount() {
    Worker* worker = worker_.get();
    auto answer = std::make_shared<std::vector<ListedDestination>>();
    const bool answered = runBounded([worker, answer](Job& job) {
        std::vector<ListedDestination> listed = worker->list();
        worker->commit(job, [&] { *answer = std::move(listed); });
    });
    countFailure_ = answered ? 0 : midi_error::timedOut;
    listed_ = answered ? std::move(*answer) : std::vector<ListedDestination>{};
    return static_cast<int>(listed_.size());
}

std::uint32_t BoundedMidiService::destinationNamed(const std::string& name) {
    Worker* worker = worker_.get();
    auto answer = std::make_shared<std::uint32_t>(0);
    const bool answered = runBounded([worker, name, answer](Job& job) {
        MidiService& service = *worker->service;
        const std::uint32_t ref = service.destinationNamed(name);
        worker->clientRef.store(service.clientRef());
        worker->portRef.store(service.portRef());
        worker->commit(job, [&] { *answer = ref; });
    });
    countFailure_ = answered ? 0 : midi_error::timedOut;
    return answered ? *answer : 0;
}

std::uint32_t BoundedMidiService::destination(int index) {
    return index >= 0 && static_cast<std::size_t>(index) < listed_.size()
               ? listed_[static_cast<std::size_t>(index)].ref
               : 0;
}

std::optional<std::string> BoundedMidiService::displayName(std::uint32_t ref) {
    for (const ListedDestination& listed : listed_) {
        if (listed.ref == ref && ref != 0) {
            return listed.name;
        }
    }
    return std::nullopt;
}

std::int32_t BoundedMidiService::connect(std::uint32_t ref) {
    auto job = std::make_shared<Job>();
    job->connects = true;
    Worker* worker = worker_.get();
    job->work = [worker, ref](Job&) { worker->service->connect(ref); };
    std::lock_guard lock(worker_->mutex);
    if (worker_->stuck) {
        return midi_error::timedOut;
    }
    for (const auto& queued : worker_->jobs) {
        if (queued->connects) {
            queued->abandoned = true;
        }
    }
    worker_->jobs.push_back(std::move(job));
    worker_->wake.notify_one();
    return 0;
}

void BoundedMidiService::handOver(std::function<void(Job&)> work) {
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    std::lock_guard lock(worker_->mutex);
    worker_->jobs.push_back(std::move(job));
    worker_->wake.notify_one();
}

void BoundedMidiService::createInputPort(const std::string& portName, MidiNoteHandler onNote) {
    Worker* worker = worker_.get();
    handOver([worker, portName, onNote = std::move(onNote)](Job&) {
        worker->service->createInputPort(portName, onNote);
    });
}

void BoundedMidiService::setInputListening(bool listening) {
    Worker* worker = worker_.get();
    handOver([worker, listening](Job&) { worker->service->setInputListening(listening); });
}

void BoundedMidiService::createClientLater(const std::string& clientName, const std::string& portName) {
    Worker* worker = worker_.get();
    handOver([worker, clientName, portName](Job&) {
        worker->service->createClient(clientName);
        worker->clientRef.store(worker->service->clientRef());
        worker->service->createOutputPort(portName);
        worker->portRef.store(worker->service->portRef());
    });
}

void BoundedMidiService::listDestinationsLater(DestinationsListed listed) {
    Worker* worker = worker_.get();
    handOver([worker, listed = std::move(listed)](Job&) { listed(worker->list()); });
}

std::int32_t BoundedMidiService::send(std::uint32_t ref, std::span<const std::uint8_t> bytes) {
    return handOverSend(ref, bytes, false);
}

std::int32_t BoundedMidiService::sendSpaced(std::uint32_t ref, std::span<const std::uint8_t> bytes) {
    return handOverSend(ref, bytes, true);
}

std::int32_t BoundedMidiService::handOverSend(std::uint32_t ref, std::span<const std::uint8_t> bytes,
                                              bool spaced) {
    Worker* worker = worker_.get();
    auto result = std::make_shared<std::int32_t>(midi_error::timedOut);
    const bool answered =
        runBounded([worker, ref, message = std::vector<std::uint8_t>(bytes.begin(), bytes.end()), result,
                    spaced](Job& job) {
            MidiService& service = *worker->service;
            // Connecting may wait on the server; handing the message over does not. It is
            // handed over only while its caller still waits: a send reported as failed never
            // turns up later.
            const std::int32_t connected = service.connect(ref);
            worker->commit(job, [&] {
                *result = connected != 0 ? connected
                          : spaced       ? service.sendSpaced(ref, message)
                                         : service.send(ref, message);
            });
        });
    return answered ? *result : midi_error::timedOut;
}

std::uint64_t BoundedMidiService::handedOver() const { return service_->handedOver(); }

std::int32_t BoundedMidiService::delivery(std::uint64_t from, std::uint64_t to,
                                          std::chrono::milliseconds wait) {
    return service_->delivery(from, to, wait);
}

std::chrono::microseconds BoundedMidiService::period() const { return service_->period(); }

std::chrono::milliseconds BoundedMidiService::bound() const {
    return std::max(bound_, std::chrono::duration_cast<std::chrono::milliseconds>(8 * service_->period()));
}

}  // namespace velqora

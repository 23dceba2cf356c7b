#include "midi/SharedJackClient.h"

#include <jack/jack.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "midi/QuietLibraries.h"

namespace velqora {

struct SharedJackClient::Record {
    jack_client_t* client = nullptr;
    std::uint64_t generation = 0;
    std::atomic<bool> stopped{false};  // set on libjack's thread when the server went away
    bool active = false;
    std::array<bool, slotCount> joined{};
    std::array<bool, slotCount> wantsCycles{};
    // The parts as the callbacks see them: a part is written while it is absent, then marked
    // present; it is removed under hooksMutex (notifications) and after the cycle under way.
    std::array<JackClientPart, slotCount> parts{};
    std::array<std::atomic<bool>, slotCount> present{};
    std::mutex hooksMutex;
    std::atomic<jack_port_t*> listeningInput{nullptr};
    std::atomic<std::uint64_t> cycles{0};

    static int process(jack_nframes_t frames, void* self) {
        auto* record = static_cast<Record*>(self);
        jack_port_t* input = record->listeningInput.load(std::memory_order_acquire);
        for (std::size_t slot = 0; slot < slotCount; ++slot) {
            if (record->present[slot].load(std::memory_order_acquire) && record->parts[slot].process) {
                record->parts[slot].process(frames, input, record->parts[slot].self);
            }
        }
        record->cycles.fetch_add(1, std::memory_order_release);
        return 0;
    }

    template <typename Call>
    void notify(Call call) {
        const std::lock_guard lock(hooksMutex);
        for (std::size_t slot = 0; slot < slotCount; ++slot) {
            if (present[slot].load(std::memory_order_acquire)) {
                call(parts[slot]);
            }
        }
    }
};

SharedJackClient& SharedJackClient::instance() {
    static SharedJackClient shared;
    return shared;
}

SharedJackClient::Record* SharedJackClient::find(std::uint64_t generation) const {
    for (const auto& record : records_) {
        if (record->generation == generation) {
            return record.get();
        }
    }
    return nullptr;
}

void SharedJackClient::close(Record* record) {
    // A dead server's client is only closed: deactivating it may crash libjack. Out of the
    // cycles first, with every part's callback running until then.
    if (record->active && !record->stopped.load(std::memory_order_acquire)) {
        jack_deactivate(record->client);
    }
    for (auto& present : record->present) {
        present.store(false, std::memory_order_release);
    }
    jack_client_close(record->client);
    std::erase_if(records_, [record](const auto& held) { return held.get() == record; });
}

bool SharedJackClient::letGoOfDeadClients(std::unique_lock<std::mutex>& lock, Slot asking) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::vector<JackClientPart> holders;
        for (const auto& record : records_) {
            if (record->stopped.load(std::memory_order_acquire)) {
                for (std::size_t slot = 0; slot < slotCount; ++slot) {
                    if (record->joined[slot] && slot != static_cast<std::size_t>(asking)) {
                        holders.push_back(record->parts[slot]);
                    }
                }
            }
        }
        if (holders.empty()) {
            break;
        }
        // Outside the lock: a part lets go by leaving.
        lock.unlock();
        for (const JackClientPart& part : holders) {
            if (part.letGo) {
                part.letGo(part.self);
            }
        }
        lock.lock();
    }
    return std::none_of(records_.begin(), records_.end(),
                        [](const auto& record) { return record->stopped.load(std::memory_order_acquire); });
}

SharedJackClient::Joined SharedJackClient::join(Slot slot, const JackClientPart& part,
                                                const std::string& name) {
    std::unique_lock lock(mutex_);
    // This part's own dead client goes first; then the others are asked to let go of theirs.
    for (const auto& record : records_) {
        if (record->joined[slot] && record->stopped.load(std::memory_order_acquire)) {
            lock.unlock();
            leave(slot, record->generation, {});
            lock.lock();
            break;
        }
    }
    if (!letGoOfDeadClients(lock, slot)) {
        return {};
    }
    // The program's client, unless this kind of part is on it already: a second MIDI service
    // in one process (the command line's, a test's) has a client of its own, as it always had.
    Record* record = nullptr;
    for (const auto& open : records_) {
        if (!open->joined[slot]) {
            record = open.get();
            break;
        }
    }
    if (record == nullptr) {
        silenceMidiLibraries();
        jack_status_t status{};
        jack_client_t* client = jack_client_open(name.c_str(), JackNoStartServer, &status);
        if (client == nullptr) {
            return {};
        }
        auto made = std::make_unique<Record>();
        made->client = client;
        made->generation = ++generations_;
        record = made.get();
        // Every callback is set before the client first takes part in the cycles, as libjack
        // requires; none of them waits on anything of ours but the parts' notification lock.
        jack_set_process_callback(client, &Record::process, record);
        jack_set_port_connect_callback(
            client,
            [](jack_port_id_t a, jack_port_id_t b, int connected, void* self) {
                auto* r = static_cast<Record*>(self);
                r->notify([&](const JackClientPart& p) {
                    if (p.portConnect) {
                        p.portConnect(r->client, a, b, connected, p.self);
                    }
                });
            },
            record);
        jack_set_port_registration_callback(
            client,
            [](jack_port_id_t port, int registered, void* self) {
                auto* r = static_cast<Record*>(self);
                r->notify([&](const JackClientPart& p) {
                    if (p.portRegistration) {
                        p.portRegistration(r->client, port, registered, p.self);
                    }
                });
            },
            record);
        jack_set_client_registration_callback(
            client,
            [](const char* name, int registered, void* self) {
                static_cast<Record*>(self)->notify([&](const JackClientPart& p) {
                    if (p.clientRegistration) {
                        p.clientRegistration(name, registered, p.self);
                    }
                });
            },
            record);
        jack_set_buffer_size_callback(
            client,
            [](jack_nframes_t frames, void* self) {
                static_cast<Record*>(self)->notify([&](const JackClientPart& p) {
                    if (p.bufferSize) {
                        p.bufferSize(frames, p.self);
                    }
                });
                return 0;
            },
            record);
        jack_on_info_shutdown(
            client,
            [](jack_status_t, const char*, void* self) {
                auto* r = static_cast<Record*>(self);
                r->stopped.store(true, std::memory_order_release);
                r->notify([](const JackClientPart& p) {
                    if (p.serverGone) {
                        p.serverGone(p.self);
                    }
                });
            },
            record);
        records_.push_back(std::move(made));
    }
    record->parts[slot] = part;
    record->joined[slot] = true;
    record->wantsCycles[slot] = false;
    bool goneAlready = false;
    {
        const std::lock_guard hooks(record->hooksMutex);
        record->present[slot].store(true, std::memory_order_release);
        goneAlready = record->stopped.load(std::memory_order_acquire);
    }
    // The server went away while the part was joining, after the others were told.
    if (goneAlready && part.serverGone) {
        part.serverGone(part.self);
    }
    return {record->client, record->generation};
}

void SharedJackClient::leave(Slot slot, std::uint64_t generation, std::initializer_list<jack_port_t*> ports) {
    const std::lock_guard lock(mutex_);
    Record* record = find(generation);
    if (record == nullptr || !record->joined[slot]) {
        return;
    }
    record->joined[slot] = false;
    record->wantsCycles[slot] = false;
    const bool stopped = record->stopped.load(std::memory_order_acquire);
    const bool others = std::any_of(record->joined.begin(), record->joined.end(), [](bool j) { return j; });
    // A port whose callback no longer runs keeps what it last held, and a reader would take it
    // again in every cycle (a MIDI message twice, a period of sound over and over): the callback
    // runs until nobody reads the port, that is until the client leaves the cycles or the port
    // is disconnected.
    if (!others) {
        close(record);
        return;
    }
    if (!stopped) {
        for (jack_port_t* port : ports) {
            if (port != nullptr) {
                jack_port_disconnect(record->client, port);
            }
        }
    }
    {
        const std::lock_guard hooks(record->hooksMutex);
        record->present[slot].store(false, std::memory_order_release);
    }
    if (slot == midiSlot) {
        record->listeningInput.store(nullptr, std::memory_order_release);
    }
    if (stopped) {
        return;
    }
    if (record->active) {
        // The cycle under way may still be in the part's callback: two more cycles, and it is
        // out. Bounded, as a server that stops cycling sends no more.
        const std::uint64_t seen = record->cycles.load(std::memory_order_acquire);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        while (record->cycles.load(std::memory_order_acquire) < seen + 2 &&
               !record->stopped.load(std::memory_order_acquire) &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    for (jack_port_t* port : ports) {
        if (port != nullptr) {
            jack_port_unregister(record->client, port);
        }
    }
    if (record->active &&
        std::none_of(record->wantsCycles.begin(), record->wantsCycles.end(), [](bool w) { return w; })) {
        jack_deactivate(record->client);
        record->active = false;
    }
}

bool SharedJackClient::setInCycles(Slot slot, std::uint64_t generation, bool wanted) {
    const std::lock_guard lock(mutex_);
    Record* record = find(generation);
    if (record == nullptr || !record->joined[slot] || record->stopped.load(std::memory_order_acquire)) {
        return false;
    }
    record->wantsCycles[slot] = wanted;
    const bool any =
        std::any_of(record->wantsCycles.begin(), record->wantsCycles.end(), [](bool w) { return w; });
    if (any && !record->active) {
        // Waits for the server's next cycles (about three periods).
        record->active = jack_activate(record->client) == 0;
    } else if (!any && record->active) {
        jack_deactivate(record->client);
        record->active = false;
    }
    return record->active;
}

void SharedJackClient::setListeningInput(std::uint64_t generation, jack_port_t* port) {
    const std::lock_guard lock(mutex_);
    if (Record* record = find(generation)) {
        record->listeningInput.store(port, std::memory_order_release);
    }
}

bool SharedJackClient::closeDeadClients() {
    std::unique_lock lock(mutex_);
    return letGoOfDeadClients(lock, slotCount);
}

double SharedJackClient::serverSampleRate() {
    std::unique_lock lock(mutex_);
    for (const auto& record : records_) {
        if (!record->stopped.load(std::memory_order_acquire)) {
            return jack_get_sample_rate(record->client);
        }
    }
    if (!letGoOfDeadClients(lock, slotCount)) {
        return 0.0;
    }
    silenceMidiLibraries();
    jack_status_t status{};
    jack_client_t* probe = jack_client_open("VELQORA probe", JackNoStartServer, &status);
    if (probe == nullptr) {
        return 0.0;
    }
    const double rate = jack_get_sample_rate(probe);
    jack_client_close(probe);
    return rate;
}

}  // namespace velqora

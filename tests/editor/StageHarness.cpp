#include "StageHarness.h"

#include <QCoreApplication>
#include <algorithm>

#include "midi/TuningMessage.h"

namespace velqora::test {

namespace {

// Records each send with the time it was made.
class TimedService : public ScriptedMidiService {
  public:
    TimedService(std::shared_ptr<MidiScript> script, std::function<void()> onSend)
        : ScriptedMidiService(std::move(script)), onSend_(std::move(onSend)) {}
    std::int32_t send(std::uint32_t ref, std::span<const std::uint8_t> bytes) override {
        const std::int32_t result = ScriptedMidiService::send(ref, bytes);
        onSend_();
        return result;
    }

  private:
    std::function<void()> onSend_;
};

}  // namespace

StageHarness::StageHarness(std::optional<std::filesystem::path> folder) {
    // What a bound control sets off reaches the editor's thread through its event loop.
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "editor_stage_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
    folder_ = folder ? *folder : std::filesystem::path(temp_.path().toStdString()) / "Quillarme";
    script_->destinations = {{7, "instrument"}};
    EditorEnvironment environment;
    environment.dataFolder = folder_;
    environment.makeMidiService = [this]() -> std::unique_ptr<MidiService> {
        return std::make_unique<TimedService>(script_, [this] {
            sent_.push_back({std::chrono::duration_cast<std::chrono::microseconds>(now_.time_since_epoch()),
                             script_->sent.back().bytes});
        });
    };
    environment.now = [this] { return now_; };
    environment.runLater = [this](std::chrono::milliseconds delay, std::function<void()> task) {
        timers_.push_back({now_ + delay, std::move(task)});
    };
    editor_ = std::make_unique<ContentView>(std::move(environment));
    editor_->midi().setSelected(0);
    editor_->setSelectedInstrument("Kronos 3");
    stageControls(*editor_);  // made with the window, before anything is loaded
}

StageHarness::~StageHarness() {
    editor_.reset();
    timers_.clear();
}

void StageHarness::advance(std::chrono::milliseconds step) {
    const auto target = now_ + step;
    for (;;) {
        auto next = std::min_element(timers_.begin(), timers_.end(),
                                     [](const Timer& a, const Timer& b) { return a.due < b.due; });
        if (next == timers_.end() || next->due > target) {
            break;
        }
        now_ = std::max(now_, next->due);
        auto task = std::move(next->task);
        timers_.erase(next);
        task();
    }
    now_ = target;
}

void StageHarness::runTimers(std::chrono::milliseconds limit) {
    const auto end = now_ + limit;
    while (!timers_.empty() && now_ < end) {
        advance(std::chrono::milliseconds(1));
    }
}

std::vector<StageHarness::Sent> StageHarness::takeSent() {
    std::vector<Sent> taken(sent_.begin() + static_cast<std::ptrdiff_t>(seen_), sent_.end());
    seen_ = sent_.size();
    return taken;
}

std::vector<StageHarness::Bytes> StageHarness::takeBytes() {
    std::vector<Bytes> bytes;
    for (auto& sent : takeSent()) {
        bytes.push_back(std::move(sent.bytes));
    }
    return bytes;
}

std::vector<std::uint8_t> korgNote(int slot, int note, int cents, int channel) {
    const TuningMessage message = buildTuningMessage("Kronos 3", slot, note, cents, channel);
    return {message.bytes, message.bytes + message.size};
}

}  // namespace velqora::test

#include "sound/SoundService.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QtGlobal>
#include <algorithm>
#include <filesystem>

#include "midi/SharedJackClient.h"
#include "sound/DetuneCache.h"
#include "sound/SoundFontFile.h"
#include "sound/SoundFontPath.h"
#include "sound/SoundPrograms.h"

namespace velqora {

namespace {

constexpr std::chrono::seconds lostServerRetry{1};

}  // namespace

SoundService::SoundService(QObject* parent, const QString& detuneFolder)
    : QObject(parent),
      jack_([this] { serverWentAway(); }),
      detunes_(detuneFolder.isEmpty() ? DetuneCache::standardFolder() : detuneFolder, [this] {
          {
              const std::lock_guard lock(wantedMutex_);  // the worker is waiting, or sees it before it waits
          }
          wake_.notify_all();
      }) {
    worker_ = std::thread([this] { run(); });
}

SoundService::~SoundService() {
    {
        const std::lock_guard lock(wantedMutex_);
        quit_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void SoundService::setEnabled(bool on) {
    {
        const std::lock_guard lock(wantedMutex_);
        wantEnabled_ = on;
    }
    if (!on) {
        playing_ = false;
    }
    wake_.notify_all();
}

bool SoundService::isEnabled() const {
    const std::lock_guard lock(wantedMutex_);
    return wantEnabled_;
}

void SoundService::lookForOutputs() {
    {
        const std::lock_guard lock(wantedMutex_);
        wantLook_ = true;
    }
    wake_.notify_all();
}

SoundService::State SoundService::state() const {
    const std::lock_guard lock(stateMutex_);
    return state_;
}

QString SoundService::outputLabel() const {
    const std::lock_guard lock(stateMutex_);
    return QString::fromStdString(label_);
}

QString SoundService::unavailableReason() const {
    const std::lock_guard lock(stateMutex_);
    // Kept in the program's own words (the catalogs' sources), told in the language spoken.
    return QCoreApplication::translate("velqora::SoundService", why_.c_str());
}

void SoundService::setTuning(const std::vector<int>& cents) {
    if (cents.size() != 12) {
        return;
    }
    {
        const std::lock_guard lock(wantedMutex_);
        std::copy(cents.begin(), cents.end(), tuning_.begin());
    }
    if (const auto s = synth()) {
        s->setTuning(std::span<const int, 12>(cents.data(), 12));
    }
}

void SoundService::setProgram(int index) {
    if (index < 0 || index >= static_cast<int>(soundPrograms().size())) {
        return;
    }
    {
        const std::lock_guard lock(wantedMutex_);
        if (wantProgram_ == index) {
            return;
        }
        wantProgram_ = index;
    }
    wake_.notify_all();
    emit programChanged();
}

int SoundService::programIndex() const {
    const std::lock_guard lock(wantedMutex_);
    return wantProgram_;
}

void SoundService::noteOn(int key, int velocity) {
    if (!playing_ || key < 0 || key > 127 || velocity <= 0 || velocity > 127) {
        return;
    }
    const std::array<std::uint8_t, 3> message{0x90, static_cast<std::uint8_t>(key),
                                              static_cast<std::uint8_t>(velocity)};
    play(message);
}

void SoundService::noteOff(int key) {
    if (key < 0 || key > 127) {
        return;
    }
    const std::array<std::uint8_t, 3> message{0x80, static_cast<std::uint8_t>(key), 0};
    play(message);
}

void SoundService::allSoundsOff() {
    // All Sound Off lifts the pedal too (the synthesizer's reading of it).
    const std::array<std::uint8_t, 3> message{0xB0, 120, 0};
    play(message);
}

void SoundService::releaseAll() {
    const std::array<std::uint8_t, 3> pedalUp{0xB0, 64, 0};
    play(pedalUp);
    const std::array<std::uint8_t, 3> notesOff{0xB0, 123, 0};
    play(notesOff);
}

void SoundService::allNotesOff() {
    const std::array<std::uint8_t, 3> message{0xB0, 123, 0};
    play(message);
}

void SoundService::setBoundControls(std::shared_ptr<const BoundControls> bound) {
    bound_ = std::move(bound);
    jack_.setBoundControls(bound_.get());
}

void SoundService::controllerMessage(std::span<const std::uint8_t> message) {
    // On JACK the process cycle plays what "MIDI IN" brings, in the cycle it came in.
    if (!playing_ || (onJack_.load(std::memory_order_acquire) && jack_.hearsMidiInput())) {
        return;
    }
    play(message);
}

std::shared_ptr<SoundSynth> SoundService::synth() const {
    const std::lock_guard lock(stateMutex_);
    return synth_;
}

void SoundService::publish(State state, const std::string& label, const std::string& why) {
    {
        const std::lock_guard lock(stateMutex_);
        if (state_ == state && label_ == label && why_ == why) {
            return;
        }
        state_ = state;
        label_ = label;
        why_ = why;
    }
    QMetaObject::invokeMethod(
        this, [this] { emit stateChanged(); }, Qt::QueuedConnection);
}

std::shared_ptr<SoundSynth> SoundService::synthFor(double sampleRate) {
    if (auto current = synth(); current && current->sampleRate() == sampleRate) {
        return current;
    }
    loading_ = true;
    auto made = std::make_shared<SoundSynth>(sampleRate, soundFont_);
    loading_ = false;
    if (!made->isReady()) {
        loadProblem_ = made->problem();
        return nullptr;
    }
    installSynth(made);
    return made;
}

void SoundService::installSynth(const std::shared_ptr<SoundSynth>& made) {
    std::array<int, 12> tuning;
    {
        const std::lock_guard lock(wantedMutex_);
        tuning = tuning_;
    }
    made->setTuning(tuning);
    {
        const std::lock_guard lock(stateMutex_);
        synth_ = made;
    }
    appliedProgram_ = -1;
    applyProgram();
}

void SoundService::setSoundFont(const QString& path) {
    {
        const std::lock_guard lock(wantedMutex_);
        wantSoundFont_ = QFile::encodeName(path).toStdString();
    }
    {
        const std::lock_guard lock(stateMutex_);
        pendingSoundFont_ = QFile::encodeName(path).toStdString();
    }
    wake_.notify_all();
}

QString SoundService::soundFont() const {
    const std::lock_guard lock(stateMutex_);
    return QFile::decodeName(pendingSoundFont_.value_or(chosenSoundFont_).c_str());
}

QString SoundService::defaultSoundFont() { return QFile::decodeName(defaultSoundFontPath().c_str()); }

QString SoundService::soundFontProblem() const {
    const std::lock_guard lock(stateMutex_);
    return soundFontProblem_;
}

bool SoundService::isLoading() const { return loading_; }

namespace {

QString notLoaded(const std::string& path, const QString& problem) {
    const QString name = QFile::decodeName(std::filesystem::path(path).filename().string().c_str());
    return QCoreApplication::translate("velqora::SoundService", "The soundfont “%1” was not loaded: %2.")
        .arg(name, problem);
}

}  // namespace

void SoundService::adoptSoundFont(const std::string& chosen) {
    const std::string path = chosen.empty() ? defaultSoundFontPath() : chosen;
    QString problem;
    if (path != soundFont_) {
        loading_ = true;
        QMetaObject::invokeMethod(
            this, [this] { emit stateChanged(); }, Qt::QueuedConnection);
        // Made before the one playing goes, so that a file that cannot be loaded changes nothing.
        const auto current = synth();
        auto made = std::make_shared<SoundSynth>(current ? current->sampleRate() : 48000.0, path);
        if (made->isReady()) {
            const bool wasPlaying = running();
            if (wasPlaying) {
                stopOutput();
            }
            soundFont_ = path;
            detunes_.forget();
            if (current) {
                installSynth(made);
            }
            if (wasPlaying && !startOutput(false)) {
                const std::lock_guard lock(wantedMutex_);
                wantEnabled_ = false;
            }
        } else {
            problem = notLoaded(path, made->problem());
        }
        loading_ = false;
    }
    {
        const std::lock_guard lock(stateMutex_);
        if (problem.isEmpty()) {
            chosenSoundFont_ = chosen;
        }
        if (pendingSoundFont_ == chosen) {
            pendingSoundFont_.reset();  // answered (unless another was chosen meanwhile)
        }
        soundFontProblem_ = problem;
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            emit soundFontChanged();
            emit stateChanged();
        },
        Qt::QueuedConnection);
}

void SoundService::applyProgram() {
    const auto s = synth();
    int index = 0;
    {
        const std::lock_guard lock(wantedMutex_);
        index = wantProgram_;
    }
    if (!s || index == appliedProgram_) {
        return;
    }
    const int program = soundPrograms()[static_cast<std::size_t>(index)].program;
    if (const KeyDetune* known = detunes_.known(soundFont_, program, s->sampleRate())) {
        s->setProgram(program, *known);
        inTune_ = true;
    } else {
        // Playable at once, a few cents off until the measurement is in.
        inTune_ = false;
        s->setProgram(program, KeyDetune{});
        detunes_.measure(soundFont_, program, s->sampleRate());
    }
    appliedProgram_ = index;
}

bool SoundService::startOutput(bool retrying) {
    std::string why;
    outputs_ = reachableAudioOutputs(why, JackLookup::Ask);
    for (const AudioOutputChoice& output : outputs_) {
        // On JACK the sound renders in the program's own client, at its server's rate.
        const bool jack = output.driver == "jack";
        const double rate = jack ? jack_.open() : output.sampleRate;
        if (rate <= 0.0) {
            continue;
        }
        const auto s = synthFor(rate);
        if (!s) {
            jack_.stop();
            publish(State::Unavailable, "", notLoaded(soundFont_, loadProblem_).toStdString());
            return false;
        }
        if (jack) {
            jackRunning_ = jack_.start(*s);
            onJack_ = jackRunning_;
        } else {
            driver_ = startAudioOutput(output, *s);
        }
        if (running()) {
            playing_ = true;
            publish(State::On, output.label, "");
            return true;
        }
    }
    if (!retrying) {
        publish(State::Unavailable, "",
                why.empty() ? QT_TRANSLATE_NOOP("velqora::SoundService", "No audio output could be opened.")
                            : why);
    }
    return false;
}

void SoundService::stopOutput() {
    playing_ = false;
    onJack_ = false;
    // Out of the JACK cycles first (waiting for the one under way), so that nothing renders
    // while the voices are cut.
    jack_.stop();
    jackRunning_ = false;
    // Cut, not released: without a driver a release would wait in the synthesizer and be the
    // first thing heard when the sound comes back on.
    if (const auto s = synth()) {
        s->allSoundsOff();
    }
    stopAudioOutput(driver_);
    driver_ = nullptr;
}

void SoundService::serverWentAway() {
    {
        const std::lock_guard lock(wantedMutex_);
        jackLost_ = true;
    }
    wake_.notify_all();
}

void SoundService::play(std::span<const std::uint8_t> message) {
    if (onJack_.load(std::memory_order_acquire)) {
        jack_.hand(message);
    } else if (const auto s = synth()) {
        s->applyMidi(message);
    }
}

void SoundService::run() {
    soundFont_ = defaultSoundFontPath();
    bool look = true;
    while (true) {
        if (look) {
            std::string why;
            // Only a glance at JACK: a window whose sound stays off never joins the server.
            outputs_ = reachableAudioOutputs(why, JackLookup::Glance);
            if (soundFont_.empty()) {
                why = QT_TRANSLATE_NOOP("velqora::SoundService",
                                        "No sound: no General MIDI soundfont is installed.");
            } else if (const QString problem = velqora::soundFontProblem(soundFont_); !problem.isEmpty()) {
                why = notLoaded(soundFont_, problem).toStdString();
            }
            if (!running() && !serverLost_) {
                publish(why.empty() ? State::Off : State::Unavailable, "", why);
            }
        }
        bool enabled = false;
        bool lost = false;
        std::optional<std::string> chosen;
        {
            std::unique_lock lock(wantedMutex_);
            const auto due = [this] {
                return quit_ || wantLook_ || jackLost_ || wantSoundFont_.has_value() ||
                       wantEnabled_ != (running() || serverLost_) || detunes_.hasFinished() ||
                       (running() && wantProgram_ != appliedProgram_);
            };
            // While the server is away, a look for it (or another output) every second.
            if (serverLost_) {
                wake_.wait_for(lock, lostServerRetry, due);
            } else {
                wake_.wait(lock, due);
            }
            if (quit_) {
                break;
            }
            look = wantLook_;
            wantLook_ = false;
            lost = jackLost_;
            jackLost_ = false;
            chosen.swap(wantSoundFont_);
        }
        if (chosen) {
            adoptSoundFont(*chosen);
            chosen.reset();
            look = true;  // a soundfont where there was none makes the sound available
        }
        {
            const std::lock_guard lock(wantedMutex_);
            enabled = wantEnabled_;
        }
        if (lost && jackRunning_) {
            // The dead client is left (closed once, here or by the MIDI side), and the sound
            // moves to another output or waits for a server to come back.
            stopOutput();
            // At once, not at the next look for a server: libjack opens no client (of any
            // part) well while a dead one is open.
            SharedJackClient::instance().closeDeadClients();
            serverLost_ = enabled;
            if (serverLost_) {
                publish(State::Stopped, "", "Sound stopped: the JACK server went away");
            }
        }
        if (serverLost_) {
            if (!enabled) {
                serverLost_ = false;
                publish(State::Off, "", "");
            } else if (startOutput(true)) {
                serverLost_ = false;
            }
        }
        if (enabled && !running() && !serverLost_ && !soundFont_.empty()) {
            publish(State::Starting, "", "");
            if (!startOutput(false)) {
                const std::lock_guard lock(wantedMutex_);
                wantEnabled_ = false;
            }
        } else if (!enabled && running()) {
            stopOutput();
            publish(State::Off, "", "");
        }
        if (detunes_.takeFinished()) {
            // Applied (with the program it was measured for, or another one chosen meanwhile,
            // which is measured next if it must be) below.
            appliedProgram_ = -1;
        }
        if (running()) {
            applyProgram();
        } else if (enabled && soundFont_.empty()) {
            const std::lock_guard lock(wantedMutex_);
            wantEnabled_ = false;
        }
    }
    stopOutput();
}

}  // namespace velqora

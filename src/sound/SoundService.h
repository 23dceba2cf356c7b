#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "sound/AudioOutputs.h"
#include "sound/JackSoundOutput.h"
#include "sound/ProgramDetunes.h"
#include "sound/SoundSynth.h"

namespace velqora {

class BoundControls;

// The built-in sound as the window uses it. The switch, the tuning and the program are set on
// the UI thread and never make it wait: a worker thread of its own finds the outputs, loads the
// soundfont and starts and stops the audio driver. The sound is on, and plays, as soon as the
// soundfont is loaded; the detune of a program's keys (measureKeyDetune) is measured on a
// thread of its own meanwhile, applied when it is known and kept in the cache folder, so that
// each program is measured once per machine. While the sound is off no driver exists, so no
// audio device is open and nothing runs.
class SoundService : public QObject {
    Q_OBJECT

  public:
    enum class State {
        Checking,     // looking for outputs (just made)
        Unavailable,  // no output at all: unavailableReason() says why
        Off,
        Starting,
        On,       // playing through outputLabel()
        Stopped,  // on, but its JACK server went away: waiting for one, or another output
    };

    // `detuneFolder`: where measured detunes are kept (DetuneCache); empty for the program's
    // cache folder.
    explicit SoundService(QObject* parent = nullptr, const QString& detuneFolder = {});
    ~SoundService() override;

    // Turns the sound on or off; the state follows a moment later (stateChanged).
    void setEnabled(bool on);
    bool isEnabled() const;
    // Looks for outputs again (a JACK server started, a device plugged in).
    void lookForOutputs();

    // Safe from any thread.
    State state() const;
    QString outputLabel() const;
    QString unavailableReason() const;

    // The twelve offsets of C ... B the instrument gets; any other length is ignored.
    void setTuning(const std::vector<int>& cents);
    // An index into soundPrograms().
    void setProgram(int index);
    int programIndex() const;
    // The program that plays has its keys' detune applied (measured now or earlier): what
    // sounds is the tuned pitch within a fraction of a cent.
    bool isInTune() const { return inTune_.load(std::memory_order_acquire); }

    // The soundfont the sound plays: a file's path, or empty for the system's default General
    // MIDI soundfont. Loaded on the worker; one that cannot be loaded leaves the one before
    // playing, and soundFontProblem() says why (soundFontChanged either way).
    void setSoundFont(const QString& path);
    // The soundfont chosen and in use (empty: the default), or the one just chosen while it is
    // being loaded.
    QString soundFont() const;
    // The file the default stands for now (empty when none is installed).
    static QString defaultSoundFont();
    // Why the soundfont chosen last could not be loaded, naming it; empty when it was.
    QString soundFontProblem() const;
    // A soundfont is being loaded (on the switch's way on, or a newly chosen one).
    bool isLoading() const;

    // Sound a MIDI key (0 ... 127) while the sound is on; ignored while it is off.
    void noteOn(int key, int velocity = 100);
    void noteOff(int key);
    void allNotesOff();
    // A message a controller played on "MIDI IN", passed on by the MIDI service's thread.
    // Where the sound renders in the MIDI client's own cycles it has played it already.
    void controllerMessage(std::span<const std::uint8_t> message);
    // The controls of "MIDI IN" bound to the program's actions, which the sound does not play
    // (where it reads MIDI IN in its own cycles; elsewhere they never reach it).
    void setBoundControls(std::shared_ptr<const BoundControls> bound);
    // Cuts every note short, releases and the sustain pedal included (ALL NOTES OFF).
    void allSoundsOff();
    // Releases every note and lifts the sustain pedal: a controller went away mid-note.
    void releaseAll();

    // The synthesizer that plays now (for tests that listen to it); null while none was made.
    std::shared_ptr<SoundSynth> synth() const;

  signals:
    void stateChanged();
    // setProgram chose another program (on the caller's thread).
    void programChanged();
    // The soundfont in use, or the reason one could not be loaded, changed (queued from the
    // worker).
    void soundFontChanged();

  private:
    void run();
    void publish(State state, const std::string& label, const std::string& why);
    // `retrying`: after the server went away; a failure then leaves the state as it is.
    bool startOutput(bool retrying);
    void stopOutput();
    bool running() const { return driver_ != nullptr || jackRunning_; }
    void serverWentAway();  // on libjack's thread
    void play(std::span<const std::uint8_t> message);
    void applyProgram();
    std::shared_ptr<SoundSynth> synthFor(double sampleRate);
    void adoptSoundFont(const std::string& chosen);
    void installSynth(const std::shared_ptr<SoundSynth>& made);

    // What the UI thread asked for, read by the worker.
    mutable std::mutex wantedMutex_;
    std::condition_variable wake_;
    bool wantEnabled_ = false;
    bool wantLook_ = false;
    bool quit_ = false;
    bool jackLost_ = false;
    int wantProgram_ = 0;
    std::array<int, 12> tuning_{};
    std::optional<std::string> wantSoundFont_;

    // What the worker made; the UI thread only reads.
    mutable std::mutex stateMutex_;
    State state_ = State::Checking;
    std::string label_;
    std::string why_;
    std::shared_ptr<SoundSynth> synth_;
    std::atomic<bool> playing_{false};
    std::atomic<bool> inTune_{false};
    std::atomic<bool> loading_{false};
    std::string chosenSoundFont_;
    std::optional<std::string> pendingSoundFont_;  // chosen, not yet answered by the worker
    QString soundFontProblem_;

    // The worker's own.
    fluid_audio_driver_t* driver_ = nullptr;  // FluidSynth's, outside JACK
    // Before the output that reads it: it outlives the cycles.
    std::shared_ptr<const BoundControls> bound_;
    JackSoundOutput jack_;
    bool jackRunning_ = false;
    bool serverLost_ = false;          // the switch is on, the JACK server went away
    std::atomic<bool> onJack_{false};  // keys go to the JACK cycles (any thread reads)
    std::vector<AudioOutputChoice> outputs_;
    ProgramDetunes detunes_;
    int appliedProgram_ = -1;
    std::string soundFont_;
    QString loadProblem_;  // why soundFont_ did not load, the last time it was tried

    std::thread worker_;
};

}  // namespace velqora

#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sound/AudioOutputs.h"
#include "sound/SoundSynth.h"

namespace velqora {

// The built-in sound as the window uses it. The switch, the tuning and the program are set on
// the UI thread and never make it wait: a worker thread of its own finds the outputs, loads the
// soundfont, measures the program's detune and starts and stops the audio driver. While the
// sound is off no driver exists, so no audio device is open and nothing runs.
class SoundService : public QObject {
    Q_OBJECT

  public:
    enum class State {
        Checking,     // looking for outputs (just made)
        Unavailable,  // no output at all: unavailableReason() says why
        Off,
        Starting,
        On,  // playing through outputLabel()
    };

    explicit SoundService(QObject* parent = nullptr);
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

    // Sound a MIDI key (0 ... 127) while the sound is on; ignored while it is off.
    void noteOn(int key, int velocity = 100);
    void noteOff(int key);
    void allNotesOff();

    // The synthesizer that plays now (for tests that listen to it); null while none was made.
    std::shared_ptr<SoundSynth> synth() const;

  signals:
    void stateChanged();
    // setProgram chose another program (on the caller's thread).
    void programChanged();

  private:
    void run();
    void publish(State state, const std::string& label, const std::string& why);
    bool startOutput();
    void stopOutput();
    void applyProgram();
    std::shared_ptr<SoundSynth> synthFor(double sampleRate);

    // What the UI thread asked for, read by the worker.
    mutable std::mutex wantedMutex_;
    std::condition_variable wake_;
    bool wantEnabled_ = false;
    bool wantLook_ = false;
    bool quit_ = false;
    int wantProgram_ = 0;
    std::array<int, 12> tuning_{};

    // What the worker made; the UI thread only reads.
    mutable std::mutex stateMutex_;
    State state_ = State::Checking;
    std::string label_;
    std::string why_;
    std::shared_ptr<SoundSynth> synth_;
    std::atomic<bool> playing_{false};

    // The worker's own.
    fluid_audio_driver_t* driver_ = nullptr;
    std::vector<AudioOutputChoice> outputs_;
    std::map<int, KeyDetune> detunes_;
    int appliedProgram_ = -1;
    std::string soundFont_;

    std::thread worker_;
};

}  // namespace velqora

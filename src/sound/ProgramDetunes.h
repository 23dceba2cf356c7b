#pragma once

#include <QString>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "sound/SoundSynth.h"

namespace velqora {

// The detune of each program's keys (measureKeyDetune) for the sound's worker: known from this
// run or from the cache folder (DetuneCache), otherwise measured on a thread of its own, one
// program at a time, while the sound already plays. Called from the worker only, except the
// `finished` callback, which runs on the measuring thread.
class ProgramDetunes {
  public:
    // `finished`: a measurement is waiting to be taken (wake the worker).
    ProgramDetunes(QString cacheFolder, std::function<void()> finished);
    ~ProgramDetunes();  // waits for a measurement under way
    ProgramDetunes(const ProgramDetunes&) = delete;
    ProgramDetunes& operator=(const ProgramDetunes&) = delete;

    // Measured in this run or kept in the cache folder; null when neither.
    const KeyDetune* known(const std::string& soundFont, int program, double sampleRate);
    // Starts measuring unless a measurement is under way (the next one is asked for again).
    void measure(const std::string& soundFont, int program, double sampleRate);
    // A finished measurement, stored here and in the cache folder; false when none waits.
    bool takeFinished();
    bool hasFinished() const;
    // Another soundfont: what was known is for the one before.
    void forget() { known_.clear(); }

  private:
    struct Measured {
        std::string soundFont;
        int program;
        double sampleRate;
        KeyDetune detune;
    };
    using Key = std::pair<int, double>;  // program, sample rate

    QString cacheFolder_;
    std::function<void()> finished_;
    std::map<Key, KeyDetune> known_;
    std::string knownFont_;  // what known_ holds detunes of
    mutable std::mutex mutex_;
    std::optional<Measured> done_;  // under mutex_
    bool measuring_ = false;        // under mutex_
    std::thread thread_;
};

}  // namespace velqora

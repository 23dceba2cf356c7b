#include "sound/ProgramDetunes.h"

#include <QFile>

#include "sound/DetuneCache.h"

namespace velqora {

ProgramDetunes::ProgramDetunes(QString cacheFolder, std::function<void()> finished)
    : cacheFolder_(std::move(cacheFolder)), finished_(std::move(finished)) {}

ProgramDetunes::~ProgramDetunes() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

const KeyDetune* ProgramDetunes::known(const std::string& soundFont, int program, double sampleRate) {
    if (soundFont != knownFont_) {
        known_.clear();
        knownFont_ = soundFont;
    }
    const Key key{program, sampleRate};
    if (const auto found = known_.find(key); found != known_.end()) {
        return &found->second;
    }
    const DetuneCache cache(cacheFolder_);
    if (const auto kept = cache.find(QFile::decodeName(soundFont.c_str()), program, sampleRate)) {
        return &known_.emplace(key, *kept).first->second;
    }
    return nullptr;
}

void ProgramDetunes::measure(const std::string& soundFont, int program, double sampleRate) {
    {
        const std::lock_guard lock(mutex_);
        if (measuring_) {
            return;  // one at a time; the next is asked for when this one is taken
        }
        measuring_ = true;
    }
    if (thread_.joinable()) {
        thread_.join();  // finished: its result was taken
    }
    thread_ = std::thread([this, soundFont, program, sampleRate] {
        Measured measured{soundFont, program, sampleRate, measureKeyDetune(soundFont, sampleRate, program)};
        {
            const std::lock_guard lock(mutex_);
            done_ = std::move(measured);
        }
        if (finished_) {
            finished_();
        }
    });
}

bool ProgramDetunes::hasFinished() const {
    const std::lock_guard lock(mutex_);
    return done_.has_value();
}

bool ProgramDetunes::takeFinished() {
    std::optional<Measured> done;
    {
        const std::lock_guard lock(mutex_);
        done.swap(done_);
        if (!done) {
            return false;
        }
        measuring_ = false;
    }
    DetuneCache(cacheFolder_)
        .store(QFile::decodeName(done->soundFont.c_str()), done->program, done->sampleRate, done->detune);
    // Kept for this run only while it is the soundfont in use.
    if (done->soundFont == knownFont_) {
        known_[Key{done->program, done->sampleRate}] = done->detune;
    }
    return true;
}

}  // namespace velqora

#include "sound/SoundKeys.h"

#include "sound/SoundService.h"

namespace velqora {

namespace {

constexpr int middleC = 60;
constexpr int scaleLength = 13;  // twelve notes and the octave above the root

bool isKey(int key) { return key >= 0 && key < 128; }

}  // namespace

SoundKeys::SoundKeys(SoundService& sound, QObject* parent) : QObject(parent), sound_(sound) {
    scaleTimer_.setInterval(scaleStep);
    connect(&scaleTimer_, &QTimer::timeout, this, &SoundKeys::scaleTick);
}

void SoundKeys::press(int key, int velocity) {
    if (!isKey(key)) {
        return;
    }
    Held& held = keys_[static_cast<std::size_t>(key)];
    if (held.end != nullptr) {
        held.end->stop();
    }
    if (held.sounding) {
        sound_.noteOff(key);
    }
    held.down = true;
    held.sounding = true;
    held.since.start();
    sound_.noteOn(key, velocity);
}

void SoundKeys::release(int key) {
    if (!isKey(key)) {
        return;
    }
    Held& held = keys_[static_cast<std::size_t>(key)];
    if (!held.down) {
        return;
    }
    held.down = false;
    const qint64 left = shortestNote - held.since.elapsed();
    if (left <= 0) {
        endNote(key);
        return;
    }
    if (held.end == nullptr) {
        held.end = new QTimer(this);
        held.end->setSingleShot(true);
        connect(held.end, &QTimer::timeout, this, [this, key] { endNote(key); });
    }
    held.end->start(static_cast<int>(left));
}

bool SoundKeys::isSounding(int key) const {
    return isKey(key) && keys_[static_cast<std::size_t>(key)].sounding;
}

void SoundKeys::endNote(int key) {
    Held& held = keys_[static_cast<std::size_t>(key)];
    if (held.down || !held.sounding) {
        return;
    }
    held.sounding = false;
    sound_.noteOff(key);
}

void SoundKeys::playScale(int root) {
    const int tonic = middleC + ((root % 12) + 12) % 12;
    std::vector<int> keys;
    keys.reserve(scaleLength);
    for (int step = 0; step < scaleLength; ++step) {
        keys.push_back(tonic + step);
    }
    play(std::move(keys));
}

void SoundKeys::playMaqam(const std::vector<int>& degrees) {
    if (degrees.empty()) {
        return;
    }
    const int tonic = middleC + ((degrees.front() % 12) + 12) % 12;
    std::vector<int> up;
    up.reserve(degrees.size());
    for (const int degree : degrees) {
        up.push_back(tonic + ((degree - degrees.front()) % 12 + 12) % 12);
    }
    std::vector<int> keys = up;
    keys.push_back(tonic + 12);
    keys.insert(keys.end(), up.rbegin(), up.rend());
    play(std::move(keys));
}

void SoundKeys::play(std::vector<int> keys) {
    stopScale();
    scaleKeys_ = std::move(keys);
    scaleIndex_ = -1;
    scaleTick();
    scaleTimer_.start();
}

void SoundKeys::stopScale() {
    if (scaleIndex_ >= 0) {
        sound_.noteOff(scaleKeys_[static_cast<std::size_t>(scaleIndex_)]);
        scaleIndex_ = -1;
        emit scaleNote(-1);
    }
    scaleTimer_.stop();
}

void SoundKeys::scaleTick() {
    if (scaleIndex_ >= 0) {
        sound_.noteOff(scaleKeys_[static_cast<std::size_t>(scaleIndex_)]);
    }
    ++scaleIndex_;
    if (static_cast<std::size_t>(scaleIndex_) >= scaleKeys_.size()) {
        scaleIndex_ = -1;
        scaleTimer_.stop();
        emit scaleNote(-1);
        return;
    }
    const int key = scaleKeys_[static_cast<std::size_t>(scaleIndex_)];
    sound_.noteOn(key, 100);
    emit scaleNote(key);
}

}  // namespace velqora

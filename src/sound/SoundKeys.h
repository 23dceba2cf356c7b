#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <array>
#include <vector>

namespace velqora {

class SoundService;

// The gestures that sound notes: a key held for as long as it is pressed but at least
// shortestNote, and the scale played upwards. Timers run only while a note waits to end or a
// scale plays; otherwise nothing wakes up.
class SoundKeys : public QObject {
    Q_OBJECT
  public:
    static constexpr int shortestNote = 300;  // milliseconds
    static constexpr int scaleStep = 300;     // milliseconds per note of the scale

    explicit SoundKeys(SoundService& sound, QObject* parent = nullptr);

    // A MIDI key (0 ... 127) goes down and comes up; a second press of a sounding key starts it anew.
    void press(int key, int velocity = 100);
    void release(int key);
    bool isSounding(int key) const;

    // Plays the twelve notes upwards from `root` (0 = C) in the octave from middle C, then the
    // root an octave above, one after another; a new call starts it again.
    void playScale(int root);
    // Plays a maqam: `degrees` are the pitch classes of its degrees in order from the tonic;
    // each sounds in the octave above the tonic's in the octave from middle C, up to the tonic
    // an octave above, then back down to the tonic. Does nothing without degrees.
    void playMaqam(const std::vector<int>& degrees);
    void stopScale();
    bool isPlayingScale() const { return scaleTimer_.isActive(); }

  signals:
    // The key a playing scale sounds now (-1 when it ends), for a view that lights it.
    void scaleNote(int key);
    // A key a connected controller began to sound (emitted by whoever listens to it).
    void controllerNote(int key);

  private:
    void endNote(int key);
    void play(std::vector<int> keys);
    void scaleTick();

    SoundService& sound_;
    struct Held {
        bool down = false;
        bool sounding = false;
        QElapsedTimer since;
        QTimer* end = nullptr;
    };
    std::array<Held, 128> keys_{};
    QTimer scaleTimer_;
    std::vector<int> scaleKeys_;  // the keys the playing scale sounds, in order
    int scaleIndex_ = -1;
};

}  // namespace velqora

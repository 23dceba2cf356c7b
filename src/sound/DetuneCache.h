#pragma once

#include <QString>
#include <optional>

#include "sound/SoundSynth.h"

namespace velqora {

// The measured detune of a soundfont's programs, kept on disk so that each is measured once per
// machine. One file a soundfont, named after its path; it holds the path, size and modification
// time it was measured for, so that a soundfont replaced or edited under the same name is
// measured afresh, and one entry per program and sample rate. A damaged or foreign file is a
// miss and is replaced by the next store.
class DetuneCache {
  public:
    // `folder` is where the files go; made when the first one is stored.
    explicit DetuneCache(QString folder);
    // The program's cache folder (the system's cache location for this program).
    static QString standardFolder();

    std::optional<KeyDetune> find(const QString& soundFont, int program, double sampleRate) const;
    // Writes atomically; false when the file could not be written (the detune is then measured
    // again at the next start, nothing else is lost).
    bool store(const QString& soundFont, int program, double sampleRate, const KeyDetune& detune) const;

  private:
    QString fileFor(const QString& soundFont) const;

    QString folder_;
};

}  // namespace velqora

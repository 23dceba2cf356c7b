#pragma once

namespace velqora {

class ContentView;
class SessionKeeper;
class SoundKeys;
class SoundService;

// The window's built-in sound: one per editor, made the first time a panel asks for it and
// kept in tune with the editor's twelve offsets from then on. Turning it on is the Sound
// switch's business; until then no synthesizer or audio device exists.
struct BuiltInSound {
    SoundService& service;
    SoundKeys& keys;
};
BuiltInSound builtInSound(ContentView& editor);

// Keeps the Sound switch, the program and the soundfont in the session ("sound", "soundProgram"
// by name, "soundFont" by path, empty for the default).
void keepSoundInSession(ContentView& editor, SessionKeeper& session);

// The key of the octave from middle C for pitch class `note` (0 ... 12, 12 = C′).
constexpr int soundKeyOf(int note) { return 60 + note; }

}  // namespace velqora

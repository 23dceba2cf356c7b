#pragma once

class QWidget;

namespace velqora {

class ElidedLabel;
class SoundService;

// The "Soundfont" picker beside the program picker: "Default (…)" (the system's General MIDI
// soundfont, named), every soundfont installed for all programs, a file chosen before, and
// "Other…" to choose a file. A choice is loaded by the sound's worker; one that cannot be
// loaded puts the picker back on the soundfont that still plays.
QWidget* soundFontPicker(SoundService& service, QWidget* parent);

// One line beside the sound controls for what the switch's state does not show by itself:
// "Loading sound…" until the first note can play, why a soundfont was not loaded, or why there
// is no sound at all while the switch is greyed.
ElidedLabel* soundStatusLine(SoundService& service, QWidget* parent);

}  // namespace velqora

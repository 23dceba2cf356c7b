#pragma once

class QSlider;
class QWidget;

namespace velqora {

class ContentView;
class LivePianoKeyboard;

// The keyboard card's sound controls in one row: the "Sound" switch, the "Sound" picker of
// programs and "Play Scale". The switch's tooltip names the output in use, or why there is none.
QWidget* soundControls(ContentView& editor, QWidget* parent);

// Lets the keyboard's presses and letter keys sound their notes; a key whose hold opened the
// note editor keeps sounding until the editor closes, following its slider.
void soundFromKeyboard(ContentView& editor, LivePianoKeyboard* keys);

// Sounds pitch class `note` while `slider`'s handle is dragged; the pitch follows the editor's values.
void soundFromSlider(ContentView& editor, QSlider* slider, int note);

}  // namespace velqora

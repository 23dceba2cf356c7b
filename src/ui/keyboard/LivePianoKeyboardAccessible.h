#pragma once

namespace velqora::keyboard {

// Makes assistive technology see each key of every LivePianoKeyboard as a button named
// after its note and cents ("F♯, +14 cents") whose press action clicks the key and whose
// "Hold" action holds it. Safe to call more than once.
void installKeyboardAccessibility();

}  // namespace velqora::keyboard

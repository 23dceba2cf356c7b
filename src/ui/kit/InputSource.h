#pragma once

#include <Qt>

namespace velqora::kit {

// Follows which hand the user last used: the keyboard, or the pointer (a click, the wheel,
// a touch). Call once the application exists; later calls do nothing.
void followInputSource();
// True when the last key press came after the last pointer press (the user is on the keys).
bool lastInputFromKeyboard();
// The reason to give focus the program moves for the user: a keyboard one when the user is on
// the keys, so that the control shows its focus ring; otherwise Qt::OtherFocusReason.
Qt::FocusReason programFocusReason();

}  // namespace velqora::kit

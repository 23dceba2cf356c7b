#pragma once

class QWidget;

namespace velqora::kit {

// Keeps the wheel (and a touchpad's two-finger scroll, which arrives as the same event) from
// changing `control` unless the user chose it: it must have keyboard focus that came from
// Tab or Backtab, a shortcut, or a click on the control itself. Otherwise the event is left
// unaccepted, so it travels on to the parents and the scroll area moves the page exactly as
// if the control were not under the pointer. Install once per slider, picker or menu button; the guard lives
// as long as the control.
void guardWheel(QWidget* control);

}  // namespace velqora::kit

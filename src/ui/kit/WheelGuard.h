#pragma once

class QAbstractScrollArea;
class QWidget;

namespace velqora::kit {

// Keeps the wheel (and a touchpad's two-finger scroll, which arrives as the same event) from
// changing `control` unless the user chose it: it must have keyboard focus that came from
// Tab or Backtab or a shortcut, or a click on the control itself while the pointer has not
// left it since. Otherwise the event is left unaccepted, so it travels on to the parents and
// the scroll area moves the page exactly as if the control were not under the pointer.
// Install once per slider, picker or menu button; the guard lives as long as the control.
void guardWheel(QWidget* control);

// Latches a wheel gesture to `page`, as desktop toolkits do: once the wheel has reached the
// page, every further wheel event goes to the page too, whatever control comes under the
// pointer as the page moves, until the wheel has rested for restMilliseconds (measured on
// the events' own timestamps) or a click starts something new. Only guarded controls defer.
void latchWheelToPage(QAbstractScrollArea* page);
inline constexpr unsigned long wheelRestMilliseconds = 600;

}  // namespace velqora::kit

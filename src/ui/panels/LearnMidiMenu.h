#pragma once

class QMenu;
class QString;

namespace velqora {

class ContentView;

// Adds to `menu` the binding of `action` (a memory slot or a BoundAction) to a pedal, pad or key:
// the control bound now, "Learn MIDI" (the next control to arrive on MIDI IN is bound) and
// "Forget MIDI". `what` names the action in the entries.
void addLearnMidiItems(QMenu* menu, ContentView& editor, int action, const QString& what);

}  // namespace velqora

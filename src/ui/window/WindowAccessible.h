#pragma once

namespace velqora {

// Lets assistive technology see the program's top-level window as a frame named
// "VELQORA": the window has no title of its own, so a screen reader would otherwise meet a
// nameless filler. Installing twice is harmless.
void installWindowAccessibility();

}  // namespace velqora

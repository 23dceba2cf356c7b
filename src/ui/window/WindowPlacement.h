#pragma once

#include <nlohmann/json.hpp>

class QWidget;

namespace velqora {

// The size and position of a top-level window as the session keeps it:
// {"x", "y", "width", "height", "maximized"}, the normal (not maximized) frame position and size.
nlohmann::json windowPlacement(const QWidget& window);

// Puts a kept placement back before the window shows: a size no smaller than the window's
// minimum nor larger than the screen, and a position only where it lies on a screen, so a
// window left on a monitor that has gone comes back where the system puts it. Anything that
// is not such a placement is ignored.
void restoreWindowPlacement(QWidget& window, const nlohmann::json& placement);

}  // namespace velqora

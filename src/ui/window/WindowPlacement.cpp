/*
 * Converts a window's size, position and maximized state to JSON and back. Saved values are
 * treated as possibly damaged or out of date: size, position and state are checked separately, so
 * one bad part does not discard the others.
 */
#include "ui/window/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <optional>

namespace velqora {

namespace {

// Far beyond any screen; a number outside cannot be a position or a size of this window.
constexpr int largestCoordinate = 1 << 20;

// Gives nullopt for a key that is absent, not a whole number (1090.5 or "1090"), or out of range.
std::optional<int> coordinate(const nlohmann::json& placement, const char* key) {
    const auto it = placement.find(key);
    if (it == placement.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    // Parsed whole numbers from zero up are unsigned, and may not fit a signed one.
    const long long value = it->is_number_unsigned()
                                ? static_cast<long long>(std::min<std::uint64_t>(it->get<std::uint64_t>(),
                                                                                 largestCoordinate + 1ULL))
                                : it->get<long long>();
    // Huge unsigned values were capped at 1048577, one past the limit, so they fail here. Cast
    // directly, 18446744073709551615 would have become -1 and passed.
    if (value < -largestCoordinate || value > largestCoordinate) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace

nlohmann::json windowPlacement(const QWidget& window) {
    const bool maximized = window.isMaximized();
    // A maximized window keeps the size and place it goes back to.
    const QRect normal = maximized ? window.normalGeometry() : window.geometry();
    // pos() includes the window frame, as move() expects, while the saved width and height exclude
    // it, as resize() expects.
    const QPoint frame = maximized ? normal.topLeft() : window.pos();
    return {{"x", frame.x()},
            {"y", frame.y()},
            {"width", normal.width()},
            {"height", normal.height()},
            {"maximized", maximized}};
}

void restoreWindowPlacement(QWidget& window, const nlohmann::json& placement) {
    if (!placement.is_object()) {
        return;
    }
    const auto width = coordinate(placement, "width");
    const auto height = coordinate(placement, "height");
    if (width && height && *width > 0 && *height > 0) {
        QSize size(*width, *height);
        size = size.expandedTo(window.minimumSize());
        QRect area;
        for (const QScreen* screen : QGuiApplication::screens()) {
            // Unites the screens: two of 1920x1080 side by side allow a window up to 3840x1080.
            area |= screen->availableGeometry();
        }
        if (!area.isEmpty()) {
            // The minimum is applied last, so it wins even where the screens are smaller. Without
            // screens the area is empty, and bounding to it would shrink every size to the
            // minimum.
            size = size.boundedTo(area.size()).expandedTo(window.minimumSize());
        }
        window.resize(size);
    }
    const auto x = coordinate(placement, "x");
    const auto y = coordinate(placement, "y");
    if (x && y) {
        const QPoint position(*x, *y);
        const auto screens = QGuiApplication::screens();
        // Tests each screen rather than their union, which can include gaps no screen shows. A
        // saved x of 2500 is skipped once only a 1920-wide screen at 0 remains.
        const bool onScreen = std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
            return screen->availableGeometry().contains(position);
        });
        if (onScreen) {
            window.move(position);
        }
    }
    if (const auto maximized = placement.find("maximized");
        maximized != placement.end() && maximized->is_boolean() && maximized->get<bool>()) {
        // Set after the size and position, so that those are what the window returns to when it is
        // no longer maximized.
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    }
}

}  // namespace velqora

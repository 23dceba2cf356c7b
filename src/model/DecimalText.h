#pragma once

#include <charconv>
#include <string>

namespace velqora {

// `value` with exactly `decimals` digits after the period, whatever the C locale says:
// Scala files and the texts quoting them always use a period.
inline std::string fixedDecimals(double value, int decimals) {
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) {
        return std::to_string(value);
    }
    return std::string(buffer, end);
}

}  // namespace velqora

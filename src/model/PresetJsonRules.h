#pragma once

// What the two preset readers (the JSON-object one and the streaming one for whole files)
// agree on: the accepted id form and the integer range.

#include <QLatin1String>
#include <QUuid>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace velqora::json_rules {

inline bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Exactly the 36-character 8-4-4-4-12 form, in either case. QUuid alone would also take
// braces or other forms, which no file of ours contains. nullopt for anything else.
inline std::optional<QUuid> uuidFromCanonical(std::string_view text) {
    if (text.size() != 36) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool hyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphenPlace ? text[i] != '-' : !isHexDigit(text[i])) {
            return std::nullopt;
        }
    }
    return QUuid::fromString(QLatin1String(text.data(), static_cast<qsizetype>(text.size())));
}

// Only JSON integers that fit the program's int count as a root or a cent value: 2^31
// would wrap, and wrapping would silently change the tuning.
inline std::optional<int> int32FromUnsigned(std::uint64_t number) {
    if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

inline std::optional<int> int32FromSigned(std::int64_t number) {
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

}  // namespace velqora::json_rules

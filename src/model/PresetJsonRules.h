#pragma once

// What the two preset readers (the JSON-object one and the streaming one for whole files)
// agree on: the accepted id form and the integer range.

#include <QUuid>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace velqora::json_rules {

// 0..15 for a hex digit in either case, -1 for anything else.
inline int hexDigitValue(int c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Exactly the 36-character 8-4-4-4-12 form, in either case. QUuid alone would also take
// braces or other forms, which no file of ours contains. nullopt for anything else.
inline std::optional<QUuid> uuidFromCanonical(std::string_view text) {
    if (text.size() != 36) {
        return std::nullopt;
    }
    // The 32 digits, hyphens skipped, as 16 bytes in text order.
    unsigned char bytes[16] = {};
    std::size_t digit = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') {
                return std::nullopt;
            }
            continue;
        }
        const int value = hexDigitValue(static_cast<unsigned char>(text[i]));
        if (value < 0) {
            return std::nullopt;
        }
        bytes[digit / 2] = static_cast<unsigned char>(bytes[digit / 2] << 4 | value);
        ++digit;
    }
    // Assembled by hand: QUuid::fromString is a good part of the load time of a large library.
    const auto word = [&](int at) { return static_cast<unsigned>(bytes[at] << 8 | bytes[at + 1]); };
    return QUuid(word(0) << 16 | word(2), static_cast<ushort>(word(4)), static_cast<ushort>(word(6)),
                 bytes[8], bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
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

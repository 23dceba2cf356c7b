#pragma once

// What the two preset readers (the JSON-object one and the streaming one for whole files)
// agree on: the accepted id form, the integer range and the numbers a document may hold.

#include <QUuid>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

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

// True when `number`, a well-formed JSON number, is finite as a double. Numbers too small for
// a double become 0 and are fine; numbers too large would be infinite, which the JSON
// library refuses as a parse error, so our reader must refuse the document too.
inline bool fitsInDouble(std::string_view number) {
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc::result_out_of_range) {
        return error == std::errc() && end == number.data() + number.size();
    }
    // Out of range either way: the sign of the decimal order of magnitude tells which way.
    std::size_t i = number.front() == '-' ? 1 : 0;
    long long order = -1;
    bool seenDigit = false;
    for (; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i) {
        if (seenDigit || number[i] != '0') {
            seenDigit = true;
            ++order;
        }
    }
    if (!seenDigit) {
        order = 0;
    }
    if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i) {
            if (!seenDigit) {
                --order;
                seenDigit = number[i] != '0';
            }
        }
    }
    long long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+')) {
            ++i;
        }
        for (; i < number.size(); ++i) {
            exponent = std::min<long long>(exponent * 10 + (number[i] - '0'), 1'000'000'000LL);
        }
        exponent = negative ? -exponent : exponent;
    }
    return order + exponent < 0;
}

}  // namespace velqora::json_rules

#pragma once

#include <string>
#include <string_view>

#include "model/Utf8.h"

namespace velqora {

// Text from a file (its content or its name) as a message may show it, on a terminal or in the
// window: control characters (C0, DEL and C1, which a terminal obeys: escape sequences, a
// title change, a NUL) and bytes that are not UTF-8 are written as escapes such as \x1b or
// \u009b; everything else is kept as it is.
inline std::string escapedText(std::string_view text) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const int length = utf8SequenceLength(p, end);
        if (length == 1 && *p >= 0x20 && *p != 0x7F) {
            shown += static_cast<char>(*p);
        } else if (length == 2 && p[0] == 0xC2 && p[1] < 0xA0) {
            shown += "\\u00";
            shown += digits[p[1] >> 4];
            shown += digits[p[1] & 0xF];
        } else if (length > 1) {
            shown.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(length));
        } else {
            shown += "\\x";
            shown += digits[*p >> 4];
            shown += digits[*p & 0xF];
            p += 1;
            continue;
        }
        p += length;
    }
    return shown;
}

}  // namespace velqora

#include "model/JsonNesting.h"

#include <cstddef>
#include <cstring>

namespace velqora {

bool jsonNestingWithin(std::string_view text, int deepest) {
    const std::size_t size = text.size();
    int depth = 0;
    std::size_t i = 0;
    while (i < size) {
        const char c = text[i++];
        if (c == '[' || c == '{') {
            if (++depth > deepest) {
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;  // a stray closing bracket is the parser's to refuse
        } else if (c == '"') {
            // To the closing quote; a backslash takes the byte after it along.
            const char* const data = text.data();
            for (;;) {
                const void* quote = std::memchr(data + i, '"', size - i);
                if (quote == nullptr) {
                    return true;  // unterminated: no JSON, but no deeper nesting either
                }
                const auto quoteAt = static_cast<std::size_t>(static_cast<const char*>(quote) - data);
                const void* escape = std::memchr(data + i, '\\', quoteAt - i);
                if (escape == nullptr) {
                    i = quoteAt + 1;
                    break;
                }
                i = static_cast<std::size_t>(static_cast<const char*>(escape) - data) + 2;
                if (i >= size) {
                    return true;
                }
            }
        }
    }
    return true;
}

}  // namespace velqora

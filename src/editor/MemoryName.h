#pragma once

#include <string>

namespace velqora {

// The longest name a memory slot keeps, in user-perceived characters.
inline constexpr int maxMemoryNameLength = 32;

// The name as a slot stores it: Unicode white space and line breaks removed at both ends,
// then cut after the first 32 grapheme clusters, so an emoji sequence, a flag or a letter with
// its combining marks is kept whole or not at all. Invalid UTF-8 becomes U+FFFD.
std::string memoryNameFromTyped(const std::string& typed);

}  // namespace velqora

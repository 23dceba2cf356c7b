#include "editor/EditorTexts.h"

#include <cstdio>

namespace velqora {

std::string withTwoDigits(const std::string& prefix, int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return prefix + digits;
}

std::string isolatedName(const std::string& name) { return "\u2068" + name + "\u2069"; }

}  // namespace velqora

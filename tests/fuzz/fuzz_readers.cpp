// Feeds arbitrary bytes to both file readers. Neither may crash, leak or hit undefined
// behaviour, and whatever they accept must survive a write and a second read unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/PresetJson.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void checkLibrary(std::string_view text) {
    const auto library = velqora::decodeLibrary(text);
    if (!library) {
        return;
    }
    // A library document is also a valid memories document: null is the only extra there.
    require(velqora::decodeMemories(text).has_value());
    const std::string written = velqora::encodeLibrary(*library);
    const auto again = velqora::decodeLibrary(written);
    require(again.has_value() && *again == *library);
    require(velqora::encodeLibrary(*again) == written);
}

void checkMemories(std::string_view text) {
    const auto entries = velqora::decodeMemories(text);
    if (!entries) {
        return;
    }
    velqora::MemorySlots memories;
    std::copy_n(entries->begin(), std::min(entries->size(), memories.size()), memories.begin());
    const auto again = velqora::decodeMemories(velqora::encodeMemories(memories));
    require(again.has_value() && again->size() == memories.size() &&
            std::equal(memories.begin(), memories.end(), again->begin()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkLibrary(text);
    checkMemories(text);
    return 0;
}

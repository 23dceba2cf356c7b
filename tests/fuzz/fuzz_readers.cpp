// Feeds arbitrary bytes to both file readers. Neither may crash, leak or hit undefined
// behaviour; whatever they accept must survive a write and a second read unchanged; and
// they must agree with the JSON library's parser and presetFromJson on every document,
// and the writer with the library's dump of presetToJson.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "model/PresetJson.h"

namespace {

using Entries = std::vector<std::optional<velqora::TuningPreset>>;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The same documents read through the library's tree and the per-object reader.
std::optional<Entries> referenceDecode(std::string_view text, bool allowNull) {
    const auto document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!document.is_array()) {
        return std::nullopt;
    }
    Entries entries;
    for (const auto& element : document) {
        if (allowNull && element.is_null()) {
            entries.emplace_back(std::nullopt);
            continue;
        }
        auto preset = velqora::presetFromJson(element);
        if (!preset) {
            return std::nullopt;
        }
        entries.emplace_back(std::move(preset));
    }
    return entries;
}

std::string referenceEncode(const Entries& entries) {
    auto array = nlohmann::ordered_json::array();
    for (const auto& entry : entries) {
        array.push_back(entry ? velqora::presetToJson(*entry) : nlohmann::ordered_json(nullptr));
    }
    return array.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void checkLibrary(std::string_view text, bool compareWithLibrary) {
    const auto library = velqora::decodeLibrary(text);
    if (compareWithLibrary) {
        const auto reference = referenceDecode(text, false);
        require(library.has_value() == reference.has_value());
        if (library) {
            require(std::equal(library->begin(), library->end(), reference->begin(), reference->end()));
        }
    }
    if (!library) {
        return;
    }
    // A library document is also a valid memories document: null is the only extra there.
    require(velqora::decodeMemories(text).has_value());
    const std::string written = velqora::encodeLibrary(*library);
    require(written == referenceEncode(Entries(library->begin(), library->end())));
    const auto again = velqora::decodeLibrary(written);
    require(again.has_value() && *again == *library);
}

void checkMemories(std::string_view text, bool compareWithLibrary) {
    const auto entries = velqora::decodeMemories(text);
    if (compareWithLibrary) {
        require(entries == referenceDecode(text, true));
    }
    if (!entries) {
        return;
    }
    velqora::MemorySlots memories;
    std::copy_n(entries->begin(), std::min(entries->size(), memories.size()), memories.begin());
    const std::string written = velqora::encodeMemories(memories);
    require(written == referenceEncode(Entries(memories.begin(), memories.end())));
    const auto again = velqora::decodeMemories(written);
    require(again.has_value() && std::equal(memories.begin(), memories.end(), again->begin(), again->end()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The library takes a NUL byte for the end of the text; our reader calls it an error.
    const bool compareWithLibrary = std::memchr(data, 0, size) == nullptr;
    checkLibrary(text, compareWithLibrary);
    checkMemories(text, compareWithLibrary);
    return 0;
}

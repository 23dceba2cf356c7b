#include "model/PresetJson.h"

#include <QLatin1String>
#include <cstdint>
#include <limits>

namespace velqora {

namespace {

using nlohmann::json;

const json* member(const json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Only JSON integers that fit the program's int count: 2.5, "2", true or 2^31 are not a
// root or a cent value, and wrapping them would silently change the tuning.
std::optional<int> int32From(const json* value) {
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    return std::nullopt;
}

std::optional<std::string> stringFrom(const json* value) {
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Exactly the 36-character 8-4-4-4-12 form, in either case. QUuid alone would also take
// braces or a bare 32-digit form, which no file of ours contains.
bool isCanonicalUuid(std::string_view text) {
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool hyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphenPlace ? text[i] != '-' : !isHexDigit(text[i])) {
            return false;
        }
    }
    return true;
}

// The writer's settings: compact, UTF-8 as is. Bytes that are not UTF-8 cannot come from
// the parser or from Qt text, but if they ever do they become U+FFFD instead of a throw.
std::string dumpCompact(const nlohmann::ordered_json& document) {
    return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Parses without exceptions; a document that is not JSON comes back discarded.
json parseQuietly(std::string_view text) {
    return json::parse(text.data(), text.data() + text.size(), nullptr, false);
}

}  // namespace

nlohmann::ordered_json presetToJson(const TuningPreset& preset) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["id"] = preset.id.toString(QUuid::WithoutBraces).toUpper().toStdString();
    object["name"] = preset.name;
    object["maqam"] = preset.maqam;
    object["root"] = preset.root;
    object["cents"] = preset.cents;
    return object;
}

std::optional<TuningPreset> presetFromJson(const nlohmann::json& object) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    const json* id = member(object, "id");
    if (id == nullptr || !id->is_string()) {
        return std::nullopt;
    }
    const auto& idText = id->get_ref<const std::string&>();
    if (!isCanonicalUuid(idText)) {
        return std::nullopt;
    }
    auto name = stringFrom(member(object, "name"));
    auto maqam = stringFrom(member(object, "maqam"));
    const auto root = int32From(member(object, "root"));
    const json* cents = member(object, "cents");
    if (!name || !maqam || !root || cents == nullptr || !cents->is_array()) {
        return std::nullopt;
    }
    TuningPreset preset;
    preset.id = QUuid::fromString(QLatin1String(idText.data(), static_cast<qsizetype>(idText.size())));
    preset.name = std::move(*name);
    preset.maqam = std::move(*maqam);
    preset.root = *root;
    preset.cents.reserve(cents->size());
    for (const json& value : *cents) {
        const auto cent = int32From(&value);
        if (!cent) {
            return std::nullopt;
        }
        preset.cents.push_back(*cent);
    }
    return preset;
}

std::string encodeLibrary(const std::vector<TuningPreset>& presets) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const TuningPreset& preset : presets) {
        array.push_back(presetToJson(preset));
    }
    return dumpCompact(array);
}

std::optional<std::vector<TuningPreset>> decodeLibrary(std::string_view text) {
    try {
        const json document = parseQuietly(text);
        if (!document.is_array()) {
            return std::nullopt;
        }
        std::vector<TuningPreset> presets;
        presets.reserve(document.size());
        for (const json& element : document) {
            auto preset = presetFromJson(element);
            if (!preset) {
                return std::nullopt;
            }
            presets.push_back(std::move(*preset));
        }
        return presets;
    } catch (...) {
        // Out of memory on an absurd file, or anything the JSON library throws: unreadable.
        return std::nullopt;
    }
}

std::string encodeMemories(const MemorySlots& memories) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& slot : memories) {
        array.push_back(slot ? presetToJson(*slot) : nlohmann::ordered_json(nullptr));
    }
    return dumpCompact(array);
}

std::optional<std::vector<std::optional<TuningPreset>>> decodeMemories(std::string_view text) {
    try {
        const json document = parseQuietly(text);
        if (!document.is_array()) {
            return std::nullopt;
        }
        std::vector<std::optional<TuningPreset>> entries;
        entries.reserve(document.size());
        for (const json& element : document) {
            if (element.is_null()) {
                entries.emplace_back(std::nullopt);
                continue;
            }
            auto preset = presetFromJson(element);
            if (!preset) {
                return std::nullopt;
            }
            entries.emplace_back(std::move(*preset));
        }
        return entries;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace velqora

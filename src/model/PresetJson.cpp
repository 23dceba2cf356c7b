#include "model/PresetJson.h"

#include "model/PresetFileParser.h"
#include "model/PresetJsonRules.h"
#include "model/PresetJsonWriter.h"

namespace velqora {

namespace {

using nlohmann::json;

const json* member(const json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// 2.5, "2", true, null or an integer beyond 32 bits are not a root or a cent value.
std::optional<int> int32From(const json* value) {
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->is_number_unsigned()) {
        return json_rules::int32FromUnsigned(value->get<std::uint64_t>());
    }
    if (value->is_number_integer()) {
        return json_rules::int32FromSigned(value->get<std::int64_t>());
    }
    return std::nullopt;
}

std::optional<std::string> stringFrom(const json* value) {
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}

// Both files are arrays; reading one never throws (out of memory on an absurd file
// included): a document that cannot be read is simply not there for the caller.
std::optional<std::vector<std::optional<TuningPreset>>> readArray(std::string_view text, bool allowNull) {
    try {
        return parsePresetArray(text, allowNull);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

nlohmann::ordered_json presetToJson(const TuningPreset& preset) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["id"] = preset.id.toString(QUuid::WithoutBraces).toUpper().toStdString();
    object["name"] = preset.name;
    object["maqam"] = preset.maqam;
    object["root"] = preset.root;
    object["cents"] = preset.cents;
    if (!preset.degrees.empty()) {
        object["degrees"] = preset.degrees;
    }
    return object;
}

std::optional<TuningPreset> presetFromJson(const nlohmann::json& object) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    const json* idValue = member(object, "id");
    const auto id = idValue != nullptr && idValue->is_string()
                        ? json_rules::uuidFromCanonical(idValue->get_ref<const std::string&>())
                        : std::nullopt;
    auto name = stringFrom(member(object, "name"));
    auto maqam = stringFrom(member(object, "maqam"));
    const auto root = int32From(member(object, "root"));
    const json* cents = member(object, "cents");
    if (!id || !name || !maqam || !root || cents == nullptr || !cents->is_array()) {
        return std::nullopt;
    }
    TuningPreset preset{*id, std::move(*name), std::move(*maqam), *root, {}};
    preset.cents.reserve(cents->size());
    for (const json& value : *cents) {
        const auto cent = int32From(&value);
        if (!cent) {
            return std::nullopt;
        }
        preset.cents.push_back(*cent);
    }
    // An extra the five keys do without: only an array of texts is taken.
    if (const json* degrees = member(object, "degrees"); degrees != nullptr && degrees->is_array()) {
        for (const json& degree : *degrees) {
            if (!degree.is_string()) {
                preset.degrees.clear();
                break;
            }
            preset.degrees.push_back(degree.get<std::string>());
        }
    }
    return preset;
}

std::string encodeLibrary(const std::vector<TuningPreset>& presets) {
    std::string text;
    text.reserve(presets.size() * 160 + 2);
    text += '[';
    for (std::size_t i = 0; i < presets.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        appendPresetJson(text, presets[i]);
    }
    text += ']';
    return text;
}

std::optional<std::vector<TuningPreset>> decodeLibrary(std::string_view text) {
    auto entries = readArray(text, false);
    if (!entries) {
        return std::nullopt;
    }
    std::vector<TuningPreset> presets;
    presets.reserve(entries->size());
    for (auto& entry : *entries) {
        presets.push_back(std::move(*entry));  // never empty: nulls were refused
    }
    return presets;
}

std::string encodeMemories(const MemorySlots& memories) {
    std::string text = "[";
    for (std::size_t i = 0; i < memories.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        if (memories[i]) {
            appendPresetJson(text, *memories[i]);
        } else {
            text += "null";
        }
    }
    text += ']';
    return text;
}

std::optional<std::vector<std::optional<TuningPreset>>> decodeMemories(std::string_view text) {
    return readArray(text, true);
}

}  // namespace velqora

#include "model/PresetJsonWriter.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "model/Utf8.h"

namespace velqora {

namespace {

constexpr char upperHex[] = "0123456789ABCDEF";
constexpr char lowerHex[] = "0123456789abcdef";

void appendInt(std::string& out, int value) {
    char digits[16];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    out.append(digits, result.ptr);
}

void appendHex(std::string& out, unsigned value, int digits) {
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
        out += upperHex[(value >> shift) & 0xF];
    }
}

// Upper-case 8-4-4-4-12, as the files have always held it.
void appendUuid(std::string& out, const QUuid& id) {
    appendHex(out, id.data1, 8);
    out += '-';
    appendHex(out, id.data2, 4);
    out += '-';
    appendHex(out, id.data3, 4);
    out += '-';
    for (int i = 0; i < 8; ++i) {
        if (i == 2) {
            out += '-';
        }
        appendHex(out, id.data4[i], 2);
    }
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    if (!isValidUtf8(text)) {
        // Cannot come from Qt text or from our reader; let the library replace the bad
        // bytes with U+FFFD exactly as its writer would.
        out +=
            nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += lowerHex[byte >> 4];
                    out += lowerHex[byte & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void appendPresetJson(std::string& out, const TuningPreset& preset) {
    out += "{\"id\":\"";
    appendUuid(out, preset.id);
    out += "\",\"name\":";
    appendJsonString(out, preset.name);
    out += ",\"maqam\":";
    appendJsonString(out, preset.maqam);
    out += ",\"root\":";
    appendInt(out, preset.root);
    out += ",\"cents\":[";
    for (std::size_t i = 0; i < preset.cents.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        appendInt(out, preset.cents[i]);
    }
    out += ']';
    if (!preset.degrees.empty()) {
        out += ",\"degrees\":[";
        for (std::size_t i = 0; i < preset.degrees.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            appendJsonString(out, preset.degrees[i]);
        }
        out += ']';
    }
    out += '}';
}

}  // namespace velqora

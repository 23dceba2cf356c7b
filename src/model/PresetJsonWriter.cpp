#include "model/PresetJsonWriter.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace velqora {

namespace {

constexpr char upperHex[] = "0123456789ABCDEF";
constexpr char lowerHex[] = "0123456789abcdef";

// Well-formed UTF-8 as the JSON library checks it: no overlong forms, no surrogates,
// nothing above U+10FFFF.
bool isValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (end - p < length || p[1] < low || p[1] > high) {
            return false;
        }
        for (int i = 2; i < length; ++i) {
            if (p[i] < 0x80 || p[i] > 0xBF) {
                return false;
            }
        }
        p += length;
    }
    return true;
}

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
    out += "]}";
}

}  // namespace velqora

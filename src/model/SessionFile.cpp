#include "model/SessionFile.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include "model/JsonNesting.h"
#include "model/Utf8.h"

namespace velqora {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The text of a session file made ready for the JSON parser, one pass over its bytes:
// whitespace between tokens left out, and a text holding a byte that is not UTF-8 (which the
// parser would refuse with the whole file) replaced by null, so that only its member falls
// back to its default. A member name with such a byte gets U+FFFD in its place and stays.
// Also marks where each member of the outermost object lies in the result.
struct PreparedText {
    std::string text;
    struct Member {
        std::string nameToken;  // with its quotes and escapes
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    std::vector<Member> members;
    std::vector<std::string> notUtf8;  // name tokens of the members that held a bad text
};

PreparedText prepare(std::string_view bytes) {
    PreparedText prepared;
    std::string& out = prepared.text;
    out.reserve(bytes.size());
    const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t first = 0;
    while (first < size && isJsonSpace(bytes[first])) {
        ++first;
    }
    const bool outerObject = first < size && bytes[first] == '{';
    int depth = 0;
    std::string memberName;                      // of the outermost object's member being read
    std::size_t valueBegin = std::string::npos;  // where its value starts in `out`
    const auto endMember = [&] {
        if (!outerObject || depth != 1) {
            return;
        }
        if (valueBegin != std::string::npos) {
            prepared.members.push_back({memberName, valueBegin, out.size()});
        }
        valueBegin = std::string::npos;
    };
    std::size_t i = 0;
    while (i < size) {
        const char c = bytes[i];
        if (isJsonSpace(c)) {
            ++i;
            continue;
        }
        if (c != '"') {
            if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                endMember();
                --depth;
            } else if (c == ',') {
                endMember();
            }
            out += c;
            ++i;
            if (c == ':' && depth == 1) {
                valueBegin = out.size();
            }
            continue;
        }
        std::string token = "\"";
        bool bad = false;
        ++i;
        while (i < size && bytes[i] != '"') {
            if (bytes[i] == '\\' && i + 1 < size) {
                token.append(bytes.substr(i, 2));  // an escape: its second byte is never the end
                i += 2;
                continue;
            }
            const int length = utf8SequenceLength(data + i, data + size);
            if (length == 0) {
                bad = true;
                token += "\xEF\xBF\xBD";
                ++i;
                continue;
            }
            token.append(bytes.substr(i, static_cast<std::size_t>(length)));
            i += static_cast<std::size_t>(length);
        }
        if (i < size) {
            token += '"';
            ++i;
        }
        std::size_t next = i;
        while (next < size && isJsonSpace(bytes[next])) {
            ++next;
        }
        const bool isName = next < size && bytes[next] == ':';
        if (isName && depth == 1) {
            memberName = token;
        }
        if (bad && outerObject && depth >= 1) {
            prepared.notUtf8.push_back(isName && depth == 1 ? token : memberName);
        }
        out += bad && !isName ? std::string("null") : token;
    }
    return prepared;
}

// The member name a token spells; the token itself when it is no JSON string.
std::string nameOf(const std::string& token) {
    const json name = json::parse(token, nullptr, false);
    return name.is_string() ? name.get<std::string>() : token;
}

// Parses the prepared text. A name given twice in one object leaves neither of its values:
// which of the two was meant cannot be told. Each such member is noted in `duplicated`.
json parseWithoutDuplicates(const std::string& text, std::set<std::string>& duplicated) {
    std::vector<std::set<std::string>> seen;  // the names of each open object
    std::vector<std::set<std::string>> twice;
    int depth = 0;
    std::string outerName;
    const json::parser_callback_t callback = [&](int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
                seen.emplace_back();
                twice.emplace_back();
                ++depth;
                break;
            case json::parse_event_t::array_start:
                ++depth;
                break;
            case json::parse_event_t::key: {
                std::string name = parsed.get<std::string>();
                if (depth == 1) {
                    outerName = name;
                }
                if (!seen.back().insert(name).second) {
                    twice.back().insert(name);
                    duplicated.insert(outerName);
                }
                break;
            }
            case json::parse_event_t::object_end:
                if (parsed.is_object()) {
                    for (const std::string& name : twice.back()) {
                        parsed.erase(name);
                    }
                }
                seen.pop_back();
                twice.pop_back();
                --depth;
                break;
            case json::parse_event_t::array_end:
                --depth;
                break;
            case json::parse_event_t::value:
                break;
        }
        return true;
    };
    return json::parse(text, callback, false);
}

}  // namespace

fs::path sessionFilePath(const fs::path& configFolder) { return configFolder / "session.json"; }

SessionRead decodeSession(std::string_view bytes) {
    SessionRead result;
    result.state = FileState::Damaged;
    if (bytes.size() > largestSessionFile) {
        result.damage = SessionDamage::TooLarge;
        return result;
    }
    // Checked before anything else is done with the text: nothing below follows a deep nesting.
    if (!jsonNestingWithin(bytes)) {
        result.damage = SessionDamage::TooDeep;
        return result;
    }
    // JSON has no place for a NUL byte; the JSON library would take it for the end of the text
    // and leave what follows unread.
    if (bytes.find('\0') != std::string_view::npos) {
        result.damage = SessionDamage::NotJson;
        return result;
    }
    try {
        PreparedText prepared = prepare(bytes);
        std::set<std::string> duplicated;
        json session = parseWithoutDuplicates(prepared.text, duplicated);
        if (session.is_discarded()) {
            result.damage = SessionDamage::NotJson;
            return result;
        }
        if (!session.is_object()) {
            result.damage = SessionDamage::NotAnObject;
            return result;
        }
        for (const PreparedText::Member& member : prepared.members) {
            const std::string name = nameOf(member.nameToken);
            if (!session.contains(name)) {
                continue;  // given twice: left out of the session, so out of what is written back
            }
            // With a name given twice inside it, the text would bring back what was left out.
            result.asRead[name] = duplicated.contains(name)
                                      ? session[name].dump(-1, ' ', false, json::error_handler_t::replace)
                                      : prepared.text.substr(member.begin, member.end - member.begin);
        }
        for (const std::string& name : duplicated) {
            result.faults.push_back({name, SessionFault::Kind::Duplicated});
        }
        for (const std::string& token : prepared.notUtf8) {
            const SessionFault fault{nameOf(token), SessionFault::Kind::NotUtf8};
            if (std::find(result.faults.begin(), result.faults.end(), fault) == result.faults.end()) {
                result.faults.push_back(fault);
            }
        }
        result.state = FileState::Read;
        result.damage = SessionDamage::None;
        result.value = std::move(session);
    } catch (const std::exception&) {
        result = SessionRead{};
        result.state = FileState::Damaged;
        result.damage = SessionDamage::Unreadable;  // out of memory
    }
    return result;
}

SessionRead readSessionFile(const fs::path& file) {
    SessionRead result;
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status)) {
        return result;  // Absent
    }
    result.state = FileState::Damaged;
    result.damage = SessionDamage::Unreadable;
    // Only a regular file is opened: a pipe or a device standing there could block.
    if (!fs::is_regular_file(status)) {
        return result;
    }
    if (fs::file_size(file, error) > largestSessionFile && !error) {
        result.damage = SessionDamage::TooLarge;
        return result;
    }
    if (error) {
        return result;
    }
    try {
        std::ifstream stream(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        if (stream.bad() || !stream.is_open()) {
            return result;
        }
        return decodeSession(bytes);
    } catch (const std::exception&) {
        return result;
    }
}

namespace {

std::string encodeMembers(const json& session, const SessionMembersAsRead& asRead) {
    // The members in the order of the JSON library's objects (by name), each indented as the
    // library indents it, except those taken as they were read.
    const auto dumped = [](const json& value) {
        // Invalid UTF-8 in a name is replaced rather than thrown: the rest of the session is kept.
        return value.dump(2, ' ', false, json::error_handler_t::replace);
    };
    std::map<std::string, std::string> members;
    for (const auto& [name, text] : asRead) {
        members[name] = text;
    }
    if (session.is_object()) {
        for (const auto& [name, value] : session.items()) {
            std::string text = dumped(value);
            // One level in: every line break of a nested value gets two more spaces.
            for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 3)) {
                text.insert(at + 1, "  ");
            }
            members[name] = std::move(text);
        }
    }
    if (members.empty()) {
        return "{}\n";
    }
    std::string bytes = "{\n";
    bool first = true;
    for (const auto& [name, text] : members) {
        if (!first) {
            bytes += ",\n";
        }
        first = false;
        bytes += "  ";
        bytes += dumped(json(name));
        bytes += ": ";
        bytes += text;
    }
    bytes += "\n}\n";
    return bytes;
}

}  // namespace

std::string encodeSession(const json& session, const SessionMembersAsRead& asRead) {
    std::string bytes = encodeMembers(session, asRead);
    // A file the next start would refuse for its size would cost every choice in it: the
    // members this program does not know are then left out, and its own choices kept.
    if (bytes.size() > largestSessionFile && !asRead.empty()) {
        bytes = encodeMembers(session, {});
    }
    return bytes;
}

}  // namespace velqora

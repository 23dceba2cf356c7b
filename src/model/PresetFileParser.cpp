#include "model/PresetFileParser.h"

#include <string>

#include "model/PresetJsonRules.h"
#include "model/Utf8.h"

namespace velqora {

namespace {

enum class Field { Id, Name, Maqam, Root, Cents };
constexpr std::size_t fieldCount = 5;

// Per field of the preset being read: not seen, seen with a good value, seen with a bad one.
enum class Seen { No, Good, Bad };

struct Number {
    bool syntaxOk = false;
    std::optional<int> int32;  // set only for an integer (no fraction, no exponent) in range
};

class Parser {
  public:
    explicit Parser(std::string_view text)
        : p_(reinterpret_cast<const unsigned char*>(text.data())), end_(p_ + text.size()) {}

    std::optional<std::vector<std::optional<TuningPreset>>> document(bool allowNull) {
        skipByteOrderMark();
        skipSpace();
        if (!consume('[')) {
            return std::nullopt;
        }
        std::vector<std::optional<TuningPreset>> entries;
        skipSpace();
        if (!consume(']')) {
            do {
                skipSpace();
                if (peek() == '{') {
                    auto preset = presetObject();
                    if (!preset) {
                        return std::nullopt;
                    }
                    entries.emplace_back(std::move(preset));
                } else if (allowNull && literal("null")) {
                    entries.emplace_back(std::nullopt);
                } else {
                    return std::nullopt;
                }
                skipSpace();
            } while (consume(','));
            if (!consume(']')) {
                return std::nullopt;
            }
        }
        skipSpace();
        if (p_ != end_) {
            return std::nullopt;  // anything after the array
        }
        return entries;
    }

  private:
    int peek() const { return p_ < end_ ? *p_ : -1; }

    bool consume(unsigned char c) {
        if (p_ < end_ && *p_ == c) {
            ++p_;
            return true;
        }
        return false;
    }

    void skipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) {
            ++p_;
        }
    }

    // Editors on some systems start UTF-8 files with one; JSON readers may ignore it.
    void skipByteOrderMark() {
        if (end_ - p_ >= 3 && p_[0] == 0xEF && p_[1] == 0xBB && p_[2] == 0xBF) {
            p_ += 3;
        }
    }

    bool literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() ||
            std::string_view(reinterpret_cast<const char*>(p_), word.size()) != word) {
            return false;
        }
        p_ += word.size();
        return true;
    }

    // One preset object; nullopt when its syntax is wrong or a field is missing or bad.
    std::optional<TuningPreset> presetObject() {
        ++p_;  // '{'
        TuningPreset preset;
        Seen seen[fieldCount] = {};
        skipSpace();
        if (!consume('}')) {
            do {
                skipSpace();
                if (!string(&key_)) {
                    return std::nullopt;
                }
                skipSpace();
                if (!consume(':')) {
                    return std::nullopt;
                }
                skipSpace();
                if (!member(preset, seen)) {
                    return std::nullopt;
                }
                skipSpace();
            } while (consume(','));
            if (!consume('}')) {
                return std::nullopt;
            }
        }
        for (const Seen state : seen) {
            if (state != Seen::Good) {
                return std::nullopt;
            }
        }
        return preset;
    }

    // The value of one member, by key_. False only for a syntax error; a value of the wrong
    // type is marked Bad, because a later duplicate key could still replace it.
    bool member(TuningPreset& preset, Seen* seen) {
        const auto mark = [&](Field field, bool good) {
            seen[static_cast<std::size_t>(field)] = good ? Seen::Good : Seen::Bad;
            return true;
        };
        if (key_ == "id" || key_ == "name" || key_ == "maqam") {
            if (peek() != '"') {
                const Field field = key_ == "id" ? Field::Id : key_ == "name" ? Field::Name : Field::Maqam;
                return skipValue() && mark(field, false);
            }
            if (key_ == "id") {
                if (!string(&text_)) {
                    return false;
                }
                const auto id = json_rules::uuidFromCanonical(text_);
                if (id) {
                    preset.id = *id;
                }
                return mark(Field::Id, id.has_value());
            }
            std::string& target = key_ == "name" ? preset.name : preset.maqam;
            target.clear();
            return string(&target) && mark(key_ == "name" ? Field::Name : Field::Maqam, true);
        }
        if (key_ == "root") {
            if (!isNumberStart()) {
                return skipValue() && mark(Field::Root, false);
            }
            const Number number = this->number();
            if (number.int32) {
                preset.root = *number.int32;
            }
            return number.syntaxOk && mark(Field::Root, number.int32.has_value());
        }
        if (key_ == "cents") {
            if (peek() != '[') {
                return skipValue() && mark(Field::Cents, false);
            }
            bool good = true;
            preset.cents.clear();
            ++p_;
            skipSpace();
            if (!consume(']')) {
                do {
                    skipSpace();
                    if (isNumberStart()) {
                        const Number number = this->number();
                        if (!number.syntaxOk) {
                            return false;
                        }
                        if (number.int32) {
                            preset.cents.push_back(*number.int32);
                        } else {
                            good = false;
                        }
                    } else {
                        if (!skipValue()) {
                            return false;
                        }
                        good = false;
                    }
                    skipSpace();
                } while (consume(','));
                if (!consume(']')) {
                    return false;
                }
            }
            return mark(Field::Cents, good);
        }
        if (key_ == "degrees") {
            return degrees(preset);
        }
        return skipValue();  // a key of somebody else's: any JSON value, ignored
    }

    // The maqam's spelled degrees, an optional extra: an array of texts is taken, any other
    // value is passed over as a reader that does not know the key would.
    bool degrees(TuningPreset& preset) {
        preset.degrees.clear();
        if (peek() != '[') {
            return skipValue();
        }
        ++p_;
        bool good = true;
        skipSpace();
        if (!consume(']')) {
            do {
                skipSpace();
                if (peek() == '"') {
                    std::string degree;
                    if (!string(&degree)) {
                        return false;
                    }
                    preset.degrees.push_back(std::move(degree));
                } else {
                    if (!skipValue()) {
                        return false;
                    }
                    good = false;
                }
                skipSpace();
            } while (consume(','));
            if (!consume(']')) {
                return false;
            }
        }
        if (!good) {
            preset.degrees.clear();
        }
        return true;
    }

    bool isNumberStart() const { return peek() == '-' || (peek() >= '0' && peek() <= '9'); }

    static bool isDigit(int c) { return c >= '0' && c <= '9'; }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    Number number() {
        Number result;
        const unsigned char* const start = p_;
        const bool negative = consume('-');
        if (!isDigit(peek())) {
            return result;
        }
        // Up to 10 digits fit in an int64 accumulator with room to spare; more never fit int32.
        long long magnitude = 0;
        int digits = 0;
        if (consume('0')) {
            digits = 1;
        } else {
            while (isDigit(peek())) {
                if (digits < 11) {
                    magnitude = magnitude * 10 + (*p_ - '0');
                }
                ++digits;
                ++p_;
            }
        }
        bool integer = true;
        if (consume('.')) {
            integer = false;
            if (!isDigit(peek())) {
                return result;
            }
            while (isDigit(peek())) {
                ++p_;
            }
        }
        if (peek() == 'e' || peek() == 'E') {
            integer = false;
            ++p_;
            if (peek() == '+' || peek() == '-') {
                ++p_;
            }
            if (!isDigit(peek())) {
                return result;
            }
            while (isDigit(peek())) {
                ++p_;
            }
        }
        if (integer && digits <= 10) {
            result.syntaxOk = true;
            result.int32 = json_rules::int32FromSigned(negative ? -magnitude : magnitude);
            return result;
        }
        // A number is a double to every JSON reader beyond 64-bit integers; one that a double
        // cannot hold (1e999, or 400 digits) makes the whole document unreadable, as it does
        // for the JSON library the rest of the program uses.
        result.syntaxOk = json_rules::fitsInDouble(
            std::string_view(reinterpret_cast<const char*>(start), static_cast<std::size_t>(p_ - start)));
        return result;
    }

    // The four hex digits after "\u"; -1 when they are not there.
    long hexQuad() {
        if (end_ - p_ < 4) {
            return -1;
        }
        long value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = json_rules::hexDigitValue(p_[i]);
            if (digit < 0) {
                return -1;
            }
            value = value * 16 + digit;
        }
        p_ += 4;
        return value;
    }

    static void appendUtf8(std::string* out, unsigned long code) {
        if (out == nullptr) {
            return;
        }
        if (code < 0x80) {
            *out += static_cast<char>(code);
        } else if (code < 0x800) {
            *out += static_cast<char>(0xC0 | (code >> 6));
            *out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            *out += static_cast<char>(0xE0 | (code >> 12));
            *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            *out += static_cast<char>(0xF0 | (code >> 18));
            *out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Length of the well-formed UTF-8 sequence at p_, or 0.
    int utf8Length() const { return utf8SequenceLength(p_, end_); }

    // A JSON string at p_ (which must be '"'), decoded into `out` when it is not null.
    bool string(std::string* out) {
        if (!consume('"')) {
            return false;
        }
        if (out != nullptr) {
            out->clear();
        }
        for (;;) {
            const unsigned char* run = p_;
            while (p_ < end_ && *p_ >= 0x20 && *p_ < 0x80 && *p_ != '"' && *p_ != '\\') {
                ++p_;
            }
            if (out != nullptr) {
                out->append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p_ - run));
            }
            if (p_ == end_) {
                return false;  // no closing quote
            }
            const unsigned char c = *p_;
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c < 0x20) {
                return false;  // control characters must be escaped
            }
            if (c >= 0x80) {
                const int length = utf8Length();
                if (length == 0) {
                    return false;
                }
                if (out != nullptr) {
                    out->append(reinterpret_cast<const char*>(p_), static_cast<std::size_t>(length));
                }
                p_ += length;
                continue;
            }
            ++p_;  // backslash
            if (p_ == end_) {
                return false;
            }
            const unsigned char escaped = *p_++;
            char simple = 0;
            switch (escaped) {
                case '"':
                    simple = '"';
                    break;
                case '\\':
                    simple = '\\';
                    break;
                case '/':
                    simple = '/';
                    break;
                case 'b':
                    simple = '\b';
                    break;
                case 'f':
                    simple = '\f';
                    break;
                case 'n':
                    simple = '\n';
                    break;
                case 'r':
                    simple = '\r';
                    break;
                case 't':
                    simple = '\t';
                    break;
                case 'u': {
                    const long first = hexQuad();
                    if (first < 0 || (first >= 0xDC00 && first <= 0xDFFF)) {
                        return false;  // a low surrogate must follow a high one
                    }
                    unsigned long code = static_cast<unsigned long>(first);
                    if (first >= 0xD800 && first <= 0xDBFF) {
                        if (!literal("\\u")) {
                            return false;
                        }
                        const long second = hexQuad();
                        if (second < 0xDC00 || second > 0xDFFF) {
                            return false;
                        }
                        code =
                            0x10000 + ((code - 0xD800) << 10) + (static_cast<unsigned long>(second) - 0xDC00);
                    }
                    appendUtf8(out, code);
                    continue;
                }
                default:
                    return false;
            }
            if (out != nullptr) {
                *out += simple;
            }
        }
    }

    // Checks and passes over one JSON value of any kind. Nesting is tracked on a heap
    // stack, so a file of a million '[' cannot overflow the call stack.
    bool skipValue() {
        std::vector<bool> inObject;  // one entry per open container
        for (;;) {
            skipSpace();
            // A value.
            const int c = peek();
            if (c == '{' || c == '[') {
                ++p_;
                inObject.push_back(c == '{');
                skipSpace();
                if (consume(c == '{' ? '}' : ']')) {
                    inObject.pop_back();
                } else {
                    if (c == '{' && !objectKey()) {
                        return false;
                    }
                    continue;  // the first element or member value
                }
            } else if (c == '"') {
                if (!string(nullptr)) {
                    return false;
                }
            } else if (isNumberStart()) {
                if (!number().syntaxOk) {
                    return false;
                }
            } else if (!literal("true") && !literal("false") && !literal("null")) {
                return false;
            }
            // After a value: close containers or move on to the next element.
            for (;;) {
                if (inObject.empty()) {
                    return true;
                }
                skipSpace();
                if (consume(',')) {
                    skipSpace();
                    if (inObject.back() && !objectKey()) {
                        return false;
                    }
                    break;
                }
                if (!consume(inObject.back() ? '}' : ']')) {
                    return false;
                }
                inObject.pop_back();
            }
        }
    }

    // `"key" :` inside an object being skipped.
    bool objectKey() {
        if (!string(nullptr)) {
            return false;
        }
        skipSpace();
        return consume(':');
    }

    const unsigned char* p_;
    const unsigned char* end_;
    std::string key_;
    std::string text_;
};

}  // namespace

std::optional<std::vector<std::optional<TuningPreset>>> parsePresetArray(std::string_view text,
                                                                         bool allowNull) {
    return Parser(text).document(allowNull);
}

}  // namespace velqora

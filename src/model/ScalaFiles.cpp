// Readers for the two text formats of Scala tuning files: .scl scales and .kbm keyboard
// mappings. Both are line based; "!" at the start of a line makes it a comment, and anything
// after the value of a line (past white space) is ignored.
#include "model/ScalaFiles.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <span>
#include <system_error>

#include "model/Utf8.h"

namespace velqora {

namespace {

constexpr long long largestNumber = 2147483647;
bool isBlank(char c) { return c == ' ' || c == '\t'; }

struct Line {
    int number = 0;  // 1-based, comment lines counted
    // A view into the text given to splitLines, which must outlive the line.
    std::string_view text;
};

// Splits at CR LF, LF or a lone CR, so files from any platform read alike.
std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    int number = 1;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back({number, text.substr(start)});
            break;
        }
        lines.push_back({number++, text.substr(start, end - start)});
        // CR LF is stepped over as one break, or each such line would be followed by a false blank
        // one. The size test covers a CR that is the last byte.
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The first word of a line: what the format calls its value; the rest is commentary.
std::string_view firstWord(std::string_view text) {
    // Trimming first keeps leading blanks from yielding an empty word: "  5/4 third" gives "5/4".
    // Only a blank line gives an empty result.
    text = trimmed(text);
    std::size_t end = 0;
    while (end < text.size() && !isBlank(text[end])) {
        ++end;
    }
    return text.substr(0, end);
}

// A word as an error text shows it: in quotes, and cut short when long.
std::string quoted(std::string_view word) {
    constexpr std::size_t shownCharacters = 24;
    std::size_t end = 0;
    std::size_t characters = 0;
    // Counts characters, not bytes, so the cut never falls inside a multi-byte sequence. A byte
    // that starts no valid sequence counts as one character, which also keeps the loop moving.
    while (end < word.size() && characters < shownCharacters) {
        const auto* p = reinterpret_cast<const unsigned char*>(word.data() + end);
        const int length =
            utf8SequenceLength(p, reinterpret_cast<const unsigned char*>(word.data() + word.size()));
        end += length > 0 ? static_cast<std::size_t>(length) : 1;
        ++characters;
    }
    std::string text = "\u201C" + std::string(word.substr(0, end));
    if (end < word.size()) {
        text += "\u2026";
    }
    return text + "\u201D";
}

std::string atLine(const Line& line, const std::string& what) {
    return "line " + std::to_string(line.number) + ": " + what;
}

bool allDigits(std::string_view text) {
    // Empty text is refused, so a lone sign is not a number once readInteger has taken the sign
    // off.
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Digits only, up to `largest`; nullopt when larger. Checked before each step, so no
// intermediate value overflows.
std::optional<long long> boundedDigits(std::string_view digits, long long largest) {
    long long value = 0;
    for (char c : digits) {
        const int digit = c - '0';
        // With the limit 2147483647 and value 214748364, digit 7 passes because (2147483647 - 7) /
        // 10 is 214748364; digit 8 makes the bound 214748363 and is refused.
        if (value > (largest - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}

// The non-comment lines in order.
class LineReader {
  public:
    explicit LineReader(std::string_view text) : lines_(splitLines(text)) {}

    // Returns nullptr at the end. Only a "!" in the first column makes a comment, so blank lines
    // and lines with a blank before the "!" come back as value lines. The pointer stays valid as
    // long as the reader, whose lines do not change after construction.
    const Line* next() {
        while (index_ < lines_.size()) {
            const Line& line = lines_[index_++];
            if (line.text.empty() || line.text.front() != '!') {
                return &line;
            }
        }
        return nullptr;
    }
    int lastLineNumber() const { return lines_.empty() ? 0 : lines_.back().number; }
    // Every line not yet read, comments included.
    std::span<const Line> rest() const { return std::span<const Line>(lines_).subspan(index_); }

  private:
    std::vector<Line> lines_;
    // The first line not yet looked at, comment or not, so rest() also yields the comments right
    // behind the last value line.
    std::size_t index_ = 0;
};

// A signed whole number on its own: the error (without the line) or the value.
struct IntegerRead {
    std::optional<long long> value;
    // Set only when the word is well formed but beyond the limit; with no value and this false,
    // the word is not a whole number at all. readPitch words its error by the difference.
    bool tooLarge = false;
};

IntegerRead readInteger(std::string_view word, long long largest = largestNumber) {
    bool negative = false;
    if (!word.empty() && (word.front() == '-' || word.front() == '+')) {
        negative = word.front() == '-';
        word.remove_prefix(1);
    }
    if (!allDigits(word)) {
        return {};
    }
    const auto magnitude = boundedDigits(word, largest);
    if (!magnitude) {
        return {std::nullopt, true};
    }
    // Negation cannot overflow, as the magnitude is at most `largest`. The range is therefore
    // symmetric, and -9223372036854775808 counts as too large.
    return {negative ? -*magnitude : *magnitude, false};
}

// A decimal with an optional sign and at most one period: "440", "-5.", ".5", "701.955".
std::optional<double> readDecimal(std::string_view word) {
    bool negative = false;
    if (!word.empty() && (word.front() == '-' || word.front() == '+')) {
        negative = word.front() == '-';
        word.remove_prefix(1);
    }
    // Without a period, substr(0, npos) takes the whole word and the fraction stays empty. A
    // second period ends up in the fraction and fails the digit check, as an exponent would.
    const std::size_t period = word.find('.');
    const std::string_view whole = word.substr(0, period);
    const std::string_view fraction =
        period == std::string_view::npos ? std::string_view() : word.substr(period + 1);
    if ((whole.empty() && fraction.empty()) || (!whole.empty() && !allDigits(whole)) ||
        (!fraction.empty() && !allDigits(fraction))) {
        return std::nullopt;
    }
    // from_chars wants at least one digit before or after the period, and no sign.
    const std::string digits = std::string(whole.empty() ? "0" : whole) + "." + std::string(fraction) + "0";
    double value = 0.0;
    // The text is now plain digits around one period: "-5." arrives as "5.0" and ".5" as "0.50".
    // from_chars ignores the locale, and a number too large for a double comes back as an error.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// One side of a ratio, read from its digits with no limit on their number: archives hold
// ratios of 20 digits and more. The leading digits are summed exactly as long as the
// long double's 64-bit mantissa allows (every whole number below 2^64); further digits
// only scale the value and add far less than a millionth of a cent.
struct RatioSide {
    bool valid = false;
    bool negative = false;
    bool zero = false;
    long double log2 = 0.0L;
};

RatioSide readRatioSide(std::string_view word) {
    RatioSide side;
    if (!word.empty() && (word.front() == '-' || word.front() == '+')) {
        side.negative = word.front() == '-';
        word.remove_prefix(1);
    }
    if (!allDigits(word)) {
        return side;
    }
    side.valid = true;
    while (word.size() > 1 && word.front() == '0') {
        word.remove_prefix(1);
    }
    constexpr std::size_t summedDigits = 36;
    const std::string_view leading = word.substr(0, summedDigits);
    long double value = 0.0L;
    for (char c : leading) {
        value = value * 10.0L + static_cast<long double>(c - '0');
    }
    side.zero = value == 0.0L;
    if (!side.zero) {
        const auto scaledBy = static_cast<long double>(word.size() - leading.size());
        side.log2 = std::log2(value) + scaledBy * std::log2(10.0L);
    }
    return side;
}

// One pitch line of a .scl file, in cents; or the reason it is not one.
struct PitchRead {
    // Valid only when `error` is empty; 0.0 is also a legal pitch, so callers must test the error
    // and not the value.
    double cents = 0.0;
    std::string error;
};

PitchRead readPitch(const Line& line) {
    const std::string_view word = firstWord(line.text);
    if (word.empty()) {
        return {0.0, atLine(line, "no pitch value")};
    }
    const std::string notAPitch =
        atLine(line, quoted(word) + " is not a pitch: cents have a period, ratios are a/b or a whole number");
    if (word.find('.') != std::string_view::npos) {
        const auto cents = readDecimal(word);
        if (!cents) {
            return {0.0, notAPitch};
        }
        return {*cents, {}};
    }
    const std::size_t slash = word.find('/');
    const std::string_view numeratorWord = word.substr(0, slash);
    const std::string_view denominatorWord =
        slash == std::string_view::npos ? std::string_view("1") : word.substr(slash + 1);
    const RatioSide numerator = readRatioSide(numeratorWord);
    const RatioSide denominator = readRatioSide(denominatorWord);
    if (!numerator.valid || !denominator.valid) {
        return {0.0, notAPitch};
    }
    if (denominator.zero) {
        return {0.0, atLine(line, "the ratio " + quoted(word) + " has a zero denominator")};
    }
    if (numerator.zero) {
        return {0.0, atLine(line, "the ratio " + quoted(word) + " is zero")};
    }
    if (numerator.negative != denominator.negative) {
        return {0.0, atLine(line, "the ratio " + quoted(word) + " is negative")};
    }
    return {static_cast<double>(1200.0L * (numerator.log2 - denominator.log2)), {}};
}

// Reads the next value line of a .kbm file as a whole number in [low, high].
struct KbmField {
    const char* name;
    long long low;
    long long high;
};

std::optional<int> readKbmInteger(LineReader& reader, const KbmField& field, std::string& error) {
    const Line* line = reader.next();
    if (!line) {
        error = "the file ends before the " + std::string(field.name);
        return std::nullopt;
    }
    const std::string_view word = firstWord(line->text);
    // A blank line stands in the place of its value. It is reported as missing, since skipping it
    // would read the following field into this one.
    if (word.empty()) {
        error = atLine(*line, "the " + std::string(field.name) + " is missing");
        return std::nullopt;
    }
    const IntegerRead read = readInteger(word);
    // A number over readInteger's default limit has no value and gets the same message as one
    // outside the field's range.
    if (!read.value || *read.value < field.low || *read.value > field.high) {
        error = atLine(*line, quoted(word) + " is not a valid " + field.name + " (" +
                                  std::to_string(field.low) + "\u2026" + std::to_string(field.high) + ")");
        return std::nullopt;
    }
    return static_cast<int>(*read.value);
}

// The words of a directive: separated by blanks, a word in double quotes may hold blanks.
std::vector<std::string> directiveWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (true) {
        while (at < text.size() && isBlank(text[at])) {
            ++at;
        }
        if (at >= text.size()) {
            return words;
        }
        if (text[at] == '"') {
            const std::size_t close = text.find('"', at + 1);
            const std::size_t end = close == std::string_view::npos ? text.size() : close;
            words.emplace_back(text.substr(at + 1, end - at - 1));
            // An unclosed quote takes the rest of the text and leaves `at` one past the size,
            // which the bounds tests at the top of the loop accept. An empty pair of quotes still
            // gives an empty word.
            at = end + 1;
            continue;
        }
        // Quotes matter only at the start of a word; inside a bare word they are ordinary
        // characters.
        std::size_t end = at;
        while (end < text.size() && !isBlank(text[end])) {
            ++end;
        }
        words.emplace_back(text.substr(at, end - at));
        at = end;
    }
}

// The "! @ABL" lines that follow the pitches. A directive that cannot be read is left out:
// to a reader of plain Scala files they are comments, so they never refuse a scale.
void readDirectives(std::span<const Line> lines, SclScale& scale) {
    constexpr std::string_view prefix = "@ABL";
    for (const Line& line : lines) {
        if (line.text.empty() || line.text.front() != '!') {
            continue;
        }
        const std::string_view body = trimmed(line.text.substr(1));
        // The prefix must end the text or be followed by a blank, so "@ABLX" is not taken for a
        // directive.
        if (!body.starts_with(prefix) || (body.size() > prefix.size() && !isBlank(body[prefix.size()]))) {
            continue;
        }
        std::vector<std::string> words = directiveWords(body.substr(prefix.size()));
        if (words.empty()) {
            continue;
        }
        if (words[0] == "REFERENCE_PITCH" && words.size() >= 4) {
            const IntegerRead octave = readInteger(words[1]);
            const IntegerRead degree = readInteger(words[2]);
            const auto frequency = readDecimal(words[3]);
            // The degree is checked against the pitches already read: a scale of 12 accepts 0 to
            // 11, and one without pitches accepts none. Words after the frequency are ignored.
            if (octave.value && *octave.value >= -2 && *octave.value <= 8 && degree.value &&
                *degree.value >= 0 && *degree.value < static_cast<long long>(scale.degrees.size()) &&
                frequency && *frequency > 0.0) {
                scale.referencePitch = SclScale::ReferencePitch{static_cast<int>(*octave.value),
                                                                static_cast<int>(*degree.value), *frequency};
            }
        } else if (words[0] == "NOTE_NAMES") {
            // Replaces the names of an earlier directive, so the last one wins, and one without
            // names clears the list. The number of names is not compared with the number of
            // degrees.
            scale.noteNames.assign(std::make_move_iterator(words.begin() + 1),
                                   std::make_move_iterator(words.end()));
        }
    }
}

}  // namespace

std::string decodeScalaText(std::string_view bytes) {
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = begin + bytes.size();
    bool valid = true;
    // The whole text is checked before the choice is made: a single bad sequence sends all of it
    // down the Latin-1 path, so the two readings never mix.
    for (const auto* p = begin; p < end;) {
        const int length = utf8SequenceLength(p, end);
        if (length == 0) {
            valid = false;
            break;
        }
        p += length;
    }
    if (valid) {
        // Left in place, the mark would stand before the first character, and a "!" opening the
        // file would no longer be seen as a comment.
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
            bytes.remove_prefix(3);
        }
        return std::string(bytes);
    }
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const auto* p = begin; p < end; ++p) {
        if (*p < 0x80) {
            text += static_cast<char>(*p);
        } else {
            // Latin-1 codes equal the Unicode code points, and those from 0x80 to 0xFF take two
            // bytes: 0xE9 becomes 0xC3 0xA9. Hence the doubled reserve above.
            text += static_cast<char>(0xC0 | (*p >> 6));
            text += static_cast<char>(0x80 | (*p & 0x3F));
        }
    }
    return text;
}

ScalaParse<SclScale> parseScl(std::string_view bytes) {
    // Must be a named variable that outlives the reader, whose lines are views into it.
    const std::string text = decodeScalaText(bytes);
    LineReader reader(text);
    // The first non-comment line is the description even when blank; skipping a blank one would
    // turn the count into the description.
    const Line* description = reader.next();
    if (!description) {
        return {std::nullopt, "the file has no description line"};
    }
    const Line* countLine = reader.next();
    if (!countLine) {
        return {std::nullopt, "the file ends before the number of notes"};
    }
    const std::string_view countWord = firstWord(countLine->text);
    if (countWord.empty()) {
        return {std::nullopt, atLine(*countLine, "the number of notes is missing")};
    }
    const IntegerRead count = readInteger(countWord);
    // Zero notes is accepted and gives a scale with no degrees.
    if (!count.value || *count.value < 0) {
        return {std::nullopt, atLine(*countLine, quoted(countWord) + " is not a number of notes")};
    }

    SclScale scale;
    scale.description = std::string(trimmed(description->text));
    // The list grows line by line, so a huge count in a short file costs no memory and ends at the
    // first missing pitch.
    for (long long degree = 1; degree <= *count.value; ++degree) {
        const Line* line = reader.next();
        if (!line) {
            return {std::nullopt, "the file ends at line " + std::to_string(reader.lastLineNumber()) +
                                      " after " + std::to_string(degree - 1) + " of its " +
                                      std::to_string(*count.value) + " pitches"};
        }
        PitchRead pitch = readPitch(*line);
        if (!pitch.error.empty()) {
            return {std::nullopt, std::move(pitch.error)};
        }
        scale.degrees.push_back(pitch.cents);
    }
    // Must follow the pitch loop: the reader then stands just behind the last pitch, and reference
    // degrees are checked against the filled list. Directives further up stay plain comments.
    readDirectives(reader.rest(), scale);
    return {std::move(scale), {}};
}

ScalaParse<KbmMapping> parseKbm(std::string_view bytes) {
    const std::string text = decodeScalaText(bytes);
    LineReader reader(text);
    KbmMapping mapping;
    std::string error;
    // The first error sticks and turns later calls into no-ops, so a run of fields needs one check
    // at its end. Each call consumes the next value line, so the calls must keep the order of the
    // file.
    const auto field = [&](const KbmField& rule, int& into) {
        if (!error.empty()) {
            return;
        }
        if (auto value = readKbmInteger(reader, rule, error)) {
            into = *value;
        }
    };
    field({"map size", 0, largestNumber}, mapping.size);
    field({"first MIDI note", 0, 127}, mapping.firstNote);
    field({"last MIDI note", 0, 127}, mapping.lastNote);
    field({"middle note", 0, 127}, mapping.middleNote);
    field({"reference note", 0, 127}, mapping.referenceNote);
    // Needed before the frequency, which is read without the helper: after a failed field the
    // reader stands at the line behind that field, not at the frequency.
    if (!error.empty()) {
        return {std::nullopt, error};
    }

    const Line* frequencyLine = reader.next();
    if (!frequencyLine) {
        return {std::nullopt, "the file ends before the reference frequency"};
    }
    const std::string_view frequencyWord = firstWord(frequencyLine->text);
    const auto frequency = readDecimal(frequencyWord);
    // An empty word also fails readDecimal, so this test comes first to report the line as
    // missing.
    if (frequencyWord.empty()) {
        return {std::nullopt, atLine(*frequencyLine, "the reference frequency is missing")};
    }
    if (!frequency || *frequency <= 0.0) {
        return {std::nullopt,
                atLine(*frequencyLine, quoted(frequencyWord) + " is not a frequency in Hz above 0")};
    }
    mapping.referenceFrequency = *frequency;

    field({"octave degree", 0, largestNumber}, mapping.octaveDegree);
    if (!error.empty()) {
        return {std::nullopt, error};
    }

    // Fewer mapping lines than keys leave the rest unmapped.
    for (int key = 0; key < mapping.size; ++key) {
        const Line* line = reader.next();
        if (!line) {
            break;
        }
        const std::string_view word = firstWord(line->text);
        if (word == "x") {
            mapping.keys.emplace_back(std::nullopt);
            continue;
        }
        const IntegerRead degree = readInteger(word);
        // A blank line is an error here, not an unmapped key; only a lower-case "x" means that.
        // The degree has no upper bound beyond int, as the scale is not known to this reader.
        if (!degree.value || *degree.value < 0) {
            return {std::nullopt,
                    atLine(*line, (word.empty() ? std::string("an empty line") : quoted(word)) +
                                      " is neither a scale degree nor \u201Cx\u201D for an unmapped key")};
        }
        mapping.keys.emplace_back(static_cast<int>(*degree.value));
    }
    return {std::move(mapping), {}};
}

}  // namespace velqora

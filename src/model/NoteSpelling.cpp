#include "model/NoteSpelling.h"

#include "model/NoteNames.h"

namespace velqora {

namespace {

struct AccidentalForm {
    Accidental accidental;
    std::string_view words;  // as written after the letter
    std::string_view sign;
    int semitones;  // the key it moves the letter to
};

constexpr std::array<AccidentalForm, 15> forms = {{
    {Accidental::Natural, "", "", 0},
    {Accidental::Flat, "flat", "\u266D", -1},
    {Accidental::Sharp, "sharp", "\u266F", 1},
    {Accidental::HalfFlat, "half-flat", "\u00BD\u266D", 0},
    {Accidental::HalfSharp, "half-sharp", "\u00BD\u266F", 0},
    {Accidental::Koron, "koron", "\u1D4F", 0},
    {Accidental::Sori, "sori", "\u02E2", 0},
    {Accidental::KomaFlat, "koma flat", "\u266D\u00B9", 0},
    {Accidental::KucukMucennebFlat, "k\u00FC\u00E7\u00FCk m\u00FCcenneb flat", "\u266D\u2074", -1},
    {Accidental::BakiyeFlat, "bakiye flat", "\u266D\u2075", -1},
    {Accidental::BuyukMucennebFlat, "b\u00FCy\u00FCk m\u00FCcenneb flat", "\u266D\u2078", -2},
    {Accidental::KomaSharp, "koma sharp", "\u266F\u00B9", 0},
    {Accidental::BakiyeSharp, "bakiye sharp", "\u266F\u2074", 1},
    {Accidental::KucukMucennebSharp, "k\u00FC\u00E7\u00FCk m\u00FCcenneb sharp", "\u266F\u2075", 1},
    {Accidental::BuyukMucennebSharp, "b\u00FCy\u00FCk m\u00FCcenneb sharp", "\u266F\u2078", 2},
}};

const AccidentalForm& formOf(Accidental accidental) {
    for (const AccidentalForm& form : forms) {
        if (form.accidental == accidental) {
            return form;
        }
    }
    return forms.front();
}

constexpr std::array<int, 7> letterKeys = {0, 2, 4, 5, 7, 9, 11};

}  // namespace

std::optional<NoteSpelling> parseNoteSpelling(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    NoteSpelling spelling;
    bool letterFound = false;
    for (std::size_t i = 0; i < spellingLetters.size(); ++i) {
        if (text.substr(0, 1) == spellingLetters[i]) {
            spelling.letter = static_cast<int>(i);
            letterFound = true;
        }
    }
    if (!letterFound) {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(1);
    if (rest.empty()) {
        return spelling;
    }
    if (rest.front() != ' ') {
        return std::nullopt;
    }
    for (const AccidentalForm& form : forms) {
        if (!form.words.empty() && rest.substr(1) == form.words) {
            spelling.accidental = form.accidental;
            return spelling;
        }
    }
    return std::nullopt;
}

std::string noteSpellingText(const NoteSpelling& spelling) {
    std::string text(spellingLetters[static_cast<std::size_t>(spelling.letter % 7)]);
    const std::string_view words = formOf(spelling.accidental).words;
    if (!words.empty()) {
        text += ' ';
        text += words;
    }
    return text;
}

int spelledKey(const NoteSpelling& spelling) {
    return pitchClass(letterKeys[static_cast<std::size_t>(spelling.letter % 7)] +
                      formOf(spelling.accidental).semitones);
}

std::string_view accidentalSign(Accidental accidental) { return formOf(accidental).sign; }

std::string spelledName(const NoteSpelling& spelling, std::string_view letter) {
    std::string name(letter);
    name += accidentalSign(spelling.accidental);
    return name;
}

std::string spelledName(const NoteSpelling& spelling) {
    return spelledName(spelling, spellingLetters[static_cast<std::size_t>(spelling.letter % 7)]);
}

}  // namespace velqora

namespace velqora {

KeySpellings keySpellings(const std::vector<std::string>& degrees) {
    KeySpellings keys;
    for (const std::string& degree : degrees) {
        if (const auto spelling = parseNoteSpelling(degree)) {
            keys[static_cast<std::size_t>(spelledKey(*spelling))] = *spelling;
        }
    }
    return keys;
}

std::string keyName(const KeySpellings& keys, int key) {
    const int pitch = pitchClass(key);
    const auto& spelling = keys[static_cast<std::size_t>(pitch)];
    return spelling ? spelledName(*spelling) : std::string(noteNames[static_cast<std::size_t>(pitch)]);
}

}  // namespace velqora

#pragma once

// How a maqam, makam or dastgah names its notes: a letter and an accidental, as the
// tradition writes it ("E half-flat", "B koma flat", "D koron"). The key a spelled note
// sits on follows from the two; the text shown on a key or in a status line is the letter
// (which a caller may give in another form, solfège for one) followed by the accidental's sign.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velqora {

enum class Accidental {
    Natural,
    Flat,
    Sharp,
    HalfFlat,   // Arabic quarter-tone notation
    HalfSharp,  //
    Koron,      // Persian, Vaziri's quarter tone below
    Sori,       // Persian, Vaziri's quarter tone above
    KomaFlat,   // Turkish, Arel-Ezgi-Uzdilek: 1, 4, 5 and 8 commas below or above
    KucukMucennebFlat,
    BakiyeFlat,
    BuyukMucennebFlat,
    KomaSharp,
    BakiyeSharp,
    KucukMucennebSharp,
    BuyukMucennebSharp,
};

struct NoteSpelling {
    int letter = 0;  // 0 = C, 1 = D ... 6 = B
    Accidental accidental = Accidental::Natural;

    friend bool operator==(const NoteSpelling&, const NoteSpelling&) = default;
};

// The seven letters, index = NoteSpelling::letter.
inline constexpr std::array<std::string_view, 7> spellingLetters = {"C", "D", "E", "F", "G", "A", "B"};

// "E half-flat", "B flat", "F bakiye sharp", "D koron", "G": a letter, then nothing or the
// accidental's words. nullopt for anything else.
std::optional<NoteSpelling> parseNoteSpelling(std::string_view text);
// The words parseNoteSpelling reads back.
std::string noteSpellingText(const NoteSpelling& spelling);

// The pitch class of the key the note is played on: its letter moved by the semitones the
// accidental stands for, to the nearest key (a half-flat or a koma flat stays on its letter,
// a bakiye flat of 5 commas goes to the key below).
int spelledKey(const NoteSpelling& spelling);

// The accidental's sign as it follows the letter: "", "♭", "♯", "½♭", "½♯", "ᵏ" (koron), "ˢ"
// (sori), and the Turkish flats and sharps with their commas: "♭¹", "♭⁴", "♭⁵", "♭⁸", "♯¹" ...
std::string_view accidentalSign(Accidental accidental);

// The short name of a spelled note: `letter` followed by the accidental's sign ("E½♭").
// The letter is passed in so that a view naming notes another way can use its own.
std::string spelledName(const NoteSpelling& spelling, std::string_view letter);
// The same with the letter as spellingLetters has it.
std::string spelledName(const NoteSpelling& spelling);

}  // namespace velqora

#include <vector>

namespace velqora {

// The spelling of each key a mode's degrees use (index = pitch class), from the degrees'
// texts; keys no degree is on, and texts that are no spelling, have none.
using KeySpellings = std::array<std::optional<NoteSpelling>, 12>;
KeySpellings keySpellings(const std::vector<std::string>& degrees);

// What a key is called: its spelled name when the degrees spell it, else noteNames' name.
std::string keyName(const KeySpellings& keys, int key);

}  // namespace velqora

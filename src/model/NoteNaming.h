#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace velqora {

// How the window and its messages name a note: by letter (C, D, E …) or by solfège syllable
// (Do, Re, Mi … in the language spoken: دو ري مي … in Arabic, دو ر می … in Persian). Files,
// SysEx and the command line's listings always keep the letters.
enum class NoteNaming { Letters, Solfege };

// What the user chose: a naming, or Automatic, which follows the language (solfège where
// the musicians of that language say the syllables: Arabic, Persian, Turkish).
enum class NoteNamingChoice { Automatic, Letters, Solfege };

std::string_view noteNamingKey(NoteNamingChoice choice);  // "auto", "letters", "solfege"
std::optional<NoteNamingChoice> noteNamingFromKey(std::string_view key);
NoteNaming resolvedNoteNaming(NoteNamingChoice choice, const QString& languageCode);

// The naming every displayed note name uses from now on (process-wide; Letters at start).
void setDisplayNoteNaming(NoteNaming naming);
NoteNaming displayNoteNaming();

// Pitch class 0 = C … 11 = B as the user reads it: "C♯" or "Do♯" (the syllables from the
// catalog of the language spoken). Out of range: empty.
QString displayNoteName(int pitchClass);
// A note spelled with letters ("E½♭", "B♭", "F♯", "C") as the user reads it: the leading
// letter becomes its syllable under solfège, the accidentals after it stay as written.
// Text that does not start with a note letter is returned as it is.
QString displayNoteSpelling(const QString& letterSpelling);

}  // namespace velqora

#include "model/NoteNaming.h"

#include <QCoreApplication>
#include <array>
#include <atomic>

#include "model/NoteNames.h"

namespace velqora {

namespace {

std::atomic<NoteNaming> naming{NoteNaming::Letters};

// The seven syllables, C to B, in the language spoken.
QString syllable(char letter) {
    switch (letter) {
        case 'C':
            return QCoreApplication::translate("velqora::NoteNames", "Do", "solfege syllable of C");
        case 'D':
            return QCoreApplication::translate("velqora::NoteNames", "Re", "solfege syllable of D");
        case 'E':
            return QCoreApplication::translate("velqora::NoteNames", "Mi", "solfege syllable of E");
        case 'F':
            return QCoreApplication::translate("velqora::NoteNames", "Fa", "solfege syllable of F");
        case 'G':
            return QCoreApplication::translate("velqora::NoteNames", "Sol", "solfege syllable of G");
        case 'A':
            return QCoreApplication::translate("velqora::NoteNames", "La", "solfege syllable of A");
        case 'B':
            return QCoreApplication::translate("velqora::NoteNames", "Si", "solfege syllable of B");
        default:
            return {};
    }
}

}  // namespace

std::string_view noteNamingKey(NoteNamingChoice choice) {
    switch (choice) {
        case NoteNamingChoice::Automatic:
            return "auto";
        case NoteNamingChoice::Letters:
            return "letters";
        case NoteNamingChoice::Solfege:
            return "solfege";
    }
    return "auto";
}

std::optional<NoteNamingChoice> noteNamingFromKey(std::string_view key) {
    for (NoteNamingChoice choice :
         {NoteNamingChoice::Automatic, NoteNamingChoice::Letters, NoteNamingChoice::Solfege}) {
        if (noteNamingKey(choice) == key) {
            return choice;
        }
    }
    return std::nullopt;
}

NoteNaming resolvedNoteNaming(NoteNamingChoice choice, const QString& languageCode) {
    switch (choice) {
        case NoteNamingChoice::Letters:
            return NoteNaming::Letters;
        case NoteNamingChoice::Solfege:
            return NoteNaming::Solfege;
        case NoteNamingChoice::Automatic:
            break;
    }
    return languageCode == u"ar" || languageCode == u"fa" || languageCode == u"tr" ? NoteNaming::Solfege
                                                                                   : NoteNaming::Letters;
}

void setDisplayNoteNaming(NoteNaming chosen) { naming.store(chosen, std::memory_order_relaxed); }

NoteNaming displayNoteNaming() { return naming.load(std::memory_order_relaxed); }

QString displayNoteSpelling(const QString& letterSpelling) {
    if (displayNoteNaming() == NoteNaming::Letters || letterSpelling.isEmpty()) {
        return letterSpelling;
    }
    const QChar first = letterSpelling.front();
    const QString name = first.unicode() < 128 ? syllable(static_cast<char>(first.unicode())) : QString();
    return name.isEmpty() ? letterSpelling : name + letterSpelling.mid(1);
}

QString displayNoteName(int pitchClass) {
    if (pitchClass < 0 || pitchClass >= static_cast<int>(noteNames.size())) {
        return {};
    }
    const std::string_view letters = noteNames[static_cast<std::size_t>(pitchClass)];
    return displayNoteSpelling(QString::fromUtf8(letters.data(), static_cast<qsizetype>(letters.size())));
}

}  // namespace velqora

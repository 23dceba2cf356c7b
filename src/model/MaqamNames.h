#pragma once

#include <QString>
#include <string_view>

namespace velqora {

struct LibraryTuning;

// The names of the maqamat, makams and dastgahs as the user reads them: "راست" and "بياتي"
// in Arabic, "Rast" and "Bayâtî" in Turkish, "راست" and "بیات" in Persian. The library, the
// files and the command line keep the names as stored.
QString maqamDisplayName(std::string_view storedName);
// Whether the catalogs carry `storedName` (every family the library and the built-in
// presets use must be among them).
bool isTranslatedMaqamName(std::string_view storedName);

// A library tuning's name as the user reads it: "Rast (Arabic, quarter tones)" becomes
// "راست (عربي، أرباع الصوت)"; the part that names a source (AEU, maqamworld) stays as written.
QString libraryTuningDisplayName(const LibraryTuning& tuning);

}  // namespace velqora

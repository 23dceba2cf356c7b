#include "model/MaqamNames.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

#include "model/MaqamLibrary.h"

namespace velqora {

namespace {

constexpr const char* context = "velqora::MaqamNames";

// Every name the catalogs translate: the built-in presets' and the library's families and
// traditions, and the qualifiers of the library's names.
constexpr const char* translatedNames[] = {
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Rast"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Bayati"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Sikah"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Hijaz"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Saba"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Nahawand"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Ajam"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Kurd"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Nakriz"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Huzam"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Jiharkah"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Suznak"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Uşşak"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Hicaz"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Hüzzam"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Segâh"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Nihavend"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Kürdî"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Shur"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Homayun"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Chahargah"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Mahur"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Arabic"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Turkish"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "Persian"),
    QT_TRANSLATE_NOOP("velqora::MaqamNames", "quarter tones"),
};

QString translated(std::string_view stored) {
    const std::string name(stored);
    return isTranslatedMaqamName(stored) ? QCoreApplication::translate(context, name.c_str())
                                         : QString::fromStdString(name);
}

}  // namespace

bool isTranslatedMaqamName(std::string_view storedName) {
    return std::any_of(std::begin(translatedNames), std::end(translatedNames),
                       [storedName](const char* name) { return storedName == name; });
}

QString maqamDisplayName(std::string_view storedName) { return translated(storedName); }

QString libraryTuningDisplayName(const LibraryTuning& tuning) {
    // "Family (Tradition, qualifier)", as the library names its tunings.
    const std::string_view name = tuning.preset.name;
    const std::string_view family = tuning.family;
    const std::size_t comma = name.find(", ");
    if (!name.starts_with(family) || name.substr(family.size()).rfind(" (", 0) != 0 || !name.ends_with(')') ||
        comma == std::string_view::npos) {
        return QString::fromStdString(tuning.preset.name);
    }
    const std::size_t open = family.size() + 2;
    const std::string_view tradition = name.substr(open, comma - open);
    const std::string_view qualifier = name.substr(comma + 2, name.size() - 1 - (comma + 2));
    return QCoreApplication::translate("velqora::MaqamNames", "%1 (%2, %3)",
                                       "maqam (tradition, how it is tuned)")
        .arg(translated(family), translated(tradition), translated(qualifier));
}

}  // namespace velqora

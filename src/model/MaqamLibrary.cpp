#include "model/MaqamLibrary.h"

#include <QFile>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "model/NoteSpelling.h"

namespace velqora {

namespace {

using nlohmann::json;

// Ids of library tunings come from their names, so that a session or a bank that remembers
// one finds it again in the next run.
const QUuid libraryNamespace = QUuid::fromString(QStringLiteral("8a0f6c1e-4d52-4b7a-9e3f-51c2d7a8b960"));

std::optional<LibraryTuning> entryFrom(const json& entry) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    const auto text = [&entry](const char* key) -> std::string {
        const auto it = entry.find(key);
        return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    LibraryTuning tuning;
    tuning.preset.name = text("name");
    tuning.tradition = text("tradition");
    tuning.family = text("family");
    tuning.source = text("source");
    const auto tonic = entry.find("tonic");
    const auto cents = entry.find("cents");
    const auto degrees = entry.find("degrees");
    if (tuning.preset.name.empty() || tuning.family.empty() || tuning.source.empty() ||
        std::find(libraryTraditions.begin(), libraryTraditions.end(), tuning.tradition) ==
            libraryTraditions.end() ||
        tonic == entry.end() || !tonic->is_number_integer() || cents == entry.end() || !cents->is_array() ||
        cents->size() != 12 || degrees == entry.end() || !degrees->is_array()) {
        return std::nullopt;
    }
    tuning.preset.root = tonic->get<int>();
    if (tuning.preset.root < 0 || tuning.preset.root > 11) {
        return std::nullopt;
    }
    for (const json& value : *cents) {
        if (!value.is_number_integer() || value.get<int>() < -99 || value.get<int>() > 99) {
            return std::nullopt;
        }
        tuning.preset.cents.push_back(value.get<int>());
    }
    for (const json& degree : *degrees) {
        const auto note = degree.is_object() ? degree.find("note") : degree.end();
        if (note == degree.end() || !note->is_string() || !parseNoteSpelling(note->get<std::string>())) {
            return std::nullopt;
        }
        tuning.preset.degrees.push_back(note->get<std::string>());
        const auto name = degree.find("name");
        tuning.degreeNames.push_back(name != degree.end() && name->is_string() ? name->get<std::string>()
                                                                               : "");
    }
    if (std::all_of(tuning.degreeNames.begin(), tuning.degreeNames.end(),
                    [](const std::string& name) { return name.empty(); })) {
        tuning.degreeNames.clear();
    }
    tuning.preset.maqam = tuning.family;
    tuning.preset.id = QUuid::createUuidV5(libraryNamespace, QString::fromStdString(tuning.preset.name));
    return tuning;
}

}  // namespace

std::vector<LibraryTuning> parseMaqamLibrary(std::string_view text) {
    std::vector<LibraryTuning> library;
    const json document = json::parse(text, nullptr, false);
    if (!document.is_array()) {
        return library;
    }
    for (const json& entry : document) {
        if (auto tuning = entryFrom(entry)) {
            library.push_back(std::move(*tuning));
        }
    }
    // Grouped by tradition, each group in the data's order.
    std::stable_sort(library.begin(), library.end(), [](const LibraryTuning& a, const LibraryTuning& b) {
        const auto rank = [](const std::string& tradition) {
            return std::find(libraryTraditions.begin(), libraryTraditions.end(), tradition) -
                   libraryTraditions.begin();
        };
        return rank(a.tradition) < rank(b.tradition);
    });
    return library;
}

const std::vector<LibraryTuning>& maqamLibrary() {
    static const std::vector<LibraryTuning> library = [] {
        QFile file(QStringLiteral(":/velqora/maqam-library.json"));
        if (!file.open(QIODevice::ReadOnly)) {
            return std::vector<LibraryTuning>();
        }
        const QByteArray bytes = file.readAll();
        return parseMaqamLibrary(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }();
    return library;
}

const LibraryTuning* libraryTuningNamed(std::string_view name) {
    const auto& library = maqamLibrary();
    const auto found = std::find_if(library.begin(), library.end(), [name](const LibraryTuning& tuning) {
        return tuning.preset.name == name;
    });
    return found == library.end() ? nullptr : &*found;
}

}  // namespace velqora

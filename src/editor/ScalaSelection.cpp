#include "editor/ScalaSelection.h"

#include <cctype>
#include <string>

namespace velqora {

namespace {

bool hasExtension(const std::filesystem::path& file, const char* wanted) {
    std::string extension = file.extension().string();
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension == wanted;
}

}  // namespace

// An .ascl file is a Scala scale whose extra lines are comments to a plain reader.
bool isSclFile(const std::filesystem::path& file) {
    return hasExtension(file, ".scl") || hasExtension(file, ".ascl");
}
bool isKbmFile(const std::filesystem::path& file) { return hasExtension(file, ".kbm"); }

std::optional<ScalaSelection> scalaSelection(const std::vector<std::filesystem::path>& files) {
    std::vector<std::filesystem::path> scales;
    std::vector<std::filesystem::path> mappings;
    for (const auto& file : files) {
        if (isSclFile(file)) {
            scales.push_back(file);
        } else if (isKbmFile(file)) {
            mappings.push_back(file);
        } else {
            return std::nullopt;
        }
    }
    if (scales.size() != 1 || mappings.size() > 1) {
        return std::nullopt;
    }
    return ScalaSelection{scales.front(), mappings.empty() ? std::nullopt : std::optional(mappings.front())};
}

}  // namespace velqora

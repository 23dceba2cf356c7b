#include "app/LibraryReadAhead.h"

#include <utility>

namespace velqora {

LibraryReadAhead::LibraryReadAhead(std::optional<std::filesystem::path> file) : file_(std::move(file)) {
    if (file_) {
        pending_ = std::async(std::launch::async, [file = *file_] { return readLibraryFile(file); });
    }
}

LibraryReadAhead::~LibraryReadAhead() {
    if (pending_.valid()) {
        pending_.wait();
    }
}

FileRead<std::vector<TuningPreset>> LibraryReadAhead::read(const std::filesystem::path& file) {
    if (pending_.valid() && file_ && file == *file_) {
        return pending_.get();
    }
    return readLibraryFile(file);
}

}  // namespace velqora

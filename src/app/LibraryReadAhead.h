#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <vector>

#include "model/TuningFiles.h"

namespace velqora {

// The preset library read on a thread of its own from the moment the window program starts,
// so that parsing a large library overlaps the toolkit's start and the window's building
// instead of following them. The window's first read of that file takes the result (waiting
// for the rest of it if need be); a read of any other file, or a later one, reads it then.
class LibraryReadAhead {
  public:
    // Begins reading `file`; nothing happens without one.
    explicit LibraryReadAhead(std::optional<std::filesystem::path> file);
    // Waits for a read still under way.
    ~LibraryReadAhead();
    LibraryReadAhead(const LibraryReadAhead&) = delete;
    LibraryReadAhead& operator=(const LibraryReadAhead&) = delete;

    // On the UI thread: the library in `file` as readLibraryFile gives it.
    FileRead<std::vector<TuningPreset>> read(const std::filesystem::path& file);

  private:
    std::optional<std::filesystem::path> file_;
    std::future<FileRead<std::vector<TuningPreset>>> pending_;
};

}  // namespace velqora

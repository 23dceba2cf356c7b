#pragma once

// What the memory area says about a preset library or memories file that was found at start
// but could not be taken: which file, why, and that it is kept.

#include <string>

#include "model/TuningFiles.h"

namespace velqora {

// Why a file the reader called Damaged was not taken.
std::string dataFileDamageText(FileDamage damage);
// Why a file that was read whole still gave nothing to show: every entry was left out.
std::string noUsableLibraryEntryText();
std::string noUsableMemoryEntryText();

// One file left unread, with its reason; or both, each with its own.
std::string dataFileUnreadText(const std::string& fileName, const std::string& reason);
std::string bothDataFilesUnreadText(const std::string& libraryReason, const std::string& memoriesReason);

}  // namespace velqora

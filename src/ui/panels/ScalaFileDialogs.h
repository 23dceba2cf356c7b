#pragma once

#include <filesystem>

class QFileDialog;
class QString;
class QWidget;

namespace velqora {

class ContentView;

// The file dialogs of "Import…" and "Export…" (Scala's two files, or an AnaMark .tun file). Each opens
// window-modal over `parent` without blocking (the toolkit's own dialog, the same on every desktop), runs the
// editor's import or export when the user confirms, and deletes itself when closed.
QFileDialog* openScalaImportDialog(ContentView& editor, QWidget* parent);
QFileDialog* openScalaExportDialog(ContentView& editor, QWidget* parent);

// A file name from the toolkit as the system's file calls take it.
std::filesystem::path localPath(const QString& file);

// The file name an export suggests for a tuning of this description: its letters in any script
// (Arabic with its vowel marks, Persian with its joiners, Turkish ğ ş ı, emoji), at most 64
// characters as they are seen, with only what a file system refuses replaced, and ".scl".
QString suggestedScalaFileName(const QString& description);

}  // namespace velqora

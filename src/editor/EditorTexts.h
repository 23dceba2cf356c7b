#pragma once

#include <QString>
#include <string>

#include "model/EscapedText.h"

namespace velqora {

// `prefix` followed by `number` in two digits ("Memory " + 3 -> "Memory 03"), as every slot
// number appears to the user.
std::string withTwoDigits(const std::string& prefix, int number);

// `name` (UTF-8) inside a first-strong isolate, U+2068 … U+2069, for messages that quote a
// name from a file or from the user: a right-to-left override in the name then cannot
// reorder the words around it. Only the message carries the marks; the stored name stays.
std::string isolatedName(const std::string& name);

// The editor keeps its texts as UTF-8; these carry a translated text across. A name put into
// a text may hold bytes that are not UTF-8 (a file's name): they come as escapes (\xe9), as
// every message shows them, rather than as replacement characters.
inline std::string utf8(const QString& text) { return text.toStdString(); }
inline QString fromUtf8(const std::string& text) { return QString::fromStdString(escapedText(text)); }
// `number` in two digits ("03"), as every slot number appears to the user.
QString twoDigits(int number);

// The editor's texts, in the language spoken.
std::string liveMidiOffText();
std::string liveMidiUnsupportedText();
std::string sendRefusedText();
// "Save failed: <reason>", "Import failed: <reason>", "Export failed: <reason>".
std::string saveFailedText(const std::string& reason);
std::string importFailedText(const std::string& reason);
std::string exportFailedText(const std::string& reason);
std::string noDataFolderText();
// The memory area's text at start, and again after a library save mends an earlier failure.
std::string memoryHintText();

}  // namespace velqora

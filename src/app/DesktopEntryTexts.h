#pragma once

#include <QtGlobal>

namespace velqora {

// The texts of the desktop entry (packaging/io.velqora.Velqora.desktop) and of the AppStream
// summary (packaging/io.velqora.Velqora.metainfo.xml) that the catalogs translate. The files
// carry each translation beside the English (GenericName[ar]=…, <summary xml:lang="ar">);
// the packaging test holds them the same as the catalogs.
struct DesktopEntryText {
    const char* key;   // the desktop entry's key
    const char* text;  // its English value
};

inline constexpr DesktopEntryText desktopEntryTexts[] = {
    {"GenericName", QT_TRANSLATE_NOOP("DesktopEntry", "Microtonal Tuning Editor")},
    {"Comment", QT_TRANSLATE_NOOP("DesktopEntry",
                                  "Edit maqam tunings and Scala scales, and send them to KORG "
                                  "KRONOS and NAUTILUS or over MTS")},
};

inline constexpr const char* appStreamSummary =
    QT_TRANSLATE_NOOP("DesktopEntry", "Microtonal tuning editor for KORG workstations");

}  // namespace velqora

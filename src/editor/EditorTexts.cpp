#include "editor/EditorTexts.h"

#include <QCoreApplication>
#include <cstdio>

namespace velqora {

std::string withTwoDigits(const std::string& prefix, int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return prefix + digits;
}

std::string isolatedName(const std::string& name) { return "\u2068" + name + "\u2069"; }

QString twoDigits(int number) { return QString::asprintf("%02d", number); }

std::string liveMidiOffText() {
    return utf8(QCoreApplication::translate("velqora::EditorTexts", "Live MIDI is OFF"));
}

std::string liveMidiUnsupportedText() {
    return utf8(QCoreApplication::translate("velqora::EditorTexts",
                                            "Live MIDI supported for Kronos 2, Kronos 3, Nautilus and MTS"));
}

std::string sendRefusedText() {
    return utf8(QCoreApplication::translate("velqora::EditorTexts",
                                            "Select Kronos 2, Kronos 3, Nautilus or MTS for MIDI sending"));
}

std::string saveFailedText(const std::string& reason) {
    return utf8(QCoreApplication::translate("velqora::EditorTexts", "Save failed: %1").arg(fromUtf8(reason)));
}

std::string importFailedText(const std::string& reason) {
    return utf8(
        QCoreApplication::translate("velqora::EditorTexts", "Import failed: %1").arg(fromUtf8(reason)));
}

std::string exportFailedText(const std::string& reason) {
    return utf8(
        QCoreApplication::translate("velqora::EditorTexts", "Export failed: %1").arg(fromUtf8(reason)));
}

std::string noDataFolderText() {
    return utf8(QCoreApplication::translate("velqora::EditorTexts", "no folder for application data"));
}

std::string memoryHintText() {
    return utf8(QCoreApplication::translate("velqora::EditorTexts", "Choose a slot, then save your tuning."));
}

}  // namespace velqora

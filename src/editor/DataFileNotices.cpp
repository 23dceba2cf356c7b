#include "editor/DataFileNotices.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include "model/JsonNesting.h"

namespace velqora {

namespace {

std::string text(const char* source) {
    return QCoreApplication::translate("DataFileNotices", source).toStdString();
}

}  // namespace

std::string dataFileDamageText(FileDamage damage) {
    switch (damage) {
        case FileDamage::TooLarge:
            return QCoreApplication::translate("DataFileNotices", "it is larger than %1 MiB")
                .arg(largestDataFile >> 20)
                .toStdString();
        case FileDamage::TooDeep:
            return QCoreApplication::translate("DataFileNotices", "it is nested deeper than %1 levels")
                .arg(deepestJsonNesting)
                .toStdString();
        case FileDamage::NotOurs:
            return text(QT_TRANSLATE_NOOP("DataFileNotices",
                                          "it is not JSON, or it holds an entry that is not a tuning"));
        case FileDamage::Unreadable:
        case FileDamage::None:
            break;
    }
    return text(QT_TRANSLATE_NOOP("DataFileNotices", "it is not a file that can be read"));
}

std::string noUsableLibraryEntryText() {
    return text(QT_TRANSLATE_NOOP("DataFileNotices", "none of its presets has twelve notes"));
}

std::string noUsableMemoryEntryText() {
    return text(QT_TRANSLATE_NOOP("DataFileNotices", "none of its entries fits a memory slot"));
}

std::string dataFileUnreadText(const std::string& fileName, const std::string& reason) {
    return QCoreApplication::translate(
               "DataFileNotices",
               "%1 could not be read (%2); it is kept and will be set aside as %1.damaged-… at the next save")
        .arg(QString::fromStdString(fileName), QString::fromStdString(reason))
        .toStdString();
}

std::string bothDataFilesUnreadText(const std::string& libraryReason, const std::string& memoriesReason) {
    return QCoreApplication::translate(
               "DataFileNotices",
               "presets.json (%1) and user-memories.json (%2) could not be read; both "
               "are kept and will be set aside as .damaged-… files at the next save")
        .arg(QString::fromStdString(libraryReason), QString::fromStdString(memoriesReason))
        .toStdString();
}

}  // namespace velqora

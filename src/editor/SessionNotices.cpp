#include "editor/SessionNotices.h"

#include <QCoreApplication>
#include <QStringList>

#include "editor/EditorTexts.h"
#include "model/JsonNesting.h"

namespace velqora {

namespace {

QString reasonText(SessionDamage damage) {
    switch (damage) {
        case SessionDamage::TooLarge:
            return QCoreApplication::translate("SessionNotices", "it is larger than %1 MiB")
                .arg(largestSessionFile >> 20);
        case SessionDamage::TooDeep:
            return QCoreApplication::translate("SessionNotices", "it is nested deeper than %1 levels")
                .arg(deepestJsonNesting);
        case SessionDamage::NotJson:
            return QCoreApplication::translate("SessionNotices", "it is not JSON");
        case SessionDamage::NotAnObject:
            return QCoreApplication::translate("SessionNotices", "it holds no JSON object");
        case SessionDamage::Unreadable:
        case SessionDamage::None:
            break;
    }
    return QCoreApplication::translate("SessionNotices", "it is not a file that can be read");
}

}  // namespace

std::string sessionSetAsideText(const std::string& asideName, SessionDamage damage) {
    return QCoreApplication::translate(
               "SessionNotices",
               "session.json could not be read; it is set aside as %1 and the defaults are used (%2)")
        .arg(QString::fromStdString(asideName), reasonText(damage))
        .toStdString();
}

std::string sessionNotSetAsideText(SessionDamage damage) {
    return QCoreApplication::translate(
               "SessionNotices",
               "session.json could not be read and could not be set aside; the defaults are used and this "
               "session is not kept (%1)")
        .arg(reasonText(damage))
        .toStdString();
}

std::string sessionFaultsText(const std::vector<SessionFault>& faults) {
    QStringList parts;
    for (const SessionFault& fault : faults) {
        const QString member = QString::fromStdString(isolatedName(fault.member));
        parts << (fault.kind == SessionFault::Kind::Duplicated
                      ? QCoreApplication::translate("SessionNotices", "%1 is given twice").arg(member)
                      : QCoreApplication::translate("SessionNotices", "%1 holds a byte that is not UTF-8")
                            .arg(member));
    }
    return QCoreApplication::translate(
               "SessionNotices", "Part of session.json could not be read and is back at its defaults: %1")
        .arg(parts.join(QCoreApplication::translate("SessionNotices", "; ")))
        .toStdString();
}

}  // namespace velqora

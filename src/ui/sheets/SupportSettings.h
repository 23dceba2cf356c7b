#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace velqora::support {

// The four settings of the about and support sheets. They are fixed when the program is
// built (CMake cache variables), never user preferences.
QString authorName();
QString donationLink();
QString payeeNumberDisplay();  // "+30 690 000 0000": country code and digit groups
QString payeeNumberCopy();     // "6900000000": the national digits the banking app wants

// The address "Donate via PayPal" may hand to the browser: only an https address with a
// host. Anything else (an empty setting, a typo, another scheme) opens nothing.
std::optional<QUrl> donationUrl(const QString& link);

// Where the support sheet's two payments go. A build sets none unless it is told to, so a
// payment without its setting is one the sheet offers disabled.
struct Payees {
    QString donationLink;
    QString numberDisplay;
    QString numberCopy;

    bool payPalSetUp() const { return donationUrl(donationLink).has_value(); }
    bool irisSetUp() const { return !numberDisplay.trimmed().isEmpty() && !numberCopy.trimmed().isEmpty(); }
};
// This build's settings.
Payees buildPayees();

}  // namespace velqora::support

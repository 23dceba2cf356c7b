/*
 * Turns the build's support settings from UTF-8 into Qt strings, bundles the payment ones, and
 * vets a donation link before it becomes a URL.
 */
#include "ui/sheets/SupportSettings.h"

#include "ui/sheets/SupportSettingsValues.h"

namespace velqora::support {

QString authorName() { return QString::fromUtf8(settings::authorName); }
QString donationLink() { return QString::fromUtf8(settings::donationLink); }
QString payeeNumberDisplay() { return QString::fromUtf8(settings::payeeNumberDisplay); }
QString payeeNumberCopy() { return QString::fromUtf8(settings::payeeNumberCopy); }

Payees buildPayees() { return {donationLink(), payeeNumberDisplay(), payeeNumberCopy()}; }

std::optional<QUrl> donationUrl(const QString& link) {
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        return std::nullopt;
    }
    return url;
}

}  // namespace velqora::support

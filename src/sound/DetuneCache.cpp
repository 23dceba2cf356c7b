#include "sound/DetuneCache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>

namespace velqora {

namespace {

// Far more than the file holds for the eight programs at a few rates; a bigger file is not ours.
constexpr qint64 largestFile = 1 << 20;
// A measured detune is a few cents; anything beyond this is not a measurement of ours.
constexpr double largestDetune = 100.0;

QString entryName(int program, double sampleRate) {
    return QStringLiteral("%1@%2").arg(program).arg(static_cast<qint64>(std::lround(sampleRate)));
}

// What identifies the soundfont file as it is now; null when it cannot be read.
QJsonObject identityOf(const QString& soundFont) {
    const QFileInfo info(soundFont);
    if (!info.isFile()) {
        return {};
    }
    return {{QStringLiteral("path"), info.absoluteFilePath()},
            {QStringLiteral("size"), info.size()},
            {QStringLiteral("modified"), info.lastModified().toMSecsSinceEpoch()},
            // Detunes measured another way are measured again.
            {QStringLiteral("measured"), keyDetuneMeasure}};
}

QJsonObject readObject(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly) || in.size() > largestFile) {
        return {};
    }
    return QJsonDocument::fromJson(in.readAll()).object();
}

}  // namespace

DetuneCache::DetuneCache(QString folder) : folder_(std::move(folder)) {}

QString DetuneCache::standardFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/key-detune");
}

QString DetuneCache::fileFor(const QString& soundFont) const {
    const QByteArray path = QFileInfo(soundFont).absoluteFilePath().toUtf8();
    const QByteArray hash = QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex().left(16);
    return folder_ + QLatin1Char('/') + QString::fromLatin1(hash) + QStringLiteral(".json");
}

std::optional<KeyDetune> DetuneCache::find(const QString& soundFont, int program, double sampleRate) const {
    const QJsonObject identity = identityOf(soundFont);
    if (identity.isEmpty() || folder_.isEmpty()) {
        return std::nullopt;
    }
    const QJsonObject file = readObject(fileFor(soundFont));
    if (file.value(QStringLiteral("soundfont")).toObject() != identity) {
        return std::nullopt;
    }
    const QJsonArray keys =
        file.value(QStringLiteral("programs")).toObject().value(entryName(program, sampleRate)).toArray();
    if (keys.size() != 128) {
        return std::nullopt;
    }
    KeyDetune detune{};
    for (qsizetype key = 0; key < 128; ++key) {
        const QJsonValue value = keys.at(key);
        if (!value.isDouble() || !(std::abs(value.toDouble()) <= largestDetune)) {
            return std::nullopt;
        }
        detune[static_cast<std::size_t>(key)] = value.toDouble();
    }
    return detune;
}

bool DetuneCache::store(const QString& soundFont, int program, double sampleRate,
                        const KeyDetune& detune) const {
    const QJsonObject identity = identityOf(soundFont);
    if (identity.isEmpty() || folder_.isEmpty() || !QDir().mkpath(folder_)) {
        return false;
    }
    const QString path = fileFor(soundFont);
    QJsonObject file = readObject(path);
    QJsonObject programs;
    // Entries measured for this very file stay; those of a file it replaced go.
    if (file.value(QStringLiteral("soundfont")).toObject() == identity) {
        programs = file.value(QStringLiteral("programs")).toObject();
    }
    QJsonArray keys;
    for (const double cents : detune) {
        keys.append(cents);
    }
    programs.insert(entryName(program, sampleRate), keys);
    file = {{QStringLiteral("soundfont"), identity}, {QStringLiteral("programs"), programs}};
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    out.write(QJsonDocument(file).toJson(QJsonDocument::Compact));
    return out.commit();
}

}  // namespace velqora

#include "ui/window/SplashPicture.h"

#include <QFileInfo>
#include <QImageReader>

namespace velqora {

namespace {

QSize headerSize(const QString& path) {
    if (path.isEmpty()) {
        return {};
    }
    QImageReader reader(path);
    return reader.size();
}

bool covers(QSize picture, QSize pixels) {
    return picture.width() >= pixels.width() && picture.height() >= pixels.height();
}

}  // namespace

SplashPicture::SplashPicture(const QString& path) {
    const QString larger = doubleSizeName(path);
    candidates_[0] = {path, headerSize(path)};
    candidates_[1] = {larger, headerSize(larger)};
}

QString SplashPicture::doubleSizeName(const QString& path) {
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    if (suffix.isEmpty()) {
        return path + QStringLiteral("@2x");
    }
    return path.left(path.size() - suffix.size() - 1) + QStringLiteral("@2x.") + suffix;
}

const QImage& SplashPicture::forPixels(QSize pixels) {
    if (failed_) {
        return image_;
    }
    // The readable candidates, smallest first.
    int order[2] = {0, 1};
    const auto area = [this](int i) {
        const QSize size = candidates_[i].size;
        return size.isValid() ? qint64(size.width()) * size.height() : -1;
    };
    if (area(1) >= 0 && (area(0) < 0 || area(1) < area(0))) {
        std::swap(order[0], order[1]);
    }
    int wanted = -1;
    for (const int i : order) {
        if (area(i) < 0) {
            continue;
        }
        wanted = i;  // the largest readable one, should none cover the window
        if (covers(candidates_[i].size, pixels)) {
            break;
        }
    }
    if (wanted < 0 || wanted == decoded_) {
        failed_ = wanted < 0;
        return image_;
    }
    // Should the wanted file not decode after all, the other one stands in.
    for (const int i : {wanted, 1 - wanted}) {
        if (area(i) < 0) {
            continue;
        }
        QImage image(candidates_[i].path);
        if (!image.isNull()) {
            image_ = std::move(image);
            decoded_ = i;
            return image_;
        }
        candidates_[i].size = {};
    }
    failed_ = true;
    image_ = {};
    decoded_ = -1;
    return image_;
}

}  // namespace velqora

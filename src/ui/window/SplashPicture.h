#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace velqora {

// The splash picture for a window of a given size in device pixels. The picture file may have
// a sibling twice as large (name@2x.png, for high-density screens or large windows): of the
// two, the smallest that covers the window is decoded, so that a picture is neither decoded
// larger than the screen needs nor scaled on every paint. A decoded picture is kept until the
// window needs the other one.
class SplashPicture {
  public:
    explicit SplashPicture(const QString& path);

    // The picture to fit into `pixels`; null when neither file loads as an image.
    const QImage& forPixels(QSize pixels);

    // The name of a picture's twice-as-large sibling: "a/b.png" gives "a/b@2x.png".
    static QString doubleSizeName(const QString& path);

  private:
    struct Candidate {
        QString path;
        QSize size;  // from the file's header; invalid when it does not read
    };

    Candidate candidates_[2];
    int decoded_ = -1;  // index into candidates_, or -1
    QImage image_;
    bool failed_ = false;
};

}  // namespace velqora

#include "ui/kit/CachedSlider.h"

#include <QDataStream>
#include <QIODevice>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include "ui/kit/KeptLooks.h"

namespace velqora::kit {

namespace {

// The images of one slider kept at most, in bytes: some 150 positions of the note editor's,
// a drag back and forth over a third of it. A drag sweeps its positions in turn, so once full
// the images kept stay and new looks are drawn as usual: dropping the oldest would drop each
// one just before the sweep comes back to it.
constexpr qsizetype lookBytes = qsizetype(4) * 1024 * 1024;

}  // namespace

CachedSlider::CachedSlider(Qt::Orientation orientation, QWidget* parent, Underlay underlay)
    : QSlider(orientation, parent), underlay_(std::move(underlay)), looks_(lookBytes) {
    connect(this, &QSlider::sliderReleased, this, [this] { looks_.clear(); });
}

void CachedSlider::hideEvent(QHideEvent* event) {
    looks_.clear();
    QSlider::hideEvent(event);
}

void CachedSlider::paintEvent(QPaintEvent* event) {
    // As QSlider::paintEvent draws it.
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (tickPosition() != NoTicks) {
        option.subControls |= QStyle::SC_SliderTickmarks;
    }
    const std::optional<qint64> underKey = underlay_(*this, nullptr);
    if (!underKey) {
        QSlider::paintEvent(event);
        return;
    }
    const qreal ratio = devicePixelRatioF();

    QByteArray key;
    {
        QDataStream out(&key, QIODevice::WriteOnly);
        out << *underKey << ratio << option.rect << static_cast<int>(option.state)
            << static_cast<int>(option.direction) << option.palette.cacheKey()
            << static_cast<int>(option.subControls) << static_cast<int>(option.activeSubControls)
            << option.minimum << option.maximum << option.sliderPosition << option.sliderValue
            << option.upsideDown << static_cast<int>(option.orientation)
            << static_cast<int>(option.tickPosition) << option.tickInterval << quintptr(style())
            << property("keyboardFocus").toBool();
    }
    paintKeptLook(*this, looks_, key, [this, &option](QPainter& painter) {
        underlay_(*this, &painter);
        style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    });
}

}  // namespace velqora::kit

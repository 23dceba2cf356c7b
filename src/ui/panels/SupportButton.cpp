#include "ui/panels/SupportButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "ui/kit/AncestorBackdrop.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/Icons.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/Theme.h"

namespace velqora {

namespace {

constexpr int paddingX = 16;
constexpr int paddingY = 10;
constexpr int iconGap = 6;
constexpr qreal cornerRadius = 10;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::SupportButton)
};

QString label() { return Texts::tr("SUPPORT / DONATE"); }

QFont labelFont() { return fonts::system(15, QFont::Bold); }

// A soft ellipse: `color` in the middle fading out over `blur` beyond its edge, which is
// what a blurred filled ellipse looks like, at a fraction of the cost of a real blur.
void drawSoftEllipse(QPainter& painter, QPointF centre, QSizeF size, qreal blur, const QColor& color) {
    // Along the shorter half-axis: solid up to `blur` inside the edge, half strength at the
    // edge, clear `blur` beyond it.
    const qreal half = std::min(size.width(), size.height()) / 2.0;
    const qreal solid = std::max(0.0, (half - blur) / (half + blur));
    const qreal edge = half / (half + blur);
    QColor halfColor = color;
    halfColor.setAlphaF(color.alphaF() * 0.5f);
    QColor clear = color;
    clear.setAlphaF(0.0f);
    QRadialGradient gradient(QPointF(0, 0), 1.0);
    gradient.setColorAt(0.0, color);
    gradient.setColorAt(solid, color);
    gradient.setColorAt(edge, halfColor);
    gradient.setColorAt(1.0, clear);

    painter.save();
    painter.translate(centre);
    painter.scale(size.width() / 2.0 + blur, size.height() / 2.0 + blur);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    painter.restore();
}

}  // namespace

SupportButton::SupportButton(QWidget* parent) : QAbstractButton(parent) {
    setText(label());
    setFont(labelFont());
    setAccessibleName(label());
    setToolTip(Texts::tr("Optional support \u2014 VELQORA is always free"));
    panel::keyboardFocusOnly(this);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.setInterval(frameIntervalMs);
    connect(&frameTimer_, &QTimer::timeout, this, &SupportButton::nextFrame);
    clock_.start();
    backdrop_ = new kit::AncestorBackdrop(this);
}

QSize SupportButton::sizeHint() const {
    const QFontMetrics metrics(font());
    const int iconSize = panel::iconPixels(font());
    return {paddingX * 2 + iconSize + iconGap + metrics.horizontalAdvance(text()),
            paddingY * 2 + std::max(metrics.height(), iconSize)};
}

// Everything but the drift is drawn once per size and state; a frame then only copies the
// base, places the two glows (kept inside the button's shape by SourceAtop, so no clip
// path is needed) and lays the label over them.
void SupportButton::prepareLayers() {
    const qreal ratio = devicePixelRatioF();
    if (layers_.size == size() && layers_.ratio == ratio && layers_.down == isDown() &&
        layers_.focused == panel::showsFocusRing(this)) {
        return;
    }
    layers_.size = size();
    layers_.ratio = ratio;
    layers_.down = isDown();
    layers_.focused = panel::showsFocusRing(this);
    const qreal w = width();
    const qreal h = height();

    auto blank = [ratio](QSizeF logical) {
        QImage image((logical * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        return image;
    };

    layers_.base = blank(size());
    {
        QPainter painter(&layers_.base);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
        painter.fillPath(shape, layers_.down ? theme::rgb(0.26, 0.72, 0.35) : theme::rgb(0.3, 0.8, 0.39));
    }

    auto glow = [&](QSizeF ellipse, qreal blur, const QColor& color) {
        const QSizeF outer(ellipse.width() + 2 * blur, ellipse.height() + 2 * blur);
        QImage image = blank(outer);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        drawSoftEllipse(painter, QPointF(outer.width() / 2, outer.height() / 2), ellipse, blur, color);
        return image;
    };
    QColor green = theme::systemGreen();
    green.setAlphaF(0.35f);
    layers_.wideGlow = glow(QSizeF(0.8 * w, 1.7 * h), 12, green);
    layers_.narrowGlow = glow(QSizeF(0.32 * w, 2 * h), 13, theme::white(0.23));

    layers_.label = blank(size());
    {
        QPainter painter(&layers_.label);
        painter.setRenderHint(QPainter::Antialiasing);
        const QFontMetrics metrics(font());
        const int iconSize = panel::iconPixels(font());
        const int contentWidth = iconSize + iconGap + metrics.horizontalAdvance(text());
        const qreal left = (w - contentWidth) / 2.0;
        painter.drawPixmap(QPointF(left, (h - iconSize) / 2.0),
                           icons::pixmap(QStringLiteral("heart.fill"), Qt::black, iconSize, ratio));
        painter.setPen(Qt::black);
        painter.setFont(font());
        painter.drawText(QRectF(left + iconSize + iconGap, 0, w, h), Qt::AlignLeft | Qt::AlignVCenter,
                         text());
        if (layers_.focused) {
            painter.setPen(QPen(theme::black(0.55), 1.5, Qt::DotLine));
            painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), cornerRadius - 2,
                                    cornerRadius - 2);
        }
    }
    layers_.frame = blank(size());
}

// A frame is drawn only while some of the button is on screen. Scrolling it out of view or
// covering its window sends the button no event, so each tick looks first; the repaint that
// scrolling it back or uncovering it brings starts the drift again.
bool SupportButton::onScreen() const {
    const QWidget* top = window();
    if (!isVisible() || top == nullptr || top->isMinimized()) {
        return false;
    }
    if (const QWindow* handle = top->windowHandle(); handle != nullptr && !handle->isExposed()) {
        return false;
    }
    return !visibleRegion().isEmpty();
}

void SupportButton::nextFrame() {
    if (onScreen()) {
        update();
    } else {
        frameTimer_.stop();
    }
}

void SupportButton::paintEvent(QPaintEvent*) {
    if (!frameTimer_.isActive() && onScreen()) {
        frameTimer_.start();
    }
    prepareLayers();
    const qreal w = width();
    const qreal h = height();
    const qreal t = static_cast<qreal>(clock_.elapsed()) / 1000.0;
    auto place = [w, h](const QImage& glow, qreal shift) {
        const QSizeF size = glow.deviceIndependentSize();
        return QPointF(w / 2 + shift - size.width() / 2, h / 2 - size.height() / 2);
    };

    {
        QPainter frame(&layers_.frame);
        frame.setCompositionMode(QPainter::CompositionMode_Source);
        frame.drawImage(QPointF(0, 0), layers_.base);
        frame.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        frame.drawImage(place(layers_.wideGlow, 0.36 * w * std::sin(0.65 * t)), layers_.wideGlow);
        frame.drawImage(place(layers_.narrowGlow, 0.55 * w * std::sin(0.43 * t)), layers_.narrowGlow);
        frame.setCompositionMode(QPainter::CompositionMode_SourceOver);
        frame.drawImage(QPointF(0, 0), layers_.label);
    }
    QPainter painter(this);
    backdrop_->paint(painter);
    painter.drawImage(QPointF(0, 0), layers_.frame);
}

void SupportButton::showEvent(QShowEvent* event) {
    QAbstractButton::showEvent(event);
    watchWindow();
    updateAnimation();
}

void SupportButton::hideEvent(QHideEvent* event) {
    QAbstractButton::hideEvent(event);
    updateAnimation();
}

void SupportButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange || event->type() == QEvent::ParentChange) {
        watchWindow();
        updateAnimation();
    }
}

// Minimising reaches only the top-level widget, so the button listens to its window.
bool SupportButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && (event->type() == QEvent::WindowStateChange ||
                                      event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        updateAnimation();
    }
    return QAbstractButton::eventFilter(watched, event);
}

void SupportButton::watchWindow() {
    QWidget* current = window();
    if (current == watchedWindow_) {
        return;
    }
    if (watchedWindow_ != nullptr) {
        watchedWindow_->removeEventFilter(this);
    }
    watchedWindow_ = current;
    if (watchedWindow_ != nullptr && watchedWindow_ != this) {
        watchedWindow_->installEventFilter(this);
    }
}

void SupportButton::updateAnimation() {
    const QWidget* top = window();
    const bool seen = isVisible() && top != nullptr && !top->isMinimized();
    if (seen && !frameTimer_.isActive()) {
        frameTimer_.start();
    } else if (!seen && frameTimer_.isActive()) {
        frameTimer_.stop();
    }
}

}  // namespace velqora

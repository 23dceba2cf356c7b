/*
 * Paints a labelled on/off switch on top of QAbstractButton, which supplies the clicks, the
 * keyboard handling and the toggled signal. The class adds the size hint and the drawing, which
 * share the track constants and the label font. Checked, pressed and enabled are read from the
 * button at each paint, so the knob jumps between its two ends without a state of its own.
 */
#include "ui/panels/LiveMidiSwitch.h"

#include <QPainter>

#include "ui/kit/Fonts.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/Theme.h"

namespace velqora {

namespace {

constexpr qreal trackWidth = 34;
constexpr qreal trackHeight = 20;
constexpr qreal labelToTrack = 9;
constexpr qreal knobInset = 2;

QFont labelFont() { return fonts::system(11, QFont::Bold, fonts::Design::Rounded); }

}  // namespace

LiveMidiSwitch::LiveMidiSwitch(const QString& label, QWidget* parent) : QAbstractButton(parent) {
    setText(label);
    setAccessibleName(label);
    setCheckable(true);
    panel::keyboardFocusOnly(this);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize LiveMidiSwitch::sizeHint() const {
    const QFontMetrics metrics(labelFont());
    // The final 4 is the 2 pixel margin that paintEvent takes off each side. A 70 pixel label
    // gives 70 + 9 + 34 + 4 = 117.
    const int width = qCeil(metrics.horizontalAdvance(text()) + labelToTrack + trackWidth + 4);
    return {width, qCeil(qMax<qreal>(metrics.height(), trackHeight) + 4)};
}

void LiveMidiSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    // Multiplied into the label, track and knob colours, so a disabled switch fades as a whole;
    // the label drops from 0.92 to 0.368.
    const qreal opacity = isEnabled() ? 1.0 : 0.4;

    painter.setFont(labelFont());
    painter.setPen(theme::white(0.92 * opacity));
    const QRectF textArea(area.left(), area.top(), area.width() - trackWidth - labelToTrack, area.height());
    painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft, text());

    // Anchored to the right edge, so extra width ends up between label and track.
    const QRectF track(area.right() - trackWidth, area.center().y() - trackHeight / 2, trackWidth,
                       trackHeight);
    const qreal radius = trackHeight / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? theme::gold(opacity) : theme::white(0.16 * opacity));
    painter.drawRoundedRect(track, radius, radius);
    if (isDown()) {
        painter.setBrush(theme::black(0.15));
        painter.drawRoundedRect(track, radius, radius);
    }

    const qreal knobSide = trackHeight - 2 * knobInset;
    // The knob is 20 - 2 * 2 = 16 wide, so it starts 2 pixels into the track when off and 34 - 2 -
    // 16 = 16 when on.
    const qreal knobX = isChecked() ? track.right() - knobInset - knobSide : track.left() + knobInset;
    const QRectF knob(knobX, track.top() + knobInset, knobSide, knobSide);
    // The shadow goes first and 0.8 lower, so the knob covers all but a thin rim of it.
    painter.setBrush(theme::black(0.25));
    painter.drawEllipse(knob.translated(0, 0.8));
    painter.setBrush(theme::white(opacity));
    painter.drawEllipse(knob);

    if (panel::showsFocusRing(this)) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(theme::gold(0.65), 2.0));
        // The ring surrounds the track and leaves out the label; its radius grows by the same 2
        // pixels, which keeps the curves parallel.
        painter.drawRoundedRect(track.adjusted(-2, -2, 2, 2), radius + 2, radius + 2);
    }
}

}  // namespace velqora

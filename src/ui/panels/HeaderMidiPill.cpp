#include "ui/panels/HeaderMidiPill.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include "midi/MIDIManager.h"
#include "ui/kit/AccessibleRoles.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/Theme.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::HeaderMidiPill)
};

constexpr int horizontalInset = 14;
constexpr int verticalInset = 10;
constexpr int dotSize = 8;
constexpr int dotToLabel = 8;

QFont labelFont() { return fonts::system(10, QFont::Bold, fonts::Design::Monospaced, 1.0); }

}  // namespace

HeaderMidiPill::HeaderMidiPill(MIDIManager& midi, QWidget* parent) : QWidget(parent), midi_(midi) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    kit::presentAs(this, kit::AccessibleRole::Label);
    connect(&midi_, &MIDIManager::changed, this, [this] { follow(); });
    ready_ = midi_.hasValidSelection();
    failed_ = ready_ && midi_.sendFailure() != 0;
    setAccessibleName(text());
}

QString HeaderMidiPill::text() const {
    if (failed_) {
        return Texts::tr("MIDI SEND FAILED");
    }
    return ready_ ? Texts::tr("MIDI READY") : Texts::tr("SELECT MIDI OUT");
}

void HeaderMidiPill::follow() {
    const bool ready = midi_.hasValidSelection();
    const bool failed = ready && midi_.sendFailure() != 0;
    if (ready == ready_ && failed == failed_) {
        return;
    }
    ready_ = ready;
    failed_ = failed;
    // The status line beneath says what went wrong, in words.
    setToolTip(failed_ ? QString::fromStdString(midi_.status()) : QString());
    setAccessibleName(text());
    updateGeometry();
    update();
}

QSize HeaderMidiPill::sizeHint() const {
    const QFontMetrics metrics(labelFont());
    const int textWidth = metrics.horizontalAdvance(text());
    const int height = qMax(metrics.height(), dotSize) + 2 * verticalInset;
    return {2 * horizontalInset + dotSize + dotToLabel + textWidth, height};
}

void HeaderMidiPill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = rect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::white(0.07));
    painter.drawRoundedRect(frame, frame.height() / 2, frame.height() / 2);

    const QColor dotColor = failed_  ? theme::systemRed()
                            : ready_ ? theme::systemGreen()
                                     : theme::systemOrange();
    const QRectF dot(horizontalInset, (frame.height() - dotSize) / 2, dotSize, dotSize);
    painter.setBrush(dotColor);
    painter.drawEllipse(dot);

    painter.setFont(labelFont());
    painter.setPen(palette().color(QPalette::WindowText));
    const QRectF textArea(dot.right() + dotToLabel, 0, frame.width() - dot.right() - dotToLabel,
                          frame.height());
    painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft, text());
}

}  // namespace velqora

#include "ui/kit/ElidedLabel.h"

#include <QPainter>

#include "ui/kit/AccessibleRoles.h"
#include "ui/kit/PanelKit.h"

namespace velqora {

ElidedLabel::ElidedLabel(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    kit::presentAs(this, kit::AccessibleRole::Label);
}

void ElidedLabel::setText(const QString& rawText) {
    const QString text = panel::oneLine(rawText);
    if (text == text_) {
        return;
    }
    text_ = text;
    setAccessibleName(kit::withoutBidiMarks(text));
    updateGeometry();
    update();
}

QString ElidedLabel::displayedText() const {
    return panel::elided(fontMetrics(), isolated_ ? panel::isolated(text_) : text_, contentsRect().width());
}

void ElidedLabel::setIsolated(bool isolated) {
    isolated_ = isolated;
    update();
}

void ElidedLabel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

QSize ElidedLabel::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(text_) + 2, metrics.height()};
}

QSize ElidedLabel::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(QStringLiteral("…")) * 3, metrics.height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), static_cast<int>(alignment_), displayedText());
}

}  // namespace velqora

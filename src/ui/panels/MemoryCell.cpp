#include "ui/panels/MemoryCell.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/kit/Fonts.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/Theme.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::MemoryCell)
};

constexpr int minimumCellHeight = 43;
constexpr qreal cornerRadius = 7;
constexpr int lineSpacing = 4;
constexpr int sidePadding = 5;

QFont numberFont() { return fonts::system(12, QFont::Bold, fonts::Design::Monospaced); }
QFont nameFont() { return fonts::system(10, QFont::Medium); }

}  // namespace

MemoryCell::MemoryCell(int index, QWidget* parent) : QAbstractButton(parent), index_(index) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    panel::keyboardFocusOnly(this);
    setCursor(Qt::PointingHandCursor);
    updateAccessibleName();
}

void MemoryCell::setSlot(const QString& name, bool filled) {
    const QString shown = filled ? panel::oneLine(name) : Texts::tr("Empty");
    if (shown == name_ && filled == filled_) {
        return;
    }
    name_ = shown;
    filled_ = filled;
    updateAccessibleName();
    update();
}

void MemoryCell::setSelected(bool selected) {
    if (selected == selected_) {
        return;
    }
    selected_ = selected;
    updateAccessibleName();
    update();
}

QString MemoryCell::displayedName() const {
    // A stored name is the user's text: isolated, so nothing in it can move the ellipsis.
    return panel::elided(QFontMetrics(nameFont()), filled_ ? panel::isolated(name_) : name_,
                         qFloor(nameRect().width()));
}

QSize MemoryCell::sizeHint() const {
    // The same hint for every cell, so the row shares its width equally.
    const int content = QFontMetrics(numberFont()).height() + lineSpacing + QFontMetrics(nameFont()).height();
    return {60, std::max(minimumCellHeight, content + 12)};
}

QSize MemoryCell::minimumSizeHint() const { return {24, sizeHint().height()}; }

QRectF MemoryCell::nameRect() const {
    const QFontMetrics numberMetrics(numberFont());
    const QFontMetrics nameMetrics(nameFont());
    const int content = numberMetrics.height() + lineSpacing + nameMetrics.height();
    const qreal top = (height() - content) / 2.0 + numberMetrics.height() + lineSpacing;
    return {qreal(sidePadding), top, qreal(width() - 2 * sidePadding), qreal(nameMetrics.height())};
}

void MemoryCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal borderWidth = selected_ ? 1.4 : 0.7;
    // The border lies inside the cell's shape.
    const QRectF shape =
        QRectF(rect()).adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
    QPainterPath path;
    path.addRoundedRect(shape, cornerRadius, cornerRadius);

    QColor fill = selected_ ? theme::rgb(0.07, 0.26, 0.33) : theme::rgb(0.14, 0.18, 0.23);
    if (isDown()) {
        fill = fill.lighter(125);
    } else if (underMouse()) {
        fill = fill.lighter(110);
    }
    painter.fillPath(path, fill);
    painter.setPen(QPen(selected_ ? theme::systemCyan() : theme::white(0.13), borderWidth));
    painter.drawPath(path);
    if (panel::showsFocusRing(this)) {
        painter.setPen(QPen(theme::white(0.55), 1, Qt::DotLine));
        painter.drawRoundedRect(shape.adjusted(2, 2, -2, -2), cornerRadius - 2, cornerRadius - 2);
    }

    const QColor text = selected_ ? theme::systemCyan() : theme::white(0.84);
    painter.setPen(text);
    const QRectF nameArea = nameRect();
    const QFontMetrics numberMetrics(numberFont());
    const QRectF numberArea(nameArea.left(), nameArea.top() - lineSpacing - numberMetrics.height(),
                            nameArea.width(), numberMetrics.height());
    painter.setFont(numberFont());
    painter.drawText(numberArea, Qt::AlignCenter, panel::formatTwoDigits(index_ + 1));
    painter.setFont(nameFont());
    painter.drawText(nameArea, Qt::AlignCenter, displayedName());
}

void MemoryCell::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    update();
}

void MemoryCell::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    update();
}

void MemoryCell::updateAccessibleName() {
    setAccessibleName(Texts::tr("Memory %1, %2").arg(panel::formatTwoDigits(index_ + 1), name_));
    setAccessibleDescription(selected_ ? Texts::tr("Selected") : QString());
}

}  // namespace velqora

/*
 * Builds a collapsible section from two widgets. The header is a checkable button that paints its
 * own chevron, symbol and title; the group stacks it above a content widget. The header's checked
 * flag is the one record of the state: isExpanded reads it, while setExpanded writes it and shows
 * or hides the content to match. A click flips the flag alone, so whoever owns the group must
 * answer it by calling setExpanded, or header and content disagree.
 */
#include "ui/panels/DisclosureGroup.h"

#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/kit/AccessibleRoles.h"
#include "ui/kit/Icons.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/Theme.h"

namespace velqora {

namespace {

constexpr int chevronBox = 14;
constexpr int gap = 6;

}  // namespace

DisclosureHeader::DisclosureHeader(const QString& symbolName, const QString& title, const QFont& font,
                                   const QColor& color, QWidget* parent)
    : QAbstractButton(parent), symbolName_(symbolName), color_(color) {
    // Before anything asks for its accessible interface (a text change does), which Qt keeps.
    kit::presentAs(this, kit::AccessibleRole::Expandable);
    setText(title);
    setFont(font);
    setCheckable(true);
    panel::keyboardFocusOnly(this);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize DisclosureHeader::sizeHint() const {
    const QFontMetrics metrics(font());
    const int iconSize = panel::iconPixels(font());
    // The sum mirrors the layout in paintEvent, so both must change together. A 13 pixel icon and
    // an 80 pixel title give 14 + 6 + 13 + 6 + 80 + 4 = 123 wide.
    return {chevronBox + gap + iconSize + gap + metrics.horizontalAdvance(text()) + 4,
            std::max({metrics.height(), iconSize, chevronBox}) + 4};
}

void DisclosureHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal middle = height() / 2.0;

    // The chevron points right while collapsed and down while expanded.
    QPainterPath chevron;
    // Both shapes are centred on x = 7 in the 14 pixel box: expanded runs from 3 through 7 to 11,
    // collapsed goes from 4.5 out to 9.5 and back.
    if (isChecked()) {
        chevron.moveTo(3, middle - 2.5);
        chevron.lineTo(chevronBox / 2.0, middle + 2.5);
        chevron.lineTo(chevronBox - 3, middle - 2.5);
    } else {
        chevron.moveTo(chevronBox / 2.0 - 2.5, middle - 5);
        chevron.lineTo(chevronBox / 2.0 + 2.5, middle);
        chevron.lineTo(chevronBox / 2.0 - 2.5, middle + 5);
    }
    // While the button is held down only the chevron changes, to a lighter shade of the header's
    // colour.
    painter.setPen(QPen(isDown() ? color_.lighter(130) : theme::white(0.7), 1.8, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPath(chevron);

    const int iconSize = panel::iconPixels(font());
    const QPixmap icon = icons::pixmap(symbolName_, color_, iconSize, devicePixelRatioF());
    const int iconLeft = chevronBox + gap;
    painter.drawPixmap(QPointF(iconLeft, middle - iconSize / 2.0), icon);

    painter.setFont(font());
    painter.setPen(color_);
    // The title gets all the width left after the icon, from x = 39 with a 13 pixel icon, and is
    // centred vertically.
    const QRect textRect(iconLeft + iconSize + gap, 0, width() - iconLeft - iconSize - gap, height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());

    if (panel::showsFocusRing(this)) {
        painter.setPen(QPen(theme::white(0.5), 1, Qt::DotLine));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
}

DisclosureGroup::DisclosureGroup(DisclosureHeader* header, QWidget* content, QWidget* parent)
    : QWidget(parent), header_(header), content_(content) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    // Adding the widgets to this layout also makes them children of the group, which then deletes
    // them with itself.
    column->addWidget(header_);
    column->addWidget(content_);
    setExpanded(false);
}

bool DisclosureGroup::isExpanded() const { return header_->isChecked(); }

void DisclosureGroup::setExpanded(bool expanded) {
    {
        // setChecked would emit toggled, and an owner that answers it by calling setExpanded would
        // be called back from its own change. The block ends with this scope, so later clicks are
        // reported again.
        const QSignalBlocker blocker(header_);
        header_->setChecked(expanded);
    }
    header_->update();
    // A hidden widget takes no room in the layout, so collapsing also shrinks the group's size
    // hint to the header and the margins.
    content_->setVisible(expanded);
}

void DisclosureGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 12, 12);
    painter.fillPath(shape, theme::white(0.045));
}

}  // namespace velqora

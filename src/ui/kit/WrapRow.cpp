#include "ui/kit/WrapRow.h"

#include <QResizeEvent>

namespace velqora::kit {

WrapRow::WrapRow(QWidget* leading, QWidget* trailing, int spacing, QWidget* parent, bool trailingTakesRoom)
    : QWidget(parent),
      leading_(leading),
      trailing_(trailing),
      layout_(new QBoxLayout(QBoxLayout::LeftToRight, this)),
      spacing_(spacing),
      trailingTakesRoom_(trailingTakesRoom) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(spacing);
    // The row answers for its own minimum: the wider part, not the two side by side.
    layout_->setSizeConstraint(QLayout::SetNoConstraint);
    leading_->setParent(this);
    trailing_->setParent(this);
    if (trailingTakesRoom_) {
        layout_->addWidget(leading_);
        layout_->addWidget(trailing_, 1);
    } else {
        layout_->addWidget(leading_, 1);
        layout_->addWidget(trailing_, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
}

int WrapRow::sideBySideWidth() const {
    return leading_->minimumSizeHint().width() + spacing_ + trailing_->minimumSizeHint().width();
}

QSize WrapRow::minimumSizeHint() const {
    const QSize first = leading_->minimumSizeHint();
    const QSize second = trailing_->minimumSizeHint();
    const int height =
        wrapped_ ? first.height() + spacing_ + second.height() : std::max(first.height(), second.height());
    return {std::max(first.width(), second.width()), height};
}

QSize WrapRow::sizeHint() const {
    const QSize first = leading_->sizeHint();
    const QSize second = trailing_->sizeHint();
    if (wrapped_) {
        return {std::max(first.width(), second.width()), first.height() + spacing_ + second.height()};
    }
    return {first.width() + spacing_ + second.width(), std::max(first.height(), second.height())};
}

void WrapRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    follow(event->size().width());
}

void WrapRow::follow(int width) {
    const bool wrap = width < sideBySideWidth();
    if (wrap == wrapped_) {
        return;
    }
    wrapped_ = wrap;
    layout_->setDirection(wrap ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    if (!trailingTakesRoom_) {
        layout_->setAlignment(trailing_,
                              wrap ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    }
    // The height the row needs changed: the column around it makes room.
    updateGeometry();
}

}  // namespace velqora::kit

/*
 * Draws a label's plain text together with what lies beneath it as one picture, kept for repeated
 * values. Each paint asks the underlay for a key; without one, or when the label shows more than
 * plain text, QLabel paints as usual. Otherwise the key is joined with everything the text drawing
 * depends on, and the picture is looked up or drawn under it. Hiding the label drops its pictures.
 */
#include "ui/kit/CachedLabel.h"

#include <QDataStream>
#include <QIODevice>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

#include "ui/kit/KeptLooks.h"

namespace velqora::kit {

namespace {

// The pictures of one label kept at most, in bytes: some 140 values of the note editor's.
// Once full the pictures kept stay (see CachedSlider).
constexpr qsizetype lookBytes = qsizetype(1) * 1024 * 1024;

}  // namespace

CachedLabel::CachedLabel(QWidget* parent, Underlay underlay)
    : QLabel(parent), underlay_(std::move(underlay)), looks_(lookBytes) {}

void CachedLabel::forgetLooks() { looks_.clear(); }

// Stands for the font in the picture key. The number only grows: going from font A to B and back
// to A, with a paint at each, gives a new number each time, so pictures from the first A are not
// found again.
int CachedLabel::fontGeneration() {
    // QFont::key() writes the whole description out on every call; comparing is cheaper.
    if (!(font() == keyedFont_)) {
        keyedFont_ = font();
        ++fontGeneration_;
    }
    return fontGeneration_;
}

void CachedLabel::hideEvent(QHideEvent* event) {
    looks_.clear();
    QLabel::hideEvent(event);
}

// Whatever drawText() does not reproduce must be refused here, such as rich text, a pixmap, a
// buddy's shortcut, an indent, a frame or selectable text.
bool CachedLabel::drawsPlainText() const {
    const bool plain =
        textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    return plain && !text().isEmpty() && pixmap().isNull() && buddy() == nullptr && indent() < 0 &&
           frameWidth() == 0 &&
           (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) == 0;
}

// What QLabel::paintEvent draws for a plain text without frame, indent or shortcut.
void CachedLabel::drawText(QPainter& painter) {
    QRect area = contentsRect();
    area.adjust(margin(), margin(), -margin(), -margin());
    // The direction comes from the text, not the layout, so left-aligned Hebrew text lands on the
    // right.
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    int flags = static_cast<int>(QStyle::visualAlignment(direction, alignment())) | Qt::TextExpandTabs |
                (wordWrap() ? Qt::TextWordWrap : 0) |
                (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, area, flags, option.palette, isEnabled(), text(), foregroundRole());
}

void CachedLabel::paintEvent(QPaintEvent* event) {
    // With a null painter the underlay is asked for its key; the call with a painter comes below.
    const std::optional<qint64> underKey = drawsPlainText() ? underlay_(*this, nullptr) : std::nullopt;
    if (!underKey) {
        QLabel::paintEvent(event);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    QByteArray key;
    {
        QDataStream out(&key, QIODevice::WriteOnly);
        // Any new input to drawText() must be added here too, or a stale picture would be shown.
        out << *underKey << ratio << text() << size() << contentsRect() << margin() << palette().cacheKey()
            << fontGeneration() << static_cast<int>(alignment()) << wordWrap() << isEnabled()
            << static_cast<int>(layoutDirection()) << static_cast<int>(foregroundRole()) << quintptr(style());
    }
    paintKeptLook(*this, looks_, key, [this](QPainter& painter) {
        underlay_(*this, &painter);
        drawText(painter);
    });
}

}  // namespace velqora::kit

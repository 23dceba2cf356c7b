#include "ui/kit/WindowLabels.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>

#include "ui/kit/Icons.h"

namespace velqora::window {

QLabel* textLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    setLabelColor(label, color);
    return label;
}

void setLabelColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

QWidget* iconLabel(const QString& symbolName, const QString& text, const QFont& font, const QColor& color,
                   QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // The symbol a little taller than the capitals, as symbols beside text are drawn.
    const int side = qRound(QFontMetrics(font).height() * 1.05);
    auto* symbol = new QLabel(row);
    symbol->setPixmap(icons::pixmap(symbolName, color, side, qApp->devicePixelRatio()));
    symbol->setFixedSize(side, side);
    layout->addWidget(symbol);
    layout->addWidget(textLabel(text, font, color, row));
    row->setAccessibleName(text);
    return row;
}

}  // namespace velqora::window

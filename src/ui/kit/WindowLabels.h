#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace velqora::window {

// A label of fixed text in one font and colour.
QLabel* textLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent);
void setLabelColor(QLabel* label, const QColor& color);

// A symbol beside its text, sized to the text, both in one colour.
QWidget* iconLabel(const QString& symbolName, const QString& text, const QFont& font, const QColor& color,
                   QWidget* parent);

}  // namespace velqora::window

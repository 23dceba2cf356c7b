#pragma once

#include <QString>
#include <QWidget>

namespace velqora {

// A one-line label that shortens its text with an ellipsis instead of widening the row:
// memory names, preset names and status texts can be any length.
class ElidedLabel : public QWidget {
    Q_OBJECT
  public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // Line breaks are shown as spaces.
    void setText(const QString& text);
    QString text() const { return text_; }
    // The text as drawn at the current width.
    QString displayedText() const;
    void setAlignment(Qt::Alignment alignment);
    // The text is one name (a preset's): drawn inside a bidi isolate, so control characters
    // in it cannot move the ellipsis or anything else. `text()` stays as set.
    void setIsolated(bool isolated);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool isolated_ = false;
};

}  // namespace velqora

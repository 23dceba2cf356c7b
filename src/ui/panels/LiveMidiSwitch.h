#pragma once

#include <QAbstractButton>

namespace velqora {

// An on/off switch with its label in front, tinted in the accent colour when on.
// Checkable: a click or Space flips it.
class LiveMidiSwitch : public QAbstractButton {
    Q_OBJECT
  public:
    explicit LiveMidiSwitch(const QString& label, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The whole widget, label included, takes the click.
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

}  // namespace velqora

#pragma once

#include <QAbstractButton>
#include <QString>

namespace velqora {

// One cell of the memory grid: the 1-based slot number over the slot's name (or "Empty"),
// drawn as a plain button. Cells share their row equally whatever their names.
class MemoryCell : public QAbstractButton {
    Q_OBJECT
  public:
    explicit MemoryCell(int index, QWidget* parent = nullptr);

    int index() const { return index_; }
    // An empty slot shows "Empty" whatever `name` holds.
    void setSlot(const QString& name, bool filled);
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    QString name() const { return name_; }
    // The name line as drawn at the current width: a stored name in a bidi isolate,
    // elided when it does not fit.
    QString displayedName() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QRectF nameRect() const;
    void updateAccessibleName();

    int index_;
    QString name_ = QStringLiteral("Empty");
    bool filled_ = false;
    bool selected_ = false;
};

}  // namespace velqora

#pragma once

#include <QBoxLayout>
#include <QWidget>

namespace velqora::kit {

// A row of two parts, side by side while the width holds both, the second under the first
// when it does not: whatever the fonts make of the texts, the row never asks for more width
// than its wider part. The parts are laid out by their own layouts.
class WrapRow : public QWidget {
  public:
    // `leading` starts the row; `trailing` ends it, or opens the second line. Side by side,
    // `trailing` keeps its own width at the right end, or with `trailingTakesRoom` takes all
    // the room `leading` leaves.
    WrapRow(QWidget* leading, QWidget* trailing, int spacing, QWidget* parent,
            bool trailingTakesRoom = false);

    bool isWrapped() const { return wrapped_; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    int sideBySideWidth() const;
    void follow(int width);

    QWidget* leading_;
    QWidget* trailing_;
    QBoxLayout* layout_;
    int spacing_;
    bool trailingTakesRoom_;
    bool wrapped_ = false;
};

}  // namespace velqora::kit

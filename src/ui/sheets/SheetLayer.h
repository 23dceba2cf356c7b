#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace velqora {

class SheetCard;

// A sheet inside its window: a dimmed layer over the window's whole content, which takes
// every click and wheel turn meant for what lies beneath, and the sheet's card hanging at
// its top centre. While it shows, keyboard focus stays on the card. Being a child of the
// window, it looks the same under any window manager and with none.
class SheetLayer : public QWidget {
    Q_OBJECT
  public:
    // `content` is reparented into the card; `window` is the widget the layer covers.
    SheetLayer(QWidget* content, QWidget* window);
    ~SheetLayer() override;

    SheetCard* card() const { return card_; }

    // Shows the layer over the whole window and moves focus onto the card.
    void present();
    // Hides it and gives focus back to where it was before.
    void withdraw();

    // Space kept free between the card's panel and the window's top and bottom edges.
    static constexpr int edgeGap = 12;

  signals:
    // Escape: the user asks the sheet to go.
    void cancelled();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void place();
    void keepFocusInside(QWidget* now);

    SheetCard* card_;
    QPointer<QWidget> focusBefore_;
    QList<QPointer<QWidget>> disabledBeneath_;
};

}  // namespace velqora

#pragma once

#include <QPixmap>
#include <QWidget>

class QScrollArea;

namespace velqora {

// A sheet's card: its content on a rounded, bordered panel with a soft shadow around it.
// Keyboard focus cycles among the card's own controls; Escape asks to cancel and Return
// presses the card's default button, when it has one. Assistive technology sees a modal
// dialog named by the content's window title (a plain property of a child widget, so the
// builder keeps the title next to the text it shows).
class SheetCard : public QWidget {
    Q_OBJECT
  public:
    // `content` is reparented into the card.
    SheetCard(QWidget* content, QWidget* parent);

    QWidget* content() const { return content_; }
    // The panel itself, inside the shadow margin.
    QRect bodyRect() const;
    // Sizes the card to its content, or to `maximumBodyHeight` with the content scrolling.
    void fit(int maximumBodyHeight);
    // Gives focus to the content's focus proxy (its name field), else its first control.
    void focusFirst();
    QString title() const;

    static constexpr int shadowMargin = 18;
    static constexpr int shadowDrop = 6;
    static constexpr double cornerRadius = 12;

  signals:
    void cancelled();
    // The content asks for another size (a title grew, a text wrapped anew).
    void resized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool takesTabFocus(const QWidget* widget) const;

    QWidget* content_;
    QScrollArea* scroller_;
    QPixmap frame_;
};

}  // namespace velqora

#pragma once

#include <QWidget>

class QToolButton;

namespace velqora {

class ContentView;
class HeaderMidiPill;

// The band across the top of the main window: the keyboard icon tile, the product title,
// the about button and the MIDI state pill, on a darker strip that reaches both edges.
class HeaderView : public QWidget {
    Q_OBJECT
  public:
    explicit HeaderView(ContentView& editor, QWidget* parent = nullptr);

    QToolButton* aboutButton() const { return aboutButton_; }
    HeaderMidiPill* midiPill() const { return midiPill_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QToolButton* aboutButton_ = nullptr;
    HeaderMidiPill* midiPill_ = nullptr;
};

}  // namespace velqora

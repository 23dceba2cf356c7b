#pragma once

#include <QWidget>

class QPushButton;

namespace velqora {

class ContentView;

// The pieces the panel builders of Panels.h are assembled from.

// "RESET SCALE": the red button of the controls panel's first row.
QPushButton* resetScaleButton(ContentView& editor, QWidget* parent);

// The rows of the "STUDIO CONTROLS" box, top to bottom.
QWidget* sourceRow(ContentView& editor, QWidget* parent);
// In the source row where the user-scale slot is, while the MIDI Tuning Standard is the
// instrument: the form it is sent in.
QWidget* mtsFormatGroup(ContentView& editor, QWidget* parent);
// Below the source row while the MIDI Tuning Standard is the instrument: the device; for
// the forms with absolute pitches program and A4, and for the bulk dump how live edits go out.
QWidget* mtsDetailsRow(ContentView& editor, QWidget* parent);
QWidget* memoryBlock(ContentView& editor, QWidget* parent);
QWidget* statusRow(ContentView& editor, QWidget* parent);

// The twelve sliders inside the advanced section.
QWidget* tuningCard(ContentView& editor, QWidget* parent);

}  // namespace velqora

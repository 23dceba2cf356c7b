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
QWidget* memoryBlock(ContentView& editor, QWidget* parent);
QWidget* statusRow(ContentView& editor, QWidget* parent);

// The twelve sliders inside the advanced section.
QWidget* tuningCard(ContentView& editor, QWidget* parent);

}  // namespace velqora

#pragma once

#include <QString>

class QWidget;

namespace velqora::kit {

// What assistive technology is told a widget is, where Qt would guess wrong from its class.
enum class AccessibleRole {
    Dialog,      // a panel that edits one thing, named by its title ("TUNE G")
    Label,       // a line of text drawn by the widget itself (the MIDI pill, an elided line)
    StatusLine,  // a line that reports outcomes as they happen
    Expandable,  // a checkable header that shows or hides what lies under it (checked = expanded)
};

// Call before anything asks for the widget's accessible interface (at construction).
void presentAs(QWidget* widget, AccessibleRole role);

// `text` without the invisible isolate and embedding marks (U+2066…U+2069, U+202A…U+202E):
// they order the visible text, but a screen reader would spell them out or stumble on them.
QString withoutBidiMarks(QString text);

}  // namespace velqora::kit

#pragma once

class QWidget;

namespace velqora {

// The header's two choices of how the window speaks: "Language" (System, English, العربية,
// فارسی, Türkçe) and "Note names" (Automatic, Letters C D E, Solfège Do Re Mi). A choice
// applies at once; the window redraws itself in the new language.
QWidget* languagePickers(QWidget* parent);

}  // namespace velqora

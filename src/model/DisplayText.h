#pragma once

#include <QString>

namespace velqora {

// Whether the language spoken is written right to left. The catalogs say so in Qt's own
// entry (QGuiApplication's QT_LAYOUT_DIRECTION, "RTL"), so this holds without a GUI.
bool textIsRightToLeft();

// `number` with its sign, in the digits 0–9 the instrument's display uses: "+14", "+0", "-7".
// In a right-to-left language the number is kept left to right inside an isolate, so that
// the sign stays before the digits wherever the sentence puts it.
QString signedNumber(int number);
// The same followed by the cent sign, "+14¢", "-7¢", as one left-to-right unit.
QString signedCents(int cents);

// `text` inside a first-strong isolate (U+2068 … U+2069): a name, a file path or a port name
// ("KRONOS:input") that keeps its own direction inside a sentence of another script. For
// display only; accessible names carry the plain text.
QString isolatedText(const QString& text);

}  // namespace velqora

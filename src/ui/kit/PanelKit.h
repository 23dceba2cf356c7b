#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <initializer_list>

#include "editor/ContentView.h"
#include "midi/MIDIManager.h"
#include "ui/kit/Fonts.h"

class QAbstractButton;
class QComboBox;
class QKeySequence;
class QFontMetrics;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace velqora::panel {

// Runs `refresh` now and again whenever the editor (or the MIDI manager) reports one of
// `fields`. The connection ends with `context`, so a destroyed widget is never refreshed.
void bind(ContentView& editor, QObject* context, std::initializer_list<ContentView::Field> fields,
          std::function<void()> refresh);
void bind(MIDIManager& midi, QObject* context, std::initializer_list<MIDIManager::Field> fields,
          std::function<void()> refresh);

// Colours of the panels beyond the theme's.
QColor actionTint();       // fill of "Load", "Save to Slot" and the sheets' prominent buttons
QColor destructiveText();  // the system red of destructive buttons

// A text style's size and weight in another design (the monospaced digits of a value).
QFont inDesign(const QFont& styleFont, fonts::Design design);

// Pixel size of the icon that sits beside text of `font`, so glyph and letters match.
int iconPixels(const QFont& font);

QLabel* label(const QString& text, const QFont& font, const QColor& color, QWidget* parent);
// A label centred on as many lines as it needs, as the sheets' texts are.
QLabel* centredLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent);
// A label showing only a symbol, `pointSize` tall.
QLabel* symbol(const QString& name, const QColor& color, qreal pointSize, QWidget* parent);
void setSymbol(QLabel* label, const QString& name, const QColor& color, qreal pointSize);
void setTextColor(QWidget* widget, const QColor& color);

// Buttons, cells and headers take focus from Tab only, as desktop buttons do: a click acts
// without leaving a focus ring behind, and the keyboard still reaches every one of them.
// Also marks the control's keyboard focus (markKeyboardFocus), and a button with focus is
// pressed by Return or Enter as by Space.
void keyboardFocusOnly(QWidget* control);
// Keeps the property keyboardFocus of `control` true while its focus came from the keyboard
// (Tab, Backtab, a shortcut), so that its ring shows only then: in a style sheet as
// [keyboardFocus="true"]:focus, in a paint event through showsFocusRing.
void markKeyboardFocus(QWidget* control);
bool showsFocusRing(const QWidget* control);

// A prominent (filled) button in `tint`; keeps its focus ring and a dimmed disabled look.
QPushButton* prominentButton(const QString& text, const QColor& tint, QWidget* parent);
// A standard bordered button; `textColor` invalid = the default text colour. Both kinds
// take focus from the keyboard only (keyboardFocusOnly).
QPushButton* button(const QString& text, QWidget* parent, const QColor& textColor = QColor());
// A button that Return presses only while it has focus, never as a window's default.
void withoutDefaultAction(QPushButton* button);
// The sheet's main action: Return anywhere in its sheet presses it while it is enabled,
// unless another button has focus (Return presses that one). Its sheet gives it first focus
// when no field comes first.
void makeSheetDefault(QPushButton* button);

// Presses `button` (as a click would) at `keys` anywhere in its window, while the button is
// shown and enabled, and names the keys at the end of its tooltip: "Import a scale (Ctrl+O)".
void pressOnShortcut(QAbstractButton* button, const QKeySequence& keys);

// The centred column of a sheet: `spacing` between items, `inset` on every side, `width` wide.
QVBoxLayout* sheetColumn(QWidget* sheet, int spacing, int inset, int width);

// The sheets' name fields: a rounded border that lights up in the accent while typing.
void styleTextField(QLineEdit* field);

// A sheet's bold title-2 heading, centred.
QLabel* sheetTitle(const QString& text, QWidget* parent);

// A sheet's name field bound two ways to one text of the editor: it shows `read()` after
// every change of `field` and hands each edit to `write`.
QLineEdit* boundNameField(ContentView& editor, ContentView::Field field, std::function<std::string()> read,
                          std::function<void(const std::string&)> write, const QString& placeholder,
                          QWidget* parent);

// A sheet's centred row of "Cancel" and one prominent button, the sheet's default (makeSheetDefault).
QHBoxLayout* cancelAndConfirmRow(const QString& confirmText, std::function<void()> onCancel,
                                 std::function<void()> onConfirm, QObject* context, QWidget* parent);

// A thin line; `opacity` scales the separator colour.
QWidget* divider(Qt::Orientation orientation, double opacity, QWidget* parent);

// A pop-up picker with its label in front, the two together `width` wide, or wider when
// the label and `minimumCharacters` of an entry would not fit. The combo box carries the
// label as its accessible name and takes the wheel only once chosen (kit::guardWheel).
QWidget* labelledPicker(const QString& labelText, QComboBox* combo, int width, QWidget* parent,
                        int minimumCharacters = 1);

// Replaces the items of `combo` only when they differ, then selects `index` (-1 = none),
// without emitting the user's selection signals.
void syncItems(QComboBox* combo, const QStringList& items, int index);

QString fromStd(const std::string& text);
// `text` with its line breaks as spaces: names read from files may hold any characters,
// and a one-line label must not grow a second line.
QString oneLine(QString text);
// `name` inside a first-strong isolate (U+2068 … U+2069): a right-to-left override or
// embedding in a name read from a file or typed by the user then reorders only the name,
// never the text drawn beside it. Empty stays empty.
QString isolated(const QString& name);
// `text` shortened with a trailing "…" to fit `width`. Isolates the cut leaves open are
// closed before the ellipsis, so the ellipsis stays at the end whatever a name holds.
QString elided(const QFontMetrics& metrics, const QString& text, int width);
QString formatSigned(int value);     // "%+d": +0, +14, -7
QString formatTwoDigits(int value);  // "%02d": 00, 03, 15

}  // namespace velqora::panel

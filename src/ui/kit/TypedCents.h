#pragma once

#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QSlider;

namespace velqora::kit {

// What a typed cents value reads as: a whole number from -99 to +99, with an optional sign
// ("+", "-" or the minus sign U+2212) and spaces around it; nothing else.
std::optional<int> typedCents(const QString& text);

// The short tip shown beside a refused entry.
QString typedCentsRefusal();

// Lets the user type the value that `value` shows for `slider`: a click on the value, or a
// digit or sign typed while the slider has focus, opens a field in its place. Return takes a
// valid entry (handing it to `take`, which sends it as a drag there would) and closes the
// field; anything else is refused with a short tooltip and the value is kept. Escape or
// leaving the field closes it unchanged. The field is named `fieldName` for tests and
// assistive technology finds it by the slider's accessible name.
void typeIntoValue(QSlider* slider, QLabel* value, const QString& fieldName, std::function<void(int)> take);

}  // namespace velqora::kit

#include "ui/kit/PanelKit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/kit/Icons.h"
#include "ui/kit/Theme.h"
#include "ui/kit/WheelGuard.h"

namespace velqora::panel {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::PanelKit)
};

template <typename Field>
bool contains(const std::vector<Field>& fields, Field field) {
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

constexpr const char* keyboardFocusProperty = "keyboardFocus";

// Keeps its control's keyboardFocus property true while the control's focus came from the
// keyboard, and restyles the control when that changes. Focus put there by the program
// (a sheet or popover placing it on its first control) shows no ring.
class KeyboardFocusMark : public QObject {
  public:
    explicit KeyboardFocusMark(QWidget* control) : QObject(control), control_(control) {
        control->setProperty(keyboardFocusProperty, false);
        control->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != control_ || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)) {
            return false;
        }
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A pop-up or the window's activation hands the same focus back and forth.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) {
            return false;
        }
        const bool fromKeyboard = event->type() == QEvent::FocusIn &&
                                  (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                   reason == Qt::ShortcutFocusReason);
        if (control_->property(keyboardFocusProperty).toBool() != fromKeyboard) {
            control_->setProperty(keyboardFocusProperty, fromKeyboard);
            if (!control_->styleSheet().isEmpty()) {
                control_->style()->unpolish(control_);
                control_->style()->polish(control_);
            }
            control_->update();
        }
        return false;
    }

  private:
    QWidget* control_;
};

bool isReturn(const QKeyEvent* event) {
    const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeypadModifier;
    return others == Qt::NoModifier && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

// Return or Enter on a focused button presses it. Qt's buttons answer only Space, and a push
// button Return only inside a dialog; the window's buttons are not in one.
class ReturnPresses : public QObject {
  public:
    explicit ReturnPresses(QAbstractButton* button) : QObject(button), button_(button) {
        button->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != button_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isReturn(key)) {
            return false;
        }
        if (!key->isAutoRepeat() && button_->isEnabled()) {
            button_->click();
        }
        // Taken even when held or disabled, so that no sheet behind presses its default.
        key->accept();
        return true;
    }

  private:
    QAbstractButton* button_;
};

QString cssColor(const QColor& color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alphaF(), 0, 'f', 3);
}

}  // namespace

void bind(ContentView& editor, QObject* context, std::initializer_list<ContentView::Field> fields,
          std::function<void()> refresh) {
    refresh();
    QObject::connect(&editor, &ContentView::changed, context,
                     [wanted = std::vector<ContentView::Field>(fields),
                      refresh = std::move(refresh)](ContentView::Field field) {
                         if (contains(wanted, field)) {
                             refresh();
                         }
                     });
}

void bind(MIDIManager& midi, QObject* context, std::initializer_list<MIDIManager::Field> fields,
          std::function<void()> refresh) {
    refresh();
    QObject::connect(&midi, &MIDIManager::changed, context,
                     [wanted = std::vector<MIDIManager::Field>(fields),
                      refresh = std::move(refresh)](MIDIManager::Field field) {
                         if (contains(wanted, field)) {
                             refresh();
                         }
                     });
}

QColor actionTint() { return theme::rgb(0.08, 0.44, 0.58); }
QColor destructiveText() { return theme::rgb(1.0, 0.27, 0.23); }

QFont inDesign(const QFont& styleFont, fonts::Design design) {
    return fonts::system(QFontInfo(styleFont).pixelSize(), static_cast<QFont::Weight>(styleFont.weight()),
                         design);
}

int iconPixels(const QFont& font) { return std::max(1, QFontInfo(font).pixelSize()); }

QLabel* label(const QString& text, const QFont& font, const QColor& color, QWidget* parent) {
    auto* result = new QLabel(text, parent);
    result->setFont(font);
    setTextColor(result, color);
    return result;
}

QLabel* centredLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent) {
    auto* result = label(text, font, color, parent);
    result->setAlignment(Qt::AlignCenter);
    result->setWordWrap(true);
    return result;
}

QLabel* symbol(const QString& name, const QColor& color, qreal pointSize, QWidget* parent) {
    auto* result = new QLabel(parent);
    setSymbol(result, name, color, pointSize);
    return result;
}

void setSymbol(QLabel* label, const QString& name, const QColor& color, qreal pointSize) {
    // The window's fonts are sized so that one point is one pixel; symbols follow suit.
    const int pixels = std::max(1, qRound(pointSize));
    label->setPixmap(icons::pixmap(name, color, pixels, label->devicePixelRatioF()));
    label->setFixedSize(pixels, pixels);
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

QPushButton* prominentButton(const QString& text, const QColor& tint, QWidget* parent) {
    auto* result = new QPushButton(text, parent);
    result->setAccessibleName(text);
    keyboardFocusOnly(result);
    result->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: white; border: 1px solid %1;"
                       " border-radius: 6px; padding: 4px 14px; min-height: 18px; }"
                       "QPushButton:hover { background-color: %2; border-color: %2; }"
                       "QPushButton:pressed { background-color: %3; border-color: %3; }"
                       "QPushButton[keyboardFocus=\"true\"]:focus { border-color: %4; }"
                       "QPushButton:disabled { background-color: %5; color: %6;"
                       " border-color: %5; }")
            .arg(cssColor(tint), cssColor(tint.lighter(118)), cssColor(tint.darker(125)),
                 cssColor(theme::white(0.75)), cssColor(theme::white(0.08)), cssColor(theme::white(0.35))));
    return result;
}

QPushButton* button(const QString& text, QWidget* parent, const QColor& textColor) {
    auto* result = new QPushButton(text, parent);
    result->setAccessibleName(text);
    keyboardFocusOnly(result);
    const QString color = textColor.isValid() ? cssColor(textColor) : cssColor(theme::white(0.9));
    result->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3;"
                       " border-radius: 6px; padding: 4px 12px; min-height: 18px; }"
                       "QPushButton:hover { background-color: %4; }"
                       "QPushButton:pressed { background-color: %5; }"
                       "QPushButton[keyboardFocus=\"true\"]:focus { border-color: %6; }"
                       "QPushButton:disabled { color: %7; background-color: %8; }")
            .arg(cssColor(theme::white(0.08)), color, cssColor(theme::white(0.16)),
                 cssColor(theme::white(0.13)), cssColor(theme::white(0.04)), cssColor(theme::gold(0.8)),
                 cssColor(theme::white(0.3)), cssColor(theme::white(0.04))));
    return result;
}

void keyboardFocusOnly(QWidget* control) {
    control->setFocusPolicy(Qt::TabFocus);
    markKeyboardFocus(control);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        new ReturnPresses(button);
    }
}

void markKeyboardFocus(QWidget* control) { new KeyboardFocusMark(control); }

bool showsFocusRing(const QWidget* control) {
    return control->hasFocus() && control->property(keyboardFocusProperty).toBool();
}

void withoutDefaultAction(QPushButton* button) {
    button->setAutoDefault(false);
    button->setDefault(false);
}

void makeSheetDefault(QPushButton* button) {
    button->setAutoDefault(false);
    button->setDefault(true);
}

void pressOnShortcut(QAbstractButton* button, const QKeySequence& keys) {
    auto* shortcut = new QShortcut(keys, button);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->isVisible() && button->isEnabled()) {
            button->click();
        }
    });
    const QString named = keys.toString(QKeySequence::NativeText);
    const QString tip = button->toolTip();
    button->setToolTip(tip.isEmpty() ? named : QStringLiteral("%1 (%2)").arg(tip, named));
}

void styleTextField(QLineEdit* field) {
    field->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; color: %2; border: 1px solid %3;"
                                        " border-radius: 6px; padding: 5px 8px; }"
                                        "QLineEdit:focus { border-color: %4; }")
                             .arg(cssColor(theme::black(0.25)), cssColor(theme::white(0.92)),
                                  cssColor(theme::white(0.2)), cssColor(theme::gold(0.8))));
}

QVBoxLayout* sheetColumn(QWidget* sheet, int spacing, int inset, int width) {
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(inset, inset, inset, inset);
    column->setSpacing(spacing);
    column->setAlignment(Qt::AlignHCenter);
    sheet->setFixedWidth(width);
    return column;
}

QLabel* sheetTitle(const QString& text, QWidget* parent) {
    QFont titleFont = fonts::style(fonts::TextStyle::Title2);
    titleFont.setBold(true);
    auto* title = new QLabel(text, parent);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    return title;
}

QLineEdit* boundNameField(ContentView& editor, ContentView::Field field, std::function<std::string()> read,
                          std::function<void(const std::string&)> write, const QString& placeholder,
                          QWidget* parent) {
    auto* name = new QLineEdit(parent);
    name->setPlaceholderText(placeholder);
    name->setAccessibleName(placeholder);
    bind(editor, name, {field}, [name, read = std::move(read)] {
        const QString text = fromStd(read());
        if (name->text() != text) {
            name->setText(text);
        }
    });
    QObject::connect(name, &QLineEdit::textEdited, &editor,
                     [write = std::move(write)](const QString& text) { write(text.toStdString()); });
    styleTextField(name);
    return name;
}

QHBoxLayout* cancelAndConfirmRow(const QString& confirmText, std::function<void()> onCancel,
                                 std::function<void()> onConfirm, QObject* context, QWidget* parent) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = button(Texts::tr("Cancel"), parent);
    auto* confirm = prominentButton(confirmText, actionTint(), parent);
    withoutDefaultAction(cancel);
    makeSheetDefault(confirm);
    QObject::connect(cancel, &QPushButton::clicked, context, std::move(onCancel));
    QObject::connect(confirm, &QPushButton::clicked, context, std::move(onConfirm));
    buttons->addWidget(cancel);
    buttons->addWidget(confirm);
    buttons->addStretch(1);
    return buttons;
}

QWidget* divider(Qt::Orientation orientation, double opacity, QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setAttribute(Qt::WA_StyledBackground, true);
    line->setStyleSheet(QStringLiteral("background-color: %1;").arg(cssColor(theme::white(0.4 * opacity))));
    if (orientation == Qt::Horizontal) {
        line->setFixedHeight(1);
        line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        line->setFixedWidth(1);
        line->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    return line;
}

QWidget* labelledPicker(const QString& labelText, QComboBox* combo, int width, QWidget* parent,
                        int minimumCharacters) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* caption = new QLabel(labelText, box);
    caption->setBuddy(combo);
    combo->setParent(box);
    combo->setAccessibleName(labelText);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(minimumCharacters);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    kit::guardWheel(combo);
    row->addWidget(caption);
    row->addWidget(combo, 1);
    box->setFixedWidth(
        std::max(width, caption->sizeHint().width() + row->spacing() + combo->minimumSizeHint().width()));
    return box;
}

void syncItems(QComboBox* combo, const QStringList& items, int index) {
    const QSignalBlocker blocker(combo);
    bool same = combo->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) {
        same = combo->itemText(i) == items[i];
    }
    if (!same) {
        combo->clear();
        combo->addItems(items);
    }
    combo->setCurrentIndex(index >= 0 && index < items.size() ? index : -1);
}

QString fromStd(const std::string& text) { return QString::fromStdString(text); }
QString oneLine(QString text) {
    for (QChar& character : text) {
        if (character == u'\n' || character == u'\r' || character == QChar::LineSeparator ||
            character == QChar::ParagraphSeparator) {
            character = u' ';
        }
    }
    return text;
}

namespace {

constexpr char16_t firstStrongIsolate = u'\u2068';
constexpr char16_t popDirectionalIsolate = u'\u2069';
constexpr char16_t ellipsis = u'\u2026';

bool opensIsolate(QChar character) {
    return character == u'\u2066' || character == u'\u2067' || character == firstStrongIsolate;
}

}  // namespace

QString isolated(const QString& name) {
    if (name.isEmpty()) {
        return name;
    }
    return firstStrongIsolate + name + popDirectionalIsolate;
}

QString elided(const QFontMetrics& metrics, const QString& text, int width) {
    QString shown = metrics.elidedText(text, Qt::ElideRight, width);
    // Qt keeps zero-width marks that follow the cut after its ellipsis; they are dropped
    // here and the isolates still open are closed in front of it instead.
    const qsizetype at = shown.lastIndexOf(ellipsis);
    if (shown == text || at < 0) {
        return shown;
    }
    shown.truncate(at);
    int open = 0;
    for (const QChar character : shown) {
        if (opensIsolate(character)) {
            ++open;
        } else if (character == popDirectionalIsolate && open > 0) {
            --open;
        }
    }
    return shown + QString(open, popDirectionalIsolate) + ellipsis;
}

QString formatSigned(int value) { return QString::asprintf("%+d", value); }
QString formatTwoDigits(int value) { return QString::asprintf("%02d", value); }

}  // namespace velqora::panel

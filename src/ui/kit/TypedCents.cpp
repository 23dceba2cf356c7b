#include "ui/kit/TypedCents.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSlider>
#include <QToolTip>
#include <utility>

namespace velqora::kit {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::TypedCents)
};

constexpr int centsLimit = 99;

bool startsAnEntry(const QKeyEvent* key) {
    if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        return false;
    }
    const QString text = key->text();
    return text.size() == 1 && (text.front().isDigit() || text == u"-" || text == u"+" || text == u"\u2212");
}

// Sits on the slider and on the value label, and owns the field it opens over the label.
class ValueTyping : public QObject {
  public:
    ValueTyping(QSlider* slider, QLabel* value, const QString& fieldName, std::function<void(int)> take)
        : QObject(slider), slider_(slider), value_(value), take_(std::move(take)) {
        // Over the value, in the widget that holds both slider and value (the value itself
        // may sit in a slot just its own size).
        field_ = new QLineEdit(slider->parentWidget());
        field_->setObjectName(fieldName);
        field_->setAccessibleName(slider->accessibleName());
        field_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        field_->setFont(value->font());
        field_->setMaxLength(8);
        field_->setStyleSheet(QStringLiteral(
            "QLineEdit { background-color: rgba(0, 0, 0, 0.45); color: white;"
            " border: 1px solid rgba(240, 191, 92, 0.8); border-radius: 4px; padding: 0 3px; }"));
        field_->hide();
        field_->installEventFilter(this);
        slider->installEventFilter(this);
        value->installEventFilter(this);
        value->setCursor(Qt::IBeamCursor);
        value->setToolTip(Texts::tr("Click to type the cents"));
        QObject::connect(field_, &QLineEdit::returnPressed, this, [this] { commit(); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == value_ && event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && slider_->isEnabled()) {
            // The number alone: the field takes a number, not the cents sign shown after it.
            QString shown = value_->text();
            shown.remove(QChar(0x00A2));
            open(shown.trimmed());
            return true;
        }
        if (watched == slider_ && event->type() == QEvent::KeyPress &&
            startsAnEntry(static_cast<QKeyEvent*>(event))) {
            open(QString(), static_cast<QKeyEvent*>(event)->text());
            return true;
        }
        if (watched == field_) {
            if (event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                close(true);
                return true;
            }
            if (event->type() == QEvent::FocusOut && field_->isVisible()) {
                close(false);
            }
        }
        return false;
    }

  private:
    void open(const QString& selected, const QString& typed = QString()) {
        const QRect place(value_->mapTo(field_->parentWidget(), QPoint(0, 0)), value_->size());
        // A little wider than the value, so that "-99" fits inside the field's padding.
        field_->setGeometry(place.adjusted(-8, -2, 2, 2));
        field_->setText(selected.isEmpty() ? typed : selected);
        field_->show();
        field_->raise();
        field_->setFocus(Qt::OtherFocusReason);
        if (!selected.isEmpty()) {
            field_->selectAll();
        } else {
            field_->end(false);
        }
    }

    void commit() {
        const std::optional<int> cents = typedCents(field_->text());
        if (!cents) {
            QToolTip::showText(field_->mapToGlobal(QPoint(0, field_->height())), typedCentsRefusal(), field_);
            field_->selectAll();
            return;
        }
        close(true);
        take_(*cents);
    }

    void close(bool backToSlider) {
        if (!field_->isVisible()) {
            return;
        }
        const bool hadFocus = field_->hasFocus();
        field_->hide();
        QToolTip::hideText();
        if (backToSlider && hadFocus && slider_->isVisible()) {
            slider_->setFocus(Qt::OtherFocusReason);
        }
    }

    QSlider* slider_;
    QLabel* value_;
    QLineEdit* field_ = nullptr;
    std::function<void(int)> take_;
};

}  // namespace

std::optional<int> typedCents(const QString& text) {
    QString number = text.trimmed();
    bool negative = false;
    if (number.startsWith(u'-') || number.startsWith(QChar(0x2212))) {
        negative = true;
        number.remove(0, 1);
    } else if (number.startsWith(u'+')) {
        number.remove(0, 1);
    }
    if (number.isEmpty() || number.size() > 3) {
        return std::nullopt;
    }
    int magnitude = 0;
    for (const QChar c : number) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c.unicode() - u'0');
    }
    if (magnitude > centsLimit) {
        return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

QString typedCentsRefusal() { return Texts::tr("Type a whole number from −99 to +99"); }

void typeIntoValue(QSlider* slider, QLabel* value, const QString& fieldName, std::function<void(int)> take) {
    if (slider != nullptr && value != nullptr && slider->parentWidget() != nullptr) {
        new ValueTyping(slider, value, fieldName, std::move(take));
    }
}

}  // namespace velqora::kit

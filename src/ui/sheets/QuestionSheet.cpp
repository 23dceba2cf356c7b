#include "ui/sheets/QuestionSheet.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/kit/Fonts.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/Theme.h"
#include "ui/sheets/SheetLayer.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::QuestionSheet)
};

// Shows `content` in a sheet over `window`; returns a function that closes it.
std::function<void()> present(QWidget* content, QWidget* window) {
    // Over the window's content, where its other sheets show, inside any frame around it.
    for (QWidget* up = window; up != nullptr; up = up->parentWidget()) {
        if (up->objectName() == QStringLiteral("mainWindowView")) {
            window = up;
            break;
        }
    }
    if (QWidget* view = window->findChild<QWidget*>(QStringLiteral("mainWindowView"))) {
        window = view;
    }
    auto* layer = new SheetLayer(content, window);
    QPointer<SheetLayer> guarded(layer);
    auto close = [guarded] {
        if (guarded) {
            guarded->withdraw();
            // Later: the answer may come from one of the sheet's own buttons.
            guarded->deleteLater();
        }
    };
    QObject::connect(layer, &SheetLayer::cancelled, layer, close);
    layer->present();
    return close;
}

QWidget* sheetContent(QWidget* window, const QString& name, const QString& title, int width) {
    auto* content = new QWidget(window);
    content->setObjectName(name);
    content->setWindowTitle(title);
    content->setFixedWidth(width);
    return content;
}

}  // namespace

QWidget* askInSheet(QWidget* window, const QString& name, const QString& title, const QString& detail,
                    const QString& actionText, bool destructive, std::function<void()> onAction) {
    QWidget* content = sheetContent(window, name, title, 400);
    QVBoxLayout* column = panel::sheetColumn(content, 12, 24, 400);
    auto* heading =
        panel::label(title, fonts::style(fonts::TextStyle::Headline), theme::white(0.92), content);
    heading->setObjectName(QStringLiteral("questionTitle"));
    heading->setWordWrap(true);
    column->addWidget(heading);
    auto* message =
        panel::label(detail, fonts::style(fonts::TextStyle::Body), theme::secondaryText(), content);
    message->setObjectName(QStringLiteral("questionDetail"));
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    column->addWidget(message);
    column->addSpacing(6);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* action = destructive ? panel::button(actionText, content, panel::destructiveText())
                               : panel::prominentButton(actionText, panel::actionTint(), content);
    auto* cancel = panel::button(Texts::tr("Cancel"), content);
    panel::withoutDefaultAction(action);
    panel::makeSheetDefault(cancel);
    buttons->addWidget(action);
    buttons->addWidget(cancel);
    column->addLayout(buttons);

    const std::function<void()> close = present(content, window);
    QObject::connect(cancel, &QPushButton::clicked, content, close);
    QObject::connect(action, &QPushButton::clicked, content, [close, onAction = std::move(onAction)] {
        close();
        onAction();
    });
    return content;
}

QWidget* askForName(QWidget* window, const QString& name, const QString& title, const QString& current,
                    const QString& actionText, std::function<bool(const QString&)> onName) {
    QWidget* content = sheetContent(window, name, title, 360);
    QVBoxLayout* column = panel::sheetColumn(content, 16, 28, 360);
    column->addWidget(panel::sheetTitle(title, content));
    auto* field = new QLineEdit(current, content);
    field->setObjectName(QStringLiteral("nameField"));
    field->setAccessibleName(title);
    panel::styleTextField(field);
    column->addWidget(field);
    content->setFocusProxy(field);

    // Filled in once the sheet shows; the buttons are made first so that the row is laid out.
    auto close = std::make_shared<std::function<void()>>();
    column->addLayout(panel::cancelAndConfirmRow(
        actionText, [close] { (*close)(); },
        [close, field, onName = std::move(onName)] {
            if (onName(field->text())) {
                (*close)();
            }
        },
        content, content));
    *close = present(content, window);
    return content;
}

}  // namespace velqora

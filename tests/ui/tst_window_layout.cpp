// The window at its smallest size, under each font set the suite has: nothing of the page is
// cut. Rows too wide for the window wrap, so the page never needs to scroll sideways; every
// control and text, once the page is scrolled to it, lies wholly inside the scroll area's
// viewport (never under a scroll bar), and no text is squeezed below its width.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "editor/ContentView.h"
#include "support/OfflineMidiService.h"
#include "ui/kit/WindowAppearance.h"
#include "ui/panels/HeaderView.h"
#include "ui/window/MainWindowView.h"

using namespace velqora;

namespace {

EditorEnvironment offlineEnvironment(const QTemporaryDir& data) {
    EditorEnvironment environment = EditorEnvironment::platformDefault();
    environment.dataFolder = data.path().toStdString();
    environment.makeMidiService = &test::makeOfflineMidiService;
    return environment;
}

// A widget without visible children of its own: what the user sees and reaches.
bool isLeaf(const QWidget* widget) {
    for (const QObject* child : widget->children()) {
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isVisible()) {
            return false;
        }
    }
    return true;
}

QString described(const QWidget* widget) {
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty()) {
        text += u' ' + widget->objectName();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text += QStringLiteral(" \"%1\"").arg(label->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text += QStringLiteral(" \"%1\"").arg(button->text());
    }
    return text;
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

    QTemporaryDir data;

  private slots:
    void initTestCase() {
        applyWindowAppearance();
        qInfo("fonts: %s", qPrintable(QFontInfo(QApplication::font()).family()));
    }

    void nothingIsCut_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("smallest") << MainWindowView::minimumContentSize;
        QTest::newRow("smallest width, tall") << QSize(MainWindowView::minimumContentSize.width(), 900);
        QTest::newRow("wide") << QSize(1400, 600);
    }
    void nothingIsCut() {
        QFETCH(QSize, size);
        MainWindowView view(offlineEnvironment(data));
        view.resize(size);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.size(), size);
        QScrollArea* area = view.scrollArea();
        QWidget* viewport = area->viewport();
        QWidget* page = area->widget();
        // Rows never get narrower than they need: the page scrolls sideways instead.
        QVERIFY2(page->width() >= page->minimumSizeHint().width(),
                 qPrintable(QStringLiteral("page %1 wide, needs %2")
                                .arg(page->width())
                                .arg(page->minimumSizeHint().width())));
        QCOMPARE(area->horizontalScrollBar()->isVisible(), page->width() > viewport->width());
        // And they wrap before the page would need to: nothing to scroll sideways for.
        QVERIFY2(page->minimumSizeHint().width() <= viewport->width(),
                 qPrintable(QStringLiteral("the page needs %1 of the viewport's %2")
                                .arg(page->minimumSizeHint().width())
                                .arg(viewport->width())));
        QVERIFY(!area->horizontalScrollBar()->isVisible());

        int checked = 0;
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            if (!widget->isVisible() || !isLeaf(widget) || widget->width() > viewport->width() ||
                widget->height() > viewport->height()) {
                continue;
            }
            area->ensureWidgetVisible(widget, 0, 0);
            const QRect shown(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
            QVERIFY2(viewport->rect().contains(shown),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 is cut by the %6x%7 viewport")
                                    .arg(described(widget))
                                    .arg(shown.x())
                                    .arg(shown.y())
                                    .arg(shown.width())
                                    .arg(shown.height())
                                    .arg(viewport->width())
                                    .arg(viewport->height())));
            const auto* label = qobject_cast<const QLabel*>(widget);
            if (label && !label->wordWrap()) {
                QVERIFY2(label->width() >= label->minimumSizeHint().width(), qPrintable(described(widget)));
            }
            ++checked;
        }
        QVERIFY(checked > 20);
        // The header above the page: every part of it whole, inside the window.
        QWidget* header = view.header();
        for (QWidget* widget : header->findChildren<QWidget*>()) {
            if (!widget->isVisible() || !isLeaf(widget)) {
                continue;
            }
            const QRect shown(widget->mapTo(&view, QPoint(0, 0)), widget->size());
            QVERIFY2(view.rect().contains(shown), qPrintable(described(widget)));
            const auto* label = qobject_cast<const QLabel*>(widget);
            if (label && !label->wordWrap()) {
                QVERIFY2(label->width() >= label->minimumSizeHint().width(), qPrintable(described(widget)));
            }
            if (label && label->wordWrap()) {
                QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(described(widget)));
            }
        }
        // What was seen cut before: the live switch and the keyboard's right end (its B key).
        for (const char* name : {"liveMidiSwitch", "livePianoKeyboard"}) {
            auto* widget = page->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY(widget != nullptr);
            area->ensureWidgetVisible(widget, 0, 0);
            const QRect shown(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
            QVERIFY2(shown.right() < viewport->width(), name);
        }
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "tst_window_layout.moc"

#include "ui/window/StartupView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "ui/kit/Fonts.h"
#include "ui/kit/Theme.h"
#include "ui/window/MainWindowView.h"
#include "ui/window/SplashPicture.h"
#include "ui/window/WindowAccessible.h"

namespace velqora {

namespace {

// Black, with the splash picture fitted into it whole, or the product name when there is
// no picture. A click or a key (Escape included) ends it at once: it does no work to wait for.
// Once it has been drawn, `drawn` is called (queued, once).
class SplashView : public QWidget {
  public:
    SplashView(const QString& imagePath, std::function<void()> dismiss, std::function<void()> drawn,
               QWidget* parent)
        : QWidget(parent), picture_(imagePath), dismiss_(std::move(dismiss)), drawn_(std::move(drawn)) {
        setObjectName(QStringLiteral("splash"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
    }

  protected:
    bool event(QEvent* event) override {
        switch (event->type()) {
            case QEvent::ShortcutOverride:
                // Every key is the splash's: the window's shortcuts wait for the content.
                event->accept();
                return true;
            case QEvent::KeyPress:
                // Tab and Backtab too: the focus must not move to the content beneath.
                keyPressEvent(static_cast<QKeyEvent*>(event));
                return true;
            default:
                return QWidget::event(event);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        dismiss_();
    }
    void keyPressEvent(QKeyEvent* event) override {
        event->accept();
        dismiss_();
    }

    void paintEvent(QPaintEvent*) override {
        paint();
        if (drawn_) {
            QMetaObject::invokeMethod(this, std::exchange(drawn_, {}), Qt::QueuedConnection);
        }
    }

  private:
    void paint() {
        QPainter painter(this);
        painter.fillRect(rect(), theme::black());
        const qreal ratio = devicePixelRatioF();
        const QImage& image = picture_.forPixels((QSizeF(size()) * ratio).toSize());
        if (!image.isNull()) {
            QSizeF fitted = image.size();
            fitted.scale(size(), Qt::KeepAspectRatio);
            const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                                fitted);
            // A picture made for this size is copied as it is; any other is scaled smoothly.
            if ((fitted * ratio).toSize() != image.size()) {
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
            }
            painter.drawImage(target, image);
            return;
        }
        painter.setFont(fonts::system(38, QFont::Light, fonts::Design::Serif));
        painter.setPen(theme::white());
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("VELQORA 3.1"));
    }

    SplashPicture picture_;
    std::function<void()> dismiss_;
    std::function<void()> drawn_;
};

}  // namespace

VelqoraStartupView::VelqoraStartupView(StartupOptions options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("startupView"));
    installWindowAccessibility();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!options_.showSplash) {
        main_ = new MainWindowView(options_.environment(), this);
        layout->addWidget(main_);
        return;
    }
    // Queued: the splash is deleted by the switch, which must not run inside its own event.
    splash_ = new SplashView(
        options_.splashImage,
        [this] { QMetaObject::invokeMethod(this, &VelqoraStartupView::switchToMain, Qt::QueuedConnection); },
        [this] { prepareMain(); }, this);
    layout->addWidget(splash_);
    setFocusProxy(splash_);
}

VelqoraStartupView::~VelqoraStartupView() = default;

void VelqoraStartupView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (splashScheduled_ || !splash_) {
        return;
    }
    splashScheduled_ = true;
    QTimer::singleShot(options_.splashDuration, Qt::PreciseTimer, this, &VelqoraStartupView::switchToMain);
}

void VelqoraStartupView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (prepared_) {
        prepared_->setGeometry(rect());
    }
}

void VelqoraStartupView::prepareMain() {
    if (prepared_ || main_) {
        return;
    }
    // Outside the layout while the splash shows, so that the main content's minimum size
    // does not bind the window yet; the opaque splash above it keeps it from being drawn.
    prepared_ = new MainWindowView(options_.environment(), this);
    prepared_->setGeometry(rect());
    prepared_->stackUnder(splash_);
    // Showing it reads the library, the memories and the session.
    prepared_->show();
}

void VelqoraStartupView::switchToMain() {
    if (main_) {
        return;
    }
    prepareMain();
    MainWindowView* main = std::exchange(prepared_, nullptr);
    setFocusProxy(nullptr);
    // The focus leaves with the splash rather than passing to a control beneath it.
    splash_->clearFocus();
    // The layout hands back the splash's item, which is ours to delete.
    delete layout()->replaceWidget(splash_, main);
    delete splash_;
    splash_ = nullptr;
    main_ = main;
    emit showMainChanged(true);
}

}  // namespace velqora

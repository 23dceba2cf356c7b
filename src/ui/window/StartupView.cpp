#include "ui/window/StartupView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/kit/Fonts.h"
#include "ui/kit/Theme.h"
#include "ui/window/MainWindowView.h"
#include "ui/window/WindowAccessible.h"

namespace velqora {

namespace {

// Black, with the splash picture fitted into it whole, or the product name when there is
// no picture. A click or a key (Escape included) ends it at once: it does no work to wait for.
class SplashView : public QWidget {
  public:
    SplashView(const QString& imagePath, std::function<void()> dismiss, QWidget* parent)
        : QWidget(parent), image_(imagePath), dismiss_(std::move(dismiss)) {
        setObjectName(QStringLiteral("splash"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        dismiss_();
    }
    void keyPressEvent(QKeyEvent* event) override {
        event->accept();
        dismiss_();
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), theme::black());
        if (!image_.isNull()) {
            QSizeF fitted = image_.size();
            fitted.scale(size(), Qt::KeepAspectRatio);
            const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                                fitted);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target, image_);
            return;
        }
        painter.setFont(fonts::system(38, QFont::Light, fonts::Design::Serif));
        painter.setPen(theme::white());
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("VELQORA 3.1"));
    }

  private:
    QImage image_;
    std::function<void()> dismiss_;
};

}  // namespace

VelqoraStartupView::VelqoraStartupView(StartupOptions options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("startupView"));
    installWindowAccessibility();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Queued: the splash is deleted by the switch, which must not run inside its own event.
    splash_ = new SplashView(
        options_.splashImage,
        [this] { QMetaObject::invokeMethod(this, &VelqoraStartupView::switchToMain, Qt::QueuedConnection); },
        this);
    layout->addWidget(splash_);
    setFocusProxy(splash_);
}

VelqoraStartupView::~VelqoraStartupView() = default;

void VelqoraStartupView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (splashScheduled_) {
        return;
    }
    splashScheduled_ = true;
    QTimer::singleShot(options_.splashDuration, Qt::PreciseTimer, this, &VelqoraStartupView::switchToMain);
}

void VelqoraStartupView::switchToMain() {
    if (main_) {
        return;
    }
    auto* main = new MainWindowView(options_.environment(), this);
    setFocusProxy(nullptr);
    // The layout hands back the splash's item, which is ours to delete.
    delete layout()->replaceWidget(splash_, main);
    delete splash_;
    splash_ = nullptr;
    main_ = main;
    main_->show();
    emit showMainChanged(true);
}

}  // namespace velqora

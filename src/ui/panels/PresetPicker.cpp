#include "ui/panels/PresetPicker.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/ContentView.h"
#include "ui/kit/PanelKit.h"
#include "ui/panels/PresetPickerModel.h"

namespace velqora {

namespace {

using Field = ContentView::Field;

// The rows whose name holds the typed text, in any case; the headings only while nothing is typed.
class PresetFilter : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setTyped(const QString& text) {
        typed_ = text.trimmed();
        invalidateFilter();
    }

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex&) const override {
        const auto* rows = static_cast<const PresetPickerModel*>(sourceModel());
        const PresetPickerModel::Row* row = rows->row(sourceRow);
        if (row == nullptr) {
            return false;
        }
        if (typed_.isEmpty()) {
            return true;
        }
        return row->kind != PresetPickerModel::Kind::Heading &&
               row->text.contains(typed_, Qt::CaseInsensitive);
    }

  private:
    QString typed_;
};

}  // namespace

PresetPicker::PresetPicker(ContentView& editor, QWidget* parent) : QComboBox(parent), editor_(editor) {
    setObjectName(QStringLiteral("presetPicker"));
    model_ = new PresetPickerModel(editor, this);
    setModel(model_);
    panel::bind(editor, this, {Field::Presets}, [this] {
        model_->rebuild();
        showChosen();
    });
    panel::bind(editor, this, {Field::SelectedPreset}, [this] { showChosen(); });
    // Arrow keys on the closed picker choose too.
    connect(this, &QComboBox::activated, this, &PresetPicker::choose);
}

void PresetPicker::showChosen() {
    const QSignalBlocker blocker(this);
    setCurrentIndex(model_->chosenRow());
}

void PresetPicker::choose(int at) {
    const PresetPickerModel::Row* row = model_->row(at);
    if (row == nullptr) {
        return;
    }
    if (row->kind == PresetPickerModel::Kind::Preset) {
        editor_.setSelectedPreset(row->index);
    } else if (row->kind == PresetPickerModel::Kind::Library) {
        editor_.chooseLibraryTuning(row->text.toStdString());
    }
    showChosen();
}

void PresetPicker::makePopup() {
    popup_ = new QWidget(this, Qt::Popup);
    popup_->setObjectName(QStringLiteral("presetPickerPopup"));
    auto* column = new QVBoxLayout(popup_);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    filter_ = new QLineEdit(popup_);
    filter_->setObjectName(QStringLiteral("presetFilter"));
    filter_->setPlaceholderText(QCoreApplication::translate("PresetPicker", "Type to filter"));
    filter_->setAccessibleName(QCoreApplication::translate("PresetPicker", "Filter presets"));
    filter_->setClearButtonEnabled(true);
    filter_->installEventFilter(this);
    list_ = new QListView(popup_);
    list_->setObjectName(QStringLiteral("presetList"));
    list_->setAccessibleName(accessibleName());
    // One height for every row and no width measured: opening costs the same at any size.
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideRight);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* filtered = new PresetFilter(popup_);
    filtered->setSourceModel(model_);
    filtered_ = filtered;
    list_->setModel(filtered_);
    column->addWidget(filter_);
    column->addWidget(list_);
    connect(filter_, &QLineEdit::textChanged, popup_, [this, filtered](const QString& text) {
        filtered->setTyped(text);
        // The first row that can be chosen is the one Return takes.
        for (int i = 0; i < filtered_->rowCount(); ++i) {
            const QModelIndex shown = filtered_->index(i, 0);
            if (shown.flags() & Qt::ItemIsSelectable) {
                list_->setCurrentIndex(shown);
                break;
            }
        }
    });
    connect(list_, &QListView::clicked, popup_, [this](const QModelIndex& shown) { chooseFromList(shown); });
    connect(list_, &QListView::activated, popup_,
            [this](const QModelIndex& shown) { chooseFromList(shown); });
}

void PresetPicker::chooseFromList(const QModelIndex& shown) {
    const QModelIndex source = filtered_->mapToSource(shown);
    if (!source.isValid() || !(source.flags() & Qt::ItemIsSelectable)) {
        return;
    }
    hidePopup();
    choose(source.row());
    emit activated(source.row());
}

void PresetPicker::showPopup() {
    if (popup_ == nullptr) {
        makePopup();
    }
    filter_->clear();
    const int width = std::max(this->width(), popupWidth);
    const int rowHeight = std::max(list_->fontMetrics().height() + 4, 18);
    list_->setFixedHeight(rowHeight * std::min(std::max(model_->rowCount(), 1), visibleRows) +
                          2 * list_->frameWidth());
    popup_->setFixedWidth(width);
    popup_->adjustSize();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        if (at.y() + popup_->height() > room.bottom()) {
            at.setY(mapToGlobal(QPoint(0, 0)).y() - popup_->height());
        }
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - width)));
    }
    popup_->move(at);
    const QModelIndex chosen = filtered_->mapFromSource(model_->index(currentIndex(), 0));
    list_->setCurrentIndex(chosen);
    list_->scrollTo(chosen, QAbstractItemView::PositionAtCenter);
    popup_->show();
    filter_->setFocus(Qt::PopupFocusReason);
}

void PresetPicker::hidePopup() {
    if (popup_ != nullptr) {
        popup_->hide();
    }
    QComboBox::hidePopup();
}

void PresetPicker::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool plain = (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
    if (plain && !typed.isEmpty() && typed.at(0).isPrint() && !typed.at(0).isSpace()) {
        if (!isPopupShown()) {
            showPopup();
        }
        filter_->insert(typed);
        return;
    }
    QComboBox::keyPressEvent(event);
}

bool PresetPicker::isPopupShown() const { return popup_ != nullptr && popup_->isVisible(); }

// Up, Down, Page Up and Page Down in the filter field move in the list; Return takes its row.
bool PresetPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == filter_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                QCoreApplication::sendEvent(list_, event);
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                chooseFromList(list_->currentIndex());
                return true;
            case Qt::Key_Escape:
                hidePopup();
                return true;
            default:
                break;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace velqora

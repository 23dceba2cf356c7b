#pragma once

#include <QAbstractButton>
#include <QWidget>

class QVBoxLayout;

namespace velqora {

// The clickable label of a disclosure group: a chevron that turns down when expanded, a
// symbol and a title. Checked = expanded.
class DisclosureHeader : public QAbstractButton {
    Q_OBJECT
  public:
    DisclosureHeader(const QString& symbolName, const QString& title, const QFont& font, const QColor& color,
                     QWidget* parent = nullptr);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString symbolName_;
    QColor color_;
};

// A collapsible group on a faint rounded panel: the header, and under it the content,
// shown only while expanded. The group keeps no state of its own beyond what it shows;
// the owner decides what a click on the header does.
class DisclosureGroup : public QWidget {
    Q_OBJECT
  public:
    DisclosureGroup(DisclosureHeader* header, QWidget* content, QWidget* parent = nullptr);

    DisclosureHeader* header() const { return header_; }
    QWidget* content() const { return content_; }
    bool isExpanded() const;
    void setExpanded(bool expanded);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    DisclosureHeader* header_;
    QWidget* content_;
};

}  // namespace velqora

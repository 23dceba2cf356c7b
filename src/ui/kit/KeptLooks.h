#pragma once

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <functional>

class QPainter;
class QWidget;

namespace velqora::kit {

// Images of what a widget showed, by a key that names everything its drawing reads.
using KeptLooks = QCache<QByteArray, QImage>;

// Paints `widget` with the look kept under `key`, or draws it with `draw` into an opaque image
// first (on a painter started as a widget's paint event starts its own: the widget's pen,
// background, font and direction, which a style may rely on) and keeps that while `looks` has
// room. Once full, the looks kept stay: a drag sweeps its positions in turn, and dropping the
// oldest would drop each just before the sweep comes back to it.
void paintKeptLook(QWidget& widget, KeptLooks& looks, const QByteArray& key,
                   const std::function<void(QPainter&)>& draw);

}  // namespace velqora::kit

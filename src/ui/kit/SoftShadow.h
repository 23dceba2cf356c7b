#pragma once

class QPainter;
class QPainterPath;

namespace velqora {

// A soft shadow around `outline`, `spread` wide and moved `drop` down: the outline stroked
// ever narrower at rising opacity, so it fades out towards its edge. Floating panels draw
// it before their own fill.
void paintSoftShadow(QPainter& painter, const QPainterPath& outline, int spread, int drop,
                     double strength = 0.05);

}  // namespace velqora

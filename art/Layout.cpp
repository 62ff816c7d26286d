#include "art/Layout.h"

#include <cmath>

#include <QTransform>

namespace art::layout {

QPainterPath conduitPath()
{
    QPainterPath path({ damLeft - 2, conduitMouthY });
    path.lineTo(damRight + 10, conduitMouthY);
    path.cubicTo({ 170, conduitMouthY }, { 160, turbineCentre.y() }, { turbineCentre.x() - 36, turbineCentre.y() });
    return path;
}

QPainterPath outflowPath()
{
    QPainterPath path(turbineCentre);
    path.cubicTo({ turbineCentre.x(), channelY }, { turbineCentre.x(), channelY }, { 350, channelY });
    path.lineTo(tailWater.left(), channelY);
    return path;
}

double gateTop(const Scene& scene)
{
    return std::lerp(gateOpenTop, gateClosedTop, scene.gateClosed);
}

QRectF rotorBody(const Scene& scene)
{
    return rotorHome.translated(0, -scene.rotorLift);
}

QRectF rotorRect(const Scene& scene)
{
    const QRectF body = rotorBody(scene);
    QTransform tilt;
    tilt.translate(body.center().x(), body.center().y());
    tilt.rotate(scene.rotorTilt);
    tilt.translate(-body.center().x(), -body.center().y());
    return tilt.mapRect(body);
}

} // namespace art::layout

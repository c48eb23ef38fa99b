#include "app/app_icon.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zalvon::app {

namespace {

QPixmap drawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);

    QLinearGradient tile(0, 0, 0, 64);
    tile.setColorAt(0, QColor(0x3a, 0x7b, 0xd5));
    tile.setColorAt(1, QColor(0x1a, 0x3f, 0x7a));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);

    // The dish, its feed arm and the signal arcs.
    painter.setBrush(QColor(0xf2, 0xf2, 0xf2));
    QPainterPath dish;
    dish.moveTo(12, 24);
    dish.quadTo(16, 52, 44, 52);
    dish.closeSubpath();
    painter.drawPath(dish);
    QPen arm(QColor(0xf2, 0xf2, 0xf2), 3, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(arm);
    painter.drawLine(QPointF(22, 42), QPointF(36, 28));
    painter.drawLine(QPointF(26, 52), QPointF(22, 58));
    painter.setBrush(Qt::NoBrush);
    QPen signal(QColor(0xff, 0xc8, 0x3d), 3, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(signal);
    painter.drawArc(QRectF(30, 8, 26, 26), 0 * 16, 90 * 16);
    painter.drawArc(QRectF(36, 14, 14, 14), 0 * 16, 90 * 16);
    return pixmap;
}

}  // namespace

QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) icon.addPixmap(drawIcon(size));
    return icon;
}

QByteArray applicationIconPng() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    drawIcon(64).save(&buffer, "PNG");
    return bytes;
}

}  // namespace zalvon::app

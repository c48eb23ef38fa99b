/*
 * Paints the satellite dish icon at a requested pixel size and hands it out in three forms.
 * drawIcon() does the painting for each of them: applicationIcon() collects its pixmaps directly,
 * while the two byte-array functions go through pngOf(), which encodes the same picture in memory.
 * Nothing is cached, so each call paints again, and QPixmap needs a QGuiApplication to exist
 * first.
 */
#include "app/app_icon.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>
#include <vector>

namespace zalvon::app {

namespace {

QPixmap drawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing below is in units of a 64 by 64 square: at size 16 the factor is 0.25, so a
    // 3-unit pen becomes 0.75 pixels wide.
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
    // drawArc takes sixteenths of a degree, counter-clockwise from three o'clock, so 0 to 1440 is
    // the upper right quarter.
    painter.drawArc(QRectF(30, 8, 26, 26), 0 * 16, 90 * 16);
    painter.drawArc(QRectF(36, 14, 14, 14), 0 * 16, 90 * 16);
    return pixmap;
}

QByteArray pngOf(int size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    drawIcon(size).save(&buffer, "PNG");
    return bytes;
}

}  // namespace

QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) icon.addPixmap(drawIcon(size));
    return icon;
}

QByteArray applicationIconPng() { return pngOf(64); }

QByteArray applicationIconIco() {
    // An icon directory whose images are PNG, which Windows reads since Vista: a header, one
    // 16-byte entry per size, then the images. Numbers are little-endian.
    const std::array sizes{16, 32, 48, 64};
    std::vector<QByteArray> images;
    for (int size : sizes) images.push_back(pngOf(size));
    QByteArray ico;
    const auto put16 = [&ico](int value) {
        ico.append(char(value & 0xff)).append(char(value >> 8));
    };
    const auto put32 = [&](qsizetype value) {
        put16(int(value & 0xffff));
        put16(int(value >> 16));
    };
    put16(0);
    put16(1);  // an icon, not a cursor
    put16(int(sizes.size()));
    // The first image follows the 6-byte header and the four entries, at 6 + 16 * 4 = 70; each
    // later offset adds the sizes before it.
    qsizetype offset = 6 + 16 * qsizetype(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // Width and height have one byte each, which these sizes fit; the zeros are the palette
        // count and a reserved byte.
        ico.append(char(sizes[i])).append(char(sizes[i])).append(char(0)).append(char(0));
        put16(1);   // colour planes
        put16(32);  // bits per pixel
        put32(images[i].size());
        put32(offset);
        offset += images[i].size();
    }
    for (const QByteArray& image : images) ico.append(image);
    return ico;
}

}  // namespace zalvon::app

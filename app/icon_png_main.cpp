// Writes the program's icon as a PNG file, for the icon theme folder of an installation:
// the same drawing the running program registers for the user.

#include <QFile>
#include <QGuiApplication>

#include "app/app_icon.h"

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    const QByteArray png = zalvon::app::applicationIconPng();
    return file.open(QIODevice::WriteOnly) && file.write(png) == png.size() ? 0 : 1;
}

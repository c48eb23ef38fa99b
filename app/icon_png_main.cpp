// Writes the program's icon, the same drawing the running program registers for the user: as
// a PNG file for the icon theme folder of an installation, or, for a name ending in ".ico", as
// the icon of the Windows executable.

#include <QFile>
#include <QGuiApplication>

#include "app/app_icon.h"

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) return 2;
    const QString name = QString::fromLocal8Bit(argv[1]);
    QFile file(name);
    const QByteArray bytes = name.endsWith(QStringLiteral(".ico"))
                                 ? zalvon::app::applicationIconIco()
                                 : zalvon::app::applicationIconPng();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? 0 : 1;
}

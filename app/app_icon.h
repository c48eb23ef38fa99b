#pragma once

// The program's icon: a satellite dish on a blue tile, drawn at start.

#include <QByteArray>
#include <QIcon>

namespace zalvon::app {

QIcon applicationIcon();
// The 64-pixel icon as PNG bytes, for the desktop's icon theme folder.
QByteArray applicationIconPng();
// The icon in 16 to 64 pixels as an ICO file, for the Windows executable's resources.
QByteArray applicationIconIco();

}  // namespace zalvon::app

#pragma once

#include "Platform/result/Result.h"

#include <QString>

class QQuickWindow;

// A picture of one of the program's windows as it draws itself, whatever
// covers it on the screen: the harness's modes photograph their windows
// this way. The file's extension chooses the format: ".png", or ".jpg" /
// ".jpeg" for JPEG. The file is written whole in place of the one there,
// or not at all (see writePicture).
class WindowShot {
public:
    static platform::Outcome<> take(QQuickWindow& window, const QString& file);
};

#pragma once

#include "OffscreenWindow.h"

#include <QByteArray>
#include <QObject>
#include <QQuickItem>

// The phone's further screens (connections, share, payment, night shift,
// memory, team) with fixture values, for their view tests.
namespace morescreens {

// Each screen's QML type and the name its pictures are kept under.
struct Screen {
    const char* type;
    const char* name;
};
extern const Screen all[6];

// The screen inside the phone frame, named "screen": live as the first
// page of a navigation stack, in a static render drawn directly.
QByteArray inFrame(const char* type, bool isStatic);
// Import lines those need beyond QtQuick and HelvaneUI.
QByteArray imports();

// The screen's model, or null.
QObject* modelOf(const OffscreenWindow& scene);
// Fills the screen's model with its fixture values.
void fill(QObject* model);

}  // namespace morescreens

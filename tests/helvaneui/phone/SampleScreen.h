#pragma once

#include <QByteArray>

// A phone screen made of every piece of the phone kit, for the pictures:
// its scaffold with trailing glass buttons, counters, a segmented control,
// a section of rows with each kind of icon, the banner and the buttons.
namespace samplescreen {

// The screen as a QML component named `sample`.
QByteArray component();
// A navigation stack as the phone app's root would hold it: a bar that
// shows the current screen's title and trailing controls, over the
// stack with the sample screen as its first page.
QByteArray inStack();
// The sample screen drawn directly (in a static render, its own header).
QByteArray alone();

// Import lines the sample needs beyond QtQuick and HelvaneUI.
QByteArray imports();

}  // namespace samplescreen

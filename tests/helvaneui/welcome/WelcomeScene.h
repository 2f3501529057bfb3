#pragma once

#include "HelvaneUI/welcome/MacWelcomeFrame.h"
#include "HelvaneUI/welcome/NotchIntroductionModel.h"

#include "OffscreenWindow.h"

#include <QByteArray>
#include <QPointF>
#include <QRectF>

// The welcome views as the tests place them, and the pointer as a hand
// moves it over them.
namespace welcomescene {

QByteArray introduction();
QByteArray welcomePage();
// The whole panel at the window's top-left corner.
QByteArray panel();

NotchIntroductionModel* introductionModel(const OffscreenWindow& scene);
MacWelcomeFrame* frame(const OffscreenWindow& scene);
// Where the item of that name lies in the window.
QRectF placed(const OffscreenWindow& scene, const char* objectName);
// The pointer moved to a point of the window, with no button held.
void pointerTo(OffscreenWindow& scene, QPointF at);
// A click of the left button at a point of the window.
void clickAt(OffscreenWindow& scene, QPointF at);

}  // namespace welcomescene

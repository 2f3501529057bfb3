#include "Platform/app/ReservedTopStrip.h"

#include "Platform/app/TopStrip.h"
#include "Platform/app/WorkAreaStrips.h"
#include "Platform/app/X11Desktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace platform {
namespace {

// The strips of every window of the program, GUI thread only.
WorkAreaStrips& strips() {
    static WorkAreaStrips all;
    return all;
}

}  // namespace

ReservedTopStrip::ReservedTopStrip(QWindow& window) : window_(window) {
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        follow(screen);
        measure();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this](QScreen* screen) { measure(screen); });
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        follow(screen);
    }
}

ReservedTopStrip::~ReservedTopStrip() {
    // The strip goes with the window, and the work area may still show it.
    strips().reserve(this, std::nullopt);
}

bool ReservedTopStrip::shapesWorkArea(int top) {
    return strips().shows(top);
}

void ReservedTopStrip::setResting(const QRectF& frame) {
    if (frame != resting_) {
        resting_ = frame;
        measure();
    }
}

void ReservedTopStrip::follow(QScreen* screen) {
    // A screen moved or resized; one that goes takes its connection along.
    connect(screen, &QScreen::geometryChanged, this, [this] { measure(); });
}

void ReservedTopStrip::measure(const QScreen* going) {
    QList<QRect> screens;
    const QList<QScreen*> now = QGuiApplication::screens();
    for (const QScreen* screen : now) {
        if (screen != going) {
            screens.append(screen->geometry());
        }
    }
    const QRect strip = TopStrip::reserved(resting_.toAlignedRect(), screens);
    const qreal ratio = window_.devicePixelRatio();
    if (strip == reserved_ && ratio == ratio_) {
        return;
    }
    reserved_ = strip;
    ratio_ = ratio;
    X11Desktop::setTopStrut(window_.winId(), strip, ratio);
    strips().reserve(this, strip.isEmpty() ? std::nullopt : std::optional<int>(strip.y() + strip.height()));
}

}  // namespace platform

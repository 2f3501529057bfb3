#include "Platform/app/ReservedTopStrip.h"

#include "Platform/app/TopStrip.h"
#include "Platform/app/X11Desktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace platform {
namespace {

// Every strip of the program's windows, GUI thread only.
QList<const ReservedTopStrip*>& strips() {
    static QList<const ReservedTopStrip*> all;
    return all;
}

}  // namespace

ReservedTopStrip::ReservedTopStrip(QWindow& window) : window_(window) {
    strips().append(this);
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
    strips().removeOne(this);
}

bool ReservedTopStrip::reserving() {
    const QList<const ReservedTopStrip*>& all = strips();
    return std::any_of(all.begin(), all.end(),
                       [](const ReservedTopStrip* strip) { return !strip->reserved_.isEmpty(); });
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
}

}  // namespace platform

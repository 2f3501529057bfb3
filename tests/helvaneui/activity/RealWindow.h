#pragma once

#include "Desktop.h"

#include "Platform/app/DesktopAppearance.h"
#include "support/FrameTimes.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <chrono>
#include <functional>
#include <memory>

// The activity views as the app shows them: real windows on the test's own
// X server under the walk's window manager (openbox), drawn by Qt Quick's
// OpenGL renderer (Mesa) in the threaded render loop with the animations
// running, with a counter of the frames each window swaps.
namespace realwindow {

// The window manager of the whole run, started by the first window.
walk::Desktop& desktop();
// Whether the program runs on the test's own X server.
bool runsInARealWindow();

// Pixels of an area strictly between the background's red and the
// brightest red there: a smooth 1-point curve leaves partly covered pixels
// beside every step; one drawn without smoothing has none.
int partlyCovered(const QImage& picture, QRect area, int background);

// Whether the item and everything it stands in are shown and have come in
// all the way (faded in to full opacity).
bool fullyShown(const QQuickItem* item);

// A scene in a real window, with a counter of the frames it swaps.
class RealView {
public:
    // `prepare` may hand the root item what a host would before the window
    // is shown. The window takes the desktop's `scheme`, dark unless told.
    RealView(const QByteArray& items, QSize size, const QString& title,
             const std::function<void(QQuickItem& root)>& prepare = {},
             platform::DesktopAppearance::ColorScheme scheme = platform::DesktopAppearance::ColorScheme::dark);
    ~RealView();
    RealView(const RealView&) = delete;
    RealView& operator=(const RealView&) = delete;

    QQuickView* view() const { return view_.get(); }
    QObject* find(const char* name) const;
    // The times of the frames swapped so far, in nanoseconds since the
    // window was made.
    QList<qint64> frames() const { return frameTimes_->all(); }
    qint64 now() const { return frameTimes_->now(); }
    // Runs the event loop for a span of real time and gives the frames
    // swapped within it, by the times the render thread stamped them.
    QList<qint64> watch(std::chrono::milliseconds span) const { return frameTimes_->during(span); }
    // Waits for `count` more frames drawn of the window's own accord.
    bool keepsDrawing(int count) const { return frameTimes_->keepsDrawing(count); }
    // Runs the event loop until the scene is at rest and has drawn its
    // last change; false when it kept moving.
    bool settle();
    // Runs the event loop until the window has drawn the scene as it stands
    // now: once it is at rest, or, where it never rests (a spinner shows, or
    // the scene was said to breathe), in two frames drawn since.
    bool drawnAsItStands();
    // Says the scene runs an animation that never ends (a working orb):
    // waits for it to be drawn do not wait for it to rest.
    void setBreathes(bool breathes) { breathes_ = breathes; }
    QPoint onScreen(QQuickItem* item, QPointF at) const;
    // Clicks a point of the screen with the left button and returns once
    // this window has heard the button go up; false when it never did.
    bool clickHeard(QPoint at);
    QImage screen() const { return desktop().picture(); }

private:
    class ButtonReleases;

    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickView> view_;
    std::unique_ptr<testsupport::FrameTimes> frameTimes_;
    std::unique_ptr<ButtonReleases> releases_;
    bool breathes_ = false;
};

}  // namespace realwindow

#pragma once

#include <QObject>
#include <QSize>
#include <QThread>
#include <QtGui/qopengl.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QOffscreenSurface;
class QOpenGLContext;
class QQuickRenderControl;
class QQuickWindow;

// Draws a render control's scene on a thread of its own, the way Qt Quick's
// threaded render loop draws a window: for each frame the GUI thread only
// polishes the items and then waits while the render thread brings the
// scene graph up to date with them; it goes on as soon as that is done,
// while the render thread draws the frame into a texture and hands it on.
// The OpenGL context and the scene graph live on the render thread from
// `start` until it has handed them back. GUI thread only, except where said.
class FilmRenderer {
public:
    using Span = std::chrono::steady_clock::duration;
    // Told on the render thread once a frame is drawn: the fence that is
    // signalled when the drawing is finished.
    using Drawn = std::function<void(GLsync fence)>;

    // The control must be initialized with `context` (current on the GUI
    // thread) before `start`. Its end waits for the render thread to hand
    // them back.
    FilmRenderer(QQuickRenderControl& control, QQuickWindow& window, QOpenGLContext& context,
                 QOffscreenSurface& surface, QSize pixels, int scale);
    ~FilmRenderer();
    FilmRenderer(const FilmRenderer&) = delete;
    FilmRenderer& operator=(const FilmRenderer&) = delete;

    // Moves the context and the scene graph to the render thread and starts
    // it.
    void start();
    // Whether the render thread is free to take a frame: it has drawn the
    // one before.
    bool free() const;
    // Polishes the items and waits until the render thread has synced the
    // scene graph with them; the render thread then draws into `texture` and
    // tells `drawn`. Only when `free`.
    void draw(GLuint texture, Drawn drawn);
    // Returns at once; once it has drawn its frame, the render thread hands
    // the context and the scene graph back to this thread, tells `handedBack`
    // (on the render thread) and ends. The scene graph is released on this
    // thread, with the control.
    void finish(std::function<void()> handedBack);

    // The longest this thread waited for one frame, polishing included.
    Span longestHold() const { return longestHold_; }
    // The render thread's time in all, drawing frames.
    Span rendering() const;

private:
    void render(GLuint texture, const Drawn& drawn);
    void handBack(const std::function<void()>& handedBack);

    QQuickRenderControl& control_;
    QQuickWindow& window_;
    QOpenGLContext& context_;
    QOffscreenSurface& surface_;
    QSize pixels_;
    int scale_;
    QThread* home_;
    QThread thread_;
    bool finishing_ = false;
    // Lives on the render thread and runs what is asked of it there.
    std::unique_ptr<QObject> runner_;
    mutable std::mutex lock_;
    std::condition_variable synced_;
    bool syncing_ = false;
    bool drawing_ = false;
    Span rendering_{};
    Span longestHold_{};
};

/*
 * Runs Qt Quick's scene graph on a thread of its own, drawing into textures handed in by the
 * caller. Starting moves the OpenGL context to that thread, and each draw is a queued call there
 * that holds the caller only until the items' state is taken. Finishing queues behind the last
 * draw, returns the context to the thread the renderer was made on and ends the event loop.
 */
#include "Cuewell/harness/views/FilmRenderer.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>

FilmRenderer::FilmRenderer(QQuickRenderControl& control, QQuickWindow& window, QOpenGLContext& context,
                           QOffscreenSurface& surface, QSize pixels, int scale)
    : control_(control),
      window_(window),
      context_(context),
      surface_(surface),
      pixels_(pixels),
      scale_(scale),
      home_(QThread::currentThread()),
      runner_(std::make_unique<QObject>()) {
    thread_.setObjectName(QStringLiteral("film renderer"));
}

FilmRenderer::~FilmRenderer() {
    // The thread runs an event loop that only `handBack` quits, so waiting without it would not
    // end.
    if (!finishing_) {
        finish(nullptr);
    }
    thread_.wait();
}

void FilmRenderer::start() {
    context_.doneCurrent();
    control_.prepareThread(&thread_);
    context_.moveToThread(&thread_);
    runner_->moveToThread(&thread_);
    thread_.start();
}

bool FilmRenderer::free() const {
    const std::lock_guard held(lock_);
    return !drawing_;
}

void FilmRenderer::draw(GLuint texture, Drawn drawn) {
    const auto from = std::chrono::steady_clock::now();
    control_.polishItems();
    {
        const std::lock_guard held(lock_);
        // Set before the call is queued; otherwise the render thread could clear the flags first
        // and the wait below would never end.
        syncing_ = true;
        drawing_ = true;
    }
    QMetaObject::invokeMethod(
        runner_.get(), [this, texture, drawn = std::move(drawn)] { render(texture, drawn); }, Qt::QueuedConnection);
    std::unique_lock held(lock_);
    synced_.wait(held, [this] { return !syncing_; });
    longestHold_ = std::max(longestHold_, Span(std::chrono::steady_clock::now() - from));
}

void FilmRenderer::render(GLuint texture, const Drawn& drawn) {
    const auto from = std::chrono::steady_clock::now();
    context_.makeCurrent(&surface_);
    QQuickRenderTarget target = QQuickRenderTarget::fromOpenGLTexture(texture, pixels_);
    target.setDevicePixelRatio(scale_);
    // The GUI thread waits until the scene graph has taken the items' state.
    window_.setRenderTarget(target);
    control_.beginFrame();
    control_.sync();
    {
        const std::lock_guard held(lock_);
        // From here the GUI thread may change the items again, while the drawing goes on from the
        // state taken.
        syncing_ = false;
    }
    synced_.notify_one();
    control_.render();
    control_.endFrame();
    context_.makeCurrent(&surface_);
    QOpenGLExtraFunctions* gl = context_.extraFunctions();
    const GLsync fence = gl->glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Without the flush the fence might never reach the GPU, and the writer waits for it from
    // another context.
    gl->glFlush();
    drawn(fence);
    const std::lock_guard held(lock_);
    drawing_ = false;
    rendering_ += std::chrono::steady_clock::now() - from;
}

void FilmRenderer::handBack(const std::function<void()>& handedBack) {
    // This runs on the render thread, because only the thread that holds the context can release
    // it and move it away.
    context_.doneCurrent();
    control_.prepareThread(home_);
    context_.moveToThread(home_);
    if (handedBack) {
        handedBack();
    }
    thread_.quit();
}

void FilmRenderer::finish(std::function<void()> handedBack) {
    finishing_ = true;
    // Never started or already ended: no event loop would take a queued call, so the callback runs
    // at once.
    if (!thread_.isRunning()) {
        if (handedBack) {
            handedBack();
        }
        return;
    }
    // After the frame being drawn, if any.
    QMetaObject::invokeMethod(
        runner_.get(), [this, handedBack = std::move(handedBack)] { handBack(handedBack); }, Qt::QueuedConnection);
}

FilmRenderer::Span FilmRenderer::rendering() const {
    const std::lock_guard held(lock_);
    return rendering_;
}

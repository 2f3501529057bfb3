/*
 * Draws a window into a small pool of OpenGL textures and turns them into a film that keeps pace
 * with elapsed time. A timer tick on the GUI thread picks the time slot and a free texture and
 * passes both to the renderer. Once the drawing is issued, the render thread queues a job with a
 * fence; the writer thread waits for that fence, reads the pixels back, lays them over the
 * backdrop and encodes them. The threads meet in one shared state behind a mutex. Stopping follows
 * the same path, so the writer ends only after the frames drawn before it.
 */
#include "Cuewell/harness/views/FilmRecorder.h"

#include "Cuewell/harness/FilmEncoder.h"
#include "Cuewell/harness/HarnessTexts.h"
#include "Cuewell/harness/views/FilmRenderer.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QQuickGraphicsDevice>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QThread>

#include <array>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <vector>

namespace {

// Frames the render thread can draw ahead of the writer.
constexpr int framesAhead = 5;
// A frame the GPU has not finished within this is given up on.
constexpr GLuint64 drawingWait = 10'000'000'000ULL;

// OpenGL reads a frame from its bottom row up; the film runs from the top.
void upright(const QByteArray& rows, QByteArray& frame, int width) {
    const qsizetype row = qsizetype(width) * 4;
    const qsizetype height = frame.size() / row;
    for (qsizetype line = 0; line < height; ++line) {
        std::memcpy(frame.data() + line * row, rows.constData() + (height - 1 - line) * row, size_t(row));
    }
}

// Lays the frame over the backdrop, one colour a row: what the window left
// clear (premultiplied) shows the backdrop, as over a desktop. Nearly every
// pixel is opaque, so two at a time are passed over.
void overBackdrop(QByteArray& frame, int width, const std::vector<std::array<int, 3>>& rows) {
    // The alpha bytes of two neighbouring RGBA pixels, seen as one little-endian number.
    constexpr quint64 opaque = 0xFF000000FF000000ULL;
    auto* data = reinterpret_cast<uchar*>(frame.data());
    const qsizetype row = qsizetype(width) * 4;
    for (std::size_t line = 0; line < rows.size(); ++line) {
        uchar* start = data + qsizetype(line) * row;
        // Each step takes 8 bytes, so the width has to be even; otherwise the last step of a row
        // would reach into the next one.
        for (qsizetype at = 0; at < row; at += 8) {
            quint64 two;
            std::memcpy(&two, start + at, sizeof two);
            if ((two & opaque) == opaque) {
                continue;
            }
            for (uchar* pixel = start + at; pixel < start + at + 8; pixel += 4) {
                const int clear = 255 - pixel[3];
                for (std::size_t channel = 0; clear > 0 && channel < 3; ++channel) {
                    // A premultiplied colour already carries its own share, so only the backdrop's
                    // part is added, rounded: at alpha 128, a channel of 64 over a backdrop of 79
                    // becomes 64 + (79 * 127 + 127) / 255 = 64 + 39 = 103.
                    pixel[channel] = uchar(std::min(255, pixel[channel] + (rows[line][channel] * clear + 127) / 255));
                }
                pixel[3] = 255;
            }
        }
    }
}

}  // namespace

// What the GUI thread and the writer share, under the lock.
struct FilmRecorder::Shared {
    // One drawn frame to write, after repeating the frame before `before`
    // times; a job without a frame only repeats.
    struct Job {
        // Index into `textures` and `free`; -1 marks a job that only repeats.
        int frame = -1;
        int before = 0;
        // Made on the render thread; the writer waits on it and then deletes it.
        GLsync fence = nullptr;
    };

    std::mutex lock;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::vector<GLuint> textures;
    // True while a texture may be drawn into. The GUI thread clears the flag when it takes the
    // texture, and the writer sets it again once the pixels are read back.
    std::vector<bool> free;
    // No further job will come; the writer still works through those already queued before it
    // leaves.
    bool ending = false;
    // Set as the writer's last act, after the encoder was closed, so a failure to close is already
    // recorded when this reads true.
    bool finished = false;
    std::optional<Moment> began;
    std::optional<QString> failure;
    // Where the writer's time went: waiting for frames to be drawn, reading
    // them back, and handing them to the encoder.
    std::chrono::steady_clock::duration drawing{};
    std::chrono::steady_clock::duration reading{};
    std::chrono::steady_clock::duration encoding{};

    // These fields and the textures are filled in before the writer starts and stay unchanged
    // while it runs, so it reads them without the lock.
    QString file;
    QSize size;
    int rate = 0;
    // The backdrop's colour on each row of a frame.
    std::vector<std::array<int, 3>> backdrop;

    // Keeps the first reason, so that later failures following from it do not hide it. It takes
    // the lock itself, and the mutex is not recursive: a caller must not hold it.
    void fail(const QString& why) {
        const std::lock_guard held(lock);
        if (!failure) {
            failure = why;
        }
    }
    bool failed() {
        const std::lock_guard held(lock);
        return failure.has_value();
    }
};

FilmRecorder::FilmRecorder(QSize points, int scale, int rate, QColor backdropTop, QColor backdropBottom,
                           QObject* parent)
    : QObject(parent),
      points_(points),
      scale_(scale),
      rate_(rate),
      backdropTop_(backdropTop),
      backdropBottom_(backdropBottom),
      control_(std::make_unique<QQuickRenderControl>()),
      window_(std::make_unique<QQuickWindow>(control_.get())),
      shared_(std::make_shared<Shared>()) {
    // What the views leave clear, or cut away along a panel's outline,
    // shows the backdrop.
    window_->setColor(Qt::transparent);
    window_->setGeometry(QRect(QPoint(0, 0), points_));
    window_->contentItem()->setSize(points_);
    // Each tick works out the delay to the next one, so a late tick does not shift those after it.
    ticks_.setSingleShot(true);
    ticks_.setTimerType(Qt::PreciseTimer);
    connect(&ticks_, &QTimer::timeout, this, &FilmRecorder::tick);
}

// Takes the threads down in the order the frames travel. The renderer goes first because its
// thread still queues jobs: were `ending` set earlier, the writer could leave before the last job
// arrived.
FilmRecorder::~FilmRecorder() {
    ticks_.stop();
    // The render thread hands the context back once it has drawn its frame.
    renderer_.reset();
    if (writer_) {
        {
            const std::lock_guard held(shared_->lock);
            shared_->ending = true;
        }
        shared_->wake.notify_all();
        writer_->wait();
    }
    if (context_ && surface_) {
        context_->makeCurrent(surface_.get());
    }
    // Released by hand while the context is current. Left to the members' reverse order of
    // destruction, the context would go before the window and its control.
    window_.reset();
    control_.reset();
    if (context_ && context_->isValid() && !shared_->textures.empty()) {
        context_->functions()->glDeleteTextures(GLsizei(shared_->textures.size()), shared_->textures.data());
    }
    if (context_) {
        context_->doneCurrent();
    }
}

// Everything is made on the calling thread first, and only then do the contexts move to their
// threads. A failure returns before the writer exists, which `stop`, `finished` and the destructor
// take to mean that there is no writer to end.
platform::Outcome<> FilmRecorder::start(const QString& file) {
    context_ = std::make_unique<QOpenGLContext>();
    context_->setFormat(QSurfaceFormat::defaultFormat());
    if (!context_->create()) {
        return platform::fail(harnesstexts::noFilmDrawing(QStringLiteral("no OpenGL context")));
    }
    surface_ = std::make_unique<QOffscreenSurface>();
    surface_->setFormat(context_->format());
    surface_->create();
    readerContext_ = std::make_unique<QOpenGLContext>();
    readerContext_->setFormat(context_->format());
    readerContext_->setShareContext(context_.get());
    if (!surface_->isValid() || !readerContext_->create() ||
        !QOpenGLContext::areSharing(context_.get(), readerContext_.get()) || !context_->makeCurrent(surface_.get())) {
        return platform::fail(harnesstexts::noFilmDrawing(QStringLiteral("no second context to read frames with")));
    }
    const QSurfaceFormat made = context_->format();
    // Fences are part of OpenGL from 3.2 on; an older context passes if it has the extension. The
    // pairs compare the major number first, so 3.1 is too old and 4.0 is not.
    if (made.version() < qMakePair(3, 2) && !context_->hasExtension(QByteArrayLiteral("GL_ARB_sync"))) {
        return platform::fail(harnesstexts::noFilmDrawing(QStringLiteral("no fences (OpenGL 3.2)")));
    }
    QOpenGLFunctions* gl = context_->functions();
    const QSize pixels = frameSize();
    shared_->textures.resize(framesAhead);
    shared_->free.assign(framesAhead, true);
    gl->glGenTextures(framesAhead, shared_->textures.data());
    for (const GLuint texture : shared_->textures) {
        gl->glBindTexture(GL_TEXTURE_2D, texture);
        // The default minifying filter expects mipmaps; with a single level the texture would
        // count as incomplete.
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
    }
    gl->glBindTexture(GL_TEXTURE_2D, 0);
    // The writer's context sees the frames only once they exist.
    gl->glFinish();

    window_->setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(context_.get()));
    if (!control_->initialize()) {
        return platform::fail(harnesstexts::noFilmDrawing(QStringLiteral("Qt Quick did not take the context")));
    }
    renderer_ = std::make_unique<FilmRenderer>(*control_, *window_, *context_, *surface_, pixels, scale_);

    shared_->backdrop.resize(std::size_t(pixels.height()));
    for (int row = 0; row < pixels.height(); ++row) {
        // Sampled at the middle of each row: with 700 rows and red running from 59 to 31, row 350
        // has `at` = 0.5007 and gets 45.
        const double at = (row + 0.5) / pixels.height();
        const auto mix = [at](int top, int bottom) { return int(std::lround(top + (bottom - top) * at)); };
        shared_->backdrop[std::size_t(row)] = {mix(backdropTop_.red(), backdropBottom_.red()),
                                               mix(backdropTop_.green(), backdropBottom_.green()),
                                               mix(backdropTop_.blue(), backdropBottom_.blue())};
    }
    shared_->file = file;
    shared_->size = pixels;
    shared_->rate = rate_;
    writer_.reset(QThread::create([this] { writeFrames(); }));
    writer_->setObjectName(QStringLiteral("film writer"));
    // A context can only be moved away by the thread it lives in, and the writer needs it as soon
    // as it runs, so this comes before the start.
    readerContext_->moveToThread(writer_.get());
    writer_->start();
    renderer_->start();
    ticks_.start(0);
    return {};
}

// The writer thread's whole life. After a failure it does not leave but goes on taking jobs
// without encoding them, so that textures come free again and `finished` is still reached.
void FilmRecorder::writeFrames() {
    Shared& shared = *shared_;
    QOpenGLContext& context = *readerContext_;
    FilmEncoder encoder;
    bool open = false;
    if (const auto opened = encoder.open(shared.file, shared.size, shared.rate); !opened.ok()) {
        shared.fail(opened.error().message);
    } else {
        open = true;
    }
    // Framebuffers, unlike textures, are not shared between contexts, so the writer makes its own,
    // one for each texture.
    std::vector<GLuint> readers(shared.textures.size(), 0);
    QOpenGLExtraFunctions* gl = nullptr;
    if (context.makeCurrent(surface_.get())) {
        gl = context.extraFunctions();
        gl->glGenFramebuffers(GLsizei(readers.size()), readers.data());
        for (std::size_t index = 0; index < readers.size(); ++index) {
            gl->glBindFramebuffer(GL_FRAMEBUFFER, readers[index]);
            gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, shared.textures[index], 0);
        }
        if (gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            shared.fail(harnesstexts::noFilmDrawing(QStringLiteral("the frames cannot be read back")));
        }
        gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    } else {
        shared.fail(harnesstexts::noFilmDrawing(QStringLiteral("the writer's context does not start")));
    }

    QByteArray frame(qsizetype(shared.size.width()) * shared.size.height() * 4, '\0');
    QByteArray rows(frame.size(), '\0');
    // False until `frame` holds pixels read back, so the blank buffer is not repeated into the
    // film.
    bool framed = false;
    const auto put = [&](int times) {
        if (times <= 0 || shared.failed()) {
            return;
        }
        const Moment from = std::chrono::steady_clock::now();
        if (const auto written = encoder.write(frame, times); !written.ok()) {
            shared.fail(written.error().message);
        }
        // Locked only here, after `fail`, which takes the same lock.
        const std::lock_guard held(shared.lock);
        shared.encoding += std::chrono::steady_clock::now() - from;
    };
    for (;;) {
        Shared::Job job;
        {
            std::unique_lock held(shared.lock);
            shared.wake.wait(held, [&] { return !shared.jobs.empty() || shared.ending; });
            // An empty queue at this point means the end was asked for; whatever was queued before
            // it has been handled.
            if (shared.jobs.empty()) {
                break;
            }
            job = shared.jobs.front();
            shared.jobs.pop_front();
        }
        // The repeats have to be written now, while the buffer still holds the frame before; the
        // reading below overwrites it.
        if (framed) {
            put(job.before);
        }
        if (job.frame < 0) {
            continue;
        }
        if (gl) {
            const Moment waits = std::chrono::steady_clock::now();
            // The limit is in nanoseconds, ten seconds in all, and the wait holds up only this
            // thread.
            if (gl->glClientWaitSync(job.fence, GL_SYNC_FLUSH_COMMANDS_BIT, drawingWait) == GL_TIMEOUT_EXPIRED) {
                shared.fail(harnesstexts::noFilmDrawing(QStringLiteral("a frame was never finished")));
            }
            gl->glDeleteSync(job.fence);
            const Moment reads = std::chrono::steady_clock::now();
            if (!shared.failed()) {
                // A texture another context drew into shows its new
                // contents here once it is attached again.
                gl->glBindFramebuffer(GL_FRAMEBUFFER, readers[std::size_t(job.frame)]);
                gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                           shared.textures[std::size_t(job.frame)], 0);
                gl->glReadPixels(0, 0, shared.size.width(), shared.size.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                                 rows.data());
                upright(rows, frame, shared.size.width());
                overBackdrop(frame, shared.size.width(), shared.backdrop);
                framed = true;
            }
            const std::lock_guard held(shared.lock);
            shared.drawing += reads - waits;
            shared.reading += std::chrono::steady_clock::now() - reads;
        }
        {
            const std::lock_guard held(shared.lock);
            // Given back before the encoding: the pixels have been copied out, so the GUI thread
            // can have the texture drawn into while the encoder works.
            shared.free[std::size_t(job.frame)] = true;
        }
        // Only this thread sets `began`, so it may look at it without the lock.
        const bool first = !shared.began.has_value();
        put(1);
        if (first && framed && !shared.failed()) {
            // The moment the encoder took the first frame.
            const Moment now = std::chrono::steady_clock::now();
            const std::lock_guard held(shared.lock);
            shared.began = now;
        }
    }
    if (gl) {
        gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
        gl->glDeleteFramebuffers(GLsizei(readers.size()), readers.data());
        context.doneCurrent();
    }
    if (open) {
        if (const auto closed = encoder.close(); !closed.ok()) {
            shared.fail(closed.error().message);
        }
    }
    const std::lock_guard held(shared.lock);
    shared.finished = true;
}

void FilmRecorder::tick() {
    // Returning without setting the timer again ends the timeline after a failure.
    if (shared_->failed()) {
        return;
    }
    const Moment now = std::chrono::steady_clock::now();
    if (!start_) {
        start_ = now;
    }
    const double gone = std::chrono::duration<double>(now - *start_).count();
    // At 60 frames a second, 0.06 s after the start is 3.6 periods, which is slot 3.
    const qint64 slot = qint64(std::floor(gone * rate_));
    if (slot <= lastSlot_) {
        scheduleAfter(lastSlot_);
        return;
    }
    int frame = -1;
    if (renderer_->free()) {
        const std::lock_guard held(shared_->lock);
        for (std::size_t index = 0; index < shared_->free.size(); ++index) {
            if (shared_->free[index]) {
                shared_->free[index] = false;
                frame = int(index);
                break;
            }
        }
    }
    if (frame < 0) {
        // The render thread still draws, or the writer still reads every
        // frame: this slot is the frame before's, repeated when the next
        // one is drawn.
        ++figures_.busy;
        // `lastSlot_` stays where it was, so the next frame drawn counts this slot among its
        // repeats.
        scheduleAfter(slot);
        return;
    }
    // Going from slot 3 to slot 6 leaves 4 and 5 to fill: 6 - 3 - 1 = 2. The first frame has none
    // before it to repeat.
    const int before = lastSlot_ < 0 ? 0 : int(slot - lastSlot_ - 1);
    lastSlot_ = slot;
    draw(frame, before);
    scheduleAfter(slot);
}

void FilmRecorder::draw(int frame, int before) {
    ++figures_.drawn;
    figures_.repeated += before;
    // The callback runs on the render thread and keeps the shared state alive itself, without
    // touching the recorder.
    const std::shared_ptr<Shared> shared = shared_;
    renderer_->draw(shared_->textures[std::size_t(frame)], [shared, frame, before](GLsync fence) {
        {
            const std::lock_guard held(shared->lock);
            shared->jobs.push_back({frame, before, fence});
        }
        shared->wake.notify_one();
    });
}

void FilmRecorder::scheduleAfter(qint64 slot) {
    const auto period = std::chrono::duration<double>(1.0 / rate_);
    // Counted from the start of the timeline, so delays do not add up: at 60 a second, the tick
    // after slot 2 is due at 50 ms. The wait is rounded up to whole milliseconds so as not to wake
    // before the slot, and is 0 when the slot is overdue.
    const auto due = *start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(period * (slot + 1));
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
    ticks_.start(std::max<std::chrono::milliseconds>(wait, std::chrono::milliseconds(0)));
}

void FilmRecorder::stop() {
    ticks_.stop();
    if (!writer_) {
        return;
    }
    int before = 0;
    if (start_ && lastSlot_ >= 0) {
        const double gone = std::chrono::duration<double>(std::chrono::steady_clock::now() - *start_).count();
        // The current slot is filled too, hence no minus one as in `tick`: with slot 100 drawn
        // last and slot 103 running, 3 repeats are added.
        before = std::max(0, int(qint64(std::floor(gone * rate_)) - lastSlot_));
        figures_.repeated += before;
    }
    // The end comes after the last frame drawn.
    renderer_->finish([shared = shared_, before] {
        {
            const std::lock_guard held(shared->lock);
            // The closing repeats and `ending` are set under one lock, so the writer cannot leave
            // between them.
            shared->jobs.push_back({-1, before, nullptr});
            shared->ending = true;
        }
        shared->wake.notify_all();
    });
}

bool FilmRecorder::finished() const {
    if (!writer_) {
        return true;
    }
    const std::lock_guard held(shared_->lock);
    return shared_->finished;
}

std::optional<FilmRecorder::Moment> FilmRecorder::began() const {
    const std::lock_guard held(shared_->lock);
    return shared_->began;
}

std::optional<QString> FilmRecorder::failure() const {
    const std::lock_guard held(shared_->lock);
    return shared_->failure;
}

FilmRecorder::Figures FilmRecorder::figures() const {
    Figures figures = figures_;
    // Before a successful start there is no renderer, and its figures stay zero.
    if (renderer_) {
        figures.longestHold = renderer_->longestHold();
        figures.rendering = renderer_->rendering();
    }
    const std::lock_guard held(shared_->lock);
    figures.drawing = shared_->drawing;
    figures.reading = shared_->reading;
    figures.encoding = shared_->encoding;
    return figures;
}

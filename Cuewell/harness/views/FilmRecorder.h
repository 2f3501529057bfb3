#pragma once

#include "Platform/result/Result.h"

#include <QColor>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

class FilmRenderer;
class QOffscreenSurface;
class QOpenGLContext;
class QQuickRenderControl;
class QQuickWindow;

// Films one window of the program as it draws itself: a Qt Quick window
// that is never on the screen, drawn with OpenGL at a fixed scale into
// frames of its own, one for every slot of a fixed-rate timeline. The GUI
// thread only polishes the items and waits while a render thread takes
// their state; the render thread draws, and a writer thread reads each
// frame back and hands it to the encoder (ffmpeg), so none of the three
// waits for the drawing or the encoding of another frame. A slot the GUI
// thread missed, being late or finding the render thread still drawing or
// every frame still being read, is filled by repeating the frame before it,
// so the film's time is the wall clock's. Since nothing covers a window that
// is not on the screen, its views go on drawing and animating whatever lies
// on the screen. GUI thread only.
class FilmRecorder : public QObject {
    Q_OBJECT
public:
    using Moment = std::chrono::steady_clock::time_point;

    // What a recording did, for its figures.
    struct Figures {
        // Frames drawn and handed to the encoder.
        int drawn = 0;
        // Slots filled with the frame before: late ticks and ticks that found
        // the drawing busy.
        int repeated = 0;
        // Ticks that found the render thread still drawing or every frame
        // still being read back.
        int busy = 0;
        // The longest the GUI thread was held by one frame: polishing and
        // waiting while the render thread took the items' state.
        std::chrono::steady_clock::duration longestHold{};
        // The render thread's time in all, drawing frames.
        std::chrono::steady_clock::duration rendering{};
        // The writer's time in all: waiting for frames to be drawn, reading
        // them back, and handing them to the encoder.
        std::chrono::steady_clock::duration drawing{};
        std::chrono::steady_clock::duration reading{};
        std::chrono::steady_clock::duration encoding{};
    };

    // A window of `points` drawn at `scale` into frames `rate` times a
    // second, over a backdrop that runs from one colour at the top to
    // another at the bottom: what the window leaves clear shows it.
    FilmRecorder(QSize points, int scale, int rate, QColor backdropTop, QColor backdropBottom,
                 QObject* parent = nullptr);
    ~FilmRecorder() override;

    // The filmed window, to put views into.
    QQuickWindow& window() { return *window_; }
    QSize frameSize() const { return points_ * scale_; }

    // Sets up the drawing, starts the writer and the encoder for the file
    // and the timeline; fails when OpenGL cannot draw the film. The
    // encoder's own failures come later, through `failure`.
    platform::Outcome<> start(const QString& file);
    // Ends the timeline, fills it to now and lets the encoder finish the
    // file; `finished` tells when it has.
    void stop();
    bool finished() const;

    // When the encoder took the first frame; none before.
    std::optional<Moment> began() const;
    // Why the encoder or the reading back failed; none while all goes well.
    std::optional<QString> failure() const;
    Figures figures() const;

private:
    struct Shared;
    void tick();
    void draw(int frame, int before);
    // The next tick comes at the start of the slot after this one.
    void scheduleAfter(qint64 slot);
    void writeFrames();

    QSize points_;
    int scale_;
    int rate_;
    QColor backdropTop_;
    QColor backdropBottom_;
    std::unique_ptr<QQuickRenderControl> control_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<QOffscreenSurface> surface_;
    std::unique_ptr<QOpenGLContext> readerContext_;
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<FilmRenderer> renderer_;
    std::unique_ptr<QThread> writer_;
    QTimer ticks_;
    std::optional<Moment> start_;
    qint64 lastSlot_ = -1;
    Figures figures_;
};

#pragma once

#include "Platform/app/KeyRepeat.h"

#include <QElapsedTimer>
#include <QQuickView>
#include <QRect>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <optional>

class QQmlEngine;
class QScreen;

namespace platform {

// The slides' stage: a frameless black window covering one screen, full
// screen, above other windows and on every workspace, faded in and out.
// While it is the active window its keys step through the talk.
class StageWindow : public QQuickView {
    Q_OBJECT
public:
    // What a key press does on the stage.
    enum class Press {
        next,
        back,
        end,
        // A held key's repeats: taken, and nothing done.
        swallowed,
        // Any other key goes on to its usual target.
        goesOn,
    };
    // How the window is shown: `behind` keeps it below ordinary windows,
    // `unseen` keeps it transparent, out of the pointer's way and
    // without the keyboard.
    struct Placement {
        bool behind = false;
        bool unseen = false;
    };

    static constexpr std::chrono::milliseconds fade{350};

    static Press pressOf(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat);

    // Shows `source` with the given initial properties of its root object,
    // on `screen` at its geometry.
    StageWindow(QQmlEngine* engine, const QUrl& source, const QVariantMap& properties, QScreen* screen,
                Placement placement);
    ~StageWindow() override;

    // Shows the window full screen, activates it (unless unseen) and fades
    // it in.
    void open();
    // Fades the window out; `done` runs once it is transparent.
    void fadeOut(std::function<void()> done);
    // The QML errors of the view, empty when it loaded.
    QString loadErrors() const;

signals:
    void next();
    void back();
    void end();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // A fade runs on the wall clock, not on drawn frames, so it lasts
    // `fade` however slowly the screen draws.
    struct Fade {
        double from = 0;
        double to = 0;
        QElapsedTimer since;
        std::function<void()> done;
    };
    void fadeTo(double opacity, std::function<void()> done);
    void stepFade();

    Placement placement_;
    QRect geometry_;
    KeyRepeat repeats_;
    QTimer fadeTicks_;
    std::optional<Fade> fading_;
};

}  // namespace platform

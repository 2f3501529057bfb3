#pragma once

#include "Cuewell/talks/views/StageModel.h"
#include "Platform/app/ScreenInfo.h"
#include "Platform/app/StageWindow.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QQmlEngine;
class QWindow;

// The slides shown full screen, preferably on an external display: the
// stage window with the model it draws. Its keys step through the talk
// through the three actions.
class Stage : public QObject {
    Q_OBJECT
public:
    explicit Stage(QQmlEngine* engine, QObject* parent = nullptr);
    ~Stage() override;

    StageModel& model() { return model_; }

    // Loads the model and shows the stage; does nothing while it is open,
    // or when the deck has no PDF that opens or there is no screen.
    void open(const Deck& deck, const Flow& flow);
    // Fades the stage out, then hides it and unloads the model; does
    // nothing while it is closed.
    void close();
    bool isOpen() const { return window_ != nullptr; }

    // The screen the stage uses among these, in the system's order: with
    // several, the first that is not the computer's own panel (else the
    // last); with one, that one; none without screens.
    static std::optional<qsizetype> screen(const QList<platform::ScreenInfo::Screen>& screens);

    // A window kept above the stage when they share a screen (the
    // prompter's panel): raised over it once the stage shows.
    void keepAbove(QWindow* window) { above_ = window; }
    // How the window is shown; ordinary unless a film of the harness asks.
    void setPlacement(platform::StageWindow::Placement placement) { placement_ = placement; }

    // The X11 window of the stage last opened; 0 before any; kept after
    // closing.
    WId number() const { return number_; }
    // The open window, for the program's tests.
    platform::StageWindow* window() const { return window_; }

    std::function<void()> onNext = [] {};
    std::function<void()> onBack = [] {};
    std::function<void()> onEnd = [] {};

private:
    QQmlEngine* engine_;
    StageModel model_;
    QPointer<platform::StageWindow> window_;
    // Windows fading out after a close.
    QList<QPointer<platform::StageWindow>> closing_;
    QPointer<QWindow> above_;
    // The window kept above the open stage, while it is.
    QPointer<QWindow> overlaid_;
    platform::StageWindow::Placement placement_;
    WId number_ = 0;
    // Counts the openings, so the end of a closing fade leaves a stage
    // opened again meanwhile alone.
    int openings_ = 0;
};

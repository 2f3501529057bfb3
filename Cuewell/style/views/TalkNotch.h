#pragma once

#include "Platform/clock/Clock.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TalkModel;
class TalkNotchModel;
struct PanelScreen;
namespace platform {
class Defaults;
class NotchPanelWindow;
}  // namespace platform

// The narration the talk notch speaks: the shared narrator, reached through
// these calls, and the object its voice button switches. `say` gives why
// the clip is not heard, empty when it plays.
struct TalkNotchVoice {
    std::function<void(const QString& clip)> prepare;
    std::function<QString(const QString& clip)> say;
    std::function<void()> stop;
    QObject* narrator = nullptr;
};

// How the talk notch has the microphone asked for on its model's behalf:
// whether the desktop still has something to ask, the asking, and whether
// the microphone may be used after it.
struct TalkNotchAsking {
    std::function<bool()> unasked;
    std::function<QCoro::Task<>()> request;
    std::function<bool()> allowed;
};

// The talk notch: at the end of the first run, one more notch panel grows
// out of the size the tour handed on and offers to learn how the user
// talks, then shows where that setting lives; "Start using it" shrinks it
// back and hands over. The window keeps its largest size, 760 points wide;
// only the drawn outline (and 4 points above it) takes the pointer, so
// clicks beside it reach the windows beneath. Another program's window
// coming forward folds it while nothing is being recorded. GUI thread only;
// every wait runs on the given clock.
class TalkNotch : public QObject {
    Q_OBJECT
public:
    static constexpr double panelWidth = 760;
    static constexpr double tallestPanel = 820;
    static constexpr double screenGap = 40;
    static constexpr double reachAbove = 4;
    static constexpr double islandGap = 4;
    static constexpr double islandDrop = 5;
    static constexpr platform::Milliseconds closing{420};
    static constexpr platform::Milliseconds speaksAfter{700};
    static QString clip() { return QStringLiteral("talk"); }

    TalkNotch(platform::Defaults& defaults, platform::Clock& clock, TalkNotchVoice voice, TalkNotchAsking asking,
              QObject* parent = nullptr);
    ~TalkNotch() override;

    // Shows the panel over the speaking-style model, its outline starting
    // at `from` (the rest outline without one). `then` runs once: after the
    // panel closed, or at once when none can show or one already shows.
    void open(TalkModel& talk, std::optional<QSizeF> from, std::function<void()> then);
    // What the current page's main button does.
    void goOn();
    // "gone", or the page, the way of talking, whether it is folded, the
    // outline's size and whether clicks go through where the pointer is.
    QString state() const;

    // Present while the panel shows or closes.
    TalkNotchModel* model() const;
    platform::NotchPanelWindow* panel() const;
    bool showing() const { return panel() != nullptr; }
    // The window's frame, and the part of the screen that takes clicks.
    QRectF frame() const { return frame_; }
    QRectF reach() const;
    // Clicks where the pointer is reach the windows beneath.
    bool through() const;

    // The user's placement choice; the prompter's unless set.
    std::function<QString()> placement;
    // The screens as the panel sees them; the desktop's unless set.
    std::function<QList<PanelScreen>()> screens;
    std::function<bool()> reduceMotion;
    // Where the pointer is on the screen.
    std::function<QPointF()> pointer;

    // The desktop made `window` active, a window of that process (none: a
    // window that does not say).
    void activated(quint32 window, std::optional<qint64> process);

private:
    struct Showing;
    void close();
    void followShape();
    void remove(const std::shared_ptr<Showing>& showing);

    platform::Defaults& defaults_;
    platform::Clock& clock_;
    TalkNotchVoice voice_;
    TalkNotchAsking asking_;
    QRectF frame_;
    std::shared_ptr<Showing> showing_;
    std::function<void()> done_;
    platform::ScheduledWork speech_;
};

#pragma once

#include "Cuewell/onboarding/NarrationPart.h"
#include "Cuewell/tour/TourScene.h"
#include "Platform/clock/Clock.h"

#include <QList>
#include <QObject>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

class Narrator;

// The state and the clock of the guided tour: the scenes of a showing, the
// current one and how far into it the tour is, whether the user holds it,
// the scene's narration clip and whether it is heard or written out, and
// the size of the panel while it opens and closes. Times are seconds on the
// clock's monotonic time. Every delay runs on the given clock; GUI thread
// only. `changed` is emitted once for every real change of what the tour
// view shows.
class TourModel : public QObject {
    Q_OBJECT
public:
    // How long the panel waits before it lights, how often the tour looks at
    // its time, and how long a closing panel animates before it is done.
    static constexpr platform::Milliseconds startDelay{50};
    static constexpr platform::Milliseconds tick{100};
    static constexpr platform::Milliseconds fadeDone{180};
    static constexpr platform::Milliseconds shrinkDone{420};
    // The wait before a scene's clip: the first scene of a tour grown from
    // another panel, else out of the housing, and every later scene.
    static constexpr double grownLead = 0.15;
    static constexpr double housingLead = 0.3;
    static constexpr double changeLead = 0.18;

    TourModel(Narrator& narrator, platform::Clock& clock, QObject* parent = nullptr);
    ~TourModel() override;

    // The screen geometry, set by the panel before `run`.
    double top() const { return top_; }
    void setTop(double top);
    bool island() const { return island_; }
    void setIsland(bool island);
    double notchWidth() const { return notchWidth_; }
    void setNotchWidth(double width);
    // A camera housing stands where the panel hangs and hides its closed
    // shape; without one the closed panel has no height.
    void setHoused(bool housed);

    bool open() const { return open_; }
    void setOpen(bool open);
    bool lit() const { return lit_; }
    // Another panel follows the tour and grows from it.
    bool goesOn = false;
    // The narration is played aloud.
    bool speaks = true;
    // The size of the panel the tour grows from, until it has opened.
    const std::optional<QSizeF>& from() const { return from_; }
    void setFrom(std::optional<QSizeF> from);
    const QList<TourScene>& scenes() const { return scenes_; }
    int index() const { return index_; }
    void setIndex(int index);
    bool forward() const { return forward_; }
    bool held() const { return held_; }
    double began() const { return began_; }
    const std::optional<double>& pausedAt() const { return pausedAt_; }
    // A fixed time into the scene for still pictures; setting it (also to
    // none) takes the current scene's narration part.
    const std::optional<double>& still() const { return still_; }
    void setStill(std::optional<double> still);
    const std::optional<NarrationPart>& part() const { return part_; }
    bool written() const { return written_; }
    void setWritten(bool written);
    // Why the current scene's clip is not heard, when the narrator could
    // not play it; empty otherwise. Such a scene's narration is written.
    const QString& trouble() const { return trouble_; }

    // Called once after the panel has closed, and each time a scene begins.
    std::function<void()> onDone;
    std::function<void(TourScene)> onSeen;

    TourScene scene() const;
    bool onLast() const { return index_ >= scenes_.size() - 1; }
    // The closed panel's size.
    QSizeF closed() const;
    // The open panel's size: 600 wide, 282 high on the island and 282 below
    // the housing otherwise.
    QSizeF openSize() const;
    // The current scene's length in seconds.
    double length() const;
    // Seconds into the current scene at `now`, and now.
    double elapsed(double now) const;
    double elapsed() const { return elapsed(now()); }
    // The clock's time in seconds.
    double now() const;
    // The tour's clock runs (from `run` until `close`).
    bool running() const { return ticking_.isPending(); }

    // Starts a showing of the scenes (never empty) from the first.
    void run(const QList<TourScene>& scenes);
    void next();
    void back();
    void go(int index);
    void toggle();
    // Ends the showing. Before the panel has lit it ends at once: the
    // start is called off and `onDone` runs.
    void close();
    // Begins the current scene again, its time and clip `delay` seconds
    // from now.
    void restart(double delay);

signals:
    void changed();

private:
    void setLit(bool lit);
    void setPart(std::optional<NarrationPart> part);
    void setPausedAt(std::optional<double> at);
    void setBegan(double began);
    void setHeld(bool held);
    void setForward(bool forward);
    void setTrouble(const QString& trouble);
    void hearTrouble(const QString& clip, const QString& why);
    void lightUp(bool grown);
    void onTick();
    void hold(bool on);
    void speak(double delay);
    void listenForSilence();
    std::optional<NarrationPart> partOf(TourScene scene) const;
    void done();

    Narrator& narrator_;
    platform::Clock& clock_;
    double top_ = 32;
    bool island_ = false;
    bool housed_ = false;
    double notchWidth_ = 190;
    bool open_ = false;
    bool lit_ = false;
    std::optional<QSizeF> from_;
    QList<TourScene> scenes_{tourscene::allCases.begin(), tourscene::allCases.end()};
    int index_ = 0;
    bool forward_ = true;
    bool held_ = false;
    double began_;
    std::optional<double> pausedAt_;
    std::optional<double> still_;
    std::optional<NarrationPart> part_;
    bool written_ = false;
    QString trouble_;
    platform::ScheduledWork ticking_;
    platform::ScheduledWork speech_;
    // Each showing's start task lights the panel only while no close came
    // after it.
    int showing_ = 0;
    bool starting_ = false;
};

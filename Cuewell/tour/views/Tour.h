#pragma once

#include "Cuewell/tour/TourModel.h"
#include "Cuewell/tour/TourSeen.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Narrator;
class Shortcuts;
struct PanelScreen;
namespace platform {
class Clock;
class Defaults;
class NotchPanelWindow;
}  // namespace platform

// Puts the guided tour on the screen: for every showing a new notch panel
// window at the top centre of the chosen screen, shown without taking the
// focus, with the tour view over the one model of the run. A click on the
// panel gives it the keyboard, and then Return and Right go on, Space holds
// or resumes, Escape closes and Left goes back. Scenes are recorded as seen
// as they begin and the whole tour when it closes; then the panel goes and
// the caller is told, with the open panel's size when another panel grows
// out of it. GUI thread only.
class Tour : public QObject {
    Q_OBJECT
public:
    using Then = std::function<void(std::optional<QSizeF>)>;

    // Where a showing's panel goes on a screen.
    struct Placement {
        // The panel window's frame, in global coordinates.
        QRectF frame;
        double top = 0;
        double notchWidth = 0;
        bool island = false;
        // A camera housing stands where the panel hangs.
        bool housed = false;
        bool operator==(const Placement&) const = default;
    };

    Tour(platform::Defaults& defaults, Narrator& narrator, Shortcuts* shortcuts, platform::Clock& clock,
         QObject* parent = nullptr);
    ~Tour() override;

    // Whether this run keeps the record of scenes seen (not in a test run
    // of the tour, "CUEWELL_TOUR").
    static bool counts() { return TourSeen::counts(); }
    // The scenes not yet seen, in tour order.
    QList<TourScene> unseen() const { return seen_.unseen(); }

    // The panel's place for the placement choice: on the first screen with
    // a camera housing, else the primary one; none without a screen.
    static std::optional<Placement> place(const QList<PanelScreen>& screens, const QString& choice);

    // Shows the scenes in order. `then` is called once: when the tour has
    // closed (with the open panel's size when `goesOn`), or at once with
    // none when it cannot start (a tour already showing, no scenes, no
    // screen).
    void play(const QList<TourScene>& scenes, bool goesOn, bool aloud, std::optional<QSizeF> from, Then then);

    TourModel& model() { return model_; }
    // The showing tour's panel window; none between showings.
    platform::NotchPanelWindow* panel() const;
    bool showing() const { return panel() != nullptr; }

    // The user's placement choice; the prompter's unless set.
    std::function<QString()> placement;
    // The screens as the panel sees them; the desktop's unless set.
    std::function<QList<PanelScreen>()> screens;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Showing;
    void end(bool goesOn, const Then& then);

    platform::Defaults& defaults_;
    Narrator& narrator_;
    Shortcuts* shortcuts_;
    platform::Clock& clock_;
    TourSeen seen_;
    TourModel model_;
    std::shared_ptr<Showing> showing_;
};

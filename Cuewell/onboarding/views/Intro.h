#pragma once

#include <QList>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class IntroModel;
class Narrator;
struct PanelScreen;
namespace platform {
class Clock;
class Defaults;
class NotchPanelWindow;
}  // namespace platform

// Puts the narrated introduction on the screen: for every playing a fresh
// model and a notch panel window at the top centre of the chosen screen,
// kept at the open size and shown without taking the focus; only the drawn
// shape takes the pointer. When the introduction ends the caller is told,
// with the open panel's size when the tour grows out of it; the panel goes
// a moment later, so the next one is on the screen first. GUI thread only.
class Intro : public QObject {
    Q_OBJECT
public:
    using Then = std::function<void(std::optional<QSizeF>)>;

    // With the tour following, the panel stays this long after it handed
    // over.
    static constexpr std::chrono::milliseconds handOverOverlap{150};
    static constexpr double islandGap = 4;
    static constexpr double islandDrop = 5;

    Intro(platform::Defaults& defaults, Narrator& narrator, platform::Clock& clock, QObject* parent = nullptr);
    ~Intro() override;

    // Plays the introduction. `then` is called once: when it has ended (with
    // the open size when `goesOn`), or at once with none when nothing can
    // be shown (no screen, an introduction already showing).
    void play(bool goesOn, Then then);

    // The showing introduction's model and panel window; none between
    // showings.
    IntroModel* model() const;
    platform::NotchPanelWindow* panel() const;
    bool showing() const { return panel() != nullptr; }
    // The panel window's frame on the screen: the open size.
    QRectF frame() const { return frame_; }

    // The user's placement choice; the prompter's unless set.
    std::function<QString()> placement;
    // The screens as the panel sees them; the desktop's unless set.
    std::function<QList<PanelScreen>()> screens;
    // Whether the desktop asks for reduced motion.
    std::function<bool()> reduceMotion;
    // When set, the question answers itself after this many seconds.
    std::optional<double> answersItself;

private:
    struct Showing;
    void followShape();
    void handOver(bool goesOn, const Then& then);

    platform::Defaults& defaults_;
    Narrator& narrator_;
    platform::Clock& clock_;
    QRectF frame_;
    std::shared_ptr<Showing> showing_;
};

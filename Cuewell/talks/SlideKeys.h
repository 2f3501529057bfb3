#pragma once

#include "Cuewell/talks/Deck.h"

#include <QObject>
#include <QSet>

#include <chrono>
#include <functional>
#include <optional>

class SlideDesktop;

// Presses Next in the user's own slide application as often as the talk's
// beats need: into the window that was active when the talk started, and
// only while it still is, since a synthetic key reaches whatever window has
// the focus. It only ever moves forward. GUI thread only.
class SlideKeys : public QObject {
    Q_OBJECT
public:
    // The spacing of the presses of one batch.
    static constexpr std::chrono::milliseconds pressSpacing{90};

    explicit SlideKeys(SlideDesktop& desktop, QObject* parent = nullptr);

    // Begins a talk on the deck: the position goes back to the first slide
    // and the active window becomes the target (none when no window is
    // active or it is one of the program's own), which the log names.
    void start(const Deck& deck);
    // The slide application is taken to be on the first slide with nothing
    // of its click builds shown.
    void use(const Deck& deck);
    // Presses Next until the given slide (from 0) shows at least the given
    // pieces; never back.
    void go(int slide, const QSet<int>& pieces);

    // Told the number of presses each time a batch is about to be sent,
    // also when they go nowhere.
    std::function<void(int count)> pressed;

    std::optional<quint32> target() const { return target_; }
    int slide() const { return slide_; }
    int left() const { return left_; }

private:
    void press(int count);
    int builds(int slide) const;

    SlideDesktop& desktop_;
    std::optional<quint32> target_;
    int slide_ = 0;
    int left_ = 0;
    std::optional<Deck> deck_;
};

#pragma once

#include <QCoro/QCoroTask>
#include <QPointF>
#include <QRect>
#include <QString>

#include <functional>

class Prompter;

// The see-through film: the prompter's strip with its sample line, drawn
// over a mock browser page in a window of its own beneath every other
// window, photographed five times as the see-through spot comes under the
// pointer ("0" without it, "1" with it), glides to the right and down ("2"
// on the way, "3" after), and clears again ("4"). The pictures go into a
// folder as "<name>.png"; a picture that cannot be written is left out. GUI
// thread only.
class SeeThroughFilm {
public:
    // Where the window lies, its width with the read-along focus on and
    // without, and how much page shows below the strip.
    static constexpr QPoint origin{60, 60};
    static constexpr double focusWidth = 380;
    static constexpr double fullWidth = 820;
    static constexpr double pageBelow = 60;
    // The glide's start and its way across, in the strip's points.
    static constexpr QPointF glideStart{200, 62};
    static constexpr QPointF glideWay{320, 30};
    // The glide lasts half a second; picture "2" is taken as it passes
    // this share of its way.
    static constexpr double glideShotAt = 0.6;

    // The window's width: narrow for the read-along focus of an active
    // prompter.
    static double width(bool focus, bool active);
    // The see-through spot a share `t` (0 to 1) along the glide.
    static QPointF glidePoint(double t);

    // Reads the prompter's saved settings, puts the sample line on stage and
    // the prompter at the notch, shown and active, without opening its own
    // panel.
    static void prepare(Prompter& prompter);
    // Moves the spot along the glide for half a second, yielding to the
    // event loop between steps, and calls `passing` once as the glide
    // passes `glideShotAt` (at its end when a held-up event loop missed
    // the mark).
    static QCoro::Task<> glide(Prompter& prompter, std::function<void()> passing);
    // Makes the window, takes the five pictures into `folder` and calls
    // `end` with 0.
    static QCoro::Task<> run(Prompter& prompter, QString folder, std::function<void(int)> end);
};

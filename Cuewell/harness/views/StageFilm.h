#pragma once

#include "Cuewell/talks/Flow.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class Prompter;
class Stage;
class TalkShow;

// The deck-to-talk scenario's stage film: the flow's slides on the stage,
// beneath every ordinary window, moved on part by part after a dwell each.
// With a shots folder the stage window is photographed as it draws itself,
// at most ten times a second, into "s0001.jpg" onwards, numbered without a
// gap across the parts; without one, the longest stop of the GUI thread
// during each part is printed instead. GUI thread only.
class StageFilm {
public:
    using Say = std::function<void(const QString&)>;

    // "part 0 slide 1 at shot 0".
    static QString partLine(int part, int slide, int shots);
    // "    longest stop 37 ms".
    static QString longestStop(double milliseconds);
    // The folder's shot `number`: "<folder>/s0001.jpg".
    static QString shotFile(const QString& folder, int number);

    // Films the flow, `dwell` seconds a part, and calls `end` with 0.
    static QCoro::Task<> run(TalkShow& show, Stage& stage, Prompter& prompter, Flow flow, double dwell,
                             std::optional<QString> shots, Say say, std::function<void(int)> end);
};

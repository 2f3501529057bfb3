#pragma once

#include "Cuewell/prompter/PrompterLine.h"
#include "Cuewell/prompter/PrompterMode.h"

#include <QCoro/QCoroTask>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

class Prompter;

// The panel readout: one sample line in the strip, the panel open as if a
// call ran (only the flag: no session starts), then 160 lines 0.1 s apart
// with the open side, the panel's size and whether a window of the program
// has the keyboard; then the application is asked to end. GUI thread only.
class PanelReadout {
public:
    static constexpr int lines = 160;

    // The line both panel checks show alone.
    static PrompterLine sampleLine();
    // One readout line: "open left panel 700×124 key false".
    static QString line(const std::optional<promptersets::Side>& open, const std::optional<QSizeF>& panel, bool key);

    // Puts the sample line in the strip and opens the panel as in a call.
    static void prepare(Prompter& prompter);
    // Prints the lines through `say`, reading the keyboard's owner through
    // `keyWindow`, and calls `terminate` after the last.
    static QCoro::Task<> run(Prompter& prompter, std::function<bool()> keyWindow,
                             std::function<void(const QString&)> say, std::function<void()> terminate);
};

/*
 * Opens the prompter's panel on one sample line and then prints its state at a steady beat.
 * prepare and run are separate calls, and run only reads: it never opens the panel, so prepare has
 * to come first for the sample to show.
 */
#include "Cuewell/harness/PanelReadout.h"

#include "Cuewell/harness/HarnessTexts.h"
#include "Cuewell/harness/Printed.h"
#include "Cuewell/prompter/Prompter.h"
#include "Platform/clock/Clock.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

PrompterLine PanelReadout::sampleLine() {
    return PrompterLine::make(
        u"It's $49 a seat, so $245 a month for the five of you, and the first 14 days are free."_s, PrompterKind::say);
}

// A missing panel prints as 0×0, while a missing side prints the word for none. Sizes are rounded
// to whole numbers: 123.6 prints as 124.
QString PanelReadout::line(const std::optional<promptersets::Side>& open, const std::optional<QSizeF>& panel,
                           bool key) {
    const QString side = !open ? harnesstexts::none() : *open == promptersets::Side::left ? u"left"_s : u"right"_s;
    const QSizeF size = panel.value_or(QSizeF(0, 0));
    return u"open "_s + side + printed::formatted(" panel %.0f", size.width()) + u'\u00D7' +
           printed::formatted("%.0f", size.height()) + u" key "_s + printed::truth(key);
}

void PanelReadout::prepare(Prompter& prompter) {
    prompter.setLines({sampleLine()});
    prompter.show();
    prompter.setActive(true);
    prompter.positionPanel(false);
}

QCoro::Task<> PanelReadout::run(Prompter& prompter, std::function<bool()> keyWindow,
                                std::function<void(const QString&)> say, std::function<void()> terminate) {
    // QPointer turns null when the prompter is destroyed, which can happen during any sleep.
    // `prompter` may be touched only after this check; when it fails, the readout stops without
    // calling `terminate`.
    const QPointer<Prompter> alive(&prompter);
    for (int count = 0; count < lines; ++count) {
        co_await platform::Clock::shared().sleep(100ms);
        if (!alive) {
            co_return;
        }
        const std::optional<QSizeF> size =
            prompter.panel() ? std::optional(prompter.panel()->frame().size()) : std::nullopt;
        say(line(prompter.open(), size, keyWindow()));
    }
    terminate();
}

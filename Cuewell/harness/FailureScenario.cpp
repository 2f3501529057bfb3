/*
 * Puts a failing back-end in front of the prompter by swapping the host's factory, then asks a
 * question and watches the stage. The run loop and the factory share one Calls object: the factory
 * counts the back-ends it makes, and the loop marks the network as back. The factory has to be in
 * place before the prompter starts, because the first back-end requested is the one that fails.
 */
#include "Cuewell/harness/FailureScenario.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/harness/BrokenAI.h"
#include "Cuewell/harness/HarnessTexts.h"
#include "Cuewell/harness/Printed.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/works/Files.h"
#include "HelvaneKit/text/Graphemes.h"
#include "Platform/clock/Clock.h"

#include <QUrl>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int documentLimit = 1500;
constexpr qsizetype comparedCharacters = 24;
constexpr qsizetype printedCharacters = 120;
constexpr platform::Milliseconds watchStep = 50ms;

// The stage holds the id of a line, so the text is looked up among the lines. No stage, or an id
// that matches no line, gives an empty text.
QString onStage(const Prompter& prompter) {
    if (!prompter.stage()) {
        return {};
    }
    for (const Prompter::Line& line : prompter.lines()) {
        if (line.id == *prompter.stage()) {
            return line.text;
        }
    }
    return {};
}

double secondsSince(const QDateTime& start) {
    return double(start.msecsTo(platform::Clock::shared().now())) / 1000.0;
}

}  // namespace

const QStringList& FailureScenario::modes() {
    static const QStringList runs{u"hang"_s, u"half"_s, u"die"_s, u"late"_s, u"offline"_s};
    return runs;
}

QString FailureScenario::question() {
    return u"How long is the warranty and what does it cover?"_s;
}

// The network is down for the first 10 s of an offline run, so 22 s leaves 12 s after its return,
// as long as the other runs get in all.
double FailureScenario::limit(const QString& mode) {
    return mode == u"offline"_s ? 22.0 : 12.0;
}

FailureScenario::Factory FailureScenario::factory(const QString& mode, std::shared_ptr<Calls> calls, Factory own) {
    return [mode, calls, own](PrompterModel model) -> std::unique_ptr<PrompterAI> {
        ++calls->made;
        // In "offline" the first back-end hangs, those requested while the network is down are
        // offline doubles, and later ones are real. In the other modes the second is already real.
        if (calls->made == 1) {
            return std::make_unique<BrokenAI>(mode == u"offline"_s ? u"hang"_s : mode);
        }
        if (mode == u"offline"_s && calls->networkDown) {
            return std::make_unique<BrokenAI>(u"offline"_s);
        }
        return own ? own(model) : nullptr;
    };
}

QString FailureScenario::watchLine(double seconds, const QString& text) {
    return printed::formatted("  %4.1f s  ", seconds) + Graphemes::left(text, printedCharacters);
}

// Compares by whole characters as a reader sees them. An answer growing past its 24th character
// counts as unchanged, while a shorter one differs with each character added.
bool FailureScenario::beginsDifferently(const QString& text, const QString& printed) {
    return Graphemes::left(text, comparedCharacters) != Graphemes::left(printed, comparedCharacters);
}

QString FailureScenario::endLines(const QString& last, const std::optional<QString>& status,
                                  const std::optional<PrompterModel>& answering) {
    return harnesstexts::endsWith(last) + u'\n' +
           harnesstexts::runStatus(status.value_or(harnesstexts::none()),
                                   answering ? answering->rawValue() : harnesstexts::nobody());
}

QCoro::Task<> FailureScenario::run(Prompter& prompter, QString folder, Output output) {
    // Taken once, before the loop replaces it. Taken inside the loop, it would be the factory of
    // the run before, and the failing doubles would nest.
    const Factory own = PrompterHost::makeAI;
    for (const QString& mode : modes()) {
        // A new count for each run, so that its first back-end fails again and its network starts
        // out down.
        auto calls = std::make_shared<Calls>();
        PrompterHost::makeAI = factory(mode, calls, own);

        prompter.setMode(PrompterMode::meeting);
        prompter.setListen(false);
        prompter.setWatch(false);
        prompter.setModel(PrompterModel::sonnet);
        prompter.setInstant(true);
        QList<QUrl> files;
        for (const QString& path : Files::inside(folder, documentLimit)) {
            files.append(QUrl::fromLocalFile(path));
        }
        prompter.setContext(files);

        co_await prompter.start();
        // The clock starts after the prompter has started, so a slow start uses up none of the
        // watching time.
        const QDateTime start = platform::Clock::shared().now();
        output.say(harnesstexts::runHeader(mode, prompter.status().value_or(harnesstexts::none())));
        prompter.theySaidForTest(question());

        // The answer as last seen: printed when its beginning changed, and
        // kept whole as it grows, so the end line shows all of it.
        QString last;
        while (secondsSince(start) < limit(mode)) {
            // The flag is looked at when a back-end is requested, so a double made earlier stays
            // as it is. It changes at the first look after 10 s, looks being about 50 ms apart.
            if (secondsSince(start) > networkBack) {
                calls->networkDown = false;
            }
            const QString text = onStage(prompter);
            if (beginsDifferently(text, last)) {
                output.say(watchLine(secondsSince(start), text));
            }
            // Set on every look, so a stage that is empty at the last look leaves the end line
            // without an answer.
            last = text;
            co_await platform::Clock::shared().sleep(watchStep);
        }
        output.say(endLines(last, prompter.status(), prompter.running()));
        prompter.stop();
    }
    output.end(0);
}

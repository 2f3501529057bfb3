/*
 * Sets up a prompter with a private home, takes a deck as the talk and hands the rest of the run
 * to one branch chosen from the environment. Preparing comes before running, because the talk is
 * made only when the run first asks for it. A deck that is not taken ends the run with 1 before a
 * branch is chosen.
 */
#include "Cuewell/harness/views/DeckToTalk.h"

#include "Cuewell/harness/DeckScenario.h"
#include "Cuewell/harness/DeckTalk.h"
#include "Cuewell/harness/HarnessHome.h"
#include "Cuewell/harness/views/CardBranch.h"
#include "Cuewell/harness/views/LooksAndEditor.h"
#include "Cuewell/harness/views/StageFilm.h"
#include "Cuewell/harness/views/StageRun.h"
#include "Cuewell/prompter/Prompter.h"

#include <QTemporaryDir>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// A fresh private folder (0700, random name) in the harness home for the
// agents and the talk; none outside a harness run.
std::optional<QString> privateHome() {
    const std::optional<QString> home = HarnessHome::path();
    if (!home) {
        return std::nullopt;
    }
    QTemporaryDir folder(*home + u"/home-XXXXXX"_s);
    if (!folder.isValid()) {
        return std::nullopt;
    }
    // Without this the folder would be deleted as soon as this function returns, and the path
    // handed back would lead nowhere.
    folder.setAutoRemove(false);
    return folder.path();
}

}  // namespace

void DeckToTalk::prepare(Prompter& prompter, const QProcessEnvironment& environment) {
    if (const std::optional<QString> home = privateHome()) {
        // The URL is copied into the lambda, which is called later, when the local path is gone.
        prompter.home = [url = QUrl::fromLocalFile(*home)] { return url; };
    }
    // Comes after the new home and before the script and mode, so that what is restored does not
    // replace the values set for this run.
    prompter.restore();
    prompter.setScript(environment.value(u"CUEWELL_FLOW_TEXT"_s));
    prompter.setMode(PrompterMode::script);
}

QCoro::Task<> DeckToTalk::run(Parts parts, QString value, QProcessEnvironment environment, Say say,
                              std::function<void(int)> end) {
    TalkShow& show = parts.show();
    const bool deck = co_await DeckTalk::intake(show, value, say);
    if (!deck) {
        end(1);
        co_return;
    }
    DeckScenario::Choice choice = DeckScenario::choose(environment);
    // `end` is called by one side only: the stage film and the stage run receive it and call it
    // themselves, while the card and write branches call it here. Both stage branches read
    // `*choice.flow` directly, so the choice must hold a flow for them.
    switch (choice.branch) {
    case DeckScenario::Branch::stageFilm: {
        // A variable that is set but empty still counts as given, unlike one that is absent.
        const std::optional<QString> shots = environment.contains(u"CUEWELL_SHOTS"_s)
                                                 ? std::optional(environment.value(u"CUEWELL_SHOTS"_s))
                                                 : std::nullopt;
        co_await StageFilm::run(show, parts.stage(), parts.prompter, *choice.flow, DeckScenario::dwell(environment),
                                shots, say, end);
        co_return;
    }
    case DeckScenario::Branch::card:
        // Awaited to its end before the looks and the editor start, since both work on the same
        // prompter, talk and works.
        co_await CardBranch::run({parts.prompter, show, parts.works()}, environment, say);
        co_await LooksAndEditor::run({parts.prompter, show, parts.works(), parts.permissions(), parts.sounds},
                                     environment.value(u"CUEWELL_CARD"_s), environment, say);
        end(0);
        co_return;
    case DeckScenario::Branch::stageRun:
        co_await StageRun::run({parts.prompter, show, parts.stage(), parts.sounds},
                               {*choice.flow, environment.value(u"CUEWELL_RUN"_s),
                                TalkShow::place(environment.value(u"CUEWELL_WHERE"_s)),
                                environment.contains(u"CUEWELL_LAG"_s)},
                               end);
        co_return;
    case DeckScenario::Branch::write: {
        const int status = co_await DeckTalk::write(show, environment, say);
        end(status);
        co_return;
    }
    }
}

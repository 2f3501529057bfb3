/*
 * Drives the program's talk through reading a deck and writing a flow, and reports each stage
 * through the caller's say function. Both coroutines start the work with one call, then poll the
 * talk's state until it is no longer busy, and judge the outcome by whether a deck or a flow is
 * there. The write branch works on whatever deck the talk holds, so the intake has to come first.
 */
#include "Cuewell/harness/DeckTalk.h"

#include "Cuewell/harness/DeckLines.h"
#include "Cuewell/harness/DeckScenario.h"
#include "Cuewell/talks/TalkShow.h"
#include "Platform/clock/Clock.h"
#include "Platform/files/DurableReplace.h"

#include <QJsonDocument>
#include <QPointer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

QCoro::Task<bool> DeckTalk::intake(TalkShow& show, QString value, Say say) {
    // The talk may be destroyed during a sleep. The guarded pointer then turns null, so after the
    // first co_await the talk is reached through it and not through the reference.
    const QPointer<TalkShow> alive(&show);
    platform::Clock& clock = platform::Clock::shared();
    const bool taken = show.take(DeckScenario::deckFiles(value));
    say(decklines::taken(taken));
    while (alive && alive->reading()) {
        co_await clock.sleep(100ms);
    }
    if (!alive || !alive->deck()) {
        say(decklines::noDeck(alive ? alive->note() : std::nullopt));
        co_return false;
    }
    const Deck& deck = *alive->deck();
    say(decklines::summary(deck, alive->note()));
    for (qsizetype slide = 0; slide < deck.slides.size(); ++slide) {
        const DeckSlide& shown = deck.slides[slide];
        say(decklines::slide(int(slide) + 1, shown));
        for (qsizetype piece = 0; piece < shown.pieces.size(); ++piece) {
            say(decklines::piece(int(piece) + 1, shown.pieces[piece]));
        }
    }
    co_return true;
}

QCoro::Task<int> DeckTalk::write(TalkShow& show, QProcessEnvironment environment, Say say) {
    const QPointer<TalkShow> alive(&show);
    platform::Clock& clock = platform::Clock::shared();
    if (environment.contains(u"CUEWELL_MODEL"_s)) {
        const QString wanted = environment.value(u"CUEWELL_MODEL"_s);
        const QList<FlowModel> all = FlowModel::all();
        // An id that matches no model leaves the talk's present author in place.
        std::optional<FlowModel> chosen = show.author();
        for (const FlowModel& model : all) {
            if (model.id == wanted) {
                chosen = model;
                break;
            }
        }
        show.setAuthor(chosen);
        say(decklines::models(all));
    }
    show.makeFlow();
    // Empty until the first report, so slide index 0 also counts as a change and prints as slide
    // 1. A slide that begins and ends between two looks, 200 ms apart, is not printed.
    std::optional<int> written;
    while (alive && alive->writing()) {
        const int slide = *alive->writing();
        if (slide != written) {
            say(decklines::writingSlide(slide + 1));
            written = slide;
        }
        co_await clock.sleep(200ms);
    }
    if (!alive || !alive->flow()) {
        say(decklines::noFlow(alive ? alive->note() : std::nullopt));
        co_return 1;
    }
    for (const Beat& beat : alive->flow()->beats) {
        say(decklines::beat(beat));
    }
    // The flow as JSON, written whole or not at all, readable by the user
    // alone; a run whose flow was not saved fails.
    if (environment.contains(u"CUEWELL_FLOW_OUT"_s)) {
        const QString file = environment.value(u"CUEWELL_FLOW_OUT"_s);
        // A failed save answers 1 even though the flow was written and its beats are already
        // printed.
        const auto saved = platform::replaceDurably(file, QJsonDocument(alive->flow()->toJson()).toJson());
        if (!saved) {
            say(decklines::flowNotSaved(file, saved.error().description()));
            co_return 1;
        }
    }
    co_return 0;
}

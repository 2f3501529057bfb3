/*
 * Times a back-end on two explain requests over the same transcript and prints one line for each.
 * The requests run one after the other, each with its own start time, and the reply is split by
 * the prompter's own parser, so the printed parts are what the prompter would read from it. The
 * back-end must already be started, and it is stopped here at the end.
 */
#include "Cuewell/harness/ExplainBenchmark.h"

#include "Cuewell/ai/OneQuestion.h"
#include "Cuewell/ai/PrompterAI.h"
#include "Cuewell/harness/AskRecords.h"
#include "Cuewell/harness/Printed.h"
#include "Cuewell/prompter/Prompter.h"
#include "Platform/clock/Clock.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace explainbenchmark {

const QList<Request>& requests() {
    static const QList<Request> asked{{u"write it in English."_s, 900},
                                      {u"WANT and WHY in Turkish, SAY in English."_s, 901}};
    return asked;
}

QString message(const QString& transcript, const QString& request) {
    return u"CALL\n"_s + transcript + u"\n\n→ EXPLAIN — "_s + request;
}

QString line(const QString& name, std::optional<double> first, double whole, const QString& raw) {
    const Prompter::Explained parts = Prompter::explained(raw);
    return name + printed::formatted(" explain first %.1f", first.value_or(0.0)) +
           printed::formatted(" whole %.1f", whole) + u" (want: "_s + printed::debug(parts.want) + u", why: "_s +
           printed::debug(parts.why) + u", say: "_s + printed::debug(parts.say) + u") RAW "_s + printed::debug(raw);
}

}  // namespace explainbenchmark

QCoro::Task<> explainBenchmark(PrompterAI& backEnd, QString name, QString saidLines,
                               std::function<void(const QString&)> say) {
    using namespace explainbenchmark;
    const QString transcript = askrecords::transcript(saidLines);
    for (const Request& request : requests()) {
        const std::chrono::nanoseconds start = platform::Clock::shared().uptime();
        const auto since = [start] {
            return std::chrono::duration<double>(platform::Clock::shared().uptime() - start).count();
        };
        // Shared with the text handler, which stays set on the back-end after this round of the
        // loop and so must not point into it.
        auto first = std::make_shared<std::optional<double>>();
        backEnd.onText = [first, since](int, const QString& text) {
            // The time is taken once, when the text first parses to a WANT part that is not empty.
            // Text before that does not count as usable words.
            if (!*first && !Prompter::explained(text).want.isEmpty()) {
                *first = since();
            }
        };
        const auto asked = co_await OneQuestion::ask(backEnd, request.turn, message(transcript, request.text), {});
        // A failed request still prints its line, with the word "failed" parsed and shown as if it
        // were the reply.
        say(line(name, *first, since(), asked.ok() ? asked.value() : u"failed"_s));
    }
    backEnd.stop();
}

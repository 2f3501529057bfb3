/*
 * Measures how fast and how correctly AI back-ends answer a set of questions about a folder of
 * documents. askBenchmark loads both, then takes the models one at a time: it starts the back-end,
 * has each question asked in two modes, reports, and saves the results when told where. For each
 * question PassageChoice picks passages, message builds the text to send and right judges the
 * reply. One PassageChoice serves all back-ends and remembers what it gave lately, so it is
 * restarted before each mode.
 */
#include "Cuewell/harness/AskBenchmark.h"

#include "Cuewell/ai/CodexPrompterAI.h"
#include "Cuewell/ai/ModelNames.h"
#include "Cuewell/ai/OneQuestion.h"
#include "Cuewell/ai/PrompterAI.h"
#include "Cuewell/ai/PrompterModel.h"
#include "Cuewell/harness/ExplainBenchmark.h"
#include "Cuewell/harness/HarnessHome.h"
#include "Cuewell/harness/HarnessTexts.h"
#include "Cuewell/harness/Printed.h"
#include "Cuewell/prompter/CallFiles.h"
#include "Cuewell/prompter/PrompterRules.h"
#include "Cuewell/works/Files.h"
#include "HelvaneKit/following/MeaningIndex.h"
#include "HelvaneKit/text/Canonical.h"
#include "Platform/clock/Clock.h"
#include "Platform/places/Places.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using askrecords::Answer;
using askrecords::Q;

namespace askbenchmark {

namespace {

// The mode words go to the model inside the message, are stored in each answer and are matched
// again by ofMode, so the same constants must serve all three.
const QString instant = u"instant"_s;
const QString assist = u"assist"_s;
const QString failed = u"failed"_s;

// The start must be an earlier reading of the same shared clock's uptime.
double secondsSince(std::chrono::nanoseconds start) {
    return std::chrono::duration<double>(platform::Clock::shared().uptime() - start).count();
}

// The effort word of an entry's parts: the third, else "low".
QString effortOf(const QStringList& parts) {
    return parts.size() >= 3 ? parts.at(2) : u"low"_s;
}

QList<Answer> ofMode(const QList<Answer>& answers, const QString& mode) {
    QList<Answer> kept;
    std::copy_if(answers.begin(), answers.end(), std::back_inserter(kept),
                 [&mode](const Answer& answer) { return answer.mode == mode; });
    return kept;
}

QString seconds(const std::optional<double>& value) {
    return value ? printed::formatted("%.2f", *value) : harnesstexts::none();
}

}  // namespace

// With the variable unset the run uses "sonnet" alone. Set but empty, it gives no entries, and the
// benchmark then asks nothing and ends with 0.
QStringList entries(const QProcessEnvironment& environment) {
    const QString value =
        environment.contains(u"CUEWELL_MODELS"_s) ? environment.value(u"CUEWELL_MODELS"_s) : u"sonnet"_s;
    return value.split(u',', Qt::SkipEmptyParts);
}

// "codex:m:high" makes a Codex back-end for model m with effort "high"; "codex:m" gets "low". Any
// other entry, a lone "codex" included, is looked up by its first part as a PrompterModel, and an
// unknown one gives nullopt.
std::optional<Made> make(const QString& entry) {
    const QStringList parts = entry.split(u':', Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        return std::nullopt;
    }
    const QString effort = effortOf(parts);
    if (parts.first() == u"codex"_s && parts.size() >= 2) {
        return Made{std::make_unique<CodexPrompterAI>(parts.at(1), effort), ModelNames::name(parts.at(1)), effort};
    }
    const auto model = PrompterModel::fromRawValue(parts.first());
    if (!model) {
        return std::nullopt;
    }
    return Made{model->make(), model->title(), effort};
}

// The call described here is fixed and only the files' text comes from the library, so the
// back-ends compared in one run start from the same rules.
QString rules(const CallLibrary& library) {
    return PrompterRules::rules(
        {.language = u"auto"_s,
         .pair = {u"tr-TR"_s, u"en-US"_s},
         .brief = u"A first call with a buyer."_s,
         .files = library.promptText(),
         .cuesIn = std::nullopt,
         .talk = QString(),
         .whoIAm = QString(),
         .work = PrompterWork{u"Ferlo"_s, u"Coffee machines for offices. I'm the founder."_s, {}}});
}

QString libraryLine(const CallLibrary& library) {
    const bool searched = library.budget() < library.characters();
    return u"%1 files, %2 characters, %3"_s.arg(library.documents().size())
        .arg(library.characters())
        .arg(searched ? u"searched"_s : u"whole"_s);
}

// Without passages the whole files section is left out, heading included. Any language other than
// "tr" is announced as English.
QString message(const Q& question, const QList<CallLibrary::Passage>& passages, const QString& mode) {
    QString text = u"CALL\nThem: "_s + question.text + u"\n\n"_s;
    if (!passages.isEmpty()) {
        QStringList blocks;
        for (const CallLibrary::Passage& passage : passages) {
            blocks.append(u"### "_s + passage.heading() + u'\n' + passage.text);
        }
        text += u"FROM THE FILES (matching what was just said)\n"_s + blocks.join(u"\n\n"_s) + u"\n\n"_s;
    }
    const QString language = question.lang == u"tr"_s ? u"Turkish"_s : u"English"_s;
    return text + u"→ CALL ("_s + mode + u", the call is in "_s + language + u" now)"_s;
}

// Every wanted phrase must occur, and case counts: for "Ferlo" and "12", the answer "Ferlo has 12"
// is right and "ferlo has 12" is wrong. An empty list accepts any answer but the failure word. An
// empty phrase makes the answer wrong, because contains would find it in any text.
bool right(const QString& answer, const QStringList& want) {
    if (answer == failed) {
        return false;
    }
    const QString composed = Canonical::composed(answer);
    return std::all_of(want.begin(), want.end(), [&composed](const QString& phrase) {
        return !phrase.isEmpty() && composed.contains(Canonical::composed(phrase), Qt::CaseSensitive);
    });
}

// An even count gives the upper of the two middle values: 1, 2, 3, 4 gives index 2, so 3 and not
// 2.5. The list is taken by value because sorting reorders it.
std::optional<double> median(QList<double> values) {
    if (values.isEmpty()) {
        return std::nullopt;
    }
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Failed questions count in the timings too, with the time they took to fail. Without answers the
// times print as the "none" text and the score as 0/0.
QString summary(const QString& name, const QString& mode, const QList<Answer>& answers) {
    QList<double> firsts;
    QList<double> wholes;
    int rightOnes = 0;
    for (const Answer& answer : answers) {
        firsts.append(answer.first);
        wholes.append(answer.whole);
        rightOnes += answer.right ? 1 : 0;
    }
    const std::optional<double> worst =
        firsts.isEmpty() ? std::nullopt : std::optional(*std::max_element(firsts.begin(), firsts.end()));
    return u"%1 %2 first %3 (worst %4) whole %5 right %6/%7"_s
        .arg(name, mode, seconds(median(firsts)), seconds(worst), seconds(median(wholes)))
        .arg(rightOnes)
        .arg(answers.size());
}

// The space after "ok" keeps both verdicts three characters wide, so the columns line up.
QString listing(const Answer& answer) {
    QString shown = answer.answer;
    shown.replace(u'\n', u' ');
    return u"   "_s + (answer.right ? u"ok "_s : u"BAD"_s) + u" ["_s + answer.mode + u"] "_s + answer.question +
           u"\n        "_s + shown;
}

PassageChoice::PassageChoice(const CallLibrary& library, bool searched, std::shared_ptr<MeaningIndex> meaning)
    : library_(library), searched_(searched), meaning_(std::move(meaning)) {}

void PassageChoice::restart() {
    excluded_.clear();
}

// Keyword matches come first, then those found by meaning. With neither search in use the list is
// empty, as when the rules already carry the whole library.
QCoro::Task<QList<CallLibrary::Passage>> PassageChoice::choose(QString text, qsizetype position) {
    QList<CallLibrary::Passage> chosen;
    if (searched_) {
        chosen = library_.search(text, 3, excluded_);
    }
    if (meaning_) {
        QSet<int> keyword;
        for (const CallLibrary::Passage& passage : chosen) {
            keyword.insert(passage.id);
        }
        const QList<int> ids = co_await meaning_->search(text, 6, excluded_);
        // The index's ids are used as positions in the library's passages, so the two must agree.
        // An id the keyword search already found is skipped, or the passage would appear twice in
        // the message.
        for (const int id : ids) {
            if (!keyword.contains(id) && id >= 0 && id < library_.passages().size()) {
                chosen.append(library_.passages().at(id));
            }
        }
    }
    // The memory is cleared after the search and before the new passages are noted. So question 3
    // still avoids what questions 0 to 2 were given, while question 4 avoids only what question 3
    // got.
    if (position % 3 == 0) {
        excluded_.clear();
    }
    for (const CallLibrary::Passage& passage : chosen) {
        excluded_.insert(passage.id);
    }
    co_return chosen;
}

namespace {

// Asks one question and times it.
QCoro::Task<Answer> askOne(PrompterAI& backEnd, const Q& question, QList<CallLibrary::Passage> passages, QString mode,
                           int turn) {
    const std::chrono::nanoseconds start = platform::Clock::shared().uptime();
    // The callback stays set on the back-end after this coroutine ends, so it shares ownership of
    // the value instead of pointing into the finished frame.
    auto firstWords = std::make_shared<std::optional<double>>();
    backEnd.onText = [firstWords, start](int, const QString& text) {
        if (!*firstWords && !text.trimmed().isEmpty()) {
            *firstWords = secondsSince(start);
        }
    };
    const auto asked = co_await OneQuestion::ask(backEnd, turn, message(question, passages, mode), {});
    Answer answer{mode, question.text, failed, 0, secondsSince(start), false};
    // When no visible text was streamed, the first-words time falls back to the whole time.
    answer.first = firstWords->value_or(answer.whole);
    if (asked.ok()) {
        answer.answer = asked.value();
        answer.right = right(answer.answer, question.want);
    }
    co_return answer;
}

// The question set for one started back-end.
QCoro::Task<askrecords::Result> askAll(PrompterAI& backEnd, askrecords::Result result, QList<Q> questions,
                                       PassageChoice& passages) {
    // Turn numbers run on across both modes: with 10 questions, instant uses 1 to 10 and assist 11
    // to 20.
    int turn = 0;
    const QStringList modes{instant, assist};
    for (const QString& mode : modes) {
        // Without this, the second mode would begin by avoiding passages left over from the first.
        passages.restart();
        for (qsizetype position = 0; position < questions.size(); ++position) {
            const Q& question = questions.at(position);
            const QList<CallLibrary::Passage> chosen = co_await passages.choose(question.text, position);
            ++turn;
            result.answers.append(co_await askOne(backEnd, question, chosen, mode, turn));
        }
    }
    co_return result;
}

void report(const askrecords::Result& result, const QProcessEnvironment& environment, const BenchmarkOutput& output) {
    output.say(summary(result.name, instant, ofMode(result.answers, instant)));
    output.say(summary(result.name, assist, ofMode(result.answers, assist)));
    // Only the variable's presence counts, not its value; it adds the right answers to the
    // listing.
    const bool tell = environment.contains(u"CUEWELL_TELL"_s);
    for (const Answer& answer : result.answers) {
        if (!answer.right || tell) {
            output.say(listing(answer));
        }
    }
    std::fflush(stdout);
}

// The private folder the back-ends work in: in the harness home when there
// is one, else in the product's private temporary folder.
std::unique_ptr<QTemporaryDir> workingFolder() {
    QString base;
    if (const auto home = HarnessHome::path()) {
        base = *home;
    } else if (const auto temporary = platform::Places::privateTempBase(); temporary.ok()) {
        base = temporary.value();
    } else {
        return nullptr;
    }
    // QTemporaryDir deletes the folder when it is destroyed, so the caller must hold it as long as
    // a back-end works there.
    auto folder = std::make_unique<QTemporaryDir>(QDir(base).filePath(u"asks-XXXXXX"_s));
    return folder->isValid() ? std::move(folder) : nullptr;
}

}  // namespace

}  // namespace askbenchmark

// Each way out calls output.end once: with 1 when the questions, the working folder or the saving
// of results fails, otherwise with 0, even if some models were unknown or did not start.
QCoro::Task<> askBenchmark(QString folder, QProcessEnvironment environment, BenchmarkOutput output, qsizetype budget) {
    using namespace askbenchmark;
    const auto questions = askrecords::readQuestions(QDir(folder).filePath(u"q.json"_s));
    if (!questions.ok()) {
        output.say(harnesstexts::noQuestions(questions.error().message));
        output.end(1);
        co_return;
    }
    const auto home = workingFolder();
    if (!home) {
        output.say(harnesstexts::noWorkingFolder());
        output.end(1);
        co_return;
    }

    QList<QUrl> files;
    for (const QString& path : Files::inside(QDir(folder).filePath(u"big"_s), documentLimit)) {
        files.append(QUrl::fromLocalFile(path));
    }
    const CallLibrary library = CallFiles::library(files, budget);
    // A library exactly as long as its budget still counts as whole. The test must match the one
    // in libraryLine, or the printed line would misstate the run.
    const bool searched = library.budget() < library.characters();
    std::shared_ptr<MeaningIndex> meaning;
    if (searched) {
        // Taking the passages from the front keeps index ids equal to library positions. Passages
        // past the maximum can be found by keyword only, and without an index the keyword search
        // works alone.
        meaning = MeaningIndex::fitting(library.passages().mid(0, MeaningIndex::maximumPassages));
        if (meaning) {
            co_await meaning->add(library.passages().mid(0, MeaningIndex::maximumPassages));
        }
    }
    output.say(libraryLine(library));
    PassageChoice passages(library, searched, meaning);

    QList<askrecords::Result> results;
    const QStringList models = entries(environment);
    for (const QString& entry : models) {
        std::optional<Made> made = make(entry);
        if (!made) {
            output.say(harnesstexts::noSuchModel(entry));
            continue;
        }
        PrompterAI& backEnd = *made->backEnd;
        const std::chrono::nanoseconds start = platform::Clock::shared().uptime();
        const auto started = co_await backEnd.start(rules(library), home->path());
        if (!started.ok()) {
            output.say(made->name + u": "_s + describe(started.error()));
            continue;
        }
        // The ready time includes building the rules as well as starting the back-end.
        const double ready = secondsSince(start);
        const QString saidFile = environment.value(u"CUEWELL_SAIDLINES"_s);
        if (environment.contains(u"CUEWELL_SAIDLINES"_s)) {
            // If the said lines cannot be read, the back-end goes on to the ordinary questions.
            if (const auto said = askrecords::readSaidLines(saidFile)) {
                co_await explainBenchmark(backEnd, made->name, *said, output.say);
                continue;
            }
        }
        askrecords::Result begun{entry, made->name, made->effort, ready, {}};
        const askrecords::Result result = co_await askAll(backEnd, std::move(begun), questions.value(), passages);
        backEnd.stop();
        results.append(result);
        report(result, environment, output);
        // The file holds every run so far; a run whose results could not be
        // kept stops there, before it asks the next back-end.
        if (environment.contains(u"CUEWELL_OUT"_s)) {
            const QString file = environment.value(u"CUEWELL_OUT"_s);
            if (const auto written = askrecords::writeResults(file, results); !written) {
                output.complain(harnesstexts::resultsNotSaved(file, written.error().description()));
                output.end(1);
                co_return;
            }
        }
    }
    output.end(0);
}

#pragma once

#include "Cuewell/harness/AskRecords.h"
#include "HelvaneKit/following/CallLibrary.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QProcessEnvironment>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class MeaningIndex;
class PrompterAI;

// Where a benchmark reports, where it says what stopped it, and how it
// ends the process.
struct BenchmarkOutput {
    std::function<void(const QString& line)> say;
    std::function<void(const QString& line)> complain;
    std::function<void(int status)> end;
};

// The pieces of the ask benchmark.
namespace askbenchmark {

// The documents the call's library holds at most, and its budget.
constexpr int documentLimit = 1500;
constexpr qsizetype libraryBudget = 260'000;

// A back-end made from a model entry, with its display name and the
// effort word the run records.
struct Made {
    std::unique_ptr<PrompterAI> backEnd;
    QString name;
    QString effort;
};
// The model entries: CUEWELL_MODELS (else "sonnet") cut at commas, empty
// entries dropped, nothing trimmed.
QStringList entries(const QProcessEnvironment& environment);
// The back-end of an entry; none when the entry names no model.
std::optional<Made> make(const QString& entry);

// The fixed call's system prompt over the library.
QString rules(const CallLibrary& library);
// "3 files, 12345 characters, searched" (or "whole").
QString libraryLine(const CallLibrary& library);
// The message for one question in one mode with the chosen passages.
QString message(const askrecords::Q& question, const QList<CallLibrary::Passage>& passages, const QString& mode);
// Whether the answer is right: not "failed", and every wanted phrase in it
// (case-sensitive, canonically equivalent forms equal, an empty phrase
// never found).
bool right(const QString& answer, const QStringList& want);
// The value at position n/2 of the values sorted; none without values.
std::optional<double> median(QList<double> values);
// The summary line of a back-end's answers in one mode.
QString summary(const QString& name, const QString& mode, const QList<askrecords::Answer>& answers);
// The listing of one answer: its mark, mode and question, then the answer
// on one indented line.
QString listing(const askrecords::Answer& answer);

// Chooses the passages of each question of one mode: keyword passages
// while the documents are searched, then the meaning index's, withholding
// from later questions what earlier ones got until the set is emptied
// after every third question's searches.
class PassageChoice {
public:
    PassageChoice(const CallLibrary& library, bool searched, std::shared_ptr<MeaningIndex> meaning);
    // A new mode begins: nothing is withheld.
    void restart();
    QCoro::Task<QList<CallLibrary::Passage>> choose(QString text, qsizetype position);

private:
    const CallLibrary& library_;
    bool searched_;
    std::shared_ptr<MeaningIndex> meaning_;
    QSet<int> excluded_;
};

}  // namespace askbenchmark

// The ask benchmark: builds a fixed sales call's system prompt and file
// library from the benchmark folder ("q.json" and the documents of "big"),
// starts the back-ends CUEWELL_MODELS names one after another in a private
// working folder, asks each every question as the call prompter would, in
// "instant" and then "assist", with the passages the call would attach,
// times the first words and the whole answer, judges each answer by its
// wanted phrases, prints a summary per back-end and the wrong answers (all
// with CUEWELL_TELL) and keeps every run in the CUEWELL_OUT results file.
// With CUEWELL_SAIDLINES naming a readable file, each back-end runs the
// explain benchmark instead. Ends the process through `output.end`: 0, or 1
// when the question set cannot be read. Times are on the shared clock. GUI
// thread only.
// `budget` is the characters up to which the documents go whole.
QCoro::Task<> askBenchmark(QString folder, QProcessEnvironment environment, BenchmarkOutput output,
                           qsizetype budget = askbenchmark::libraryBudget);

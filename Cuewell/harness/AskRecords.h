#pragma once

#include "Platform/files/PosixError.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the ask and explain benchmarks read and write: the question set of
// the benchmark folder ("q.json", an array of [lang, text, want] arrays),
// the answer of one back-end to one question, the run of one back-end and
// the results file (every run so far, pretty-printed, keys sorted, written
// whole after each back-end), and the said-lines file of the explain
// benchmark.
namespace askrecords {

// One question: the call's language ("tr" is Turkish, anything else
// English), what the other side says, and the phrases a right answer holds.
struct Q {
    QString lang;
    QString text;
    QStringList want;
    bool operator==(const Q&) const = default;
};

// One answer of one back-end to one question in one mode; times in seconds.
struct Answer {
    QString mode;
    QString question;
    QString answer;
    double first = 0;
    double whole = 0;
    bool right = false;
    QJsonObject json() const;
    static std::optional<Answer> fromJson(const QJsonObject& object);
    bool operator==(const Answer&) const = default;
};

// The run of one back-end: its model entry as written, its display name,
// its effort word, how long it took to start, and its answers in asking
// order.
struct Result {
    QString id;
    QString name;
    QString effort;
    double ready = 0;
    QList<Answer> answers;
    QJsonObject json() const;
    static std::optional<Result> fromJson(const QJsonObject& object);
    bool operator==(const Result&) const = default;
};

// The question set of the file; a file that cannot be read or is not an
// array of [string, string, [string…]] arrays says why. Values after the
// third of a question are ignored.
platform::Result<QList<Q>> readQuestions(const QString& path);

// The results file's contents: the runs as one pretty-printed array.
QByteArray resultsFile(const QList<Result>& results);
// Puts the results file whole in place of the one there (or where a link
// leads); when it cannot, why, and the file there stays as it was.
platform::Outcome<platform::PosixError> writeResults(const QString& path, const QList<Result>& results);

// The said-lines file's text; none when it cannot be read as UTF-8.
std::optional<QString> readSaidLines(const QString& path);
// The transcript of said lines: each non-empty line as "Them: " and the
// line (a carriage return before its line feed dropped), joined by line
// feeds.
QString transcript(const QString& saidLines);

}  // namespace askrecords

/*
 * Moves the benchmark's questions, answers and runs between files, JSON and plain records. Reading
 * is strict: a question set or a stored run with one wrongly typed part is refused whole, so
 * callers get complete records or none. A run nests its answers, so `Result::json` and
 * `Result::fromJson` work through the `Answer` pair, and `resultsFile` builds the bytes that
 * `writeResults` hands to the durable replace. The said lines take a separate path, decoded by
 * `readSaidLines` and then labelled by `transcript`.
 */
#include "Cuewell/harness/AskRecords.h"

#include "HelvaneKit/text/StrictUtf8.h"
#include "Platform/files/DurableReplace.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace askrecords {

namespace {

// An empty array gives an empty list, which differs from none: none means the value is not an
// array or holds something other than a string.
std::optional<QStringList> texts(const QJsonValue& value) {
    if (!value.isArray()) {
        return std::nullopt;
    }
    QStringList list;
    for (const QJsonValue& item : value.toArray()) {
        if (!item.isString()) {
            return std::nullopt;
        }
        list.append(item.toString());
    }
    return list;
}

}  // namespace

QJsonObject Answer::json() const {
    return {{u"mode"_s, mode},   {u"question"_s, question}, {u"answer"_s, answer},
            {u"first"_s, first}, {u"whole"_s, whole},       {u"right"_s, right}};
}

std::optional<Answer> Answer::fromJson(const QJsonObject& object) {
    for (const QString& key : {u"mode"_s, u"question"_s, u"answer"_s}) {
        if (!object.value(key).isString()) {
            return std::nullopt;
        }
    }
    if (!object.value(u"first"_s).isDouble() || !object.value(u"whole"_s).isDouble() ||
        !object.value(u"right"_s).isBool()) {
        return std::nullopt;
    }
    return Answer{object.value(u"mode"_s).toString(),   object.value(u"question"_s).toString(),
                  object.value(u"answer"_s).toString(), object.value(u"first"_s).toDouble(),
                  object.value(u"whole"_s).toDouble(),  object.value(u"right"_s).toBool()};
}

QJsonObject Result::json() const {
    QJsonArray list;
    for (const Answer& answer : answers) {
        list.append(answer.json());
    }
    return {{u"id"_s, id}, {u"name"_s, name}, {u"effort"_s, effort}, {u"ready"_s, ready}, {u"answers"_s, list}};
}

std::optional<Result> Result::fromJson(const QJsonObject& object) {
    for (const QString& key : {u"id"_s, u"name"_s, u"effort"_s}) {
        if (!object.value(key).isString()) {
            return std::nullopt;
        }
    }
    if (!object.value(u"ready"_s).isDouble() || !object.value(u"answers"_s).isArray()) {
        return std::nullopt;
    }
    Result result{object.value(u"id"_s).toString(),
                  object.value(u"name"_s).toString(),
                  object.value(u"effort"_s).toString(),
                  object.value(u"ready"_s).toDouble(),
                  {}};
    for (const QJsonValue& item : object.value(u"answers"_s).toArray()) {
        // An item that is no object becomes an empty object here, which then fails the check for
        // "mode" and so rejects the run.
        const auto answer = Answer::fromJson(item.toObject());
        if (!answer) {
            return std::nullopt;
        }
        result.answers.append(*answer);
    }
    return result;
}

platform::Result<QList<Q>> readQuestions(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return platform::fail(file.errorString());
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        return platform::fail(error.errorString());
    }
    if (!document.isArray()) {
        return platform::fail(u"not an array of questions"_s);
    }
    QList<Q> questions;
    for (const QJsonValue& item : document.array()) {
        const QJsonArray values = item.toArray();
        // The size check leaves `want` empty for a short array and for an item that is no array,
        // whose `values` is empty.
        const auto want = values.size() >= 3 ? texts(values.at(2)) : std::nullopt;
        if (!item.isArray() || !values.at(0).isString() || !values.at(1).isString() || !want) {
            // Earlier questions have all been appended, so size plus one is the position counted
            // from 1: a bad third entry is reported as question 3.
            return platform::fail(u"question %1 is not [lang, text, [want…]]"_s.arg(questions.size() + 1));
        }
        questions.append({values.at(0).toString(), values.at(1).toString(), *want});
    }
    return questions;
}

QByteArray resultsFile(const QList<Result>& results) {
    QJsonArray list;
    for (const Result& result : results) {
        list.append(result.json());
    }
    return QJsonDocument(list).toJson(QJsonDocument::Indented);
}

platform::Outcome<platform::PosixError> writeResults(const QString& path, const QList<Result>& results) {
    return platform::replaceDurably(path, resultsFile(results));
}

std::optional<QString> readSaidLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return strictUtf8(file.readAll());
}

QString transcript(const QString& saidLines) {
    QStringList lines;
    for (QString line : saidLines.split(u'\n')) {
        // The carriage return goes before the test for emptiness, so a line holding only "\r" is
        // dropped too: "a\r\n\r\nb" becomes "Them: a" and "Them: b".
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        if (!line.isEmpty()) {
            lines.append(u"Them: "_s + line);
        }
    }
    return lines.join(u'\n');
}

}  // namespace askrecords

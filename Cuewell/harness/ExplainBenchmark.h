#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class PrompterAI;

// The explain benchmark: gives a started back-end the said lines as the
// call's transcript and asks it twice to explain them (in English, as turn
// 900; the mixed Turkish and English form, as turn 901), printing per
// request the first usable words' and the whole answer's seconds, the
// three parts the prompter reads from the reply, and the raw reply. Stops
// the back-end after the second request. Judges and records nothing.
QCoro::Task<> explainBenchmark(PrompterAI& backEnd, QString name, QString saidLines,
                               std::function<void(const QString&)> say);

namespace explainbenchmark {

struct Request {
    QString text;
    int turn = 0;
};
const QList<Request>& requests();
// The message of one request over the transcript.
QString message(const QString& transcript, const QString& request);
// The printed line of one request; no first-words time prints as 0.
QString line(const QString& name, std::optional<double> first, double whole, const QString& raw);

}  // namespace explainbenchmark

#include "Cuewell/harness/StageSteps.h"

#include "Cuewell/harness/StepFile.h"

using namespace Qt::StringLiterals;

namespace stagesteps {

namespace {

constexpr qsizetype onStageShown = 220;

}  // namespace

Step step(const QString& line) {
    const QStringList words = stepfile::words(line);
    const QString first = words.value(0);
    const std::optional<QString> file = words.size() > 1 ? std::optional(words[1]) : std::nullopt;
    if (first == u"read"_s) {
        return {Step::Kind::read, file, 1};
    }
    if (first == u"call"_s) {
        return {Step::Kind::call, file, 1};
    }
    if (first == u"ask"_s) {
        return {Step::Kind::ask, std::nullopt, 1};
    }
    if (first == u"next"_s) {
        return {Step::Kind::next, std::nullopt, 1};
    }
    if (first == u"back"_s) {
        return {Step::Kind::back, std::nullopt, 1};
    }
    return {Step::Kind::pause, std::nullopt, stepfile::pauseSeconds(words)};
}

QString started(const std::optional<QString>& status) {
    return u"started: "_s + status.value_or(u"-"_s);
}

QString part(std::optional<int> index) {
    return u"part "_s + (index ? QString::number(*index) : u"over"_s);
}

QString stepLine(const QString& line) {
    return u"> "_s + line;
}

QString onStage(int read, const QString& text) {
    return u"   on stage [read "_s + QString::number(read) + u"]: "_s + text.left(onStageShown);
}

std::optional<QString> answerChange(const std::optional<QUuid>& before, const std::optional<QUuid>& now) {
    if (before == now) {
        return std::nullopt;
    }
    return now ? u"an answer is on stage"_s : u"the text is back"_s;
}

}  // namespace stagesteps

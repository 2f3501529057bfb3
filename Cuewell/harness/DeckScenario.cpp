/*
 * Reads the run's settings out of a process environment and the files it names. The choice hands
 * back the decoded flow together with its branch, so the caller need not open that file again. A
 * flow that fails to load is not reported: the search goes on to the next branch and ends at
 * write.
 */
#include "Cuewell/harness/DeckScenario.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

constexpr double defaultDwell = 2;

}  // namespace

std::optional<Flow> DeckScenario::flowFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) {
        return std::nullopt;
    }
    auto flow = Flow::fromJson(document.object());
    if (!flow.ok()) {
        return std::nullopt;
    }
    return std::move(flow).value();
}

DeckScenario::Choice DeckScenario::choose(const QProcessEnvironment& environment) {
    if (environment.contains(u"CUEWELL_CARD"_s)) {
        return {Branch::card, std::nullopt};
    }
    if (environment.contains(u"CUEWELL_STAGE"_s)) {
        if (auto flow = flowFile(environment.value(u"CUEWELL_STAGE"_s))) {
            return {Branch::stageFilm, std::move(flow)};
        }
    }
    // CUEWELL_RUN counts by its presence alone. The path comes from CUEWELL_WITH, and either one
    // without the other falls through to write.
    if (environment.contains(u"CUEWELL_RUN"_s) && environment.contains(u"CUEWELL_WITH"_s)) {
        if (auto flow = flowFile(environment.value(u"CUEWELL_WITH"_s))) {
            return {Branch::stageRun, std::move(flow)};
        }
    }
    return {Branch::write, std::nullopt};
}

QStringList DeckScenario::deckFiles(const QString& value) {
    QStringList files;
    for (const QString& piece : value.split(u',', Qt::SkipEmptyParts)) {
        files.append(QFileInfo(QDir::current(), piece).absoluteFilePath());
    }
    return files;
}

double DeckScenario::dwell(const QProcessEnvironment& environment) {
    bool number = false;
    const double seconds = environment.value(u"CUEWELL_EACH"_s).toDouble(&number);
    // A dwell of 0 is kept, while "-1" and "abc" both give 2.
    return number && seconds >= 0 ? seconds : defaultDwell;
}

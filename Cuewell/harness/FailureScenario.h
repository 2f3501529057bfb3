#pragma once

#include "Cuewell/ai/PrompterModel.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Prompter;
class PrompterAI;

// The AI failure scenario: runs the real call prompter five times in a row,
// each time on a back-end that fails in its own way ("hang", "half", "die",
// "late", "offline"), and prints what the prompter shows while it copes:
// its status right after starting, each new answer on stage with the
// seconds since the start, and at the end of each run the last answer, the
// status and the model answering. The first back-end a run's prompter
// makes is the failing double; every later one (a replacement or a rescuer)
// comes from the application's own factory, in "offline" only once 10 s of
// the run have passed. Times are on the shared clock. GUI thread only.
class FailureScenario {
public:
    // Where the scenario reports, and how it ends the process.
    struct Output {
        std::function<void(const QString&)> say;
        std::function<void(int status)> end;
    };

    // The runs, in order.
    static const QStringList& modes();
    // What the other side asks in every run.
    static QString question();
    // How long a run is watched, and when the network comes back.
    static double limit(const QString& mode);
    static constexpr double networkBack = 10.0;

    // The scenario over the prepared files of `folder`; replaces the
    // prompter host's AI factory for the rest of the process. Ends through
    // `output.end` with 0 after the last run.
    static QCoro::Task<> run(Prompter& prompter, QString folder, Output output);

    // What the factory of one run reads: how many back-ends it made and
    // whether the network is still down.
    struct Calls {
        int made = 0;
        bool networkDown = true;
    };
    using Factory = std::function<std::unique_ptr<PrompterAI>(PrompterModel)>;
    // The factory of one run of `mode` in front of the application's own.
    static Factory factory(const QString& mode, std::shared_ptr<Calls> calls, Factory own);

    // The watch line of an answer text: the elapsed seconds and its first
    // 120 characters. Whether two texts differ in their first 24
    // characters.
    static QString watchLine(double seconds, const QString& text);
    static bool beginsDifferently(const QString& text, const QString& printed);
    // The two end lines of a run.
    static QString endLines(const QString& last, const std::optional<QString>& status,
                            const std::optional<PrompterModel>& answering);
};
